#pragma once

#include "engine/Block.h"

#include <QByteArray>
#include <QDataStream>
#include <QSize>
#include <QString>

#include <vector>

namespace vorlix::engine {

// One page of a document: where its image came from (the encoded file bytes
// and the frame inside the file, so the page needs no file on disk once
// added) and, after processing, its layout.
class Page
{
public:
    QString sourcePath() const { return m_sourcePath; }
    int frame() const { return m_frame; }
    const QByteArray& imageData() const { return m_imageData; }
    // Size of the source image in pixels.
    QSize sourceSize() const { return m_sourceSize; }

    bool isRecognized() const { return m_recognized; }
    // Size in pixels of the image the layout refers to (after turning).
    QSize size() const { return m_size; }
    // Resolution in dots per inch; estimated when the file gives none.
    int resolution() const { return m_resolution; }
    bool isResolutionEstimated() const { return m_resolutionEstimated; }
    // Correction applied before recognition: quarter turns clockwise and
    // skew angle in degrees.
    int quarterTurns() const { return m_quarterTurns; }
    double skewAngle() const { return m_skewAngle; }

    int blockCount() const { return int(m_blocks.size()); }
    Result block(int index, Block*& out);
    const std::vector<Block>& blocks() const { return m_blocks; }
    std::vector<Block>& blocks() { return m_blocks; }
    // All text of the page, blocks separated by blank lines.
    QString text() const;

    // Building (used by the document and recognition).
    void setSource(const QString& path, int frame, const QByteArray& data, const QSize& size);
    void setRecognized(const QSize& size, int resolution, bool estimated, int quarterTurns,
                       double skewAngle, std::vector<Block> blocks);
    void clearRecognition();
    void setImageData(const QByteArray& data) { m_imageData = data; }

    bool operator==(const Page& o) const;
    bool operator!=(const Page& o) const { return !(*this == o); }

    // Everything but the image bytes, which the document stores once per
    // file however many pages share them.
    friend QDataStream& operator<<(QDataStream& s, const Page& p);
    friend QDataStream& operator>>(QDataStream& s, Page& p);

private:
    QString m_sourcePath;
    int m_frame = 0;
    QByteArray m_imageData;
    QSize m_sourceSize;
    bool m_recognized = false;
    QSize m_size;
    int m_resolution = 0;
    bool m_resolutionEstimated = false;
    int m_quarterTurns = 0;
    double m_skewAngle = 0;
    std::vector<Block> m_blocks;
};

} // namespace vorlix::engine
