#include "engine/TextExporter.h"

#include "engine/ErrorInfo.h"
#include "engine/FileOutput.h"
#include "engine/Page.h"
#include "engine/TextExportParams.h"


#include <algorithm>
#include <climits>
#include <cmath>

namespace vorlix::engine {

namespace {

QString paragraphText(const Paragraph& p, bool joinLines)
{
    if (joinLines || p.lines().size() < 2)
        return p.plainText();
    QStringList lines;
    for (int i = 0; i < int(p.lines().size()); ++i)
        lines << p.lineText(i);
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
    std::vector<int> charWidths, heights, lineSteps;
    for (const Block& b : page.blocks())
        for (const Paragraph& p : b.paragraphs()) {
            if (p.isRunningTitle() && !runningTitles)
                continue;
            for (size_t i = 0; i < p.lines().size(); ++i) {
                if (i > 0)
                    lineSteps.push_back(p.lines()[i].rect.top() - p.lines()[i - 1].rect.top());
                const QString t = p.lineText(int(i));
                const QRect r = p.lines()[i].rect;
                placed.push_back({r, t});
                if (!t.isEmpty())
                    charWidths.push_back(r.width() / t.size());
                heights.push_back(r.height());
            }
        }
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
            const int blank = int(std::lround(double(rows[i].top - rows[i - 1].top) / pitch)) - 1;
            out += QString(1 + std::clamp(blank, 0, 3), QLatin1Char('\n'));
        }
        std::vector<const Placed*> line = rows[i].lines;
        std::sort(line.begin(), line.end(), [](const Placed* a, const Placed* b) { return a->rect.left() < b->rect.left(); });
        QString r;
        for (const Placed* p : line) {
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
    return FileOutput::write(path, bytes);
}

} // namespace vorlix::engine
