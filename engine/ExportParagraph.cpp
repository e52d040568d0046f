#include "engine/ExportParagraph.h"

#include "engine/ExportOptions.h"
#include "engine/Paragraph.h"

#include <algorithm>

namespace vorlix::engine {

bool ExportParagraph::Style::operator==(const Style& o) const
{
    return bold == o.bold && italic == o.italic && underline == o.underline && size == o.size && color == o.color
        && background == o.background && highlighted == o.highlighted && font == o.font;
}

ExportParagraph::Style ExportParagraph::style(const CharFormat& f, const ExportOptions& options)
{
    Style s;
    s.bold = f.isBold();
    s.italic = f.isItalic();
    s.underline = f.isUnderline();
    s.size = f.fontSize();
    s.color = options.textColors ? f.textColor() : NoColor;
    // A highlight shows whatever the colour options say; a suspicious
    // character's mark comes before the printed background.
    s.highlighted = f.isHighlighted();
    if (f.isHighlighted())
        s.background = f.highlightColor() != NoColor ? f.highlightColor() : options.highlightColor;
    else if (options.highlightSuspicious && f.isSuspicious())
        s.background = options.suspiciousColor;
    else if (options.backgroundColors)
        s.background = f.backgroundColor();
    return s;
}

ExportParagraph::ExportParagraph(const Paragraph& paragraph, const ExportOptions& options, bool hidden)
    : m_source(paragraph), m_hidden(hidden)
{
    const int n = paragraph.length();
    const QString text = paragraph.text();
    const std::vector<TextLine>& printed = paragraph.lines();
    std::vector<bool> lineStart(size_t(n), false), lineEnd(size_t(n), false);
    for (size_t i = 0; i < printed.size(); ++i) {
        const int start = printed[i].start;
        const bool more = i + 1 < printed.size();
        int to = more ? printed[i + 1].start : n;
        if (more && to > start && to <= n && text.at(to - 1) == QLatin1Char(' '))
            --to;
        m_lines.push_back({start, std::max(start, to), &printed[i]});
        if (i == 0)
            continue;
        if (start > 0 && start < n)
            lineStart[size_t(start)] = true;
        if (options.keepLines && start > 0 && start <= n)
            lineEnd[size_t(start - 1)] = true;
    }
    // Each character takes the typeface of its word; a blank that of the
    // word before it, so a run ends with its last word.
    std::vector<FontClass> fonts(size_t(n), FontClass::Serif);
    const std::vector<WordBox>& words = paragraph.words();
    if (!words.empty()) {
        size_t w = 0;
        for (int i = 0; i < n; ++i) {
            while (w + 1 < words.size() && words[w + 1].start <= i)
                ++w;
            fonts[size_t(i)] = words[w].font;
        }
    }
    for (int i = 0; i < n; ++i) {
        const bool cut = i == 0 || lineStart[size_t(i)] || lineEnd[size_t(i)] || lineEnd[size_t(i - 1)]
            || paragraph.formatAt(i) != paragraph.formatAt(i - 1) || paragraph.linkAt(i) != paragraph.linkAt(i - 1)
            || fonts[size_t(i)] != fonts[size_t(i - 1)];
        if (cut) {
            m_runs.push_back({i, i + 1, style(paragraph.formatAt(i), options), paragraph.linkAt(i), lineEnd[size_t(i)]});
            m_runs.back().style.font = fonts[size_t(i)];
        } else
            m_runs.back().to = i + 1;
    }
}

std::vector<ExportParagraph::Run> ExportParagraph::runs(int from, int to) const
{
    std::vector<Run> out;
    for (const Run& r : m_runs) {
        if (r.to <= from || r.from >= to)
            continue;
        Run cut = r;
        cut.from = std::max(r.from, from);
        cut.to = std::min(r.to, to);
        out.push_back(cut);
    }
    return out;
}

} // namespace vorlix::engine
