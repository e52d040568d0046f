#pragma once

#include "ImageData.h"
#include "QIdReturn.h"

#include <QImage>
#include <QString>

class ImageStoragePrivate;

// The page order of the open document: a list of page-row ids, addressed by
// zero-based page index. Removing a page only drops it from the order; its
// row and file stay until the storage is destroyed.
class ImageStorage
{
public:
    ImageStorage();
    ~ImageStorage();

    int size() const;
    bool isEmpty() const;
    void clear();

    void append(ImageData data);
    void insert(int pos, ImageData data);
    q_id_return appendToStorage(ImageData data);
    void erase(int index);
    void swap(int a, int b);
    q_id_return updateImgById(int index, QImage image);

    QImage getImage(int index) const;
    ImageData getImageData(int index) const;
    QString getFilePath(int index) const;
    QString getTempFilepath(int index) const;
    // The page scaled to `width` pixels wide, made from its small copy.
    QImage getThumbnail(int index, int width) const;
    QSize getImageSize(int index) const;
    QString lastFilePath();

private:
    Q_DISABLE_COPY(ImageStorage)
    ImageStoragePrivate *d;
};
