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

    // Deletes every stored file and the folder when it is left empty.
    bool removeAll();

    // "<cache location>/<application name without blanks>", native separators.
    static QString imageFolder();

private:
    Q_DISABLE_COPY(DbManager)
    QScopedPointer<DbManagerPrivate> d;
};
