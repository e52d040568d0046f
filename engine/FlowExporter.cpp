/*
 * Turns the walk of the page model into calls on a format writer. write() maps the RTF parameters
 * onto ExportOptions and runs an ExportWalker with this object as the sink. Page, text, picture
 * and table events convert pixels to points with the current page's scale, then call the writer's
 * begin and end hooks, which nest exactly as they are called here. convert() turns a paragraph
 * into ParagraphOut runs, and complete() asks the writer for the finished bytes.
 */
#include "engine/FlowExporter.h"

#include "engine/ErrorInfo.h"
#include "engine/ExportParagraph.h"
#include "engine/ExportWalker.h"
#include "engine/Page.h"
#include "engine/RtfExportParams.h"
#include "engine/Table.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <map>

namespace vorlix::engine {

FlowExporter::FlowExporter(const RtfExportParams& params) : m_params(params) {}

bool FlowExporter::exactCopy() const
{
    return m_params.layout() == RtfExportParams::ExactCopy;
}

bool FlowExporter::fonts() const
{
    // Fonts, alignment and sizes go with every layout except plain paragraphs.
    return m_params.layout() != RtfExportParams::Paragraphs;
}

Result FlowExporter::write(const std::vector<const Page*>& pages, const QString& path)
{
    // A layout outside the range from Paragraphs to Flexible is refused before anything is walked.
    if (m_params.layout() < RtfExportParams::Paragraphs || m_params.layout() > RtfExportParams::Flexible)
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("Unknown layout %1").arg(m_params.layout()));
    ExportOptions options;
    options.runningTitles = m_params.writeRunningTitles();
    options.keepLines = m_params.keepLines();
    options.pictures = m_params.writePictures();
    // Colour retention is a bit mask: bit 1 keeps text colours and bit 2 keeps backgrounds, each
    // only while colours are kept at all.
    options.textColors = m_params.keepColors() && (m_params.colorRetention() & 1);
    options.backgroundColors = m_params.keepColors() && (m_params.colorRetention() & 2);
    options.highlightSuspicious = m_params.highlightSuspicious();
    options.suspiciousColor = m_params.suspiciousColor();
    options.highlightColor = m_params.suspiciousColor();
    return ExportWalker(options, *this).write(pages, path);
}

Result FlowExporter::complete(FileTransaction&, const QString& path, QByteArray& bytes)
{
    QString error;
    // The transaction goes unused: the writer's finish() produces the single file, and its error
    // text is reported as WriteFailed.
    if (!finish(bytes, error))
        return ErrorInfo::fail(result::WriteFailed, QStringLiteral("Cannot build \"%1\": %2").arg(path, error));
    return result::Ok;
}

Result FlowExporter::enterPage(const PageInfo& info)
{
    const Page& page = info.page;
    // A page without a resolution counts as 300 dpi, so 72/300 gives 0.24 points per pixel.
    const double dpi = page.resolution() > 0 ? page.resolution() : 300;
    const double s = m_pointsPerPixel = 72.0 / dpi;
    const QSize size = page.size().isValid() ? page.size() : page.sourceSize();

    PageSetup& setup = m_setup = PageSetup();
    setup.width = std::max(72.0, size.width() * s);
    setup.height = std::max(72.0, size.height() * s);
    const QRect& content = info.content;
    // A null content rect keeps PageSetup's default 36-point margins.
    if (!content.isNull()) {
        // The printed margins, within what a word processor copes with.
        const double maxH = std::min(108.0, setup.width / 4), maxV = std::min(108.0, setup.height / 4);
        setup.marginLeft = std::clamp(content.left() * s, 18.0, maxH);
        // QRect's right and bottom are inclusive, hence the +1. At 300 dpi a 2480-pixel page is
        // 595.2 points wide; content from 300 to 2179 gives a left margin of 72 and a right margin
        // of 595.2 − 523.2 = 72.
        setup.marginRight = std::clamp(setup.width - (content.right() + 1) * s, 18.0, maxH);
        setup.marginTop = std::clamp(content.top() * s, 18.0, maxV);
        setup.marginBottom = std::clamp(setup.height - (content.bottom() + 1) * s, 18.0, maxV);
    }
    m_textWidth = setup.width - setup.marginLeft - setup.marginRight;
    beginPage(setup, info.index);
    return result::Ok;
}

Result FlowExporter::leavePage(const PageInfo& info)
{
    endPage(info.last);
    return result::Ok;
}

QRectF FlowExporter::box(const Block& b) const
{
    const double s = m_pointsPerPixel;
    return QRectF(b.rect().left() * s, b.rect().top() * s, b.rect().width() * s, b.rect().height() * s);
}

Result FlowExporter::enterText(const BlockInfo& info)
{
    m_writesText = info.showsContent;
    if (!m_writesText)
        return result::Ok;
    m_box = box(info.block);
    if (exactCopy()) {
        // The reader's font is rarely the printed one: a little slack keeps a
        // frame's lines from wrapping a word early.
        m_box.setWidth(std::min(m_box.width() * 1.1 + 4, m_setup.width - m_box.left()));
        beginFrame(m_box);
    }
    return result::Ok;
}

Result FlowExporter::visitParagraph(const ExportParagraph& p)
{
    // Cell paragraphs are written whatever the text-block flag says, and counted so that
    // leaveCell() can mark an empty cell.
    if (m_inTable) {
        if (p.isHidden() || p.source().length() == 0)
            return result::Ok;
        ++m_cellParagraphs;
        paragraph(convert(p));
        return result::Ok;
    }
    if (!m_writesText || p.isHidden() || p.source().length() == 0)
        return result::Ok;
    ParagraphOut out = convert(p);
    // Flexible layout keeps a block's indent from the margin, so side-by-side
    // blocks stay recognisable as such.
    if (m_params.layout() == RtfExportParams::Flexible) {
        const double indent = m_box.left() - m_setup.marginLeft;
        // Example: with a margin of 72 and a block at 150, the indent is 78; below 6 points, or at
        // 80% of the text width and beyond, the paragraph stays at the margin.
        if (indent >= 6 && indent < m_textWidth * 0.8)
            out.leftIndent = indent;
    }
    paragraph(out);
    return result::Ok;
}

Result FlowExporter::leaveText(const BlockInfo&)
{
    if (m_writesText && exactCopy())
        endFrame();
    return result::Ok;
}

Result FlowExporter::visitPicture(const BlockInfo& info)
{
    const QRectF shown = box(info.block);
    if (exactCopy())
        beginFrame(shown);
    const QByteArray png = info.block.picturePng();
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    QSizeF shownSize = shown.size();
    // Outside exact copy, a picture wider than the text area shrinks with its aspect kept: 600
    // points into 451 scales it by about 0.75.
    if (!exactCopy() && shownSize.width() > m_textWidth)
        shownSize *= m_textWidth / shownSize.width();
    picture(png, reader.size(), shownSize);
    if (exactCopy())
        endFrame();
    return result::Ok;
}

Result FlowExporter::enterTable(const TableInfo& info)
{
    // Columns as printed, narrowed together where the table is wider than
    // the text area (a word processor would push it off the sheet).
    const std::vector<int>& edges = info.table.columnEdges();
    const double total = (edges.back() - edges.front()) * m_pointsPerPixel;
    // Example at 0.24: edges spanning 2000 pixels make 480 points, and 451 points of text scale
    // every column by about 0.94. Each column keeps at least 6 points, so the sum can still exceed
    // the text width.
    const double scale = total > m_textWidth && total > 0 ? m_textWidth / total : 1.0;
    m_table = TableOut();
    for (size_t i = 0; i + 1 < edges.size(); ++i)
        m_table.columnWidths.push_back(std::max(6.0, (edges[i + 1] - edges[i]) * m_pointsPerPixel * scale));
    m_table.headerRows = info.table.headerRows();
    m_table.rules = info.table.rules();
    // This is set before the writer's table opens, so visitParagraph() treats the cells'
    // paragraphs as table text.
    m_inTable = true;
    // Exact copy stands the table where it stands on the page.
    if (exactCopy())
        beginFrame(box(info.block));
    beginTable(m_table);
    return result::Ok;
}

Result FlowExporter::enterRow(const TableInfo&, int row)
{
    beginRow(m_table, row);
    return result::Ok;
}

FlowExporter::CellOut FlowExporter::cellOut(const CellInfo& info) const
{
    CellOut c;
    c.row = info.row;
    c.column = info.column;
    c.rowSpan = info.cell.rowSpan();
    c.columnSpan = info.cell.columnSpan();
    c.covered = info.covered;
    // A merge mark goes only where the position lies below the cell's first row and in the cell's
    // first column.
    c.continued = info.covered && info.cell.column() == info.column && info.cell.row() < info.row;
    c.header = info.row < m_table.headerRows;
    // Sums the column widths up to the cell's last spanned column: with widths 100, 50 and 80, a
    // cell at column 1 spanning 2 gets right 230 and width 130. A covered position gets its owning
    // cell's figures.
    for (int k = 0; k < info.cell.column() + c.columnSpan && k < int(m_table.columnWidths.size()); ++k) {
        c.right += m_table.columnWidths[size_t(k)];
        if (k >= info.cell.column())
            c.width += m_table.columnWidths[size_t(k)];
    }
    // Shading follows the background bit of the colour retention, as write() does.
    c.shading = m_params.keepColors() && (m_params.colorRetention() & 2) ? info.cell.shading() : NoColor;
    return c;
}

Result FlowExporter::enterCell(const CellInfo& info)
{
    m_cellParagraphs = 0;
    beginCell(cellOut(info));
    return result::Ok;
}

Result FlowExporter::leaveCell(const CellInfo& info)
{
    CellOut c = cellOut(info);
    // Same figures as beginCell() got, now with whether any paragraph went in.
    c.empty = m_cellParagraphs == 0;
    endCell(c);
    return result::Ok;
}

Result FlowExporter::leaveRow(const TableInfo&, int)
{
    endRow();
    return result::Ok;
}

Result FlowExporter::leaveTable(const TableInfo&)
{
    // The flag is cleared before the writer closes the table, and the frame closes after it,
    // mirroring enterTable().
    m_inTable = false;
    endTable();
    if (exactCopy())
        endFrame();
    return result::Ok;
}

FlowExporter::ParagraphOut FlowExporter::convert(const ExportParagraph& e) const
{
    const Paragraph& p = e.source();
    ParagraphOut out;
    // In the plain-paragraphs layout, paragraph layout is left to the writer's defaults.
    if (fonts()) {
        out.alignment = p.format().alignment();
        out.firstLineIndent = p.format().firstLineIndent();
        out.spaceBefore = std::max(0.0, p.format().spaceBefore());
    }
    // Sizes read from glyph heights wobble from line to line; the
    // paragraph's own size stands for all near it.
    std::map<long, int> sizeCounts;
    for (const ExportParagraph::Run& run : e.runs())
        sizeCounts[std::lround(run.style.size * 2)] += run.to - run.from;
    long dominant = 0;
    int best = -1;
    // The most used size wins; a tie goes to the smaller size, because the map runs upwards and
    // only a larger count replaces.
    for (const auto& [size, count] : sizeCounts)
        if (count > best)
            dominant = size, best = count;
    auto snapped = [&](double size) {
        long half = std::lround(size * 2);
        // Sizes within one point snap to the dominant one: with 11 points dominant, 11.8 (24 half
        // points) becomes 11, while 12.4 (25) stays 12.5.
        if (std::abs(half - dominant) <= 2)
            half = dominant;
        return half / 2.0;
    };
    auto attributes = [&](const ExportParagraph::Run& run) {
        Run r;
        r.bold = run.style.bold;
        r.italic = run.style.italic;
        r.underline = run.style.underline;
        // A size of 0 leaves the choice to the writer, in the plain layout and for runs without a
        // size.
        r.size = fonts() && run.style.size > 0 ? snapped(run.style.size) : 0;
        r.color = run.style.color;
        r.background = run.style.background;
        r.link = run.link;
        r.font = run.style.font;
        return r;
    };
    auto same = [](const Run& a, const Run& b) {
        return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.size == b.size
            && a.color == b.color && a.background == b.background && a.link == b.link && a.font == b.font;
    };

    const QString text = p.text();
    // Paragraphs marked for review name their doubtful words in a comment,
    // so a reader can walk from one to the next in the word processor.
    if (m_params.commentSuspicious() && (p.format().reviewMarks() & m_params.reviewMarkMask())) {
        QStringList words;
        int start = 0;
        // i runs one past the end so that the last word closes too; each blank ends the word that
        // began at start.
        for (int i = 0; i <= p.length(); ++i) {
            if (i < p.length() && !text.at(i).isSpace())
                continue;
            bool doubtful = false;
            for (int k = start; k < i; ++k)
                doubtful = doubtful || p.formatAt(k).isSuspicious();
            if (doubtful) {
                QString w = text.mid(start, i - start);
                w.remove(Paragraph::SoftHyphen);
                if (!words.contains(w))
                    words << w;
            }
            start = i + 1;
        }
        if (!words.isEmpty())
            out.comment = QStringLiteral("Check the recognition: %1").arg(words.join(QStringLiteral(", ")));
    }
    for (const ExportParagraph::Run& run : e.runs()) {
        const Run look = attributes(run);
        for (int i = run.from; i < run.to; ++i) {
            // Where a printed line ends, the blank that joins the lines (or
            // the soft hyphen of a split word) becomes a line break.
            const QChar c = text.at(i);
            QString piece;
            // A soft hyphen shows as a hyphen only at a line end, and a blank at a line end is
            // dropped because the break replaces it.
            if (c == Paragraph::SoftHyphen)
                piece = run.lineEnd ? QStringLiteral("-") : QString();
            else if (c.unicode() < 0x20 || c.unicode() >= 0xFFFE)
                piece = QStringLiteral(" "); // no XML or RTF reader takes control characters
            else if (!(run.lineEnd && c == QLatin1Char(' ')))
                piece = c;
            if (!piece.isEmpty()) {
                // The last run grows only while it looks the same and is not a break, so every
                // line break stays a run of its own.
                if (!out.runs.empty() && !out.runs.back().lineBreak && same(out.runs.back(), look))
                    out.runs.back().text += piece;
                else {
                    out.runs.push_back(look);
                    out.runs.back().text = piece;
                }
            }
            // Each character of a line-end run is followed by a forced break with default
            // attributes.
            if (run.lineEnd) {
                Run br;
                br.lineBreak = true;
                out.runs.push_back(br);
            }
        }
    }
    return out;
}

} // namespace vorlix::engine
