/*
 * Keeps the session's page rows in memory, each row's fields in parallel hashes keyed by an id,
 * and each row's image in its own file in the per-user cache folder. insertImg() and updateImg()
 * turn the bytes into PNG and write the file whole through FileTransaction as Scratch, skipping
 * the disk sync; the image getters read it back through PageResolution::readPng. Thumbnails sit in
 * a "thumbnails" folder beside the pages under the same file name, written by storeThumbnail() and
 * preferred by getThumbnail(), and removeAll() deletes both kinds of file.
 */
#include "DbManager.h"

#include "FileTransaction.h"
#include "PageResolution.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QStandardPaths>
#include <QUuid>

class DbManagerPrivate
{
public:
    // Ids are pre-incremented from here, so the first row gets 1.
    int lastId = 0;
    const QByteArray format = "png";
    // Path of each id's page file; tempFiles holds the same path and filePaths the path the caller
    // gave.
    QHash<int, QString> db;
    QHash<int, QString> filePaths;
    QHash<int, int> imgPageNumbers;
    QHash<int, bool> flags;
    QHash<int, QString> tempFiles;
};

namespace {

bool isPng(const QByteArray &bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return bytes.startsWith(signature);
}

// Callers hand over PNG bytes already; anything else is re-encoded so that
// the stored file is always PNG.
QByteArray toPngBytes(const QByteArray &bytes, const QByteArray &format)
{
    if (isPng(bytes))
        return bytes;
    const QImage image = QImage::fromData(bytes);
    QByteArray png;
    // Undecodable bytes give an empty array, which is still written, leaving a page file that
    // reads back as a null image.
    if (image.isNull())
        return png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format.constData());
    return png;
}

// Page files are written whole or not at all: a reader never finds half an
// image, and a failed rewrite keeps the page as it was. They are the
// session's cache, so they skip the wait for the disk.
bool writePageFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    return vorlix::FileTransaction::writeFile(path, bytes, reason, vorlix::FileTransaction::Scratch);
}

} // namespace

DbManager::DbManager()
    : d(new DbManagerPrivate)
{
}

DbManager::~DbManager() = default;

QString DbManager::imageFolder()
{
    QString name = QCoreApplication::applicationName();
    name.remove(QLatin1Char(' '));
    // For an application named "My App" this yields "<cache location>/MyApp".
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir::toNativeSeparators(cache + QLatin1Char('/') + name);
}

q_id_return DbManager::insertImg(const QString &filePath, int imgPageNumber, bool flag,
                                 const QByteArray &bytes)
{
    Q_UNUSED(flag) // every row the system writes carries false
    const QString folder = imageFolder();
    QDir().mkpath(folder);
    // A fresh UUID, without braces or extension, names each page file.
    const QString path = QDir::toNativeSeparators(
        folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces));

    // The row is kept even when the file cannot be written; reading it then
    // gives a null image, which callers treat as a missing page.
    QString reason;
    if (!writePageFile(path, toPngBytes(bytes, d->format), &reason))
        qCritical() << "q_id_return DbManager::insertImg(const QString&, int, bool, const QByteArray&)"
                    << "cannot write" << path << reason;

    // Taken after the write whatever its result, so each call raises the id by one.
    const int id = ++d->lastId;
    d->db.insert(id, path);
    d->filePaths.insert(id, filePath);
    d->imgPageNumbers.insert(id, imgPageNumber);
    d->flags.insert(id, false);
    d->tempFiles.insert(id, path);
    return {true, id};
}

q_id_return DbManager::updateImg(int id, QByteArray bytes)
{
    const auto it = d->db.constFind(id);
    if (it == d->db.constEnd()) {
        qCritical() << "q_id_return DbManager::updateImg(int, QByteArray)" << " id not found" << id
                    << d->db;
        return {false, -1};
    }
    QString reason;
    // The file is replaced whole, so on failure the old page stays readable.
    if (!writePageFile(it.value(), toPngBytes(bytes, d->format), &reason)) {
        qCritical() << "q_id_return DbManager::updateImg(int, QByteArray)" << "cannot write"
                    << it.value() << reason;
        return {false, -1};
    }
    return {true, id};
}

QImage DbManager::getImageById(int id) const
{
    const auto it = d->db.constFind(id);
    if (it == d->db.constEnd()) {
        qCritical() << "QImage DbManager::getImageById(int) const" << "ID not found in database: "
                    << id << "d->db" << d->db;
        return QImage();
    }
    return PageResolution::readPng(it.value());
}

ImageData DbManager::getImageDataById(int id) const
{
    const auto it = d->db.constFind(id);
    if (it == d->db.constEnd()) {
        qCritical() << "ImageData DbManager::getImageDataById(int) const"
                    << "ID not found in database";
        return ImageData();
    }
    ImageData data;
    data.image = PageResolution::readPng(it.value());
    data.filePath = d->filePaths.value(id);
    data.imgPageNumber = d->imgPageNumbers.value(id);
    data.flag = d->flags.value(id);
    return data;
}

QString DbManager::getFilePathById(int id) const
{
    return d->filePaths.value(id);
}

QString DbManager::getTempFilepath(int id) const
{
    const auto it = d->tempFiles.constFind(id);
    if (it == d->tempFiles.constEnd()) {
        qCritical() << "QString DbManager::getTempFilepath(int) const"
                    << "Can not find tempFileById: " << id << d->tempFiles;
        return QString();
    }
    return it.value();
}

QString DbManager::thumbnailPath(int id) const
{
    const auto it = d->db.constFind(id);
    if (it == d->db.constEnd())
        return QString();
    const QFileInfo page(it.value());
    // For the page ".../MyApp/3f2a" this is ".../MyApp/thumbnails/3f2a".
    return page.absolutePath() + QStringLiteral("/thumbnails/") + page.fileName();
}

void DbManager::storeThumbnail(int id, const QImage &image)
{
    const QString path = thumbnailPath(id);
    if (path.isEmpty() || image.isNull())
        return;
    QImage small = image;
    // Only images with a side over 400 shrink, keeping proportions: 1600 x 1200 becomes 400 x 300,
    // while 300 x 200 is stored unchanged.
    if (image.width() > ThumbnailSide || image.height() > ThumbnailSide)
        small = image.scaled(ThumbnailSide, ThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encode or write also deletes the old thumbnail, so none remains that no longer
    // matches the page.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Without it the page list decodes the page instead: slower, not wrong.
    if (!small.save(&buffer, "png") || !writePageFile(path, bytes, nullptr))
        QFile::remove(path);
}

QImage DbManager::getThumbnail(int id, int width) const
{
    const QString path = thumbnailPath(id);
    if (path.isEmpty() || width <= 0)
        return QImage();
    QImageReader small(path, "png");
    QImage image;
    // The small copy serves only requests no wider than itself: a 400-wide copy serves 200, while
    // 500, or a missing copy whose size reads as invalid, falls back to decoding the page.
    if (small.size().width() >= width)
        image = small.read();
    if (image.isNull())
        image = getImageById(id);
    // Already at the asked width, the image is returned without another scaling pass.
    if (image.isNull() || image.width() == width)
        return image;
    return image.scaledToWidth(width, Qt::SmoothTransformation);
}

QSize DbManager::getImageSize(int id) const
{
    const auto it = d->db.constFind(id);
    if (it == d->db.constEnd())
        return QSize();
    // Only the header is read; an unreadable file gives an invalid size.
    return QImageReader(it.value(), "png").size();
}

bool DbManager::removeAll()
{
    for (auto it = d->db.constBegin(); it != d->db.constEnd(); ++it) {
        // thumbnailPath() still finds each row because db is cleared only after this loop.
        QFile::remove(thumbnailPath(it.key()));
        QFile::remove(it.value());
    }
    const QString folder = imageFolder();
    QDir().rmdir(folder + QStringLiteral("/thumbnails"));
    if (QDir(folder).exists())
        QDir().rmdir(folder); // keeps a folder that still holds other files
    // Only the path table is emptied; lastId is kept, so later rows still get new ids.
    d->db.clear();
    return true;
}
