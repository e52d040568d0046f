/*
 * Copies masked fields between character formats, compares formats, and serialises them. The first
 * mask word chooses the three colours and the size, and the second chooses the five flags. The two
 * words reuse the same bit values, so a bit passed in the wrong word selects a different field:
 * Highlighted and TextColor are both 0x1. The stream holds the size, the three colours as qint32,
 * and one byte that packs the flags.
 */
#include "engine/CharFormat.h"

namespace vorlix::engine {

// Example: mask1 = FontSize|HighlightColor (0x104) and mask2 = Bold (0x100000) copy the size, the
// highlight colour and bold, while the other six fields stay as they were.
void CharFormat::assign(const CharFormat& s, std::uint32_t mask1, std::uint32_t mask2)
{
    if (mask1 & charmask::TextColor)
        m_textColor = s.m_textColor;
    if (mask1 & charmask::BackgroundColor)
        m_backgroundColor = s.m_backgroundColor;
    if (mask1 & charmask::FontSize)
        m_fontSize = s.m_fontSize;
    if (mask1 & charmask::HighlightColor)
        m_highlightColor = s.m_highlightColor;
    if (mask2 & charmask::Bold)
        m_bold = s.m_bold;
    if (mask2 & charmask::Italic)
        m_italic = s.m_italic;
    if (mask2 & charmask::Underline)
        m_underline = s.m_underline;
    if (mask2 & charmask::Suspicious)
        m_suspicious = s.m_suspicious;
    if (mask2 & charmask::Highlighted)
        m_highlighted = s.m_highlighted;
}

bool CharFormat::operator==(const CharFormat& o) const
{
    return m_fontSize == o.m_fontSize && m_textColor == o.m_textColor
        && m_backgroundColor == o.m_backgroundColor && m_highlightColor == o.m_highlightColor
        && m_suspicious == o.m_suspicious && m_bold == o.m_bold && m_italic == o.m_italic
        && m_underline == o.m_underline && m_highlighted == o.m_highlighted;
}

QDataStream& operator<<(QDataStream& s, const CharFormat& f)
{
    // Bit 0 is suspicious, 1 bold, 2 italic, 3 underline and 4 highlighted, so bold with underline
    // packs to 2|8 = 10. operator>> unpacks the same bits, so the two operators must change
    // together.
    quint8 flags = (f.m_suspicious ? 1 : 0) | (f.m_bold ? 2 : 0) | (f.m_italic ? 4 : 0)
        | (f.m_underline ? 8 : 0) | (f.m_highlighted ? 16 : 0);
    return s << f.m_fontSize << qint32(f.m_textColor) << qint32(f.m_backgroundColor)
             << qint32(f.m_highlightColor) << flags;
}

QDataStream& operator>>(QDataStream& s, CharFormat& f)
{
    qint32 text, back, high;
    quint8 flags;
    s >> f.m_fontSize >> text >> back >> high >> flags;
    f.m_textColor = text;
    f.m_backgroundColor = back;
    f.m_highlightColor = high;
    f.m_suspicious = flags & 1;
    f.m_bold = flags & 2;
    f.m_italic = flags & 4;
    f.m_underline = flags & 8;
    f.m_highlighted = flags & 16;
    return s;
}

} // namespace vorlix::engine
