/*
 * Stages whole files under temporary names beside their targets and renames them into place at
 * commit, calling POSIX directly so each write, sync and close error keeps its errno. stage()
 * creates each temporary exclusively, carries over the old permissions and writes it out; commit()
 * renames the temporaries in staging order. fail() records the path and reason, marks the
 * transaction failed and rolls back, unlinking pending temporaries and the folders makePath()
 * made; the destructor rolls back as well.
 */
#include "FileTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlix {

namespace {

// Where the bytes for `path` end up: QSaveFile follows symbolic links to the
// file they name, and callers rely on a link staying a link.
QString resolvedTarget(const QString& path)
{
    // Links are followed one by one; a chain of more than 128, or a loop, still ends on a link,
    // and then the path is used as given.
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QByteArray randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Six characters from the 62 letters and digits; the minus one below leaves out the string's
    // terminating NUL.
    QByteArray suffix(6, '\0');
    for (char& c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    return suffix;
}

// All of `bytes`, retrying after short writes so that the failing call
// reports its own errno.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // A short write advances and loops, EINTR repeats the call, and any other error returns
        // with errno as write() left it.
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

FileTransaction::FileTransaction(Durability durability) : m_durability(durability) {}

FileTransaction::~FileTransaction()
{
    rollback();
}

bool FileTransaction::fail(const QString& path, int error)
{
    m_failed = true;
    m_errorPath = path;
    m_errorString = qt_error_string(error);
    rollback();
    return false;
}

bool FileTransaction::makePath(const QString& folder)
{
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    // Every prefix of the absolute path is checked in turn: "/a/b" visits "/a", then "/a/b";
    // EEXIST from mkdir means the folder appeared in the meantime.
    int from = 1; // past the root's "/"
    while (from <= absolute.size()) {
        int end = absolute.indexOf(QLatin1Char('/'), from);
        if (end < 0)
            end = absolute.size();
        const QString part = absolute.left(end);
        const QByteArray name = QFile::encodeName(part);
        struct stat st;
        if (::stat(name.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return fail(part, ENOTDIR);
        } else if (errno != ENOENT) {
            return fail(part, errno);
        } else if (::mkdir(name.constData(), 0777) == 0) {
            // Only folders made here are recorded, so rollback never removes one that existed
            // before.
            m_madeFolders.push_back(name);
        } else if (errno != EEXIST) {
            return fail(part, errno);
        }
        from = end + 1;
    }
    return true;
}

bool FileTransaction::stage(const QString& path, const QByteArray& bytes)
{
    const QString targetPath = resolvedTarget(path);
    const QByteArray target = QFile::encodeName(targetPath);
    struct stat existing;
    const bool replacing = ::stat(target.constData(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode))
        return fail(path, EISDIR);
    // A file its owner made read-only stays protected, as with QSaveFile.
    if (replacing && ::access(target.constData(), W_OK) != 0)
        return fail(path, errno);

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // Beside the target, so the rename at commit stays on one file system; O_EXCL never reuses
        // an existing name, and a clash draws a new suffix, up to 100 times.
        temporary = target + '.' + randomSuffix();
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(path, errno);
    // Recorded before writing, so any failure below lets fail()'s rollback unlink the partial
    // temporary.
    m_staged.push_back({temporary, target});

    bool ok = (!replacing || ::fchmod(fd, existing.st_mode & 07777) == 0) && writeAll(fd, bytes)
        && (m_durability == Scratch || ::fsync(fd) == 0);
    // Saved before close(), which may change errno, so the first failure's reason is the one
    // reported.
    const int error = errno;
    // Some file systems report a lost write only when the file is closed.
    if (::close(fd) != 0 && ok)
        return fail(path, errno);
    return ok ? true : fail(path, error);
}

bool FileTransaction::commit()
{
    if (m_failed)
        return false;
    for (size_t i = 0; i < m_staged.size(); ++i) {
        if (::rename(m_staged[i].temporary.constData(), m_staged[i].target.constData()) != 0) {
            const int error = errno;
            const QString path = QFile::decodeName(m_staged[i].target);
            // The first i entries are already in place; dropping them leaves rollback to unlink
            // only the temporaries still waiting.
            m_staged.erase(m_staged.begin(), m_staged.begin() + long(i));
            return fail(path, error);
        }
    }
    // Empty lists make the destructor's rollback a no-op, so committed files and the folders made
    // for them stay.
    m_staged.clear();
    m_madeFolders.clear();
    return true;
}

void FileTransaction::rollback()
{
    for (const Staged& s : m_staged)
        ::unlink(s.temporary.constData());
    m_staged.clear();
    // Innermost first; a folder that holds anything else stays.
    for (auto it = m_madeFolders.rbegin(); it != m_madeFolders.rend(); ++it)
        ::rmdir(it->constData());
    m_madeFolders.clear();
}

bool FileTransaction::writeFile(const QString& path, const QByteArray& bytes, QString* errorString,
                                Durability durability)
{
    FileTransaction transaction(durability);
    if (transaction.stage(path, bytes) && transaction.commit())
        return true;
    if (errorString)
        *errorString = transaction.errorString();
    return false;
}

} // namespace vorlix
