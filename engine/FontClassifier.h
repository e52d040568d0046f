#pragma once

#include "engine/WordBox.h"

#include <QChar>
#include <QRect>

#include <vector>

struct Pix;

namespace vorlix::engine {

// Tells the kind of typeface of a printed line from its glyphs: monospace
// where the glyphs stand on an even pitch, serif where letters whose stems
// end on the baseline widen into feet there, sans-serif otherwise.
class FontClassifier
{
public:
    struct Glyph
    {
        int index;   // position of the character in the line text
        QChar letter;
        QRect rect;  // pixels of the page image
    };

    // `binary` is the 1-bit page (may be null: then only the pitch counts).
    static FontClass classify(const std::vector<Glyph>& glyphs, const Pix* binary);

private:
    static bool isMonospace(const std::vector<Glyph>& glyphs);
    // Widest ink at the foot of a stem letter over its ink at mid height;
    // a negative value when the glyph tells nothing.
    static double footRatio(const Glyph& glyph, const Pix* binary);
};

} // namespace vorlix::engine
