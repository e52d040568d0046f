#pragma once

#include <QImage>
#include <QString>

class PdfPageWriterPrivate;

// Builds a PDF with one page image per page, each image resampled to
// 150 dpi and the page sized to the paper the image's resolution gives (for
// a page without one, see PageResolution::dotsPerMeterY).
class PdfPageWriter
{
public:
    PdfPageWriter();
    ~PdfPageWriter();

    // False when the image is null or the PDF library fails; the writer is
    // then unusable.
    bool addPage(const QImage &image);

    // Writes the whole document or nothing: the target is replaced only once
    // every byte is on disk.
    bool write(const QString &fileName);

    static constexpr int targetDotsPerMeter = 5905; // 150 dpi

private:
    Q_DISABLE_COPY(PdfPageWriter)
    PdfPageWriterPrivate *d;
};
