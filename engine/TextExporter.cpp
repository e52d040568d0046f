/*
 * Turns recognised pages into plain text: ExportWalker drives the Writer sink through pages,
 * blocks, paragraphs and table rows and cells, and the Writer appends everything to one QString.
 * In the paragraph and flexible layouts, text is written as each paragraph or cell is visited. In
 * exact copy, each page's lines are only collected with their rectangles and sizes, and leavePage
 * lays them out with renderExact. The Writer's flags carry state between callbacks to decide where
 * blank lines, spaces and tabs go, so they rely on the walker's enter and leave calls arriving in
 * nesting order.
 */
#include "engine/TextExporter.h"

#include "engine/ErrorInfo.h"
#include "engine/ExportParagraph.h"
#include "engine/ExportSink.h"
#include "engine/ExportWalker.h"
#include "engine/Page.h"
#include "engine/TextExportParams.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace vorlix::engine {

namespace {

// With joining on, or with fewer than two lines, the paragraph's plain text is used as is;
// otherwise each printed line's text is taken on its own and the lines are joined with newlines.
QString paragraphText(const Paragraph& p, bool joinLines)
{
    if (joinLines || p.lines().size() < 2)
        return p.plainText();
    QStringList lines;
    for (int i = 0; i < int(p.lines().size()); ++i)
        lines << p.lineText(i);
    return lines.join(QLatin1Char('\n'));
}

// Takes the values by copy so nth_element may reorder them; for an even count it picks the upper
// middle, e.g. {9,3,7,5} gives 7. A found median is raised to at least 1 so callers can divide by
// it, while the fallback for an empty list is returned unchanged.
int median(std::vector<int> values, int fallback)
{
    if (values.empty())
        return fallback;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return std::max(1, values[values.size() / 2]);
}

// Lines placed on a character grid as they sit on the page.
struct Placed
{
    QRect rect;
    QString text;
};

// Lines are sorted by vertical centre and gathered into rows, and each row is written left to
// right, padded to the column its left edges fall on, using the median character width (20 pixels
// when nothing was measured). Rows are separated by newlines according to their distance, and the
// leading spaces shared by every non-blank line are then cut off.
QString renderExact(std::vector<Placed> placed, const std::vector<int>& charWidths, const std::vector<int>& heights,
                    const std::vector<int>& lineSteps)
{
    const int cw = median(charWidths, 20);
    // Rows: lines that overlap vertically share one (columns side by side).
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.rect.center().y() < b.rect.center().y(); });
    struct Row
    {
        int top, bottom;
        std::vector<const Placed*> lines;
    };
    std::vector<Row> rows;
    for (const Placed& p : placed) {
        // A line joins the current row when its centre is not below the row's bottom, which then
        // grows to cover it: a row spanning 100 to 130 takes a line centred at 125, while one
        // centred at 140 opens a new row.
        if (!rows.empty() && p.rect.center().y() <= rows.back().bottom) {
            rows.back().lines.push_back(&p);
            rows.back().bottom = std::max(rows.back().bottom, p.rect.bottom());
        } else {
            rows.push_back({p.rect.top(), p.rect.bottom(), {&p}});
        }
    }
    // The line pitch inside paragraphs is one line; larger gaps between
    // rows become blank lines.
    const int pitch = median(lineSteps, median(heights, 40) * 6 / 5);
    QString out;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            // One newline per row plus the blank lines the gap holds, at most three: with a pitch
            // of 50, tops at 100 and 250 give 150 / 50 = 3, so two blank lines; tops 60 apart
            // round to one pitch and give none.
            const int blank = int(std::lround(double(rows[i].top - rows[i - 1].top) / pitch)) - 1;
            out += QString(1 + std::clamp(blank, 0, 3), QLatin1Char('\n'));
        }
        std::vector<const Placed*> line = rows[i].lines;
        std::sort(line.begin(), line.end(), [](const Placed* a, const Placed* b) { return a->rect.left() < b->rect.left(); });
        QString r;
        for (const Placed* p : line) {
            // With a character width of 20, a line whose left edge is at 400 starts at column 20;
            // if the row text already reaches that column, a single space still keeps the two
            // lines apart.
            const int col = p->rect.left() / cw;
            if (r.size() < col)
                r += QString(col - r.size(), QLatin1Char(' '));
            else if (!r.isEmpty())
                r += QLatin1Char(' ');
            r += p->text;
        }
        out += r;
    }
    // Common left margin carries no information.
    QStringList lines = out.split(QLatin1Char('\n'));
    int margin = INT_MAX;
    for (const QString& l : lines) {
        if (l.trimmed().isEmpty())
            continue;
        int lead = 0;
        while (lead < l.size() && l[lead] == QLatin1Char(' '))
            ++lead;
        margin = std::min(margin, lead);
    }
    if (margin != INT_MAX && margin > 0)
        for (QString& l : lines)
            l = l.mid(margin);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Collects the text of the walked pages: paragraphs one after another, a
// blank line between blocks (and between paragraphs in the flexible
// layout), or in exact copy each page's lines on a character grid.
class Writer : public ExportSink
{
public:
    explicit Writer(const TextExportParams& params) : m_params(params) {}

    QString text() const { return m_out; }

    Result enterPage(const PageInfo& info) override
    {
        // Pages after the first are set off by a newline, and the measurements start afresh so no
        // page's lines leak into another page's grid.
        if (info.index > 0)
            m_out += QLatin1Char('\n');
        m_firstBlock = true;
        m_placed.clear();
        m_charWidths.clear();
        m_heights.clear();
        m_lineSteps.clear();
        return result::Ok;
    }

    Result leavePage(const PageInfo&) override
    {
        if (exact())
            m_out += renderExact(m_placed, m_charWidths, m_heights, m_lineSteps);
        return result::Ok;
    }

    Result enterText(const BlockInfo&) override
    {
        m_wroteAny = false;
        return result::Ok;
    }

    Result visitParagraph(const ExportParagraph& e) override
    {
        const Paragraph& p = e.source();
        if (exact()) {
            // Steps are measured only between lines of the same paragraph, so gaps between
            // paragraphs never set the pitch; a line with text adds its width divided by its
            // character count.
            for (size_t i = 0; i < p.lines().size(); ++i) {
                if (i > 0)
                    m_lineSteps.push_back(p.lines()[i].rect.top() - p.lines()[i - 1].rect.top());
                const QString t = p.lineText(int(i));
                const QRect r = p.lines()[i].rect;
                m_placed.push_back({r, t});
                if (!t.isEmpty())
                    m_charWidths.push_back(r.width() / t.size());
                m_heights.push_back(r.height());
            }
            return result::Ok;
        }
        if (m_inCell) {
            // A cell's lines and paragraphs on its row's line.
            QString t = paragraphText(p, true).simplified();
            t.replace(QLatin1Char('\t'), QLatin1Char(' '));
            m_out += (m_cellStart ? QString() : QStringLiteral(" ")) + t;
            m_cellStart = false;
            return result::Ok;
        }
        // The first paragraph of a block gets a blank line above unless no earlier block on the
        // page wrote text; in the flexible layout every later paragraph of the block gets one too,
        // while the other layouts stack them.
        if (!m_wroteAny && !m_firstBlock)
            m_out += QLatin1Char('\n');
        else if (m_wroteAny && m_params.layout() == TextExportParams::Flexible)
            m_out += QLatin1Char('\n');
        m_out += paragraphText(p, m_params.joinLines()) + QLatin1Char('\n');
        m_wroteAny = true;
        return result::Ok;
    }

    Result leaveText(const BlockInfo&) override
    {
        // A block that wrote nothing leaves the flag alone, so empty blocks add no blank lines.
        if (m_wroteAny)
            m_firstBlock = false;
        return result::Ok;
    }

    // A table: a line per row, its cells separated by tabs (a covered
    // position an empty field, so columns stay aligned). Exact copy places
    // the cells' lines like any others.
    Result enterTable(const TableInfo&) override
    {
        if (!exact() && !m_firstBlock)
            m_out += QLatin1Char('\n');
        return result::Ok;
    }

    Result enterCell(const CellInfo& c) override
    {
        m_inCell = !exact();
        if (m_inCell && c.column > 0)
            m_out += QLatin1Char('\t');
        m_cellStart = true;
        return result::Ok;
    }

    Result leaveCell(const CellInfo&) override
    {
        m_inCell = false;
        return result::Ok;
    }

    Result leaveRow(const TableInfo&, int) override
    {
        if (!exact())
            m_out += QLatin1Char('\n');
        return result::Ok;
    }

    Result leaveTable(const TableInfo&) override
    {
        m_firstBlock = false;
        return result::Ok;
    }

    Result complete(FileTransaction&, const QString&, QByteArray& bytes) override
    {
        bytes = m_out.toUtf8();
        return result::Ok;
    }

private:
    bool exact() const { return m_params.layout() == TextExportParams::ExactCopy; }

    const TextExportParams& m_params;
    QString m_out;
    bool m_firstBlock = true;
    bool m_wroteAny = false;
    bool m_inCell = false;
    bool m_cellStart = true;
    std::vector<Placed> m_placed;
    std::vector<int> m_charWidths, m_heights, m_lineSteps;
};

ExportOptions options(const TextExportParams& params)
{
    ExportOptions o;
    o.runningTitles = params.writeRunningTitles();
    o.pictures = false;
    return o;
}

} // namespace

// No layout check here: a value that is neither exact copy nor flexible is written like the
// paragraphs layout.
QString TextExporter::render(const std::vector<const Page*>& pages, const TextExportParams& params)
{
    Writer writer(params);
    ExportWalker(options(params), writer).walk(pages);
    return writer.text();
}

Result TextExporter::write(const std::vector<const Page*>& pages, const TextExportParams& params,
                           const QString& path)
{
    if (params.layout() < 0 || params.layout() > 2)
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Unknown text layout %1").arg(params.layout()));
    Writer writer(params);
    return ExportWalker(options(params), writer).write(pages, path);
}

} // namespace vorlix::engine
