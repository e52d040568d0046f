#include "engine/HtmlExporter.h"

#include "engine/ErrorInfo.h"
#include "engine/FileOutput.h"
#include "engine/HtmlExportParams.h"
#include "engine/Page.h"
#include "FileTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <map>
#include <set>

namespace vorlix::engine {

namespace {

constexpr double CssDpi = 96.0;

QString css(Color c)
{
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return QStringLiteral("#%1%2%3").arg(r, 2, 16, QLatin1Char('0')).arg(g, 2, 16, QLatin1Char('0')).arg(b, 2, 16, QLatin1Char('0'));
}

QString highlightCss(Color c)
{
    if (c == NoColor)
        c = 0x00FFFF; // yellow
    return QStringLiteral("rgba(%1,%2,%3,0.35)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

QString num(double v)
{
    return QString::number(v, 'f', 1);
}

class Writer
{
public:
    Writer(const HtmlExportParams& params, const QString& path) : m_params(params)
    {
        const QFileInfo info(path);
        m_filesDirName = info.completeBaseName() + QStringLiteral("_files");
        m_filesDir = info.absoluteDir().filePath(m_filesDirName);
        m_fonts = params.layout() != HtmlExportParams::Paragraphs;
        m_title = info.completeBaseName().toHtmlEscaped();
        m_styles = params.useStyles();
    }

    // Writes the HTML file at `path` and its pictures, all or none.
    Result run(const std::vector<const Page*>& pages, const QString& path)
    {
        QString html;
        html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                               "<meta name=\"generator\" content=\"vorlixengine\">\n");
        html += QStringLiteral("<title>%1</title>\n").arg(m_title);
        if (m_styles)
            html += styleSheet();
        html += QStringLiteral("</head>\n<body>\n");
        for (size_t i = 0; i < pages.size(); ++i)
            if (Result r = page(*pages[i], int(i), html); failed(r))
                return r;
        html += QStringLiteral("</body>\n</html>\n");
        if (!m_files.stage(path, html.toUtf8()) || !m_files.commit())
            return FileOutput::failure(m_files);
        return result::Ok;
    }

private:
    QString styleSheet() const
    {
        QString s = QStringLiteral(
            "<style>\n"
            "body { margin: 0; background: #fff; color: #000; font-family: \"DejaVu Serif\", serif; }\n"
            ".page { margin: 1em auto; padding: 1em 2em; max-width: 52em; }\n"
            ".page + .page { border-top: 1px solid #ccc; break-before: page; }\n"
            ".page img { max-width: 100%; }\n"
            ".running-title { color: #555; }\n"
            "p { margin: 0 0 0.6em 0; }\n");
        if (m_params.layout() == HtmlExportParams::ExactCopy)
            s += QStringLiteral(
                ".page.exact { position: relative; padding: 0; max-width: none; overflow: hidden; }\n"
                ".page.exact .line { position: absolute; white-space: nowrap; line-height: 1; margin: 0; text-align-last: justify; }\n"
                ".page.exact img { position: absolute; max-width: none; }\n");
        if (m_params.layout() == HtmlExportParams::Flexible)
            s += QStringLiteral(".block { margin-top: 0.4em; box-sizing: border-box; }\n");
        s += QStringLiteral("</style>\n");
        return s;
    }

    // Stages a picture beside the HTML file and returns its relative URL;
    // it replaces an earlier one only together with the HTML file.
    Result savePicture(const Block& b, int pageNo, QString& url)
    {
        if (m_pictures == 0 && !m_files.makePath(m_filesDir))
            return FileOutput::failure(m_files);
        const QString name = QStringLiteral("page%1_picture%2.png").arg(pageNo + 1).arg(++m_pictures);
        if (!m_files.stage(QDir(m_filesDir).filePath(name), b.picturePng()))
            return FileOutput::failure(m_files);
        url = QString::fromUtf8(QUrl::toPercentEncoding(m_filesDirName)) + QLatin1Char('/') + name;
        return result::Ok;
    }

    // Style of one character that differs from the surrounding element.
    QString charStyle(const CharFormat& f, double baseSize) const
    {
        QStringList parts;
        if (m_fonts && f.fontSize() > 0 && std::abs(f.fontSize() - baseSize) >= 1.0)
            parts << QStringLiteral("font-size:%1pt").arg(num(f.fontSize()));
        if (f.isBold())
            parts << QStringLiteral("font-weight:bold");
        if (f.isItalic())
            parts << QStringLiteral("font-style:italic");
        if (f.isUnderline())
            parts << QStringLiteral("text-decoration:underline");
        if (m_params.keepColors() && f.textColor() != NoColor)
            parts << QStringLiteral("color:%1").arg(css(f.textColor()));
        if (f.isHighlighted())
            parts << QStringLiteral("background-color:%1").arg(highlightCss(f.highlightColor()));
        else if (m_params.keepColors() && f.backgroundColor() != NoColor)
            parts << QStringLiteral("background-color:%1").arg(css(f.backgroundColor()));
        return parts.join(QLatin1Char(';'));
    }

    // Without styles the same information travels as plain elements.
    QPair<QString, QString> plainTags(const CharFormat& f) const
    {
        QString open, close;
        if (f.isHighlighted())
            open += QStringLiteral("<mark>"), close.prepend(QStringLiteral("</mark>"));
        if (f.isBold())
            open += QStringLiteral("<b>"), close.prepend(QStringLiteral("</b>"));
        if (f.isItalic())
            open += QStringLiteral("<i>"), close.prepend(QStringLiteral("</i>"));
        if (f.isUnderline())
            open += QStringLiteral("<u>"), close.prepend(QStringLiteral("</u>"));
        return {open, close};
    }

    // Characters [from, to) of a paragraph as HTML: runs of equal format,
    // links as anchors, line starts as breaks when lines are kept.
    QString runs(const Paragraph& p, int from, int to, double baseSize, const std::set<int>& breaks,
                 bool visibleHyphens = false) const
    {
        QString out;
        int i = from;
        QString openLink;
        while (i < to) {
            const QString& link = p.linkAt(i);
            if (link != openLink) {
                if (!openLink.isEmpty())
                    out += QStringLiteral("</a>");
                if (!link.isEmpty())
                    out += QStringLiteral("<a href=\"%1\">").arg(link.toHtmlEscaped());
                openLink = link;
            }
            const QString style = m_styles ? charStyle(p.formatAt(i), baseSize) : QString();
            const auto tags = m_styles ? QPair<QString, QString>() : plainTags(p.formatAt(i));
            int j = i + 1;
            while (j < to && p.linkAt(j) == link && !breaks.count(j) && !breaks.count(j - 1)
                   && (m_styles ? charStyle(p.formatAt(j), baseSize) == style : plainTags(p.formatAt(j)) == tags))
                ++j;
            QString text;
            for (int k = i; k < j; ++k) {
                const QChar c = p.text().at(k);
                if (breaks.count(k))
                    text += c == Paragraph::SoftHyphen ? QStringLiteral("-<br>\n") : QStringLiteral("<br>\n");
                else if (c == Paragraph::SoftHyphen && visibleHyphens)
                    text += QLatin1Char('-');
                else
                    text += QString(c).toHtmlEscaped();
            }
            if (!style.isEmpty())
                out += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
            else
                out += tags.first + text + tags.second;
            i = j;
        }
        if (!openLink.isEmpty())
            out += QStringLiteral("</a>");
        return out;
    }

    static double dominantSize(const Paragraph& p)
    {
        std::map<double, int> counts;
        for (int i = 0; i < p.length(); ++i)
            ++counts[p.formatAt(i).fontSize()];
        double best = 0;
        int bestCount = -1;
        for (const auto& [size, count] : counts)
            if (count > bestCount)
                best = size, bestCount = count;
        return best;
    }

    QString paragraph(const Paragraph& p, bool flexible) const
    {
        std::set<int> breaks;
        if (m_params.keepLines())
            for (size_t i = 1; i < p.lines().size(); ++i)
                breaks.insert(p.lines()[i].start - 1);
        const double base = dominantSize(p);
        QStringList style;
        if (m_styles && m_fonts) {
            if (base > 0)
                style << QStringLiteral("font-size:%1pt").arg(num(base));
            switch (p.format().alignment()) {
            case Alignment::Center: style << QStringLiteral("text-align:center"); break;
            case Alignment::Right: style << QStringLiteral("text-align:right"); break;
            case Alignment::Justified: style << QStringLiteral("text-align:justify"); break;
            case Alignment::Left: break;
            }
            if (std::abs(p.format().firstLineIndent()) >= 3)
                style << QStringLiteral("text-indent:%1pt").arg(num(p.format().firstLineIndent()));
            if (flexible && p.format().leftIndent() >= 3)
                style << QStringLiteral("margin-left:%1pt").arg(num(p.format().leftIndent()));
        }
        QString attrs;
        if (p.isRunningTitle())
            attrs += QStringLiteral(" class=\"running-title\"");
        if (p.format().reviewMarks() != 0)
            attrs += QStringLiteral(" data-review=\"%1\"").arg(p.format().reviewMarks());
        if (!style.isEmpty())
            attrs += QStringLiteral(" style=\"%1\"").arg(style.join(QLatin1Char(';')));
        return QStringLiteral("<p%1>%2</p>\n").arg(attrs, runs(p, 0, p.length(), base, breaks));
    }

    Result page(const Page& page, int pageNo, QString& html)
    {
        if (m_params.layout() == HtmlExportParams::ExactCopy && m_styles && page.isRecognized())
            return exactPage(page, pageNo, html);
        const bool flexible = m_params.layout() == HtmlExportParams::Flexible;
        const double width = std::max(1, page.size().width());
        html += QStringLiteral("<div class=\"page\" id=\"page%1\">\n").arg(pageNo + 1);
        for (const Block& b : page.blocks()) {
            if (b.type() == BlockType::Picture) {
                if (!m_params.writePictures() || b.picturePng().isEmpty())
                    continue;
                QString url;
                if (Result r = savePicture(b, pageNo, url); failed(r))
                    return r;
                QString style;
                if (m_styles && flexible)
                    style = QStringLiteral(" style=\"display:block;margin-left:%1%;width:%2%\"")
                                .arg(num(b.rect().left() * 100.0 / width), num(b.rect().width() * 100.0 / width));
                else if (m_styles && m_fonts && page.resolution() > 0)
                    style = QStringLiteral(" style=\"display:block;width:%1px\"")
                                .arg(num(b.rect().width() * CssDpi / page.resolution()));
                html += QStringLiteral("<img src=\"%1\" alt=\"\"%2>\n").arg(url, style);
                continue;
            }
            if (b.type() == BlockType::Separator) {
                html += QStringLiteral("<hr>\n");
                continue;
            }
            QString body;
            for (const Paragraph& p : b.paragraphs()) {
                if (p.isRunningTitle() && !m_params.writeRunningTitles())
                    continue;
                body += paragraph(p, flexible);
            }
            if (body.isEmpty())
                continue;
            if (m_styles && flexible)
                html += QStringLiteral("<div class=\"block\" style=\"margin-left:%1%;width:%2%\">\n%3</div>\n")
                            .arg(num(b.rect().left() * 100.0 / width),
                                 num(std::min(100.0, b.rect().width() * 100.0 / width + 2.0)), body);
            else
                html += body;
        }
        html += QStringLiteral("</div>\n");
        return result::Ok;
    }

    // Every line at its place on the page, scaled from the page resolution
    // to CSS pixels.
    Result exactPage(const Page& page, int pageNo, QString& html)
    {
        const double scale = CssDpi / std::max(1, page.resolution());
        html += QStringLiteral("<div class=\"page exact\" id=\"page%1\" style=\"width:%2px;height:%3px\">\n")
                    .arg(pageNo + 1).arg(num(page.size().width() * scale), num(page.size().height() * scale));
        for (const Block& b : page.blocks()) {
            if (b.type() == BlockType::Picture) {
                if (!m_params.writePictures() || b.picturePng().isEmpty())
                    continue;
                QString url;
                if (Result r = savePicture(b, pageNo, url); failed(r))
                    return r;
                html += QStringLiteral("<img src=\"%1\" alt=\"\" style=\"left:%2px;top:%3px;width:%4px;height:%5px\">\n")
                            .arg(url, num(b.rect().left() * scale), num(b.rect().top() * scale),
                                 num(b.rect().width() * scale), num(b.rect().height() * scale));
                continue;
            }
            for (const Paragraph& p : b.paragraphs()) {
                if (p.isRunningTitle() && !m_params.writeRunningTitles())
                    continue;
                const double base = dominantSize(p);
                for (size_t li = 0; li < p.lines().size(); ++li) {
                    const TextLine& line = p.lines()[li];
                    int end = li + 1 < p.lines().size() ? p.lines()[li + 1].start - 1 : p.length();
                    if (end < p.length() && p.text().at(end) == Paragraph::SoftHyphen)
                        ++end; // the line ends with the word's hyphen
                    // The font fills the line box up to its baseline.
                    const double sizePx = base > 0 ? base * CssDpi / 72.0 : line.rect.height() * scale * 0.8;
                    const double top = (line.rect.top() + std::max(0, line.baseline)) * scale - sizePx * 0.8;
                    QString attrs = p.isRunningTitle() ? QStringLiteral(" running-title") : QString();
                    // The line's own width with its last (only) line justified:
                    // the word gaps absorb the difference between the
                    // printed font and the one the reader has.
                    html += QStringLiteral("<p class=\"line%1\" style=\"left:%2px;top:%3px;width:%4px;font-size:%5px\">%6</p>\n")
                                .arg(attrs, num(line.rect.left() * scale), num(std::max(0.0, top)),
                                     num(line.rect.width() * scale), num(sizePx),
                                     runs(p, line.start, std::max(line.start, end), base, {}, true));
                }
            }
        }
        html += QStringLiteral("</div>\n");
        return result::Ok;
    }

    const HtmlExportParams& m_params;
    QString m_title;
    QString m_filesDirName;
    QString m_filesDir;
    bool m_fonts = true;
    bool m_styles = true;
    int m_pictures = 0;
    FileTransaction m_files;
};

} // namespace

Result HtmlExporter::write(const std::vector<const Page*>& pages, const HtmlExportParams& params,
                           const QString& path)
{
    if (params.layout() < 0 || params.layout() > 3)
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("Unknown HTML layout %1").arg(params.layout()));
    Writer writer(params, path);
    return writer.run(pages, path);
}

} // namespace vorlix::engine
