#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Collects the critical messages of Qt's message output while alive.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();

    QStringList messages() const;
    bool contains(const QString &part) const;
    void clear();
};

namespace fixtures {

// A page of one colour, at the given resolution in dots per metre.
QImage page(int width, int height, const QColor &color, int dotsPerMeter = 11811);

// The colour name of a page's middle pixel, "null" for a null image.
QString colorOf(const QImage &image);

// A multi-page TIFF written with FreeImage, uncompressed unless flags name a
// FreeImage TIFF coding (TIFF_LZW, TIFF_CCITTFAX4, ...; the fax codings
// store the pages black and white).
bool writeTiff(const QString &path, const QList<QImage> &pages, int flags = 0);

// Points the strips of one TIFF page past the end of the file, so that page
// cannot be decoded while the others still can.
bool breakTiffPage(const QString &path, int page);

// A PDF of small pages; pages whose flag is true carry a line of text, the
// others only a filled rectangle.
bool writePdf(const QString &path, const QList<bool> &pagesWithText);

// A one-page PDF that needs a user password to open.
bool writeEncryptedPdf(const QString &path);

// The first `bytes` bytes of a file.
bool writeTruncatedCopy(const QString &source, const QString &target, qint64 bytes);

bool writeBytes(const QString &path, const QByteArray &bytes);

// The image encoded in the given format (e.g. "PNG", "JPG").
QByteArray encoded(const QImage &image, const char *format);

// PNG bytes without their pHYs chunk: a file that states no resolution (Qt
// writes one for every image).
QByteArray withoutPhys(const QByteArray &png);

} // namespace fixtures
