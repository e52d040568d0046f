/*
 * Writes the walked pages as one HTML file, with its pictures in a folder beside it.
 * HtmlExporter::write() maps the parameters onto ExportOptions and runs an ExportWalker with a
 * local Writer as the sink. The Writer appends markup to m_body as events arrive, gathers the
 * paragraphs of a text block or cell in m_block before wrapping them, and keeps picture bytes in
 * m_pictures. complete() stages the pictures and puts the head and style sheet around the body.
 * Exact-copy pages place each printed line absolutely instead of letting it flow.
 */
#include "engine/HtmlExporter.h"

#include "engine/ErrorInfo.h"
#include "engine/ExportParagraph.h"
#include "engine/ExportSink.h"
#include "engine/ExportWalker.h"
#include "engine/FileOutput.h"
#include "engine/HtmlExportParams.h"
#include "engine/Page.h"
#include "engine/Rgb.h"
#include "FileTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <map>

namespace vorlix::engine {

namespace {

// CSS pixels per inch; page pixels scale to CSS pixels by 96 over the page resolution.
constexpr double CssDpi = 96.0;

QString css(Color c)
{
    return QLatin1Char('#') + Rgb(c).hex();
}

QString highlightCss(Color c)
{
    const Rgb rgb(c);
    // A highlight lets the text show through: the colour at 35% opacity.
    return QStringLiteral("rgba(%1,%2,%3,0.35)").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue());
}

QString num(double v)
{
    return QString::number(v, 'f', 1);
}

using Run = ExportParagraph::Run;
using Style = ExportParagraph::Style;

// The sink behind the HTML export, one object per written file, built with the target path so that
// the picture folder and the title are known before the walk.
class Writer : public ExportSink
{
public:
    Writer(const HtmlExportParams& params, const QString& path) : m_params(params)
    {
        const QFileInfo info(path);
        // The picture folder: book.html gives book_files in the same directory, and
        // completeBaseName keeps inner dots, so a.b.html gives a.b_files.
        m_filesDirName = info.completeBaseName() + QStringLiteral("_files");
        m_filesDir = info.absoluteDir().filePath(m_filesDirName);
        // Font sizes, alignment and indents are written for every layout except plain paragraphs.
        m_fonts = params.layout() != HtmlExportParams::Paragraphs;
        m_title = info.completeBaseName().toHtmlEscaped();
        m_styles = params.useStyles();
    }

    Result enterPage(const PageInfo& info) override
    {
        const Page& page = info.page;
        m_page = &page;
        // Exact placement needs styles and a recognized page; any other page in the exact layout
        // flows like the other layouts.
        m_exact = m_params.layout() == HtmlExportParams::ExactCopy && m_styles && page.isRecognized();
        if (m_exact) {
            // Every line at its place on the page, scaled from the page
            // resolution to CSS pixels.
            m_scale = CssDpi / std::max(1, page.resolution());
            m_body += QStringLiteral("<div class=\"page exact\" id=\"page%1\" style=\"width:%2px;height:%3px\">\n")
                          .arg(info.index + 1)
                          .arg(num(page.size().width() * m_scale), num(page.size().height() * m_scale));
        } else {
            m_body += QStringLiteral("<div class=\"page\" id=\"page%1\">\n").arg(info.index + 1);
        }
        m_pageNo = info.index;
        return result::Ok;
    }

    Result leavePage(const PageInfo&) override
    {
        m_body += QStringLiteral("</div>\n");
        return result::Ok;
    }

    Result visitPicture(const BlockInfo& info) override
    {
        const Block& b = info.block;
        // The picture is staged in every layout, whether it is placed or flows.
        const QString url = addPicture(b);
        if (m_exact) {
            m_body += QStringLiteral("<img src=\"%1\" alt=\"\" style=\"left:%2px;top:%3px;width:%4px;height:%5px\">\n")
                          .arg(url, num(b.rect().left() * m_scale), num(b.rect().top() * m_scale),
                               num(b.rect().width() * m_scale), num(b.rect().height() * m_scale));
            return result::Ok;
        }
        const double width = std::max(1, m_page->size().width());
        QString style;
        // In the flexible layout, offset and width are percentages of the page: a picture at 248
        // pixels on a 2480-pixel page starts at 10.0%. With fonts and a resolution it gets its
        // printed width in CSS pixels; otherwise it has no style attribute.
        if (m_styles && flexible())
            style = QStringLiteral(" style=\"display:block;margin-left:%1%;width:%2%\"")
                        .arg(num(b.rect().left() * 100.0 / width), num(b.rect().width() * 100.0 / width));
        else if (m_styles && m_fonts && m_page->resolution() > 0)
            style = QStringLiteral(" style=\"display:block;width:%1px\"")
                        .arg(num(b.rect().width() * CssDpi / m_page->resolution()));
        m_body += QStringLiteral("<img src=\"%1\" alt=\"\"%2>\n").arg(url, style);
        return result::Ok;
    }

    Result visitSeparator(const BlockInfo&) override
    {
        // Only flowing pages turn a separator into a rule.
        if (!m_exact)
            m_body += QStringLiteral("<hr>\n");
        return result::Ok;
    }

    Result enterText(const BlockInfo&) override
    {
        // m_block collects this block's paragraphs until leaveText() wraps them.
        m_block.clear();
        return result::Ok;
    }

    Result visitParagraph(const ExportParagraph& p) override
    {
        // Exact pages write each line straight into the body, and no block wrapper follows.
        if (m_exact)
            exactLines(p);
        else
            m_block += paragraph(p);
        return result::Ok;
    }

    Result leaveText(const BlockInfo& info) override
    {
        // A block that received no paragraph writes nothing, not even its wrapper.
        if (m_exact || m_block.isEmpty())
            return result::Ok;
        if (m_styles && flexible()) {
            const QRect r = info.block.rect();
            const double width = std::max(1, m_page->size().width());
            // In the flexible layout a block keeps its place across the page: left 248 and width
            // 1240 of 2480 pixels give a margin of 10.0% and a width of 52.0%, with 2 percentage
            // points of slack capped at 100%.
            m_body += QStringLiteral("<div class=\"block\" style=\"margin-left:%1%;width:%2%\">\n%3</div>\n")
                          .arg(num(r.left() * 100.0 / width), num(std::min(100.0, r.width() * 100.0 / width + 2.0)),
                               m_block);
        } else {
            m_body += m_block;
        }
        return result::Ok;
    }

    // A table as <table>: spans as colspan/rowspan, header rows as <th>,
    // shaded cells on their shade. In exact copy its lines stand at their
    // places like any other.
    Result enterTable(const TableInfo& info) override
    {
        // Exact pages get no table markup; the cells' paragraphs arrive through visitParagraph()
        // and are placed line by line.
        if (m_exact)
            return result::Ok;
        const int rules = info.table.rules();
        // With styles, the rules become a class that the style sheet draws; without styles, a
        // border attribute of 0 or 1.
        m_body += m_styles ? QStringLiteral("<table class=\"%1\">\n").arg(rules == Table::AllRules ? QStringLiteral("grid")
                                                                        : rules == Table::NoRules ? QStringLiteral("plain")
                                                                                                  : QStringLiteral("rows"))
                           : QStringLiteral("<table border=\"%1\">\n").arg(rules == Table::NoRules ? 0 : 1);
        return result::Ok;
    }

    Result enterRow(const TableInfo&, int) override
    {
        if (!m_exact)
            m_body += QStringLiteral("<tr>");
        return result::Ok;
    }

    Result enterCell(const CellInfo&) override
    {
        // Cells reuse m_block, so each one gathers only its own paragraphs.
        m_block.clear();
        return result::Ok;
    }

    Result leaveCell(const CellInfo& c) override
    {
        // Covered positions write no element, because the spanning cell's colspan and rowspan take
        // their place.
        if (m_exact || c.covered)
            return result::Ok;
        const QString tag = c.row < c.table.headerRows() ? QStringLiteral("th") : QStringLiteral("td");
        QString attrs;
        if (c.cell.columnSpan() > 1)
            attrs += QStringLiteral(" colspan=\"%1\"").arg(c.cell.columnSpan());
        if (c.cell.rowSpan() > 1)
            attrs += QStringLiteral(" rowspan=\"%1\"").arg(c.cell.rowSpan());
        if (m_styles && c.cell.shading() != NoColor && m_params.keepColors())
            attrs += QStringLiteral(" style=\"background:#%1\"").arg(Rgb(c.cell.shading()).hex());
        // trimmed() drops the newline after the last paragraph, so the cell closes on the same
        // line.
        m_body += QStringLiteral("<%1%2>%3</%1>").arg(tag, attrs, m_block.trimmed());
        m_block.clear();
        return result::Ok;
    }

    Result leaveRow(const TableInfo&, int) override
    {
        if (!m_exact)
            m_body += QStringLiteral("</tr>\n");
        return result::Ok;
    }

    Result leaveTable(const TableInfo&) override
    {
        if (!m_exact)
            m_body += QStringLiteral("</table>\n");
        return result::Ok;
    }

    // The pictures go beside the HTML file and replace earlier ones only
    // together with it.
    Result complete(FileTransaction& files, const QString&, QByteArray& bytes) override
    {
        // The folder is made only when there is a picture. Each picture is staged under its name
        // there, and the first failure ends the call with the transaction's error.
        if (!m_pictures.empty() && !files.makePath(m_filesDir))
            return FileOutput::failure(files);
        for (const auto& [name, png] : m_pictures)
            if (!files.stage(QDir(m_filesDir).filePath(name), png))
                return FileOutput::failure(files);
        QString html;
        html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                               "<meta name=\"generator\" content=\"vorlixengine\">\n");
        html += QStringLiteral("<title>%1</title>\n").arg(m_title);
        if (m_styles)
            html += styleSheet();
        html += QStringLiteral("</head>\n<body>\n") + m_body + QStringLiteral("</body>\n</html>\n");
        // The bytes go back to the walker, which writes them together with the staged pictures.
        bytes = html.toUtf8();
        return result::Ok;
    }

private:
    bool flexible() const { return m_params.layout() == HtmlExportParams::Flexible; }

    QString styleSheet() const
    {
        // The base rules hold for every page: running titles are greyed, and each page after the
        // first starts a new printed page.
        QString s = QStringLiteral(
            "<style>\n"
            "body { margin: 0; background: #fff; color: #000; font-family: \"DejaVu Serif\", serif; }\n"
            ".page { margin: 1em auto; padding: 1em 2em; max-width: 52em; }\n"
            ".page + .page { border-top: 1px solid #ccc; break-before: page; }\n"
            ".page img { max-width: 100%; }\n"
            ".running-title { color: #555; }\n"
            "p { margin: 0 0 0.6em 0; }\n");
        // The positioning rules come with the exact layout, even though pages that were not
        // recognized still flow.
        if (m_params.layout() == HtmlExportParams::ExactCopy)
            s += QStringLiteral(
                ".page.exact { position: relative; padding: 0; max-width: none; overflow: hidden; }\n"
                ".page.exact .line { position: absolute; white-space: nowrap; line-height: 1; margin: 0; text-align-last: justify; }\n"
                ".page.exact img { position: absolute; max-width: none; }\n");
        if (flexible())
            s += QStringLiteral(".block { margin-top: 0.4em; box-sizing: border-box; }\n");
        s += QStringLiteral(
            "table { border-collapse: collapse; margin: 0 0 0.6em 0; }\n"
            "td, th { padding: 0.2em 0.4em; vertical-align: top; text-align: left; }\n"
            "td p, th p { margin: 0; }\n"
            "table.grid td, table.grid th { border: 1px solid #000; }\n"
            "table.rows td, table.rows th { border-top: 1px solid #000; border-bottom: 1px solid #000; }\n");
        s += QStringLiteral("</style>\n");
        return s;
    }

    // Names a picture of the page and returns its URL relative to the HTML
    // file; the picture is staged with the file.
    QString addPicture(const Block& b)
    {
        // Pictures are numbered across the whole document, not per page: the fifth picture, on
        // page 3, is page3_picture5.png.
        const QString name = QStringLiteral("page%1_picture%2.png").arg(m_pageNo + 1).arg(m_pictures.size() + 1);
        m_pictures.emplace_back(name, b.picturePng());
        // Only the folder name is percent-encoded; the picture name is plain ASCII by
        // construction.
        return QString::fromUtf8(QUrl::toPercentEncoding(m_filesDirName)) + QLatin1Char('/') + name;
    }

    // Style of characters that differs from the surrounding element.
    QString charStyle(const Style& s, double baseSize) const
    {
        QStringList parts;
        // The size is written only where it differs from the paragraph's by a point or more, so
        // most runs inherit it.
        if (m_fonts && s.size > 0 && std::abs(s.size - baseSize) >= 1.0)
            parts << QStringLiteral("font-size:%1pt").arg(num(s.size));
        if (s.bold)
            parts << QStringLiteral("font-weight:bold");
        if (s.italic)
            parts << QStringLiteral("font-style:italic");
        if (s.underline)
            parts << QStringLiteral("text-decoration:underline");
        if (s.color != NoColor)
            parts << QStringLiteral("color:%1").arg(css(s.color));
        // A highlight uses the translucent form of the run's background colour; otherwise the
        // background is written opaque.
        if (s.highlighted)
            parts << QStringLiteral("background-color:%1").arg(highlightCss(s.background));
        else if (s.background != NoColor)
            parts << QStringLiteral("background-color:%1").arg(css(s.background));
        return parts.join(QLatin1Char(';'));
    }

    // Without styles the same information travels as plain elements.
    static QPair<QString, QString> plainTags(const Style& s)
    {
        QString open, close;
        // Tags open in the order mark, b, i, u and close in reverse, so the elements nest.
        if (s.highlighted)
            open += QStringLiteral("<mark>"), close.prepend(QStringLiteral("</mark>"));
        if (s.bold)
            open += QStringLiteral("<b>"), close.prepend(QStringLiteral("</b>"));
        if (s.italic)
            open += QStringLiteral("<i>"), close.prepend(QStringLiteral("</i>"));
        if (s.underline)
            open += QStringLiteral("<u>"), close.prepend(QStringLiteral("</u>"));
        return {open, close};
    }

    // Characters [from, to) of a paragraph as HTML: runs that look the same
    // as one element, links as anchors; with `breaks`, the ends of kept
    // lines as line breaks (in exact copy the lines are placed instead, and
    // a split word shows its hyphen).
    QString runs(const ExportParagraph& p, int from, int to, double baseSize, bool breaks) const
    {
        const std::vector<Run> rs = p.runs(from, to);
        const QString text = p.source().text();
        auto look = [&](const Run& r) {
            return m_styles ? qMakePair(charStyle(r.style, baseSize), QString()) : plainTags(r.style);
        };
        QString out;
        QString openLink;
        for (size_t i = 0; i < rs.size();) {
            const Run& first = rs[i];
            // An anchor opens or closes only where the link changes, so neighbouring groups with
            // one link share it.
            if (first.link != openLink) {
                if (!openLink.isEmpty())
                    out += QStringLiteral("</a>");
                if (!first.link.isEmpty())
                    out += QStringLiteral("<a href=\"%1\">").arg(first.link.toHtmlEscaped());
                openLink = first.link;
            }
            const auto tags = look(first);
            // With breaks on, a line-end run stands alone, and the runs around it never merge
            // across it.
            const bool alone = breaks && first.lineEnd;
            size_t j = i + 1;
            // Following runs join while they share the link and produce the same style or tags.
            while (j < rs.size() && !alone && !(breaks && rs[j].lineEnd) && rs[j].link == first.link
                   && look(rs[j]) == tags)
                ++j;
            QString chars;
            for (int k = first.from; k < rs[j - 1].to; ++k) {
                const QChar c = text.at(k);
                // At a kept line end each character becomes a break, and a soft hyphen becomes a
                // hyphen plus a break. In exact copy a soft hyphen shows as a hyphen; in flowing
                // text it stays as the character, for the browser to use.
                if (alone)
                    chars += c == Paragraph::SoftHyphen ? QStringLiteral("-<br>\n") : QStringLiteral("<br>\n");
                else if (c == Paragraph::SoftHyphen && !breaks)
                    chars += QLatin1Char('-');
                else
                    chars += QString(c).toHtmlEscaped();
            }
            // With styles a span carries the style; without styles, the plain tags wrap the
            // characters.
            if (m_styles && !tags.first.isEmpty())
                out += QStringLiteral("<span style=\"%1\">%2</span>").arg(tags.first, chars);
            else
                out += tags.first + chars + tags.second;
            i = j;
        }
        if (!openLink.isEmpty())
            out += QStringLiteral("</a>");
        return out;
    }

    static double dominantSize(const ExportParagraph& p)
    {
        // Counts characters per exact size; the most used size wins, a tie goes to the smaller
        // size, and an empty paragraph gives 0.
        std::map<double, int> counts;
        for (const Run& r : p.runs())
            counts[r.style.size] += r.to - r.from;
        double best = 0;
        int bestCount = -1;
        for (const auto& [size, count] : counts)
            if (count > bestCount)
                best = size, bestCount = count;
        return best;
    }

    QString paragraph(const ExportParagraph& e) const
    {
        const Paragraph& p = e.source();
        const double base = dominantSize(e);
        QStringList style;
        // All paragraph styling needs both styles and fonts; otherwise only the class and review
        // attributes are written.
        if (m_styles && m_fonts) {
            if (base > 0)
                style << QStringLiteral("font-size:%1pt").arg(num(base));
            switch (p.format().alignment()) {
            case Alignment::Center: style << QStringLiteral("text-align:center"); break;
            case Alignment::Right: style << QStringLiteral("text-align:right"); break;
            case Alignment::Justified: style << QStringLiteral("text-align:justify"); break;
            case Alignment::Left: break;
            }
            // Indents under 3 points are left out, and the left margin is written only in the
            // flexible layout.
            if (std::abs(p.format().firstLineIndent()) >= 3)
                style << QStringLiteral("text-indent:%1pt").arg(num(p.format().firstLineIndent()));
            if (flexible() && p.format().leftIndent() >= 3)
                style << QStringLiteral("margin-left:%1pt").arg(num(p.format().leftIndent()));
        }
        QString attrs;
        if (p.isRunningTitle())
            attrs += QStringLiteral(" class=\"running-title\"");
        // The review marks travel as their number in a data attribute.
        if (p.format().reviewMarks() != 0)
            attrs += QStringLiteral(" data-review=\"%1\"").arg(p.format().reviewMarks());
        if (!style.isEmpty())
            attrs += QStringLiteral(" style=\"%1\"").arg(style.join(QLatin1Char(';')));
        return QStringLiteral("<p%1>%2</p>\n").arg(attrs, runs(e, 0, p.length(), base, true));
    }

    void exactLines(const ExportParagraph& e)
    {
        const Paragraph& p = e.source();
        const double base = dominantSize(e);
        for (const ExportParagraph::Line& line : e.lines()) {
            const TextLine& printed = *line.printed;
            // The font fills the line box up to its baseline.
            const double sizePx = base > 0 ? base * CssDpi / 72.0 : printed.rect.height() * m_scale * 0.8;
            // The top is set so that the baseline falls 80% of the font size below it. A line at
            // 1000 with baseline 40, at scale 0.32 and 16 pixels, gives 332.8 − 12.8 = 320.0; the
            // top never goes above the page.
            const double top = (printed.rect.top() + std::max(0, printed.baseline)) * m_scale - sizePx * 0.8;
            QString attrs = p.isRunningTitle() ? QStringLiteral(" running-title") : QString();
            // The line's own width with its last (only) line justified: the
            // word gaps absorb the difference between the printed font and
            // the one the reader has.
            m_body += QStringLiteral("<p class=\"line%1\" style=\"left:%2px;top:%3px;width:%4px;font-size:%5px\">%6</p>\n")
                          .arg(attrs, num(printed.rect.left() * m_scale), num(std::max(0.0, top)),
                               num(printed.rect.width() * m_scale), num(sizePx),
                               runs(e, line.from, line.to, base, false));
        }
    }

    const HtmlExportParams& m_params;
    QString m_title;
    QString m_filesDirName;
    QString m_filesDir;
    bool m_fonts = true;
    bool m_styles = true;
    QString m_body;
    // The page being walked, and the text block's paragraphs so far.
    const Page* m_page = nullptr;
    int m_pageNo = 0;
    // Whether the current page places its lines; set per page in enterPage().
    bool m_exact = false;
    double m_scale = 1;
    QString m_block;
    // Picture names with their PNG bytes, in the order met; complete() stages them.
    std::vector<std::pair<QString, QByteArray>> m_pictures;
};

} // namespace

Result HtmlExporter::write(const std::vector<const Page*>& pages, const HtmlExportParams& params,
                           const QString& path)
{
    // Layouts outside 0 to 3 are refused before anything is walked.
    if (params.layout() < 0 || params.layout() > 3)
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("Unknown HTML layout %1").arg(params.layout()));
    ExportOptions options;
    options.runningTitles = params.writeRunningTitles();
    options.keepLines = params.keepLines();
    options.pictures = params.writePictures();
    // Keeping colours keeps text and background colours alike.
    options.textColors = params.keepColors();
    options.backgroundColors = params.keepColors();
    Writer writer(params, path);
    return ExportWalker(options, writer).write(pages, path);
}

} // namespace vorlix::engine
