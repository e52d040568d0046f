#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// Reads image files and the pages of multi-page TIFF files through FreeImage
// into 32-bit QImages that keep the resolution written in the file. Sizes are
// read from the file header first: a page larger than PixelLimits allows is
// refused before any of its pixels are decoded.
class FreeImageReader
{
public:
    enum class Status {
        Ok,
        NotRegularFile, // a folder, device, pipe or socket: never opened
        Unreadable,
        TooLarge,       // width and height say what the file declares
        Damaged         // cut short or corrupt; what could be decoded is kept
    };

    // What went wrong with a file, or with one page of it (page >= 0,
    // counted from 0).
    struct Problem
    {
        Status status = Status::Ok;
        int page = -1;
        qint64 width = 0;
        qint64 height = 0;
    };

    // A null image when the file cannot be read.
    static QImage readImageWithFreeImage(const QString &fileName);

    // The same, saying in problem why the image is null, or that it is only
    // what could be decoded of a damaged file (Damaged with an image).
    static QImage readImage(const QString &fileName, Problem *problem);

    // Hands every page to onPage in file order as soon as it is decoded, so a
    // long file never sits in memory at once. Pages that cannot be decoded or
    // are too large are skipped and listed in problems, as is a file whose
    // page chain is cut short; returns the number of pages in the file (0
    // when it cannot be opened) and stores the number of pages handed over
    // in pagesRead.
    static int readTiffPages(const QString &fileName,
                             const std::function<void(const QImage &)> &onPage,
                             int *pagesRead = nullptr,
                             std::vector<Problem> *problems = nullptr);
};
