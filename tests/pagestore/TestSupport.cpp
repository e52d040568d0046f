/*
 * Helpers for the page-store tests: a capture of Qt's critical messages and builders of page
 * images, TIFF, PDF and image bytes, some of them damaged on purpose. MessageCapture replaces Qt's
 * message handler with collect for its lifetime and restores the one it replaced, keeping the
 * messages in one file-level list that all instances share. The TIFF helpers write pages through
 * FreeImage, and breakTiffPage then walks the little-endian directory chain with readU16, readU32
 * and writeU32 to point one page's strips past the end of the file. withoutPhys walks PNG chunks
 * the same way to drop one of them.
 */
#include "TestSupport.h"

#include <QBuffer>

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <FreeImage.h>
#include <podofo/podofo.h>

#include <cstring>

namespace {

// Shared by every MessageCapture; each constructor clears it, so a second capture alive at the
// same time resets the first one's messages.
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

// Critical messages are only collected, not printed; debug messages are dropped; every other type
// goes on to the handler installed before, when there was one.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtCriticalMsg)
        g_messages.append(text);
    else if (g_previous && type != QtDebugMsg)
        g_previous(type, context, text);
}

// Little-endian, as in a TIFF that starts with "II"; `at` must leave four bytes inside the array.
quint32 readU32(const QByteArray &data, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 readU16(const QByteArray &data, qint64 at)
{
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// Little-endian counterpart of readU32, overwriting four bytes in place.
void writeU32(QByteArray &data, qint64 at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[int(at + i)] = char((value >> (8 * i)) & 0xff);
}

} // namespace

MessageCapture::MessageCapture()
{
    g_messages.clear();
    // The replaced handler is kept so the destructor can restore it and collect can forward to it.
    g_previous = qInstallMessageHandler(collect);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(g_previous);
}

QStringList MessageCapture::messages() const
{
    return g_messages;
}

bool MessageCapture::contains(const QString &part) const
{
    // A substring match against each captured message, so a part of the text is enough.
    for (const QString &message : g_messages) {
        if (message.contains(part))
            return true;
    }
    return false;
}

void MessageCapture::clear()
{
    g_messages.clear();
}

namespace fixtures {

QImage page(int width, int height, const QColor &color, int dotsPerMeter)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QString colorOf(const QImage &image)
{
    if (image.isNull())
        return QStringLiteral("null");
    // QColor::name gives the "#rrggbb" form that the tests compare with the names of Qt's global
    // colours.
    return QColor(image.pixel(image.width() / 2, image.height() / 2)).name();
}

bool writeTiff(const QString &path, const QList<QImage> &pages, int flags)
{
    // The fax codings take black and white only.
    const bool bilevel = flags == TIFF_CCITTFAX3 || flags == TIFF_CCITTFAX4;
    // Created new, writable and kept in memory; the flags choose the TIFF coding only when the
    // multi-bitmap is closed at the end.
    FIMULTIBITMAP *tiff = FreeImage_OpenMultiBitmap(FIF_TIFF, QFile::encodeName(path).constData(),
                                                    TRUE, FALSE, TRUE, 0);
    if (!tiff)
        return false;
    for (const QImage &source : pages) {
        const QImage image = source.convertToFormat(QImage::Format_RGB32);
        FIBITMAP *dib32 = FreeImage_Allocate(image.width(), image.height(), 32);
        // FreeImage keeps scanlines bottom-up, so Qt's row y goes to scanline height-1-y; each row
        // is width*4 bytes of 32-bit pixels.
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(FreeImage_GetScanLine(dib32, image.height() - 1 - y), image.constScanLine(y),
                        size_t(image.width()) * 4);
        // A threshold of 128 makes a 1-bit page with the darker pixels black; the other codings
        // get 24-bit colour.
        FIBITMAP *dib = bilevel ? FreeImage_Threshold(dib32, 128) : FreeImage_ConvertTo24Bits(dib32);
        FreeImage_SetDotsPerMeterX(dib, unsigned(image.dotsPerMeterX()));
        FreeImage_SetDotsPerMeterY(dib, unsigned(image.dotsPerMeterY()));
        FreeImage_AppendPage(tiff, dib);
        FreeImage_Unload(dib);
        FreeImage_Unload(dib32);
    }
    return FreeImage_CloseMultiBitmap(tiff, flags);
}

bool breakTiffPage(const QString &path, int page)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    file.close();
    if (!data.startsWith("II*"))
        return false;
    // Bytes 4..7 give the first directory's offset; a directory is a 2-byte entry count, 12-byte
    // entries and the next directory's offset, so following that link `page` times reaches the
    // zero-based page, and 0 means there is no such page.
    qint64 ifd = readU32(data, 4);
    for (int i = 0; i < page && ifd; ++i)
        ifd = readU32(data, ifd + 2 + 12 * readU16(data, ifd));
    if (!ifd)
        return false;
    const int entries = readU16(data, ifd);
    bool patched = false;
    for (int e = 0; e < entries; ++e) {
        const qint64 entry = ifd + 2 + 12 * e;
        if (readU16(data, entry) != 273) // StripOffsets
            continue;
        const quint16 type = readU16(data, entry + 2);
        const quint32 count = readU32(data, entry + 4);
        if (type != 4) // LONG
            return false;
        // 100000 bytes past the end of the file, so no strip of the page can be read; with one
        // strip the offset sits in the entry itself, with several the entry points to an array of
        // offsets.
        const quint32 beyond = quint32(data.size()) + 100000;
        if (count == 1) {
            writeU32(data, entry + 8, beyond);
        } else {
            const qint64 array = readU32(data, entry + 8);
            for (quint32 s = 0; s < count; ++s)
                writeU32(data, array + 4 * s, beyond);
        }
        patched = true;
    }
    // False when the page had no StripOffsets entry; the file is then left as it was.
    return patched && writeBytes(path, data);
}

bool writePdf(const QString &path, const QList<bool> &pagesWithText)
{
    QPdfWriter writer(path);
    // 40 × 30 mm pages without margins at 72 dpi, so painter units are points and a page is about
    // 113 units wide.
    writer.setPageSize(QPageSize(QSizeF(40, 30), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int i = 0; i < pagesWithText.size(); ++i) {
        if (i > 0)
            writer.newPage();
        // Every page gets the filled square, and only flagged pages get text, which is what lets
        // tests tell text pages from blank ones.
        painter.fillRect(QRect(5, 5, 30, 30), QColor(Qt::darkBlue));
        if (pagesWithText.at(i))
            painter.drawText(10, 60, QStringLiteral("Page %1").arg(i + 1));
    }
    // end() finishes the PDF file, and its result is this function's result.
    return painter.end();
}

bool writeEncryptedPdf(const QString &path)
{
    using namespace PoDoFo;
    // PoDoFo reports failure by throwing PdfError, which becomes false here.
    try {
        PdfMemDocument document;
        PdfPage *page = document.CreatePage(PdfPage::CreateStandardPageSize(ePdfPageSize_A4));
        PdfPainter painter;
        painter.SetPage(page);
        painter.Rectangle(50, 50, 200, 200);
        painter.Fill();
        painter.FinishPage();
        // AES-256: the RC4 of older revisions is not available in current OpenSSL.
        document.SetEncrypted("user", "owner", PdfEncrypt::ePdfPermissions_Print,
                              PdfEncrypt::ePdfEncryptAlgorithm_AESV3, PdfEncrypt::ePdfKeyLength_256);
        document.Write(QFile::encodeName(path).constData());
    } catch (const PdfError &) {
        return false;
    }
    return true;
}

bool writeTruncatedCopy(const QString &source, const QString &target, qint64 bytes)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // read stops at the end of the file, so a count beyond its size copies the whole file.
    return writeBytes(target, file.read(bytes));
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate drops any longer previous content; true only when every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray withoutPhys(const QByteArray &png)
{
    // A PNG is an 8-byte signature followed by chunks of a 4-byte big-endian length, a 4-byte
    // type, the data and a 4-byte CRC, so each chunk takes length+12 bytes (an IHDR of length 13
    // takes 25); every chunk but pHYs is copied whole.
    QByteArray out = png.left(8);
    int at = 8;
    // The loop stops once fewer than 8 bytes remain for another length and type.
    while (at + 8 <= png.size()) {
        const auto *p = reinterpret_cast<const uchar *>(png.constData() + at);
        const int length = int(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
        const QByteArray chunk = png.mid(at, length + 12);
        if (png.mid(at + 4, 4) != "pHYs")
            out += chunk;
        at += length + 12;
    }
    return out;
}

} // namespace fixtures
