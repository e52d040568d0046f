#pragma once

#include <QImage>
#include <QString>

#include <functional>

// Reads image files and the pages of multi-page TIFF files through FreeImage
// into 32-bit QImages that keep the resolution written in the file.
class FreeImageReader
{
public:
    // A null image when the file cannot be read.
    static QImage readImageWithFreeImage(const QString &fileName);

    // Hands every page to onPage in file order as soon as it is decoded, so a
    // long file never sits in memory at once. Pages that cannot be decoded
    // are skipped; returns the number of pages in the file (0 when it cannot
    // be opened) and stores the number of pages handed over in pagesRead.
    static int readTiffPages(const QString &fileName,
                             const std::function<void(const QImage &)> &onPage,
                             int *pagesRead = nullptr);
};
