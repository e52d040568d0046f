#include "engine/FlowExporter.h"

#include "engine/ErrorInfo.h"
#include "engine/FileOutput.h"
#include "engine/Page.h"
#include "engine/RtfExportParams.h"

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
    return m_params.layout() != RtfExportParams::Paragraphs;
}

Result FlowExporter::write(const std::vector<const Page*>& pages, const QString& path)
{
    if (m_params.layout() < RtfExportParams::Paragraphs || m_params.layout() > RtfExportParams::Flexible)
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("Unknown layout %1").arg(m_params.layout()));
    for (size_t i = 0; i < pages.size(); ++i)
        page(*pages[i], int(i), i + 1 == pages.size());
    QByteArray bytes;
    QString error;
    if (!finish(bytes, error))
        return ErrorInfo::fail(result::WriteFailed, QStringLiteral("Cannot build \"%1\": %2").arg(path, error));
    return FileOutput::write(path, bytes);
}

void FlowExporter::page(const Page& page, int index, bool last)
{
    const double dpi = page.resolution() > 0 ? page.resolution() : 300;
    const double s = 72.0 / dpi;
    const QSize size = page.size().isValid() ? page.size() : page.sourceSize();

    auto shown = [&](const Block& b) {
        if (b.type() == BlockType::Picture)
            return m_params.writePictures() && !b.picturePng().isEmpty();
        if (b.type() == BlockType::Separator)
            return false;
        for (const Paragraph& p : b.paragraphs())
            if (!p.isRunningTitle() || m_params.writeRunningTitles())
                return p.length() > 0;
        return false;
    };

    PageSetup setup;
    setup.width = std::max(72.0, size.width() * s);
    setup.height = std::max(72.0, size.height() * s);
    QRect content;
    for (const Block& b : page.blocks())
        if (shown(b))
            content = content.united(b.rect());
    if (!content.isNull()) {
        // The printed margins, within what a word processor copes with.
        const double maxH = std::min(108.0, setup.width / 4), maxV = std::min(108.0, setup.height / 4);
        setup.marginLeft = std::clamp(content.left() * s, 18.0, maxH);
        setup.marginRight = std::clamp(setup.width - (content.right() + 1) * s, 18.0, maxH);
        setup.marginTop = std::clamp(content.top() * s, 18.0, maxV);
        setup.marginBottom = std::clamp(setup.height - (content.bottom() + 1) * s, 18.0, maxV);
    }
    const double textWidth = setup.width - setup.marginLeft - setup.marginRight;

    beginPage(setup, index);
    for (const Block& b : page.blocks()) {
        if (!shown(b))
            continue;
        QRectF box(b.rect().left() * s, b.rect().top() * s, b.rect().width() * s, b.rect().height() * s);
        // The reader's font is rarely the printed one: a little slack keeps a
        // frame's lines from wrapping a word early.
        if (exactCopy() && b.type() != BlockType::Picture)
            box.setWidth(std::min(box.width() * 1.1 + 4, setup.width - box.left()));
        if (exactCopy())
            beginFrame(box);
        if (b.type() == BlockType::Picture) {
            const QByteArray png = b.picturePng();
            QBuffer buffer;
            buffer.setData(png);
            QImageReader reader(&buffer, "png");
            QSizeF shownSize = box.size();
            if (!exactCopy() && shownSize.width() > textWidth)
                shownSize *= textWidth / shownSize.width();
            picture(png, reader.size(), shownSize);
        } else {
            for (const Paragraph& p : b.paragraphs()) {
                if (p.length() == 0 || (p.isRunningTitle() && !m_params.writeRunningTitles()))
                    continue;
                ParagraphOut out = convert(p);
                // Flexible layout keeps a block's indent from the margin, so
                // side-by-side blocks stay recognisable as such.
                if (m_params.layout() == RtfExportParams::Flexible) {
                    const double indent = box.left() - setup.marginLeft;
                    if (indent >= 6 && indent < textWidth * 0.8)
                        out.leftIndent = indent;
                }
                paragraph(out);
            }
        }
        if (exactCopy())
            endFrame();
    }
    endPage(last);
}

FlowExporter::ParagraphOut FlowExporter::convert(const Paragraph& p) const
{
    ParagraphOut out;
    if (fonts()) {
        out.alignment = p.format().alignment();
        out.firstLineIndent = p.format().firstLineIndent();
        out.spaceBefore = std::max(0.0, p.format().spaceBefore());
    }
    // Positions where a printed line ends: the blank that joins the lines
    // (or the soft hyphen of a split word) becomes a line break.
    std::vector<bool> breakAfter(size_t(p.length()), false);
    if (m_params.keepLines())
        for (size_t i = 1; i < p.lines().size(); ++i) {
            const int pos = p.lines()[i].start - 1;
            if (pos >= 0 && pos < p.length())
                breakAfter[size_t(pos)] = true;
        }
    // Sizes read from glyph heights wobble from line to line; the
    // paragraph's own size stands for all near it.
    std::map<long, int> sizeCounts;
    for (int i = 0; i < p.length(); ++i)
        ++sizeCounts[std::lround(p.formatAt(i).fontSize() * 2)];
    long dominant = 0;
    int best = -1;
    for (const auto& [size, count] : sizeCounts)
        if (count > best)
            dominant = size, best = count;
    auto snapped = [&](double size) {
        long half = std::lround(size * 2);
        if (std::abs(half - dominant) <= 2)
            half = dominant;
        return half / 2.0;
    };
    const bool textColours = m_params.keepColors() && (m_params.colorRetention() & 1);
    const bool backColours = m_params.keepColors() && (m_params.colorRetention() & 2);

    auto attributes = [&](int i) {
        const CharFormat& f = p.formatAt(i);
        Run r;
        r.bold = f.isBold();
        r.italic = f.isItalic();
        r.underline = f.isUnderline();
        r.size = fonts() && f.fontSize() > 0 ? snapped(f.fontSize()) : 0;
        r.color = textColours ? f.textColor() : NoColor;
        if (f.isHighlighted())
            r.background = f.highlightColor() != NoColor ? f.highlightColor() : m_params.suspiciousColor();
        else if (m_params.highlightSuspicious() && f.isSuspicious())
            r.background = m_params.suspiciousColor();
        else if (backColours)
            r.background = f.backgroundColor();
        r.link = p.linkAt(i);
        return r;
    };
    auto same = [](const Run& a, const Run& b) {
        return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.size == b.size
            && a.color == b.color && a.background == b.background && a.link == b.link;
    };

    const QString text = p.text();
    // Paragraphs marked for review name their doubtful words in a comment,
    // so a reader can walk from one to the next in the word processor.
    if (m_params.commentSuspicious() && (p.format().reviewMarks() & m_params.reviewMarkMask())) {
        QStringList words;
        int start = 0;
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
    for (int i = 0; i < p.length(); ++i) {
        const QChar c = text.at(i);
        const bool lineEnd = breakAfter[size_t(i)];
        QString piece;
        if (c == Paragraph::SoftHyphen)
            piece = lineEnd ? QStringLiteral("-") : QString();
        else if (c.unicode() < 0x20 || c.unicode() >= 0xFFFE)
            piece = QStringLiteral(" "); // no XML or RTF reader takes control characters
        else if (!(lineEnd && c == QLatin1Char(' ')))
            piece = c;
        if (!piece.isEmpty()) {
            Run r = attributes(i);
            if (!out.runs.empty() && !out.runs.back().lineBreak && same(out.runs.back(), r))
                out.runs.back().text += piece;
            else {
                r.text = piece;
                out.runs.push_back(r);
            }
        }
        if (lineEnd) {
            Run br;
            br.lineBreak = true;
            out.runs.push_back(br);
        }
    }
    return out;
}

} // namespace vorlix::engine
