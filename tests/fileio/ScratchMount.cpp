/*
 * Gives a test a private 2 MiB tmpfs at a temporary mount point, so that a file write can be made
 * to fail for real. checkFailedWrite drives the order: mount, createFiles for the earlier files,
 * an optional prepare step, impose the full or read-only state, snapshot entries(), run the write,
 * then check the reason text, the old contents and the listing. A mount refused with EPERM or
 * EACCES skips the test rather than failing it. The destructor unmounts the file system again.
 */
#include "ScratchMount.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// A small size keeps filling it quick; mode 0755 is for the mount's root.
const char *const Options = "size=2m,mode=0755";

} // namespace

ScratchMount::ScratchMount() = default;

ScratchMount::~ScratchMount()
{
    // A busy mount makes the plain umount2 fail, and MNT_DETACH then detaches it lazily. Nothing
    // is unmounted unless mount() succeeded.
    if (m_mounted && ::umount2(QFile::encodeName(m_dir.path()).constData(), 0) != 0)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

ScratchMount::MountResult ScratchMount::mount(QString &why)
{
    if (!m_dir.isValid()) {
        why = QStringLiteral("cannot create a mount point: %1").arg(m_dir.errorString());
        return Failed;
    }
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, Options) != 0) {
        const int error = errno;
        why = QStringLiteral("mounting a tmpfs is not permitted here: %1").arg(qt_error_string(error));
        // Only missing privilege is reported as NotPermitted; every other errno is Failed.
        return error == EPERM || error == EACCES ? NotPermitted : Failed;
    }
    m_mounted = true;
    return Mounted;
}

QString ScratchMount::filePath(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

// Parent folders such as "old_files/" are created first. It stops at the first file that cannot be
// fully written and flushed.
bool ScratchMount::createFiles(const QMap<QString, QByteArray> &files, QString &error)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = filePath(it.key());
        QFile file(path);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
            || file.write(it.value()) != it.value().size() || !file.flush()) {
            error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    return true;
}

bool ScratchMount::impose(Condition condition, QString &error)
{
    const QByteArray root = QFile::encodeName(m_dir.path());
    if (condition == ReadOnly) {
        // The remount keeps the files written so far. MS_NOSUID and MS_NODEV are passed again
        // along with MS_RDONLY.
        if (::mount("tmpfs", root.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, Options) == 0)
            return true;
        error = QStringLiteral("cannot remount read-only: %1").arg(qt_error_string(errno));
        return false;
    }
    // Any condition other than ReadOnly means a full disk, with no room left.
    return fill(0, error);
}

// Writes a "filler" file in 64 KiB chunks until a write fails, then truncates it so that `room`
// bytes become free. Success needs the last write to have failed with ENOSPC and the trim to have
// worked. The filler stays, so it is part of the snapshot checkFailedWrite takes after impose().
bool ScratchMount::fill(qint64 room, QString &error)
{
    const QByteArray root = QFile::encodeName(m_dir.path());
    const int fd = ::open((root + "/filler").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = QStringLiteral("cannot create the filler: %1").arg(qt_error_string(errno));
        return false;
    }
    const QByteArray chunk(64 * 1024, 'f');
    int result = 0;
    // A short write returns a positive count and the loop goes on; it ends only on 0 or -1.
    while ((result = int(::write(fd, chunk.constData(), size_t(chunk.size())))) > 0) {
    }
    // errno is saved at once, since fstat, ftruncate and close can overwrite it.
    const int lastError = errno;
    struct stat st;
    // std::max keeps the length at 0 when `room` exceeds the file's size; with room 0 the file
    // keeps its full size.
    const bool trimmed = ::fstat(fd, &st) == 0 && ::ftruncate(fd, std::max<off_t>(0, st.st_size - room)) == 0;
    ::close(fd);
    if (result < 0 && lastError == ENOSPC && trimmed)
        return true;
    error = QStringLiteral("filling the file system stopped without ENOSPC: %1").arg(qt_error_string(lastError));
    return false;
}

QStringList ScratchMount::entries() const
{
    QStringList list;
    QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = QDir(m_dir.path()).relativeFilePath(it.filePath());
        // Folders end in "/" and files carry their size, so a truncated or newly added file
        // changes the list.
        list << (it.fileInfo().isDir() ? relative + QLatin1Char('/')
                                       : QStringLiteral("%1 (%2 bytes)").arg(relative).arg(it.fileInfo().size()));
    }
    // Sorting makes the comparison independent of the iteration order.
    list.sort();
    return list;
}

QString ScratchMount::changedFiles(const QMap<QString, QByteArray> &files) const
{
    QStringList changed;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(filePath(it.key()));
        // A file that is missing or cannot be read counts as changed too.
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != it.value())
            changed << it.key();
    }
    return changed.join(QStringLiteral(", "));
}

QString ScratchMount::reason(Condition condition)
{
    // The system's text for ENOSPC on a full disk and for EROFS otherwise; the write's report must
    // contain it.
    return qt_error_string(condition == Full ? ENOSPC : EROFS);
}

QList<QPair<ScratchMount::Condition, QString>> ScratchMount::conditions()
{
    return {{Full, QStringLiteral("full disk")}, {ReadOnly, QStringLiteral("read-only disk")}};
}

void ScratchMount::checkFailedWrite(Condition condition, const QStringList &oldFileNames, const Write &write,
                                    const Prepare &prepare)
{
    QMap<QString, QByteArray> oldFiles;
    for (const QString &name : oldFileNames)
        oldFiles.insert(name, "earlier " + name.toUtf8() + '\n');
    ScratchMount mount;
    QString why;
    const MountResult mounted = mount.mount(why);
    if (mounted == NotPermitted)
        QSKIP(qPrintable(why));
    QVERIFY2(mounted == Mounted, qPrintable(why));
    QVERIFY2(mount.createFiles(oldFiles, why), qPrintable(why));
    if (prepare)
        QVERIFY(prepare(mount, oldFiles));
    QVERIFY2(mount.impose(condition, why), qPrintable(why));
    // Taken after impose(), so the filler is included; afterwards the listing must match exactly,
    // with no temporary or partial file left.
    const QStringList before = mount.entries();

    QString report;
    // The callback returns true only when the write failed in the expected way; `report` carries
    // its text for the checks and messages.
    QVERIFY2(write(mount, report), qPrintable(QStringLiteral("the write reported success: ") + report));
    QVERIFY2(report.contains(reason(condition)),
             qPrintable(QStringLiteral("\"%1\" does not give the reason \"%2\"").arg(report, reason(condition))));
    const QString changed = mount.changedFiles(oldFiles);
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("changed: ") + changed));
    QCOMPARE(mount.entries(), before);
}
