#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// A small tmpfs mounted for one test, so that writes fail the way they do on
// a full or a read-only disk. Mounting takes the right to mount (root).
class ScratchMount
{
public:
    enum Condition { Full, ReadOnly };
    enum MountResult { Mounted, NotPermitted, Failed };

    ScratchMount();
    ~ScratchMount(); // unmounts

    // A 2 MiB tmpfs on a fresh folder; `why` tells what went wrong.
    MountResult mount(QString& why);
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& relative) const;

    // The files (path below the mount point -> bytes), folders made as needed.
    bool createFiles(const QMap<QString, QByteArray>& files, QString& error);
    // Then: a filler file takes every free block (Full), or the file system
    // is remounted read-only.
    bool impose(Condition condition, QString& error);
    // A filler file takes all the free space but `room` bytes.
    bool fill(qint64 room, QString& error);

    // Every file and folder below the mount point, with file sizes, sorted:
    // two listings differ when anything was left behind or lost.
    QStringList entries() const;
    // Empty when each file still holds exactly its bytes, else which do not.
    QString changedFiles(const QMap<QString, QByteArray>& files) const;

    // What the system says when a write meets the condition.
    static QString reason(Condition condition);
    // Every condition with a name for test rows ("full disk").
    static QList<QPair<Condition, QString>> conditions();

    // Runs before the condition is imposed; may add files the test made
    // itself (path below the mount point -> bytes) to those that must stay.
    using Prepare = std::function<bool(ScratchMount &, QMap<QString, QByteArray> &oldFiles)>;
    // The write under test: true when it reported a failure, with the text
    // it reported in `report`.
    using Write = std::function<bool(ScratchMount &, QString &report)>;

    // The whole check of one writer, with QTest's checks (the caller returns
    // after it): a fresh mount holding `oldFiles` (paths below the mount
    // point, each holding a line of its own), the condition imposed,
    // then `write` must report the failure with the system's reason, leave
    // every old file byte for byte and leave nothing behind. Skips when the
    // system does not let the test mount.
    static void checkFailedWrite(Condition condition, const QStringList &oldFiles, const Write &write,
                                 const Prepare &prepare = Prepare());

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
