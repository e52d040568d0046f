/*
 * Keeps the document's page order as a QVector of row ids inside a private object that is itself
 * the DbManager, so the order and the database layer live and die together. Adding a page encodes
 * it to PNG, hands it to DbManager::insertImg, stores a thumbnail when that succeeds and only then
 * places the returned id in the order. Reads turn a zero-based page index into a row id and ask
 * DbManager for the image, data, path, thumbnail or size. Erase, swap and clear change only the id
 * list.
 */
#include "ImageStorage.h"

#include "DbManager.h"
#include "Log.h"
#include "PageResolution.h"

#include <QDebug>
#include <QVector>

class ImageStoragePrivate : public DbManager
{
public:
    // Every page index used by the public methods indexes this vector, and only the stored id ever
    // reaches DbManager.
    QVector<int> pages; // row ids in page order
};

namespace {

// Errors are only logged here: an empty array goes back to the caller unchanged, and the callers
// pass it on as is.
QByteArray toPng(const QImage &image, const char *operation)
{
    const QByteArray bytes = PageResolution::encodePng(image);
    if (bytes.isEmpty())
        VLOG(error) << operation << " Error: convert buffer tp PNG ";
    return bytes;
}

} // namespace

ImageStorage::ImageStorage()
    : d(new ImageStoragePrivate)
{
    // Runs before any page is added; the id list itself starts empty.
    d->removeAll();
}

ImageStorage::~ImageStorage()
{
    // DbManager is the private object itself, so removeAll must run before the delete that ends
    // it.
    d->pages.clear();
    d->removeAll();
    delete d;
}

int ImageStorage::size() const
{
    return d->pages.size();
}

bool ImageStorage::isEmpty() const
{
    return d->pages.isEmpty();
}

void ImageStorage::clear()
{
    // Only the order is emptied; no DbManager call is made.
    d->pages.clear();
}

// The id is not placed in the page order here; append and insert do that, so a direct caller gets
// a stored row that no page index reaches.
q_id_return ImageStorage::appendToStorage(ImageData data)
{
    const QByteArray bytes = toPng(data.image, "appendToStorage");
    const q_id_return result = d->insertImg(data.filePath, data.imgPageNumber, data.flag, bytes);
    // The thumbnail is stored under the new row's id, and only when the row was added.
    if (result.ok)
        d->storeThumbnail(result.id, data.image);
    if (!result.ok)
        qCritical() << "q_id_return ImageStorage::appendToStorage(ImageData)" << " [error]: "
                    << data.filePath;
    return result;
}

void ImageStorage::append(ImageData data)
{
    // On failure nothing enters the order and the caller is not told; ImagesContainer::insertPage
    // detects it by comparing sizes.
    const q_id_return result = appendToStorage(std::move(data));
    if (result.ok)
        d->pages.append(result.id);
    else
        VLOG(error) << "void ImageStorage::append(ImageData)" << " [error] " << "error: add page";
}

void ImageStorage::insert(int pos, ImageData data)
{
    // pos may equal the size and then adds after the last page, e.g. with 3 pages pos 3 makes a
    // fourth page at the end.
    if (pos < 0 || pos > d->pages.size()) {
        qCritical() << "void ImageStorage::insert(int, ImageData)" << " [error] " << " pos: " << pos
                    << "size: " << d->pages.size();
        return;
    }
    // The range is checked before storing, so a bad pos never creates a row.
    const q_id_return result = appendToStorage(std::move(data));
    if (!result.ok) {
        qDebug() << "void ImageStorage::insert(int, ImageData)" << "error: insert page";
        return;
    }
    d->pages.insert(pos, result.id);
}

void ImageStorage::erase(int index)
{
    if (index < 0 || index >= d->pages.size()) {
        qCritical() << "void ImageStorage::erase(int)" << "_page not in boarder";
        return;
    }
    // The row id leaves the order only; nothing is asked of DbManager.
    d->pages.remove(index);
}

void ImageStorage::swap(int a, int b)
{
    // All three checks log and leave the order unchanged; equal indexes are refused rather than
    // swapped.
    if (qMax(a, b) >= d->pages.size()) {
        qCritical() << "void ImageStorage::swap(int, int)" << "idx more than size";
        return;
    }
    if (a < 0 || b < 0) {
        qCritical() << "void ImageStorage::swap(int, int)" << "idx must be positive value" << a << b;
        return;
    }
    if (a == b) {
        qCritical() << "void ImageStorage::swap(int, int)" << "indexes are equivalent";
        return;
    }
    std::swap(d->pages[a], d->pages[b]);
}

// index is a page index; it is turned into the row id before the update, and the thumbnail is
// refreshed under the id the update returns.
q_id_return ImageStorage::updateImgById(int index, QImage image)
{
    if (index < 0 || index >= d->pages.size()) {
        qCritical() << "q_id_return ImageStorage::updateImgById(int, QImage)" << "Out of bounds"
                    << index;
        return {false, 0};
    }
    const q_id_return result = d->updateImg(d->pages.at(index), toPng(image, "updateImgById"));
    if (result.ok)
        d->storeThumbnail(result.id, image);
    return result;
}

QImage ImageStorage::getThumbnail(int index, int width) const
{
    // Unlike getImage, an out-of-range index returns a null image without logging.
    if (index < 0 || index >= d->pages.size())
        return QImage();
    return d->getThumbnail(d->pages.at(index), width);
}

QSize ImageStorage::getImageSize(int index) const
{
    if (index < 0 || index >= d->pages.size())
        return QSize();
    return d->getImageSize(d->pages.at(index));
}

QImage ImageStorage::getImage(int index) const
{
    if (index < 0 || index >= d->pages.size()) {
        qCritical() << "QImage ImageStorage::getImage(int) const"
                    << " [error] page number problem: " << index;
        return QImage();
    }
    return d->getImageById(d->pages.at(index));
}

ImageData ImageStorage::getImageData(int index) const
{
    if (index < 0 || index >= d->pages.size()) {
        qCritical() << "ImageData ImageStorage::getImageData(int) const"
                    << " [error] page number problem: " << index;
        return ImageData();
    }
    return d->getImageDataById(d->pages.at(index));
}

QString ImageStorage::getFilePath(int index) const
{
    if (index < 0 || index >= d->pages.size()) {
        qCritical() << "QString ImageStorage::getFilePath(int) const"
                    << " [error] page number problem: " << index;
        return QString();
    }
    return d->getFilePathById(d->pages.at(index));
}

QString ImageStorage::getTempFilepath(int index) const
{
    if (index < 0 || index >= d->pages.size()) {
        qCritical() << "QString ImageStorage::getTempFilepath(int) const"
                    << " [error] page number problem: " << index;
        return QString();
    }
    return d->getTempFilepath(d->pages.at(index));
}

// The last page in the current order, not the last row added: inserting id 9 at position 0 into
// [5, 7] gives [9, 5, 7], and the path of row 7 is returned.
QString ImageStorage::lastFilePath()
{
    if (d->pages.isEmpty()) {
        qCritical() << "QString ImageStorage::lastFilePath()" << "[error] ";
        return QString();
    }
    return d->getFilePathById(d->pages.constLast());
}
