#pragma once

#include "engine/CharFormat.h"
#include "engine/WordBox.h"

#include <QString>

#include <vector>

namespace vorlix::engine {

class Paragraph;
struct ExportOptions;
struct TextLine;

// A paragraph as the exports write it: its characters cut into runs, each
// with the look the export's options give it, and its printed lines.
class ExportParagraph
{
public:
    // How characters are shown once the options are applied.
    struct Style
    {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        double size = 0;            // points as recognised, 0 when unknown
        Color color = NoColor;      // NoColor: automatic (or colours dropped)
        Color background = NoColor; // NoColor: none
        bool highlighted = false;   // the background is the character's highlight
        FontClass font = FontClass::Serif; // the kind of typeface of its word

        bool operator==(const Style& o) const;
        bool operator!=(const Style& o) const { return !(*this == o); }
    };

    // Characters [from, to) of the paragraph text.
    struct Run
    {
        int from = 0;
        int to = 0;
        Style style;
        QString link;
        // Lines kept: the one character where a printed line ends (the
        // blank that joins it to the next, or the soft hyphen of a split
        // word); the line breaks there.
        bool lineEnd = false;
    };

    // A printed line: [from, to) holds its characters, a soft hyphen at its
    // end included, the blank that joins it to the next left out.
    struct Line
    {
        int from = 0;
        int to = 0;
        const TextLine* printed = nullptr;
    };

    ExportParagraph(const Paragraph& paragraph, const ExportOptions& options, bool hidden);

    const Paragraph& source() const { return m_source; }
    // A running title the export leaves out, handed over for its links only.
    bool isHidden() const { return m_hidden; }

    // Runs break wherever the character format or the link changes, at
    // every line start and, with lines kept, around every line end.
    const std::vector<Run>& runs() const { return m_runs; }
    // The runs within [from, to), the outer ones cut to it.
    std::vector<Run> runs(int from, int to) const;
    const std::vector<Line>& lines() const { return m_lines; }

private:
    static Style style(const CharFormat& f, const ExportOptions& options);

    const Paragraph& m_source;
    bool m_hidden;
    std::vector<Run> m_runs;
    std::vector<Line> m_lines;
};

} // namespace vorlix::engine
