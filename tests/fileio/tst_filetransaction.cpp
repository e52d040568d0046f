// The file replacement shared by the engine and the page store: what it must
// keep of the file it replaces, and what a failed or dropped transaction
// leaves behind. The writers' behaviour on full and read-only disks is
// checked in the engine and page-store tests.
#include "FileTransaction.h"
#include "ScratchMount.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using vorlix::FileTransaction;

namespace {

// Reads a whole file; a file that cannot be opened yields the text "<missing>", so a comparison
// then fails showing that text instead of matching empty content.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// True only when the file opened and every byte was written; a short write counts as a failure.
bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Permission bits of the file a path names, with the file-type bits masked off by 07777; stat
// follows symbolic links, and 0 stands for a failed stat.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Files and folders at any depth, hidden ones included, as paths relative to the folder and
// sorted, so two listings compare equal only when nothing was added or removed; an empty folder
// left behind shows up too.
QStringList everything(const QString &folder)
{
    QStringList list;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        list << QDir(folder).relativeFilePath(it.next());
    list.sort();
    return list;
}

} // namespace

class TestFileTransaction : public QObject
{
    Q_OBJECT

private slots:
    void permissions_data();
    void permissions();
    void followsLinks();
    void failureUndoesEverything_data();
    void failureUndoesEverything();
    void partlyFitting();
};

// A new file gets the default mode less the umask (0666 less 022 gives 0644, less 077 gives 0600);
// an existing file's mode wins over the umask in either direction.
void TestFileTransaction::permissions_data()
{
    QTest::addColumn<int>("existingMode"); // -1: no file there yet
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("expected");
    QTest::newRow("new file, umask 022") << -1 << 022 << 0644;
    QTest::newRow("new file, umask 077") << -1 << 077 << 0600;
    QTest::newRow("private file stays private") << 0600 << 022 << 0600;
    QTest::newRow("group-readable file stays so") << 0640 << 077 << 0640;
    QTest::newRow("executable bit kept") << 0755 << 022 << 0755;
}

void TestFileTransaction::permissions()
{
    QFETCH(int, existingMode);
    QFETCH(int, umask);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("target"));
    if (existingMode >= 0) {
        QVERIFY(put(path, "old"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(existingMode)), 0);
    }
    // The umask is process-wide, so it is put back right after the write and before any check: a
    // failing QVERIFY returns at once and would otherwise leave this row's umask on the rows after
    // it.
    const mode_t previous = ::umask(mode_t(umask));
    const bool written = FileTransaction::writeFile(path, "new bytes");
    ::umask(previous);
    QVERIFY(written);
    QCOMPARE(contents(path), QByteArray("new bytes"));
    QCOMPARE(int(modeOf(path)), expected);
}

// Writing through a symbolic link must change the file it points to and leave the link a link, not
// replace it with a regular file.
void TestFileTransaction::followsLinks()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    QVERIFY(put(real, "old"));
    QVERIFY(QFile::link(real, link));
    QVERIFY(FileTransaction::writeFile(link, "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(real), QByteArray("new"));
}

// Each row stages a last file that cannot be staged, with the system text for its errno: a folder
// that does not exist (ENOENT), a folder as target (EISDIR), a path through a regular file
// (ENOTDIR); the last row stages fine and the transaction is only destroyed.
void TestFileTransaction::failureUndoesEverything_data()
{
    QTest::addColumn<QString>("failing"); // target of the last file staged
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("dropped");    // no failure: the transaction is dropped uncommitted
    QTest::newRow("missing folder") << "missing/c.txt" << qt_error_string(ENOENT) << false;
    QTest::newRow("target is a folder") << "folder" << qt_error_string(EISDIR) << false;
    QTest::newRow("under a file") << "a.txt/c.txt" << qt_error_string(ENOTDIR) << false;
    QTest::newRow("dropped uncommitted") << "c.txt" << QString() << true;
}

void TestFileTransaction::failureUndoesEverything()
{
    QFETCH(QString, failing);
    QFETCH(QString, reason);
    QFETCH(bool, dropped);
    QTemporaryDir dir;
    QVERIFY(put(dir.filePath(QStringLiteral("a.txt")), "old a"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QStringList before = everything(dir.path());
    {
        FileTransaction transaction;
        QVERIFY(transaction.stage(dir.filePath(QStringLiteral("a.txt")), "new a"));
        QVERIFY(transaction.makePath(dir.filePath(QStringLiteral("made/deeper"))));
        QVERIFY(transaction.stage(dir.filePath(QStringLiteral("made/deeper/b.txt")), "new b"));
        // In the dropped row this stage succeeds, so staged equals dropped in every row.
        const bool staged = transaction.stage(dir.filePath(failing), "new c");
        QCOMPARE(staged, dropped);
        if (!dropped) {
            QCOMPARE(transaction.errorString(), reason);
            QCOMPARE(transaction.errorPath(), dir.filePath(failing));
            // Once a stage has failed, the transaction must refuse to commit, so none of the
            // earlier staged files replaces anything.
            QVERIFY(!transaction.commit()); // nothing left to commit
        }
    }
    QCOMPARE(everything(dir.path()), before);
    QCOMPARE(contents(dir.filePath(QStringLiteral("a.txt"))), QByteArray("old a"));
}

// Room for part of the bytes: the system takes what fits and then refuses,
// and that refusal is the reason given, not a silent short write.
void TestFileTransaction::partlyFitting()
{
    // 512 KiB are written where fill left 64 KiB free, so the write runs out of space part-way;
    // the old bytes and the listing must stay as they were.
    ScratchMount mount;
    QString why;
    const ScratchMount::MountResult mounted = mount.mount(why);
    // Without the right to mount, the test is skipped with the reason mount gave rather than
    // failed.
    if (mounted == ScratchMount::NotPermitted)
        QSKIP(qPrintable(why));
    QVERIFY2(mounted == ScratchMount::Mounted, qPrintable(why));
    QVERIFY2(mount.createFiles({{QStringLiteral("old.bin"), "old"}}, why), qPrintable(why));
    QVERIFY2(mount.fill(64 * 1024, why), qPrintable(why));
    const QStringList before = mount.entries();

    QString reason;
    QVERIFY(!FileTransaction::writeFile(mount.filePath(QStringLiteral("old.bin")), QByteArray(512 * 1024, 'n'), &reason));
    QCOMPARE(reason, ScratchMount::reason(ScratchMount::Full));
    QCOMPARE(mount.changedFiles({{QStringLiteral("old.bin"), "old"}}), QString());
    QCOMPARE(mount.entries(), before);
}

QTEST_GUILESS_MAIN(TestFileTransaction)
#include "tst_filetransaction.moc"
