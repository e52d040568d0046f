#include "FreeImageReader.h"

#include "PageResolution.h"
#include "PixelLimits.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPair>
#include <QSet>
#include <QtEndian>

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
    return file.open(QIODevice::ReadOnly) && PageResolution::pngStatesResolution(file);
}

// The same for a JPEG file: only a JFIF header whose density is in dots per
// inch or per centimetre states one; without it FreeImage gives 72 dpi.
bool jpegHasResolution(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(18);
    if (head.size() < 18 || !head.startsWith("\xff\xd8\xff\xe0") || head.mid(6, 5) != QByteArray("JFIF\0", 5))
        return false;
    const uchar units = uchar(head.at(13));
    const uchar *density = reinterpret_cast<const uchar *>(head.constData() + 14);
    return (units == 1 || units == 2) && qFromBigEndian<quint16>(density) > 0
           && qFromBigEndian<quint16>(density + 2) > 0;
}

bool fileHasResolution(FREE_IMAGE_FORMAT format, const QString &fileName)
{
    switch (format) {
    case FIF_PNG:
        return pngHasResolution(fileName);
    case FIF_JPEG:
        return jpegHasResolution(fileName);
    default:
        return true; // the others give 0 dots per metre for none
    }
}

// Copies a bitmap into a QImage scan line by scan line (FreeImage keeps rows
// bottom-up). A file's resolution is kept; without one the page is marked as
// having none.
QImage toQImage(FIBITMAP *dib, bool fileHasResolution)
{
    FIBITMAP *standard = dib;
    switch (FreeImage_GetImageType(dib)) {
    case FIT_BITMAP:
        break;
    // Scanners write 16 bits a channel; the top 8 bits are what the same scan
    // saved with 8 bits would hold. (The standard conversion would stretch the
    // grey levels to the full range, and has no way for colour at all.)
    case FIT_UINT16:
        standard = FreeImage_ConvertTo8Bits(dib);
        break;
    case FIT_RGB16:
    case FIT_RGBA16:
        standard = FreeImage_ConvertTo32Bits(dib);
        break;
    default:
        standard = FreeImage_ConvertToStandardType(dib, TRUE);
        break;
    }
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
            } else {
                PageResolution::markUnknown(image);
            }
        }
    }
    if (bits32 && bits32 != standard)
        FreeImage_Unload(bits32);
    if (standard != dib)
        FreeImage_Unload(standard);
    return image;
}

using Problem = FreeImageReader::Problem;
using Status = FreeImageReader::Status;

Problem problemOf(Status status, int page = -1, qint64 width = 0, qint64 height = 0)
{
    Problem problem;
    problem.status = status;
    problem.page = page;
    problem.width = width;
    problem.height = height;
    return problem;
}

// Opening a pipe or a device blocks until someone writes to it, and reading
// one may never end: such a name is refused before anything opens it.
bool isNotRegularFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isFile();
}

// The image size in a JPEG 2000 codestream's SIZ segment, which the decoder
// allocates by; in a JP2 file the codestream is the contents of the "jp2c"
// box. False when there is no such segment where it must be.
bool readJpeg2000Size(FREE_IMAGE_FORMAT format, const QString &fileName, qint64 &width, qint64 &height)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (format == FIF_JP2) {
        for (;;) {
            const QByteArray box = file.read(8);
            if (box.size() < 8)
                return false;
            const quint64 start = quint64(file.pos()) - 8;
            quint64 length = qFromBigEndian<quint32>(box.constData());
            if (box.mid(4, 4) == "jp2c")
                break;
            if (length == 1) { // a 64-bit length follows the type
                const QByteArray extended = file.read(8);
                if (extended.size() < 8)
                    return false;
                length = qFromBigEndian<quint64>(extended.constData());
            }
            if (length < 8 || !file.seek(qint64(start + length)))
                return false; // the last box (length 0) would have been jp2c
        }
    }
    const QByteArray siz = file.read(24);
    if (siz.size() < 24 || !siz.startsWith("\xff\x4f\xff\x51"))
        return false;
    const auto at = [&siz](int offset) { return qint64(qFromBigEndian<quint32>(siz.constData() + offset)); };
    width = at(8) - at(16);   // Xsiz - XOsiz
    height = at(12) - at(20); // Ysiz - YOsiz
    return width > 0 && height > 0;
}

// The size a file declares, read without decoding a pixel; false when the
// header cannot be read. Formats that FreeImage cannot read header-only are
// asked of Qt's readers; when those cannot tell either, size stays unknown
// (0 x 0) and only the decoded size is checked.
bool readDeclaredSize(FREE_IMAGE_FORMAT format, const QString &fileName, qint64 &width, qint64 &height)
{
    width = height = 0;
    if (format == FIF_J2K || format == FIF_JP2)
        return readJpeg2000Size(format, fileName, width, height);
    if (FreeImage_FIFSupportsNoPixels(format)) {
        FIBITMAP *header = FreeImage_Load(format, QFile::encodeName(fileName).constData(), FIF_LOAD_NOPIXELS);
        if (!header)
            return false;
        width = FreeImage_GetWidth(header);
        height = FreeImage_GetHeight(header);
        FreeImage_Unload(header);
        return true;
    }
    const QSize size = QImageReader(fileName).size();
    if (size.isValid()) {
        width = size.width();
        height = size.height();
    }
    return true;
}

// A complete JPEG ends with the EOI marker, possibly followed by padding
// that some cameras add; the engine refuses a file without one, by the same
// test.
bool jpegIsCut(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qMax<qint64>(0, file.size() - 4096)))
        return false;
    return !file.readAll().contains("\xff\xd9");
}

// libtiff stops quietly at a page directory that lies past the end of the
// file, so a multi-page file cut short would only look shorter: follow the
// chain of page directories to tell.
bool tiffChainIsCut(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const quint64 size = quint64(file.size());
    const QByteArray header = file.read(16);
    if (header.size() < 8 || (!header.startsWith("II") && !header.startsWith("MM")))
        return false;
    const bool little = header.startsWith("II");
    auto number = [little](const QByteArray &bytes, int at, int width) -> quint64 {
        const uchar *p = reinterpret_cast<const uchar *>(bytes.constData()) + at;
        switch (width) {
        case 2:
            return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
        case 4:
            return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
        default:
            return little ? qFromLittleEndian<quint64>(p) : qFromBigEndian<quint64>(p);
        }
    };
    const quint64 magic = number(header, 2, 2);
    const bool bigTiff = magic == 43;
    if (magic != 42 && !bigTiff)
        return false;
    if (bigTiff && header.size() < 16)
        return true;
    const int countWidth = bigTiff ? 8 : 2;
    const int entryWidth = bigTiff ? 20 : 12;
    const int linkWidth = bigTiff ? 8 : 4;
    quint64 directory = bigTiff ? number(header, 8, 8) : number(header, 4, 4);
    QSet<quint64> seen;
    while (directory != 0) {
        if (seen.contains(directory))
            return false; // a loop, not a cut: libtiff refuses it on its own
        seen.insert(directory);
        if (directory >= size || size - directory < quint64(countWidth))
            return true;
        file.seek(qint64(directory));
        const quint64 entries = number(file.read(countWidth), 0, countWidth);
        if (entries > size / quint64(entryWidth))
            return true;
        const quint64 link = directory + quint64(countWidth) + entries * quint64(entryWidth);
        if (link > size || size - link < quint64(linkWidth))
            return true;
        file.seek(qint64(link));
        directory = number(file.read(linkWidth), 0, linkWidth);
    }
    return false;
}

} // namespace

QImage FreeImageReader::readImageWithFreeImage(const QString &fileName)
{
    return readImage(fileName, nullptr);
}

QImage FreeImageReader::readImage(const QString &fileName, Problem *problem)
{
    Problem local;
    Problem &outcome = problem ? *problem : local;
    outcome = Problem();
    if (isNotRegularFile(fileName)) {
        outcome.status = Status::NotRegularFile;
        return QImage();
    }
    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(onFreeImageMessage);
    const QByteArray path = QFile::encodeName(fileName);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.constData(), 0);
    QImage image;
    qint64 width = 0;
    qint64 height = 0;
    outcome.status = Status::Unreadable;
    if (format != FIF_UNKNOWN && readDeclaredSize(format, fileName, width, height)) {
        if (width > 0 && !PixelLimits::fits(width, height)) {
            outcome = problemOf(Status::TooLarge, -1, width, height);
        } else {
            FIBITMAP *dib = FreeImage_Load(format, path.constData(), 0);
            // libjpeg decodes a cut file as far as it can and fills the rest.
            const bool damaged = format == FIF_JPEG && jpegIsCut(fileName);
            if (dib && !PixelLimits::fits(FreeImage_GetWidth(dib), FreeImage_GetHeight(dib))) {
                outcome = problemOf(Status::TooLarge, -1, FreeImage_GetWidth(dib), FreeImage_GetHeight(dib));
            } else if (dib) {
                image = toQImage(dib, fileHasResolution(format, fileName));
                if (!image.isNull())
                    outcome.status = damaged ? Status::Damaged : Status::Ok;
            }
            if (dib)
                FreeImage_Unload(dib);
        }
    }
    FreeImage_DeInitialise();
    return image;
}

int FreeImageReader::readTiffPages(const QString &fileName,
                                   const std::function<void(const QImage &)> &onPage,
                                   int *pagesRead,
                                   std::vector<Problem> *problems)
{
    std::vector<Problem> local;
    std::vector<Problem> &found = problems ? *problems : local;
    found.clear();
    int read = 0;
    int pageCount = 0;
    if (pagesRead)
        *pagesRead = 0;
    if (isNotRegularFile(fileName)) {
        found.push_back(problemOf(Status::NotRegularFile));
        return 0;
    }
    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(onFreeImageMessage);
    const QByteArray path = QFile::encodeName(fileName);
    // A file that is not a TIFF by content must not reach the TIFF plugin.
    const bool isTiff = FreeImage_GetFileType(path.constData(), 0) == FIF_TIFF;

    // Every page's size first, from its header alone.
    std::vector<QPair<qint64, qint64>> sizes;
    if (FIMULTIBITMAP *headers = isTiff ? FreeImage_OpenMultiBitmap(FIF_TIFF, path.constData(), FALSE, TRUE,
                                                                    FALSE, FIF_LOAD_NOPIXELS)
                                        : nullptr) {
        const int count = FreeImage_GetPageCount(headers);
        for (int page = 0; page < count; ++page) {
            FIBITMAP *header = FreeImage_LockPage(headers, page);
            sizes.emplace_back(header ? FreeImage_GetWidth(header) : 0, header ? FreeImage_GetHeight(header) : 0);
            if (header)
                FreeImage_UnlockPage(headers, header, FALSE);
        }
        FreeImage_CloseMultiBitmap(headers, 0);
    }

    FIMULTIBITMAP *tiff = isTiff ? FreeImage_OpenMultiBitmap(FIF_TIFF, path.constData(), FALSE, TRUE, TRUE, 0)
                                 : nullptr;
    if (tiff) {
        pageCount = FreeImage_GetPageCount(tiff);
        for (int page = 0; page < pageCount; ++page) {
            const qint64 width = page < int(sizes.size()) ? sizes[size_t(page)].first : 0;
            const qint64 height = page < int(sizes.size()) ? sizes[size_t(page)].second : 0;
            // A page whose header cannot be read is not decoded either: its
            // size is unknown.
            if (!PixelLimits::fits(width, height)) {
                found.push_back(width > 0 && height > 0 ? problemOf(Status::TooLarge, page, width, height)
                                                        : problemOf(Status::Damaged, page));
                continue;
            }
            g_freeImageMessages = 0;
            FIBITMAP *dib = FreeImage_LockPage(tiff, page);
            if (!dib) {
                found.push_back(problemOf(Status::Damaged, page));
                continue;
            }
            const bool damaged = g_freeImageMessages > 0;
            const QImage image = damaged ? QImage() : toQImage(dib, true);
            FreeImage_UnlockPage(tiff, dib, FALSE);
            if (image.isNull()) {
                found.push_back(problemOf(damaged ? Status::Damaged : Status::Unreadable, page));
                continue;
            }
            ++read;
            onPage(image);
        }
        FreeImage_CloseMultiBitmap(tiff, 0);
        if (pageCount > 0 && tiffChainIsCut(fileName))
            found.push_back(problemOf(Status::Damaged));
    }
    FreeImage_DeInitialise();
    qDebug() << "int FreeImageReader::readTiffPages(const QString&, ...)" << "images read:" << read;
    if (pagesRead)
        *pagesRead = read;
    return pageCount;
}
