#pragma once

#include "engine/WordBox.h"

#include <QString>

namespace vorlix::engine {

// The font of each kind of typeface that the exports write: common fonts
// of Debian desktops, with the generic family each format falls back on
// where the reader lacks them.
class FontFamily
{
public:
    static QString name(FontClass font);
    // The generic family as RTF's font table and DOCX's font table name it
    // ("roman", "swiss", "modern"); ODT uses the same words.
    static QString generic(FontClass font);
    // The CSS generic family.
    static QString css(FontClass font);
    static bool isFixedPitch(FontClass font) { return font == FontClass::Monospace; }
};

} // namespace vorlix::engine
