#pragma once

#include <QImage>
#include <QString>

#include <sane/sane.h>

#include <atomic>

namespace SaneCore {

// Turns the bytes of a SANE stream into the scan thread's image, frame by
// frame, growing the image while the height is unknown. Runs on the scan
// thread under the thread's image mutex.
class ImageBuilder
{
public:
    // Far above any real scanner (a 9600 dpi line of 13 inches) yet small
    // enough that a lying backend cannot make us allocate gigabytes.
    static constexpr int MaxPixelsPerLine = 131072;
    static constexpr int MaxBytesPerLine = 8 * MaxPixelsPerLine;
    static constexpr qint64 MaxImageBytes = qint64(1) << 30;

    ImageBuilder(QImage *image, const std::atomic<int> *resolution);

    // Parameters a frame may have; otherwise false with the reason.
    static bool checkParameters(const SANE_Parameters &params, QString *reason);
    static QImage::Format imageFormat(const SANE_Parameters &params);

    bool start(const SANE_Parameters &params);
    void beginFrame(const SANE_Parameters &params);
    bool copyToImage(const unsigned char *bytes, int count);
    bool growImage();
    void cropToRealHeight();

    int byteCounter() const { return m_byteCounter; }

private:
    bool frameFitsImage() const;
    bool ensureRow();
    bool ensureSize(qint64 offset);
    void nextPixel();
    bool storeSeparateChannel(qint64 offset, unsigned char byte);

    SANE_Parameters m_params{};
    int m_byteCounter = 0;
    int m_x = 0;
    int m_y = 0;
    int m_pixelBytes[6] = {};
    int m_pixelIndex = 0;
    QImage *m_image;
    const std::atomic<int> *m_resolution;
};

} // namespace SaneCore
