/*
 * Gives a cell its text, value equality and stream format: row, column, spans, box, shading,
 * paragraph count, then each paragraph.
 */
#include "engine/TableCell.h"

#include <QStringList>

namespace vorlix::engine {

QString TableCell::text() const
{
    QStringList parts;
    for (const Paragraph& p : m_paragraphs)
        parts << p.plainText();
    // No trailing line feed is added, and a cell without paragraphs gives an empty string.
    return parts.join(QLatin1Char('\n'));
}

bool TableCell::operator==(const TableCell& o) const
{
    // Paragraphs compare in order as well.
    return m_row == o.m_row && m_column == o.m_column && m_rowSpan == o.m_rowSpan
        && m_columnSpan == o.m_columnSpan && m_rect == o.m_rect && m_shading == o.m_shading
        && m_paragraphs == o.m_paragraphs;
}

QDataStream& operator<<(QDataStream& s, const TableCell& c)
{
    s << qint32(c.m_row) << qint32(c.m_column) << qint32(c.m_rowSpan) << qint32(c.m_columnSpan) << c.m_rect
      << qint32(c.m_shading) << quint32(c.m_paragraphs.size());
    for (const Paragraph& p : c.m_paragraphs)
        s << p;
    return s;
}

QDataStream& operator>>(QDataStream& s, TableCell& c)
{
    qint32 row, column, rowSpan, columnSpan, shading;
    quint32 n;
    s >> row >> column >> rowSpan >> columnSpan >> c.m_rect >> shading >> n;
    // The cell is refused before any field is set, except the box, which is read straight into c.
    if (row < 0 || column < 0 || rowSpan < 1 || columnSpan < 1 || n > 100000) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    c.m_row = row;
    c.m_column = column;
    c.m_rowSpan = rowSpan;
    c.m_columnSpan = columnSpan;
    c.m_shading = shading;
    c.m_paragraphs.clear();
    // Stops at the first failed paragraph, leaving the ones read so far.
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        c.m_paragraphs.emplace_back();
        s >> c.m_paragraphs.back();
    }
    return s;
}

} // namespace vorlix::engine
