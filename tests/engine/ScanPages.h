#pragma once

#include <QImage>
#include <QString>

// Scan-like grey pages at 300 dpi for the PDF image checks: full of wrapped
// English text, either clean or the way a cheap scanner delivers them.
class ScanPages
{
public:
    struct Scan
    {
        QImage image;  // Format_Grayscale8
        QString text;  // everything printed, line breaks between paragraphs
        QRect picture; // the photo-like region, or null
    };

    // Black anti-aliased text on white.
    static Scan cleanText(const QSize& size = a4());
    // Dark grey text on grey paper around a photo-like gradient, slightly
    // blurred, with Gaussian noise over everything.
    static Scan noisyGrey(const QSize& size = a4());

    static QSize a4() { return QSize(2480, 3508); }
};
