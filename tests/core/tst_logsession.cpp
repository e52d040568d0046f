/*
 * Tests vorlix::LogSession, which, while it exists, writes VLOG records into counted files in a
 * log folder. Each case takes a temporary home, gets the folder from logFolderForHome, and opens a
 * session inside a scope. The files are read only after the session has been destroyed. Files are
 * picked out by their name pattern and checked for level filtering, rotation by size, numbering
 * that continues across sessions, and the limit on how many files remain.
 */
#include "Log.h"
#include "LogSession.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>
#include <sstream>

namespace {

// Keeps the console sink's copy of bulk records out of the test output.
class SilencedStdout
{
public:
    // Swaps std::cout's buffer for an in-memory stream and puts the old one back in the
    // destructor. m_sink is declared before m_old, so it is already constructed when the
    // initializer takes its buffer.
    SilencedStdout() : m_old(std::cout.rdbuf(m_sink.rdbuf())) {}
    ~SilencedStdout() { std::cout.rdbuf(m_old); }

private:
    std::ostringstream m_sink;
    std::streambuf *m_old;
};

QStringList logFiles(const QString &folder)
{
    // Matches vorlix_ocr_, eight digits, an underscore, six digits, an underscore and a
    // three-digit counter; other files in the folder are ignored. The list is sorted by name, so
    // in the second case the last entry is the one with the highest counter.
    static const QRegularExpression pattern(
        QStringLiteral("^vorlix_ocr_\\d{8}_\\d{6}_\\d{3}\\.log$"));
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    QStringList matching;
    for (const QString &name : names) {
        if (pattern.match(name).hasMatch())
            matching << name;
    }
    return matching;
}

// Files that cannot be opened are skipped and add nothing to the text.
QString readAll(const QString &folder, const QStringList &names)
{
    QString text;
    for (const QString &name : names) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace

class TestLogSession : public QObject
{
    Q_OBJECT

private slots:
    void createsFolderAndKeepsOnlyWarningsAndAbove();
    void rotatesBySizeAndContinuesCounter();
    void keepsAtMostTenFiles();
};

void TestLogSession::createsFolderAndKeepsOnlyWarningsAndAbove()
{
    QTemporaryDir home;
    const QString folder = vorlix::LogSession::logFolderForHome(home.path());
    // The folder must not exist beforehand, so its presence afterwards comes from the session
    // itself.
    QVERIFY(!QDir(folder).exists());
    {
        vorlix::LogSession session(folder);
        QVERIFY(QDir(folder).exists());
        VLOG(info) << "Start application.";
        VLOG(debug) << "a debug record";
        // A non-ASCII Qt string checks that the file holds it as UTF-8, which is how readAll
        // decodes it.
        VLOG(error) << "something failed: " << QStringLiteral("файл.png");
        VLOG(warning) << "a warning";
    }
    const QStringList files = logFiles(folder);
    QCOMPARE(files.size(), 1);
    const QString text = readAll(folder, files);
    QVERIFY2(text.contains(QStringLiteral("][error]:  something failed: файл.png\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("][warning]:  a warning\n")));
    // info and debug records are kept out of the file, and only warning and error reach it.
    QVERIFY(!text.contains(QStringLiteral("Start application.")));
    QVERIFY(!text.contains(QStringLiteral("a debug record")));
    QVERIFY(text.startsWith(QLatin1Char('[')));
}

void TestLogSession::rotatesBySizeAndContinuesCounter()
{
    QTemporaryDir home;
    const QString folder = vorlix::LogSession::logFolderForHome(home.path());
    const std::string line(1000, 'x');
    {
        SilencedStdout quiet;
        vorlix::LogSession session(folder);
        for (int i = 0; i < 1500; ++i) // about 1.5 MiB
            VLOG(error) << line;
    }
    QStringList files = logFiles(folder);
    QCOMPARE(files.size(), 2);
    // 1500 records of 1000 characters plus their prefixes exceed 1048576 bytes, which gives one
    // rotation and two files. The 1100 bytes of slack allow a file to run past the limit by about
    // one record.
    for (const QString &name : files)
        QVERIFY(QFileInfo(folder + QLatin1Char('/') + name).size() <= 1048576 + 1100);

    // A later run continues numbering after the files already there instead
    // of overwriting them.
    {
        vorlix::LogSession session(folder);
        VLOG(error) << "second run";
    }
    files = logFiles(folder);
    QCOMPARE(files.size(), 3);
    // Third file: a new session's counter follows the two files already there instead of reusing
    // one.
    QVERIFY(files.last().endsWith(QLatin1String("_002.log")));
    QVERIFY(readAll(folder, {files.last()}).contains(QLatin1String("second run")));
}

void TestLogSession::keepsAtMostTenFiles()
{
    QTemporaryDir home;
    const QString folder = vorlix::LogSession::logFolderForHome(home.path());
    const std::string line(1000, 'y');
    {
        SilencedStdout quiet;
        vorlix::LogSession session(folder);
        // 13 * 1050 = 13650 records of more than 1000 bytes would fill about 13 files, and only
        // ten may remain.
        for (int i = 0; i < 13 * 1050; ++i) // about 13 files' worth
            VLOG(error) << line;
    }
    QCOMPARE(logFiles(folder).size(), 10);
}

QTEST_GUILESS_MAIN(TestLogSession)
#include "tst_logsession.moc"
