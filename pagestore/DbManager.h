#pragma once

#include "ImageData.h"
#include "QIdReturn.h"

#include <QByteArray>
#include <QImage>
#include <QScopedPointer>
#include <QString>

class DbManagerPrivate;

// In-memory table of the page rows of the running session. Each row's image
// lives in an extension-less PNG file in the per-user cache folder; rows are
// only ever added, and ids are never handed out twice.
class DbManager
{
public:
    DbManager();
    virtual ~DbManager();

    q_id_return insertImg(const QString &filePath, int imgPageNumber, bool flag,
                          const QByteArray &bytes);
    q_id_return updateImg(int id, QByteArray bytes);

    QImage getImageById(int id) const;
    ImageData getImageDataById(int id) const;
    QString getFilePathById(int id) const;
    QString getTempFilepath(int id) const;

    // A small copy of a row's image, kept in a file of its own beside the
    // page, so that the page list can draw its thumbnails without decoding
    // whole pages. Written with the page and rewritten with it.
    void storeThumbnail(int id, const QImage &image);
    // The row's image scaled to `width` pixels wide, from the small copy
    // when it is large enough, else from the page. Null for an unknown row.
    QImage getThumbnail(int id, int width) const;
    // The size of the row's image in pixels, read from its file's header.
    QSize getImageSize(int id) const;

    // Deletes every stored file and the folder when it is left empty.
    bool removeAll();

    // "<cache location>/<application name without blanks>", native separators.
    static QString imageFolder();

    // Longest side of the small copies.
    static constexpr int ThumbnailSide = 400;

private:
    Q_DISABLE_COPY(DbManager)
    QString thumbnailPath(int id) const;

    QScopedPointer<DbManagerPrivate> d;
};
