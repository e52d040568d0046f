#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

// The resolution of a page whose file stated none is unknown, and stays so:
// the page file is a PNG without a pHYs chunk, so that the engine estimates
// the resolution from the print. A QImage cannot hold 0 dots per metre (it
// keeps the screen's), so in memory such a page carries a text mark.
class PageResolution
{
public:
    static void markUnknown(QImage &image);
    static bool isKnown(const QImage &image);

    // The image as PNG; without a pHYs chunk (nor the mark) when its
    // resolution is unknown. Empty when the image cannot be encoded.
    static QByteArray encodePng(const QImage &image);

    // A PNG file written by encodePng, marked when it states no resolution.
    static QImage readPng(const QString &path);

    // Whether the PNG data read from `png` states a resolution (a pHYs chunk
    // before the image data).
    static bool pngStatesResolution(QIODevice &png);

    // Dots per metre to lay out a page at: its own when known, else those of
    // a scan of A4 or Letter paper at the nearest usual scanner resolution.
    static int dotsPerMeterY(const QImage &image);
};
