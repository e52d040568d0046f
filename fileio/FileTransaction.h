#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vorlix {

// Replaces files so that each target keeps its old bytes until all the new
// ones are safely on disk. Every file is first written in full beside its
// target under a temporary name and synced; commit() then renames the staged
// files into place in the order they were staged. A failure anywhere, or a
// transaction dropped without commit(), removes every staged file and every
// folder makePath() created, and leaves the targets as they were.
//
// Unlike a buffered QSaveFile, every write error (a full disk at the last
// buffer flush, a short write, a sync or close failure) is seen, and the
// reason is the operating system's ("No space left on device").
class FileTransaction
{
public:
    // Durable files are synced to the disk before they replace anything.
    // Scratch files (a cache the session drops anyway) skip that wait;
    // their write errors are still seen.
    enum Durability { Durable, Scratch };

    explicit FileTransaction(Durability durability = Durable);
    ~FileTransaction();
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    // Creates `folder` and its missing parents; those created are removed
    // again when the transaction fails.
    bool makePath(const QString& folder);

    // Writes `bytes` for the file `path` (a symbolic link is followed to
    // the file it names). An existing file's permissions carry over; a new
    // file gets the usual ones (0666 less the umask).
    bool stage(const QString& path, const QByteArray& bytes);

    // Moves every staged file onto its target; false, moving nothing, once
    // any step of the transaction has failed.
    bool commit();

    // Drops the staged files and the folders made.
    void rollback();

    // After a failure: the file or folder concerned and why it failed.
    QString errorPath() const { return m_errorPath; }
    QString errorString() const { return m_errorString; }

    // One file replaced on its own; on failure `errorString` receives the
    // reason.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* errorString = nullptr,
                          Durability durability = Durable);

private:
    struct Staged
    {
        QByteArray temporary;
        QByteArray target;
    };

    bool fail(const QString& path, int error);

    Durability m_durability;
    std::vector<Staged> m_staged;
    std::vector<QByteArray> m_madeFolders;
    bool m_failed = false;
    QString m_errorPath;
    QString m_errorString;
};

} // namespace vorlix
