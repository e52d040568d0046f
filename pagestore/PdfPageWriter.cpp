/*
 * Collects page images into an in-memory PoDoFo document and saves it in one step. addPage
 * resamples each image to targetDotsPerMeter from the page's known or estimated resolution, paints
 * transparency onto white, packs the rows as 8-bit gray or RGB, and places the image on a new page
 * at 72/150 points per pixel. Any failure sets a shared flag that makes every later addPage and
 * write return false.
 */
#include "PdfPageWriter.h"

#include "FileTransaction.h"
#include "PageResolution.h"

#include <QByteArray>
#include <cstring>
#include <QDebug>
#include <QPainter>

#include <podofo/podofo.h>

#include <memory>

using namespace PoDoFo;
using vorlix::FileTransaction;

// The d-pointer state; failed is sticky, set by a failing addPage or library error and never
// cleared.
class PdfPageWriterPrivate
{
public:
    std::unique_ptr<PdfMemDocument> document = std::make_unique<PdfMemDocument>();
    bool failed = false;
};

namespace {

// Rows of a QImage are padded to 4 bytes; the PDF wants them packed.
QByteArray packedRows(const QImage &image, int bytesPerPixel)
{
    // Each output row is exactly width × bytesPerPixel, dropping Qt's row padding: a 101-pixel RGB
    // row is 303 bytes here but 304 in the QImage.
    const int rowBytes = image.width() * bytesPerPixel;
    QByteArray data(rowBytes * image.height(), Qt::Uninitialized);
    char *out = data.data();
    for (int y = 0; y < image.height(); ++y, out += rowBytes)
        std::memcpy(out, image.constScanLine(y), size_t(rowBytes));
    return data;
}

} // namespace

PdfPageWriter::PdfPageWriter()
    : d(new PdfPageWriterPrivate)
{
}

PdfPageWriter::~PdfPageWriter()
{
    delete d;
}

bool PdfPageWriter::addPage(const QImage &source)
{
    // A null image also marks the writer failed, so the document never silently skips a page.
    if (d->failed || source.isNull())
        return d->failed = true, false;

    const int dpmY = PageResolution::dotsPerMeterY(source);
    // New height = height × 5905 / dots per metre, in 64 bits and at least 1; a 3508-row scan at
    // 11811 dpm (300 dpi) becomes 3508 × 5905 / 11811 = 1753 rows.
    const qint64 height = qMax<qint64>(1, qint64(source.height()) * targetDotsPerMeter / dpmY);
    // When the height already matches, the pixels are kept as they are instead of being resampled.
    QImage scaled = int(height) == source.height()
        ? source
        : source.scaledToHeight(int(height), Qt::SmoothTransformation);

    // Transparent areas (corners of a page turned by an odd angle) become paper.
    if (scaled.hasAlphaChannel()) {
        // Drawing onto a white opaque canvas blends the alpha away before the format conversion
        // below.
        QImage flat(scaled.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, scaled);
        painter.end();
        scaled = flat;
    }
    // The bytesPerPixel given to packedRows and the colour space set below must both follow this
    // one choice.
    const bool gray = scaled.isGrayscale();
    const QImage pixels = scaled.convertToFormat(gray ? QImage::Format_Grayscale8
                                                      : QImage::Format_RGB888);
    if (pixels.isNull())
        return d->failed = true, false;
    const QByteArray data = packedRows(pixels, gray ? 1 : 3);

    try {
        PdfImage image(d->document.get());
        image.SetImageColorSpace(gray ? ePdfColorSpace_DeviceGray : ePdfColorSpace_DeviceRGB);
        PdfMemoryInputStream stream(data.constData(), pdf_long(data.size()));
        image.SetImageData(unsigned(pixels.width()), unsigned(pixels.height()), 8, &stream);

        // One image pixel is 1/150 inch on paper.
        const double scale = 72.0 / 150.0;
        // The page is sized in points from the resampled pixels: 1240 × 1753 pixels give 595.2 ×
        // 841.4 points, about A4.
        PdfPage *page = d->document->CreatePage(
            PdfRect(0, 0, pixels.width() * scale, pixels.height() * scale));
        PdfPainter painter;
        painter.SetPage(page);
        painter.DrawImage(0, 0, &image, scale, scale);
        painter.FinishPage();
    } catch (const PdfError &error) {
        // The writer is marked failed, so write refuses to save a document missing this page.
        qCritical() << "bool PdfPageWriter::addPage(const QImage&)" << error.what();
        d->failed = true;
    }
    return !d->failed;
}

bool PdfPageWriter::write(const QString &fileName)
{
    if (d->failed)
        return false;
    // The whole PDF is built in memory first, so a library error stops before the target file is
    // touched.
    PdfRefCountedBuffer buffer;
    size_t length = 0;
    try {
        PdfOutputDevice device(&buffer);
        d->document->Write(&device);
        length = device.GetLength();
    } catch (const PdfError &error) {
        qCritical() << "bool PdfPageWriter::write(const QString&)" << error.what();
        return d->failed = true, false;
    }
    QString reason;
    if (!FileTransaction::writeFile(fileName, QByteArray::fromRawData(buffer.GetBuffer(), int(length)), &reason)) {
        qCritical() << "bool PdfPageWriter::write(const QString&)" << "cannot write" << fileName << reason;
        // A failed file write leaves failed unset, so write can be tried again, for example with
        // another name.
        return false;
    }
    return true;
}
