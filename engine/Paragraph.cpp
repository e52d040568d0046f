/*
 * Implements the checked accessors, line building, line text and stream format of Paragraph. The
 * text, the per-character formats and the per-character links are parallel arrays that stay the
 * same length, and appendLine is the only method here that grows them. As it grows them, it
 * records where each printed line starts and shifts word boxes into paragraph positions.
 * operator<< and operator>> carry the text, formats, links and lines, while writeWords and
 * readWords carry the words as a separate section. readWords must run after operator>>, because
 * its checks use the text length.
 */
#include "engine/Paragraph.h"

#include "engine/ErrorInfo.h"

namespace vorlix::engine {

Result Paragraph::checkRange(int position, int count) const
{
    // The range test uses count > length() - position rather than position + count, so large
    // values cannot overflow. With length 10, position 8 and count 3, the test sees 3 > 2 and
    // fails. Position 10 with count 0 passes, as an empty range at the end.
    if (position < 0 || count < 0 || position > length() || count > length() - position)
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Character range %1+%2 is outside the paragraph of length %3")
                                   .arg(position).arg(count).arg(length()));
    return result::Ok;
}

Result Paragraph::charFormat(int position, CharFormat& out) const
{
    // Unlike checkRange, position == length() is rejected here, because a character must exist to
    // be read.
    if (position < 0 || position >= length())
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Character position %1 is outside the paragraph of length %2")
                                   .arg(position).arg(length()));
    out = m_formats[size_t(position)];
    return result::Ok;
}

Result Paragraph::setCharFormat(int position, int count, const CharFormat& format,
                                std::uint32_t mask1, std::uint32_t mask2)
{
    // A count of 0 passes the check and changes nothing.
    if (Result r = checkRange(position, count); failed(r))
        return r;
    for (int i = position; i < position + count; ++i)
        m_formats[size_t(i)].assign(format, mask1, mask2);
    return result::Ok;
}

Result Paragraph::hyperlink(int position, std::optional<Hyperlink>& out) const
{
    if (position < 0 || position >= length())
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Character position %1 is outside the paragraph of length %2")
                                   .arg(position).arg(length()));
    const QString& link = m_links[size_t(position)];
    if (link.isEmpty()) {
        out.reset();
        // OkFalse, not a failure, tells the caller that the position is valid but carries no link.
        return result::OkFalse;
    }
    out = Hyperlink(link);
    return result::Ok;
}

Result Paragraph::setHyperlink(int position, int count, const Hyperlink& link)
{
    if (Result r = checkRange(position, count); failed(r))
        return r;
    for (int i = position; i < position + count; ++i)
        m_links[size_t(i)] = link.address();
    return result::Ok;
}

void Paragraph::appendLine(const QString& text, const std::vector<CharFormat>& formats,
                           const TextLine& line, const std::vector<WordBox>& words)
{
    // Lines of one paragraph are joined by a blank; exporters that keep
    // lines break at the line starts instead. A word hyphenated across the
    // line end is joined whole, its hyphen kept as a soft hyphen (shown
    // only where the line breaks).
    const int n = m_text.size();
    // Suppose the text so far ends in "exam-" and the new line is "ple". The text is long enough,
    // 'p' is lower case, 'm' is a letter and the last character is a hyphen, so the texts join as
    // "exam" + soft hyphen + "ple". If the new line began with a capital, a blank would be added
    // and the hyphen kept.
    const bool hyphenated = n >= 2 && !text.isEmpty() && text.at(0).isLower() && m_text.at(n - 2).isLetter()
        && (m_text.at(n - 1) == QLatin1Char('-') || m_text.at(n - 1) == QChar(0x2010));
    if (hyphenated) {
        // The hyphen is replaced in place, so the format and link arrays keep their length and the
        // hyphen keeps its format.
        m_text[n - 1] = SoftHyphen;
    } else if (!m_text.isEmpty()) {
        // The blank copies the format of the character before it, so a format run does not break
        // at the join. The blank is never flagged as suspicious.
        CharFormat blank = m_formats.empty() ? CharFormat() : m_formats.back();
        blank.setSuspicious(false);
        m_text += QLatin1Char(' ');
        m_formats.push_back(blank);
        // The blank gets an empty link, which keeps the link array aligned with the text.
        m_links.emplace_back();
    }
    TextLine l = line;
    // The start is taken after any added blank, so a line begins at its own first character.
    l.start = m_text.size();
    m_lines.push_back(l);
    m_text += text;
    for (WordBox w : words) {
        // Word boxes that fall outside this line's text are dropped. The rest move into paragraph
        // positions: with a line start of 12, a word start of 3 becomes 15.
        if (w.start < 0 || w.length <= 0 || w.start + w.length > text.size())
            continue;
        w.start += l.start;
        m_words.push_back(w);
    }
    for (int i = 0; i < text.size(); ++i)
        m_formats.push_back(i < int(formats.size()) ? formats[size_t(i)] : CharFormat());
    // New characters get empty links.
    m_links.resize(size_t(m_text.size()));
    // The first line's rect starts the paragraph rect, and each later line widens it.
    m_rect = m_rect.isNull() ? line.rect : m_rect.united(line.rect);
}

QString Paragraph::plainText() const
{
    QString out = m_text;
    out.remove(SoftHyphen);
    return out;
}

QString Paragraph::lineText(int index) const
{
    if (index < 0 || index >= int(m_lines.size()))
        return QString();
    const int start = m_lines[size_t(index)].start;
    int end = index + 1 < int(m_lines.size()) ? m_lines[size_t(index) + 1].start : m_text.size();
    if (end > start && index + 1 < int(m_lines.size()) && m_text.at(end - 1) == QLatin1Char(' '))
        --end;
    QString line = m_text.mid(start, std::max(0, end - start));
    if (!line.isEmpty() && line.back() == SoftHyphen)
        line.back() = QLatin1Char('-');
    return line;
}

bool Paragraph::operator==(const Paragraph& o) const
{
    // Words are compared too, though operator<< does not write them.
    return m_text == o.m_text && m_formats == o.m_formats && m_links == o.m_links
        && m_lines == o.m_lines && m_words == o.m_words && m_format == o.m_format && m_rect == o.m_rect
        && m_runningTitle == o.m_runningTitle;
}

QDataStream& operator<<(QDataStream& s, const Paragraph& p)
{
    // The field order here must match operator>> exactly. The links follow the formats without a
    // count of their own, since both counts equal the text length.
    s << p.m_text << p.m_format << p.m_rect << p.m_runningTitle;
    s << quint32(p.m_formats.size());
    for (const CharFormat& f : p.m_formats)
        s << f;
    for (const QString& l : p.m_links)
        s << l;
    s << quint32(p.m_lines.size());
    for (const TextLine& l : p.m_lines)
        s << l;
    return s;
}

QDataStream& operator>>(QDataStream& s, Paragraph& p)
{
    s >> p.m_text >> p.m_format >> p.m_rect >> p.m_runningTitle;
    quint32 n = 0;
    s >> n;
    // A count that does not match the text means a damaged file; stop
    // before allocating anything from it.
    if (n != quint32(p.m_text.size())) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    p.m_formats.assign(n, CharFormat());
    for (CharFormat& f : p.m_formats)
        s >> f;
    p.m_links.assign(n, QString());
    for (QString& l : p.m_links)
        s >> l;
    s >> n;
    // The line count may be at most one more than the number of characters.
    if (n > quint32(p.m_text.size()) + 1) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    p.m_lines.assign(n, TextLine());
    for (TextLine& l : p.m_lines)
        s >> l;
    return s;
}

void Paragraph::writeWords(QDataStream& s) const
{
    s << quint32(m_words.size());
    for (const WordBox& w : m_words)
        s << w;
}

void Paragraph::readWords(QDataStream& s)
{
    quint32 n = 0;
    s >> n;
    // readWords must follow operator>>, because the count is checked against the text length
    // loaded there.
    if (n > quint32(m_text.size())) {
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    m_words.assign(n, WordBox());
    for (WordBox& w : m_words) {
        s >> w;
        // The bounds are checked with subtraction, so a large start plus a large length cannot
        // overflow.
        if (w.start < 0 || w.length <= 0 || w.start > m_text.size() - w.length) {
            s.setStatus(QDataStream::ReadCorruptData);
            return;
        }
    }
}

} // namespace vorlix::engine
