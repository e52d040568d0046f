#include "FreeImageReader.h"

#include <QDebug>
#include <QFile>

#include <FreeImage.h>

#include <cstring>

#if FREEIMAGE_COLORORDER != FREEIMAGE_COLORORDER_BGR
#error "32-bit FreeImage scan lines are copied as QImage ARGB32 rows, which needs BGRA byte order"
#endif

namespace {

// FreeImage hands a damaged TIFF page back as a bitmap and only says so
// through its message callback; count those messages to tell.
int g_freeImageMessages = 0;

void onFreeImageMessage(FREE_IMAGE_FORMAT, const char *message)
{
    ++g_freeImageMessages;
    qDebug() << "FreeImage:" << message;
}

// FreeImage stamps 72 dpi on a PNG without a pHYs chunk, which cannot be told
// apart from a file that really says 72 dpi; look for the chunk itself.
bool pngHasResolution(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(8))
        return false;
    for (;;) {
        uchar header[8];
        if (file.read(reinterpret_cast<char *>(header), 8) != 8)
            return false;
        const quint32 length = (quint32(header[0]) << 24) | (quint32(header[1]) << 16)
                               | (quint32(header[2]) << 8) | quint32(header[3]);
        const QByteArray type(reinterpret_cast<const char *>(header + 4), 4);
        if (type == "pHYs")
            return true;
        if (type == "IDAT" || type == "IEND")
            return false; // pHYs must come before the image data
        if (!file.seek(file.pos() + qint64(length) + 4))
            return false;
    }
}

// Copies a bitmap into a QImage scan line by scan line (FreeImage keeps rows
// bottom-up). A file's resolution is kept; without one the QImage default
// stays.
QImage toQImage(FIBITMAP *dib, bool fileHasResolution)
{
    FIBITMAP *standard = dib;
    if (FreeImage_GetImageType(dib) != FIT_BITMAP)
        standard = FreeImage_ConvertToStandardType(dib, TRUE);
    if (!standard)
        return QImage();

    const bool transparent = FreeImage_IsTransparent(standard);
    const bool already32 = FreeImage_GetBPP(standard) == 32;
    FIBITMAP *bits32 = already32 ? standard : FreeImage_ConvertTo32Bits(standard);
    QImage image;
    if (bits32) {
        const int width = int(FreeImage_GetWidth(bits32));
        const int height = int(FreeImage_GetHeight(bits32));
        image = QImage(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (!image.isNull()) {
            const size_t rowBytes = size_t(width) * 4;
            for (int y = 0; y < height; ++y) {
                uchar *target = image.scanLine(height - 1 - y);
                std::memcpy(target, FreeImage_GetScanLine(bits32, y), rowBytes);
                // A 32-bit source that is not transparent may carry anything in
                // its fourth byte; an opaque QImage needs 0xff there.
                if (already32 && !transparent) {
                    quint32 *pixel = reinterpret_cast<quint32 *>(target);
                    for (int x = 0; x < width; ++x)
                        pixel[x] |= 0xff000000u;
                }
            }
            const unsigned dpmX = FreeImage_GetDotsPerMeterX(dib);
            const unsigned dpmY = FreeImage_GetDotsPerMeterY(dib);
            if (fileHasResolution && dpmX > 0 && dpmY > 0) {
                image.setDotsPerMeterX(int(dpmX));
                image.setDotsPerMeterY(int(dpmY));
            }
        }
    }
    if (bits32 && bits32 != standard)
        FreeImage_Unload(bits32);
    if (standard != dib)
        FreeImage_Unload(standard);
    return image;
}

} // namespace

QImage FreeImageReader::readImageWithFreeImage(const QString &fileName)
{
    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(onFreeImageMessage);
    const QByteArray path = QFile::encodeName(fileName);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.constData(), 0);
    QImage image;
    FIBITMAP *dib = format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, path.constData(), 0);
    if (dib) {
        const bool hasResolution = format != FIF_PNG || pngHasResolution(fileName);
        image = toQImage(dib, hasResolution);
        FreeImage_Unload(dib);
    }
    FreeImage_DeInitialise();
    return image;
}

int FreeImageReader::readTiffPages(const QString &fileName,
                                   const std::function<void(const QImage &)> &onPage,
                                   int *pagesRead)
{
    int read = 0;
    int pageCount = 0;
    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(onFreeImageMessage);
    const QByteArray path = QFile::encodeName(fileName);
    // A file that is not a TIFF by content must not reach the TIFF plugin.
    FIMULTIBITMAP *tiff = FreeImage_GetFileType(path.constData(), 0) == FIF_TIFF
        ? FreeImage_OpenMultiBitmap(FIF_TIFF, path.constData(), FALSE, TRUE, TRUE, 0)
        : nullptr;
    if (tiff) {
        pageCount = FreeImage_GetPageCount(tiff);
        for (int page = 0; page < pageCount; ++page) {
            g_freeImageMessages = 0;
            FIBITMAP *dib = FreeImage_LockPage(tiff, page);
            if (!dib)
                continue;
            const bool damaged = g_freeImageMessages > 0;
            const QImage image = damaged ? QImage() : toQImage(dib, true);
            FreeImage_UnlockPage(tiff, dib, FALSE);
            if (image.isNull())
                continue;
            ++read;
            onPage(image);
        }
        FreeImage_CloseMultiBitmap(tiff, 0);
    }
    FreeImage_DeInitialise();
    qDebug() << "int FreeImageReader::readTiffPages(const QString&, ...)" << "images read:" << read;
    if (pagesRead)
        *pagesRead = read;
    return pageCount;
}
