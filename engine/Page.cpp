/*
 * Implements block access, plain-text joining, building and streaming of a page. setSource always
 * ends by clearing recognition, so a new image never keeps an old layout, while setRecognized
 * replaces the whole layout at once. The stream operators write and read the same fields in the
 * same order, leaving out the image bytes.
 */
#include "engine/Page.h"

#include "engine/ErrorInfo.h"

namespace vorlix::engine {

Result Page::block(int index, Block*& out)
{
    // Valid indices run from 0 to blockCount() - 1; on failure out is left unchanged.
    if (index < 0 || index >= blockCount())
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Block index %1 is out of range (count %2)")
                                   .arg(index).arg(blockCount()));
    // The pointer lasts only while m_blocks keeps its storage; setRecognized or clearRecognition
    // invalidate it.
    out = &m_blocks[size_t(index)];
    return result::Ok;
}

QString Page::text() const
{
    QStringList parts;
    // Pictures and separators are skipped, so text blocks "a" and "b" around a picture give
    // "a\n\nb".
    for (const Block& b : m_blocks)
        if (b.type() == BlockType::Text || b.type() == BlockType::Table)
            parts << b.text();
    return parts.join(QStringLiteral("\n\n"));
}

void Page::setSource(const QString& path, int frame, const QByteArray& data, const QSize& size)
{
    m_sourcePath = path;
    m_frame = frame;
    m_imageData = data;
    m_sourceSize = size;
    clearRecognition();
}

void Page::setRecognized(const QSize& size, int resolution, bool estimated, int quarterTurns,
                         double skewAngle, std::vector<Block> blocks)
{
    m_recognized = true;
    m_size = size;
    m_resolution = resolution;
    m_resolutionEstimated = estimated;
    m_quarterTurns = quarterTurns;
    m_skewAngle = skewAngle;
    m_blocks = std::move(blocks);
}

void Page::clearRecognition()
{
    m_recognized = false;
    m_size = QSize();
    m_resolution = 0;
    m_resolutionEstimated = false;
    m_quarterTurns = 0;
    m_skewAngle = 0;
    m_blocks.clear();
}

bool Page::operator==(const Page& o) const
{
    // Unlike the stream, equality also compares the image bytes.
    return m_sourcePath == o.m_sourcePath && m_frame == o.m_frame && m_imageData == o.m_imageData
        && m_sourceSize == o.m_sourceSize && m_recognized == o.m_recognized && m_size == o.m_size
        && m_resolution == o.m_resolution && m_resolutionEstimated == o.m_resolutionEstimated
        && m_quarterTurns == o.m_quarterTurns && m_skewAngle == o.m_skewAngle
        && m_blocks == o.m_blocks;
}

QDataStream& operator<<(QDataStream& s, const Page& p)
{
    // This order must match operator>> field for field.
    s << p.m_sourcePath << qint32(p.m_frame) << p.m_sourceSize << p.m_recognized
      << p.m_size << qint32(p.m_resolution) << p.m_resolutionEstimated << qint32(p.m_quarterTurns)
      << p.m_skewAngle << quint32(p.m_blocks.size());
    for (const Block& b : p.m_blocks)
        s << b;
    return s;
}

QDataStream& operator>>(QDataStream& s, Page& p)
{
    qint32 frame, resolution, turns;
    quint32 n;
    s >> p.m_sourcePath >> frame >> p.m_sourceSize >> p.m_recognized >> p.m_size
        >> resolution >> p.m_resolutionEstimated >> turns >> p.m_skewAngle >> n;
    // An implausible block count marks the stream corrupt before any block is read, and the old
    // blocks stay as they were.
    if (n > 100000) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    p.m_frame = frame;
    p.m_resolution = resolution;
    p.m_quarterTurns = turns;
    p.m_blocks.clear();
    // Reading stops at the first stream error rather than filling the remaining blocks.
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        p.m_blocks.emplace_back();
        s >> p.m_blocks.back();
    }
    return s;
}

} // namespace vorlix::engine
