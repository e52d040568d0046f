#pragma once

#include <QDataStream>

#include <cstdint>

namespace vorlix::engine {

enum class Alignment : std::uint8_t { Left = 0, Center = 1, Right = 2, Justified = 3 };

// Formatting of one paragraph. Geometry in points.
class ParagraphFormat
{
public:
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment a) { m_alignment = a; }
    double leftIndent() const { return m_leftIndent; }
    void setLeftIndent(double pt) { m_leftIndent = pt; }
    double firstLineIndent() const { return m_firstLineIndent; }
    void setFirstLineIndent(double pt) { m_firstLineIndent = pt; }
    double spaceBefore() const { return m_spaceBefore; }
    void setSpaceBefore(double pt) { m_spaceBefore = pt; }
    // Review marks: non-zero tells the exporters that characters of this
    // paragraph were marked for review (the HTML exporter tags the paragraph
    // so that a reader can jump to it); the bits are free for the caller.
    std::uint32_t reviewMarks() const { return m_reviewMarks; }
    void setReviewMarks(std::uint32_t marks) { m_reviewMarks = marks; }

    bool operator==(const ParagraphFormat& o) const
    {
        return m_alignment == o.m_alignment && m_leftIndent == o.m_leftIndent
            && m_firstLineIndent == o.m_firstLineIndent && m_spaceBefore == o.m_spaceBefore
            && m_reviewMarks == o.m_reviewMarks;
    }
    bool operator!=(const ParagraphFormat& o) const { return !(*this == o); }

    friend QDataStream& operator<<(QDataStream& s, const ParagraphFormat& f)
    {
        return s << quint8(f.m_alignment) << f.m_leftIndent << f.m_firstLineIndent
                 << f.m_spaceBefore << quint32(f.m_reviewMarks);
    }
    friend QDataStream& operator>>(QDataStream& s, ParagraphFormat& f)
    {
        quint8 a;
        quint32 marks;
        s >> a >> f.m_leftIndent >> f.m_firstLineIndent >> f.m_spaceBefore >> marks;
        f.m_alignment = a <= 3 ? Alignment(a) : Alignment::Left;
        f.m_reviewMarks = marks;
        return s;
    }

private:
    Alignment m_alignment = Alignment::Left;
    double m_leftIndent = 0;
    double m_firstLineIndent = 0;
    double m_spaceBefore = 0;
    std::uint32_t m_reviewMarks = 0;
};

} // namespace vorlix::engine
