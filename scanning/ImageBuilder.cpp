/*
 * Builds a QImage from the raw bytes of SANE frames. start checks the parameters, picks the
 * format, allocates or reuses the image, sets its resolution and paints it white. copyToImage
 * places each byte by frame format and depth: it steps a column and row for interleaved data, or
 * computes a byte offset for single-channel frames. It grows the image by width rows when the
 * stream runs past its end. cropToRealHeight trims the unused rows afterwards.
 */
#include "ImageBuilder.h"

#include "Log.h"
#include "SaneValues.h"

#include <QRgba64>

#include <cstring>

namespace SaneCore {

namespace {

// Any format not listed, RGB32 among them, counts as 32 bits.
int bitsPerPixel(QImage::Format format)
{
    switch (format) {
    case QImage::Format_Mono:
        return 1;
    case QImage::Format_Grayscale8:
        return 8;
    case QImage::Format_Grayscale16:
        return 16;
    case QImage::Format_RGBX64:
        return 64;
    default:
        return 32;
    }
}

qint64 imageBytes(qint64 width, qint64 height, QImage::Format format)
{
    // Rows are padded to 32 bits.
    const qint64 rowBytes = ((width * bitsPerPixel(format) + 31) / 32) * 4;
    return rowBytes * height;
}

// A line-art image is white where its bits are 0; every other format is
// white where its bytes are 0xff.
unsigned char whiteByte(QImage::Format format)
{
    return format == QImage::Format_Mono ? 0x00 : 0xff;
}

} // namespace

// Neither pointer is owned, so the image and the resolution must outlive the builder.
ImageBuilder::ImageBuilder(QImage *image, const std::atomic<int> *resolution)
    : m_image(image)
    , m_resolution(resolution)
{
}

QImage::Format ImageBuilder::imageFormat(const SANE_Parameters &params)
{
    if (saneInt(params.format) == SANE_FRAME_GRAY) {
        if (params.depth == 1)
            return QImage::Format_Mono;
        if (params.depth == 16)
            return QImage::Format_Grayscale16;
        return QImage::Format_Grayscale8;
    }
    // Colour frames and single red, green or blue frames share the colour formats: 8 bits or less
    // go to RGB32, more go to RGBX64.
    return params.depth <= 8 ? QImage::Format_RGB32 : QImage::Format_RGBX64;
}

// The checks run in order and only the first failure is reported. lines may be -1, meaning an
// unknown height, while 0 and values below -1 fail.
bool ImageBuilder::checkParameters(const SANE_Parameters &params, QString *reason)
{
    QString why;
    if (params.pixels_per_line < 1 || params.pixels_per_line > MaxPixelsPerLine)
        why = QStringLiteral("pixels per line %1").arg(params.pixels_per_line);
    else if (params.bytes_per_line < 1 || params.bytes_per_line > MaxBytesPerLine)
        why = QStringLiteral("bytes per line %1").arg(params.bytes_per_line);
    else if (params.lines < -1 || params.lines == 0)
        why = QStringLiteral("lines %1").arg(params.lines);
    else if (qint64(params.lines) * params.bytes_per_line * 3 > qint64(INT_MAX))
        why = QStringLiteral("frame of %1 lines of %2 bytes").arg(params.lines).arg(params.bytes_per_line);
    else {
        // An unknown height is sized as a square, so 2550 pixels of 8-bit gray give 2550 rows of
        // 2552 bytes.
        const int height = params.lines > 0 ? params.lines : params.pixels_per_line;
        if (imageBytes(params.pixels_per_line, height, imageFormat(params)) > MaxImageBytes)
            why = QStringLiteral("image of %1 x %2 pixels").arg(params.pixels_per_line).arg(height);
    }
    if (why.isEmpty())
        return true;
    if (reason)
        *reason = why;
    return false;
}

bool ImageBuilder::start(const SANE_Parameters &params)
{
    // beginFrame runs before the check, so the counters are reset even when the parameters are
    // refused.
    beginFrame(params);
    QString reason;
    if (!checkParameters(params, &reason)) {
        VLOG(error) << "Unusable scan parameters: " << reason;
        return false;
    }
    const QImage::Format format = imageFormat(params);
    const int width = params.pixels_per_line;
    const int height = params.lines > 0 ? params.lines : width;
    // The height is compared against params.lines, so a stream of unknown height (-1) always gets
    // a new image of width rows.
    if (m_image->width() != width || m_image->height() != params.lines || m_image->format() != format) {
        *m_image = QImage(width, height, format);
        if (m_image->isNull()) {
            VLOG(error) << "Can not allocate an image of " << width << " x " << height << " pixels";
            return false;
        }
        if (format == QImage::Format_Mono)
            m_image->setColorTable({0xffffffffu, 0xff000000u});
    }
    // Also on a reused image: the resolution may have changed since.
    const int dotsPerMetre = int(m_resolution->load() * 39.37007874015748);
    m_image->setDotsPerMeterX(dotsPerMetre);
    m_image->setDotsPerMeterY(dotsPerMetre);
    // Rows the stream never reaches stay white.
    std::memset(m_image->bits(), whiteByte(format), size_t(m_image->sizeInBytes()));
    return true;
}

// Leaves the image as it is, so a later frame writes into the image that start built.
void ImageBuilder::beginFrame(const SANE_Parameters &params)
{
    m_params = params;
    m_byteCounter = 0;
    m_x = 0;
    m_y = 0;
    m_pixelIndex = 0;
}

bool ImageBuilder::frameFitsImage() const
{
    // A later frame with another size, format or depth would address the
    // image beyond its rows.
    return !m_image->isNull() && m_image->width() == m_params.pixels_per_line
           && m_image->format() == imageFormat(m_params);
}

bool ImageBuilder::growImage()
{
    const qint64 oldSize = m_image->sizeInBytes();
    const int width = m_image->width();
    // Each step adds width rows, so an image 2550 wide and 2550 high becomes 5100 high.
    const qint64 newHeight = qint64(m_image->height()) + width;
    if (newHeight > INT_MAX || imageBytes(width, newHeight, m_image->format()) > MaxImageBytes) {
        VLOG(error) << "Scanned image would exceed " << MaxImageBytes << " bytes; giving up";
        return false;
    }
    QImage grown = m_image->copy(0, 0, width, int(newHeight));
    if (grown.isNull()) {
        VLOG(error) << "Can not grow the scanned image to " << newHeight << " rows";
        return false;
    }
    *m_image = grown;
    // Rows are padded alike, so the old pixels fill exactly the first oldSize bytes and only the
    // new rows are painted white.
    std::memset(m_image->bits() + oldSize, whiteByte(m_image->format()), size_t(m_image->sizeInBytes() - oldSize));
    return true;
}

void ImageBuilder::cropToRealHeight()
{
    // Interleaved frames count finished rows in m_y. Single-channel frames never advance it, so
    // their rows come from the byte count, which drops a partial last row.
    int rows = m_y;
    if (rows == 0) {
        if (m_params.bytes_per_line <= 0)
            return;
        rows = m_byteCounter / m_params.bytes_per_line;
    }
    if (rows != m_image->height())
        *m_image = m_image->copy(0, 0, m_image->width(), rows);
}

bool ImageBuilder::ensureRow()
{
    // One growth adds width rows, so a single call covers the next row.
    return m_y < m_image->height() || growImage();
}

bool ImageBuilder::ensureSize(qint64 offset)
{
    while (offset >= m_image->sizeInBytes()) {
        if (!growImage())
            return false;
    }
    return true;
}

void ImageBuilder::nextPixel()
{
    ++m_x;
    if (m_x >= m_params.pixels_per_line) {
        ++m_y;
        m_x = 0;
    }
}

bool ImageBuilder::storeSeparateChannel(qint64 offset, unsigned char byte)
{
    if (!ensureSize(offset))
        return false;
    m_image->bits()[offset] = byte;
    return true;
}

bool ImageBuilder::copyToImage(const unsigned char *bytes, int count)
{
    if (count <= 0)
        return true;
    if (!frameFitsImage()) {
        VLOG(error) << "Frame of " << m_params.pixels_per_line << " pixels, format " << saneInt(m_params.format)
                    << ", depth " << m_params.depth << " does not fit the image of this scan";
        return false;
    }
    const int depth = m_params.depth;
    const int format = saneInt(m_params.format);
    for (int i = 0; i < count; ++i) {
        const unsigned char byte = bytes[i];
        // This is the index of this byte within the frame, taken before the increment.
        const qint64 counter = m_byteCounter++;
        switch (format) {
        case SANE_FRAME_GRAY:
            if (depth == 1) {
                if (!ensureRow())
                    return false;
                // One byte carries eight pixels, first pixel in the top bit as in Format_Mono, so
                // it is copied whole and m_x jumps by 8. A 100-pixel line ends after 13 bytes,
                // when m_x reaches 104.
                m_image->scanLine(m_y)[m_x / 8] = byte;
                m_x += 8;
                if (m_x >= m_params.pixels_per_line) {
                    ++m_y;
                    m_x = 0;
                }
            } else if (depth == 8) {
                if (!ensureRow())
                    return false;
                m_image->scanLine(m_y)[m_x] = byte;
                nextPixel();
            } else if (depth == 16) {
                // Bytes are collected until a sample is complete; the first byte is taken as the
                // low half.
                m_pixelBytes[m_pixelIndex++] = byte;
                if (m_pixelIndex == 2) {
                    m_pixelIndex = 0;
                    if (!ensureRow())
                        return false;
                    reinterpret_cast<quint16 *>(m_image->scanLine(m_y))[m_x] =
                        quint16(m_pixelBytes[1] * 256 + m_pixelBytes[0]);
                    nextPixel();
                }
            } else {
                goto unsupported;
            }
            break;
        case SANE_FRAME_RGB:
            if (depth == 8) {
                m_pixelBytes[m_pixelIndex++] = byte;
                if (m_pixelIndex == 3) {
                    m_pixelIndex = 0;
                    if (!ensureRow())
                        return false;
                    // QRgb is 0xAARRGGBB, so the pixel is opaque with red, green and blue in
                    // stream order.
                    reinterpret_cast<QRgb *>(m_image->scanLine(m_y))[m_x] =
                        0xff000000u + uint(m_pixelBytes[0]) * 65536u + uint(m_pixelBytes[1]) * 256u
                        + uint(m_pixelBytes[2]);
                    nextPixel();
                }
            } else if (depth == 16) {
                m_pixelBytes[m_pixelIndex++] = byte;
                if (m_pixelIndex == 6) {
                    m_pixelIndex = 0;
                    if (!ensureRow())
                        return false;
                    // Each 16-bit sample is assembled low byte first, and alpha is full.
                    reinterpret_cast<QRgba64 *>(m_image->scanLine(m_y))[m_x] = QRgba64::fromRgba64(
                        quint16(m_pixelBytes[1] * 256 + m_pixelBytes[0]),
                        quint16(m_pixelBytes[3] * 256 + m_pixelBytes[2]),
                        quint16(m_pixelBytes[5] * 256 + m_pixelBytes[4]), 0xffff);
                    nextPixel();
                }
            } else {
                goto unsupported;
            }
            break;
        case SANE_FRAME_RED:
        case SANE_FRAME_GREEN:
        case SANE_FRAME_BLUE: {
            // Format_RGB32 keeps blue, green, red, alpha in memory and
            // Format_RGBX64 red, green, blue, x (16 bits each), so the three
            // frames fill the channels of one image.
            qint64 offset;
            if (depth == 8) {
                const int channel = format == SANE_FRAME_RED ? 2 : format == SANE_FRAME_GREEN ? 1 : 0;
                // At 8 bits, red pixel 10 is byte 42, the red byte of that BGRA pixel.
                offset = counter * 4 + channel;
            } else if (depth == 16) {
                const int channel = format == SANE_FRAME_RED ? 0 : format == SANE_FRAME_GREEN ? 2 : 4;
                // At 16 bits there are two bytes per sample and eight per pixel, so green byte 5
                // is pixel 2, second byte, at offset 19.
                offset = 8 * (counter / 2) + counter % 2 + channel;
            } else {
                goto unsupported;
            }
            if (!storeSeparateChannel(offset, byte))
                return false;
            break;
        }
        default:
            goto unsupported;
        }
    }
    return true;

unsupported:
    VLOG(error) << "Format " << saneInt(m_params.format) << " and depth " << depth
                << " is not yet supported by libsane!";
    return false;
}

} // namespace SaneCore
