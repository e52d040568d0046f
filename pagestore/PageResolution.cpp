#include "PageResolution.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <cmath>

namespace {

const QString UnknownKey = QStringLiteral("VorlixResolution");
const QString UnknownValue = QStringLiteral("unknown");

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

struct Chunk
{
    qint64 start = 0;  // offset of the length field
    qint64 length = 0; // whole chunk: length, type, data and CRC
    QByteArray type;
};

// The chunk starting at the device's position; false at the end of the data
// or when the chunk is cut short.
bool readChunk(QIODevice &device, Chunk &chunk)
{
    uchar header[8];
    chunk.start = device.pos();
    if (device.read(reinterpret_cast<char *>(header), 8) != 8)
        return false;
    const qint64 dataLength = qFromBigEndian<quint32>(header);
    chunk.type = QByteArray(reinterpret_cast<const char *>(header + 4), 4);
    chunk.length = 12 + dataLength;
    const qint64 end = chunk.start + chunk.length;
    return end <= device.size() && device.seek(end);
}

// Whether the chunk belongs before the image data, where pHYs must be.
bool beforeImageData(const Chunk &chunk)
{
    return chunk.type != "IDAT" && chunk.type != "IEND";
}

} // namespace

void PageResolution::markUnknown(QImage &image)
{
    image.setText(UnknownKey, UnknownValue);
}

bool PageResolution::isKnown(const QImage &image)
{
    return image.text(UnknownKey) != UnknownValue;
}

QByteArray PageResolution::encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return QByteArray();
    if (isKnown(image))
        return bytes;

    // Qt writes a pHYs chunk for every image, and the mark as a tEXt chunk;
    // dropping whole chunks leaves every other chunk and its checksum intact.
    // The missing pHYs chunk is the mark in the file.
    const QByteArray markChunk = UnknownKey.toLatin1() + '\0';
    QByteArray kept = bytes.left(PngSignature.size());
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(PngSignature.size());
    Chunk chunk;
    while (readChunk(buffer, chunk)) {
        const QByteArray whole = bytes.mid(int(chunk.start), int(chunk.length));
        const bool mark = chunk.type == "tEXt" && whole.mid(8).startsWith(markChunk);
        if (chunk.type != "pHYs" && !mark)
            kept += whole;
    }
    return kept;
}

QImage PageResolution::readPng(const QString &path)
{
    QImage image(path, "PNG");
    QFile file(path);
    if (!image.isNull() && !(file.open(QIODevice::ReadOnly) && pngStatesResolution(file)))
        markUnknown(image);
    return image;
}

bool PageResolution::pngStatesResolution(QIODevice &png)
{
    if (png.read(PngSignature.size()) != PngSignature)
        return false;
    Chunk chunk;
    while (readChunk(png, chunk) && beforeImageData(chunk)) {
        if (chunk.type == "pHYs")
            return true;
    }
    return false;
}

int PageResolution::dotsPerMeterY(const QImage &image)
{
    if (isKnown(image) && image.dotsPerMeterY() > 0)
        return image.dotsPerMeterY();
    // The long side of A4 is 11.7 inches, of Letter 11; rounding to the
    // few resolutions scanners use makes either come out right.
    static const int usual[] = {100, 150, 200, 240, 300, 400, 600};
    const double dpi = qMax(image.width(), image.height()) / 11.4;
    int best = usual[0];
    for (int candidate : usual) {
        if (std::abs(candidate - dpi) < std::abs(best - dpi))
            best = candidate;
    }
    return qRound(best / 0.0254);
}
