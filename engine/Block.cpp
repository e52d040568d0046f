/*
 * Gives a block's paragraphs by checked index, flattens its text for reading, and writes and reads
 * the block through QDataStream. The stream holds the type, rect, PNG bytes, paragraph count and
 * paragraphs, then the table only for a table block. Reading checks the type and count before
 * using them, and leaves any failure in the stream's status for the caller.
 */
#include "engine/Block.h"

#include "engine/ErrorInfo.h"

namespace vorlix::engine {

Result Block::paragraph(int index, Paragraph*& out)
{
    // An index equal to the count is rejected too, so valid indices run from 0 to count-1.
    if (index < 0 || index >= paragraphCount())
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Paragraph index %1 is out of range (count %2)")
                                   .arg(index).arg(paragraphCount()));
    out = &m_paragraphs[size_t(index)];
    return result::Ok;
}

QString Block::text() const
{
    if (m_type == BlockType::Table)
        return m_table.text();
    QStringList parts;
    for (const Paragraph& p : m_paragraphs)
        parts << p.plainText();
    return parts.join(QLatin1Char('\n'));
}

QDataStream& operator<<(QDataStream& s, const Block& b)
{
    s << qint32(b.m_type) << b.m_rect << b.m_picturePng << quint32(b.m_paragraphs.size());
    for (const Paragraph& p : b.m_paragraphs)
        s << p;
    if (b.m_type == BlockType::Table)
        s << b.m_table;
    return s;
}

QDataStream& operator>>(QDataStream& s, Block& b)
{
    qint32 type;
    quint32 n;
    s >> type >> b.m_rect >> b.m_picturePng >> n;
    // A type past Separator (3) or an oversized count marks the stream corrupt and returns without
    // changing the type or paragraphs; the rect and PNG have already been overwritten.
    if (type < 0 || type > 3 || n > 1000000) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    b.m_type = BlockType(type);
    b.m_paragraphs.clear();
    // Reading stops at the first paragraph that fails, and the stream status tells the caller.
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        b.m_paragraphs.emplace_back();
        s >> b.m_paragraphs.back();
    }
    // Resetting here means a non-table block read into a former table block keeps no old table.
    b.m_table = Table();
    if (b.m_type == BlockType::Table && s.status() == QDataStream::Ok)
        s >> b.m_table;
    return s;
}

} // namespace vorlix::engine
