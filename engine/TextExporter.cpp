#include "engine/TextExporter.h"

#include "engine/ErrorInfo.h"
#include "engine/Page.h"
#include "engine/TextExportParams.h"

#include <QSaveFile>

#include <algorithm>
#include <climits>
#include <map>

namespace vorlix::engine {

namespace {

QString lineText(const Paragraph& p, size_t line)
{
    const auto& lines = p.lines();
    const int start = lines[line].start;
    const int end = line + 1 < lines.size() ? lines[line + 1].start - 1 : p.length();
    return p.text().mid(start, std::max(0, end - start));
}

QString paragraphText(const Paragraph& p, bool joinLines)
{
    if (joinLines || p.lines().size() < 2)
        return p.text();
    QStringList lines;
    for (size_t i = 0; i < p.lines().size(); ++i)
        lines << lineText(p, i);
    return lines.join(QLatin1Char('\n'));
}

int median(std::vector<int> values, int fallback)
{
    if (values.empty())
        return fallback;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return std::max(1, values[values.size() / 2]);
}

// Lines placed on a character grid as they sit on the page.
QString renderExact(const Page& page, bool runningTitles)
{
    struct Placed
    {
        QRect rect;
        QString text;
    };
    std::vector<Placed> placed;
    std::vector<int> charWidths, heights;
    for (const Block& b : page.blocks())
        for (const Paragraph& p : b.paragraphs()) {
            if (p.isRunningTitle() && !runningTitles)
                continue;
            for (size_t i = 0; i < p.lines().size(); ++i) {
                const QString t = lineText(p, i);
                const QRect r = p.lines()[i].rect;
                placed.push_back({r, t});
                if (!t.isEmpty())
                    charWidths.push_back(r.width() / t.size());
                heights.push_back(r.height());
            }
        }
    const int cw = median(charWidths, 20);
    const int pitch = median(heights, 40) * 3 / 2;
    std::map<int, QString> rows;
    for (const Placed& p : placed) {
        const int row = (p.rect.center().y()) / pitch;
        const int col = p.rect.left() / cw;
        QString& r = rows[row];
        if (r.size() < col)
            r += QString(col - r.size(), QLatin1Char(' '));
        else if (!r.isEmpty())
            r += QLatin1Char(' ');
        r += p.text;
    }
    QString out;
    int previous = -1;
    for (const auto& [row, text] : rows) {
        if (previous >= 0)
            out += QString(std::min(3, row - previous), QLatin1Char('\n'));
        out += text;
        previous = row;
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

} // namespace

QString TextExporter::render(const std::vector<const Page*>& pages, const TextExportParams& params)
{
    QString out;
    for (size_t pi = 0; pi < pages.size(); ++pi) {
        const Page& page = *pages[pi];
        if (pi > 0)
            out += QLatin1Char('\n');
        if (params.layout() == TextExportParams::ExactCopy) {
            out += renderExact(page, params.writeRunningTitles());
            continue;
        }
        bool firstBlock = true;
        for (const Block& b : page.blocks()) {
            if (b.type() != BlockType::Text && b.type() != BlockType::Table)
                continue;
            bool wroteAny = false;
            for (const Paragraph& p : b.paragraphs()) {
                if (p.isRunningTitle() && !params.writeRunningTitles())
                    continue;
                if (!wroteAny && !firstBlock)
                    out += QLatin1Char('\n');
                else if (wroteAny && params.layout() == TextExportParams::Flexible)
                    out += QLatin1Char('\n');
                out += paragraphText(p, params.joinLines()) + QLatin1Char('\n');
                wroteAny = true;
            }
            if (wroteAny)
                firstBlock = false;
        }
    }
    return out;
}

Result TextExporter::write(const std::vector<const Page*>& pages, const TextExportParams& params,
                           const QString& path)
{
    if (params.layout() < 0 || params.layout() > 2)
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Unknown text layout %1").arg(params.layout()));
    const QByteArray bytes = render(pages, params).toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return ErrorInfo::fail(result::WriteFailed,
                               QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    return result::Ok;
}

} // namespace vorlix::engine
