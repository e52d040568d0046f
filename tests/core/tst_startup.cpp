// Runs the built program as a child process, each time with a fresh home,
// configuration, cache and temporary folder, so that nothing touches the
// real user's files and the single-instance keys are private to the case.

#include "StartupConstants.h"
#include "StartupEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>

// Generous: a loaded machine may take long to start the program, and the
// waits end as soon as the program is ready.
constexpr int kStartTimeout = 60000;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void answersAgainInTheSameHome_data();
    void answersAgainInTheSameHome();
    void normalExitSavesSettings_data();
    void normalExitSavesSettings();
    void onlyOneOfTwoSimultaneousInstancesRuns();
    void killedInstanceDoesNotBlockNextStart();
    void scaleFactor_data();
    void scaleFactor();

private:
    struct Home {
        QTemporaryDir dir;
        QProcessEnvironment environment() const;
        QString logFolder() const { return dir.path() + QStringLiteral("/.vorlix/logs"); }
        QString settingsFile() const
        {
            return dir.path() + QStringLiteral("/.config/vorlix/vorlix-ocr.conf");
        }
        int instanceHolders() const;
    };

    static std::unique_ptr<QProcess> start(const Home &home, const QStringList &arguments);
    static int terminate(QProcess &process);
};

QProcessEnvironment TestStartup::Home::environment() const
{
    const QString root = dir.path();
    for (const char *sub : {"/.config", "/.cache", "/tmp", "/runtime"})
        QDir().mkpath(root + QLatin1String(sub));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    return env;
}

// The readiness sign of a start: a process that got past the single-instance
// check stays attached to the instance segment (the running instance, and
// each refused start while it shows its warning). Reading the count does not
// attach, so the check itself is not disturbed.
int TestStartup::Home::instanceHolders() const
{
    // The segment's key file lives in the instance's temporary folder.
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.path() + QStringLiteral("/tmp")));
    const QString keyFile =
        QSharedMemory(QString::fromLatin1(vorlix::kInstanceMemoryKey)).nativeKey();
    qputenv("TMPDIR", savedTmp);

    const key_t key = ::ftok(QFile::encodeName(keyFile).constData(), 'Q');
    if (key == -1)
        return 0;
    const int id = ::shmget(key, 0, 0400);
    struct shmid_ds info {};
    if (id == -1 || ::shmctl(id, IPC_STAT, &info) == -1)
        return 0;
    return int(info.shm_nattch);
}

std::unique_ptr<QProcess> TestStartup::start(const Home &home, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(home.environment());
    process->start(QStringLiteral(VORLIX_OCR_BINARY), arguments);
    return process;
}

// Asks the program to close as a user would; returns its exit code.
int TestStartup::terminate(QProcess &process)
{
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
}

void TestStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("unexpected");

    QTest::newRow("version") << QStringList{"--version"} << 0
                             << "VORLIX OCR version: 1.0.11-7" << "release date";
    QTest::newRow("release date") << QStringList{"--release-date"} << 0
                                  << "VORLIX OCR release date: 20250424" << "version:";
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << "VORLIX OCR Server Edition, command-line options:" << "";
    QTest::newRow("unknown option") << QStringList{"--no-such-option"} << 1
                                    << "Unknown option 'no-such-option'" << "";
    QTest::newRow("missing start file") << QStringList{"--started-from-file", "/no/such"} << 0
                                        << "Error file not exist: /no/such" << "Input file path";
    QTest::newRow("version wins over start file")
        << QStringList{"--version", "--started-from-file", "/no/such"} << 0
        << "VORLIX OCR version: 1.0.11-7" << "Error file not exist";
}

void TestStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);
    QFETCH(QString, unexpected);

    Home home;
    QVERIFY(home.dir.isValid());
    auto process = start(home, arguments);
    QVERIFY2(process->waitForFinished(30000), "the program did not end by itself");
    const QString output = QString::fromUtf8(process->readAllStandardOutput()
                                             + process->readAllStandardError());
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), exitCode);
    QVERIFY2(output.contains(expected), qPrintable(output));
    if (!unexpected.isEmpty())
        QVERIFY2(!output.contains(unexpected), qPrintable(output));
    // Logging is set up before anything else, so even these early answers
    // leave the log folder behind.
    QVERIFY(QDir(home.logFolder()).exists());
}

void TestStartup::answersAgainInTheSameHome_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("version") << "--version" << "VORLIX OCR version: 1.0.11-7";
    QTest::newRow("release date") << "--release-date" << "VORLIX OCR release date: 20250424";
}

// The ordinary desktop start: a runtime folder is set, and from the second
// start on the log folder exists, so nothing is logged before the answer.
void TestStartup::answersAgainInTheSameHome()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);

    Home home;
    QVERIFY(home.dir.isValid());
    QVERIFY(home.environment().contains(QStringLiteral("XDG_RUNTIME_DIR")));
    for (int run = 1; run <= 2; ++run) {
        auto process = start(home, {option});
        QVERIFY2(process->waitForFinished(30000), "the program did not end by itself");
        const QString output = QString::fromUtf8(process->readAllStandardOutput());
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY2(output.contains(expected),
                 qPrintable(QStringLiteral("run %1: %2").arg(run).arg(output)));
        QVERIFY(QDir(home.logFolder()).exists());
    }
}

void TestStartup::normalExitSavesSettings_data()
{
    QTest::addColumn<QStringList>("arguments");
    // "cli" is accepted and changes nothing.
    QTest::newRow("cli") << QStringList{"--cli"};
    // The desktop entry's "--started-from-file %f" opened from the menu.
    QTest::newRow("launcher without a file") << QStringList{"--started-from-file"};
}

void TestStartup::normalExitSavesSettings()
{
    QFETCH(QStringList, arguments);
    Home home;
    QVERIFY(home.dir.isValid());
    auto process = start(home, arguments);
    QVERIFY(process->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(home.instanceHolders(), 1, kStartTimeout);
    QCOMPARE(process->state(), QProcess::Running);
    QCOMPARE(terminate(*process), 0);

    QVERIFY(QFile::exists(home.settingsFile()));
    QSettings store(home.settingsFile(), QSettings::IniFormat);
    QStringList expectedKeys{"LastOpenFolder", "LastSaveFolder", "LastSaveMimeType",
                             "LastSelectedScanner", "LastSelectedRecognitionLanguages",
                             "UiLanguage", "LastUsedScanner", "PrefScanners"};
    QStringList keys = store.allKeys();
    expectedKeys.sort();
    keys.sort();
    QCOMPARE(keys, expectedKeys);
    QCOMPARE(store.value("LastSelectedRecognitionLanguages").toStringList(),
             (QStringList{"Russian", "English"}));
    QCOMPARE(store.value("LastUsedScanner").toString(), QString());
}

void TestStartup::onlyOneOfTwoSimultaneousInstancesRuns()
{
    Home home;
    QVERIFY(home.dir.isValid());
    auto first = start(home, {});
    auto second = start(home, {});
    QVERIFY(first->waitForStarted());
    QVERIFY(second->waitForStarted());
    // Both are past the check: the winner runs, the other shows its warning.
    QTRY_COMPARE_WITH_TIMEOUT(home.instanceHolders(), 2, kStartTimeout);
    // Both are alive: one with its window, the other showing the warning.
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(second->state(), QProcess::Running);

    QList<int> codes{terminate(*first), terminate(*second)};
    std::sort(codes.begin(), codes.end());
    QCOMPARE(codes, (QList<int>{0, 1}));
}

void TestStartup::killedInstanceDoesNotBlockNextStart()
{
    Home home;
    QVERIFY(home.dir.isValid());
    auto crashed = start(home, {});
    QVERIFY(crashed->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(home.instanceHolders(), 1, kStartTimeout);
    QCOMPARE(crashed->state(), QProcess::Running);
    crashed->kill();
    QVERIFY(crashed->waitForFinished());
    QCOMPARE(home.instanceHolders(), 0); // the segment itself stays behind

    auto next = start(home, {});
    QVERIFY(next->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(home.instanceHolders(), 1, kStartTimeout);
    QCOMPARE(next->state(), QProcess::Running);

    // And the new instance guards again: a further start is refused.
    auto refused = start(home, {});
    QVERIFY(refused->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(home.instanceHolders(), 2, kStartTimeout);
    QCOMPARE(terminate(*refused), 1);
    QCOMPARE(terminate(*next), 0);
}

void TestStartup::scaleFactor_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("factor");
    QTest::newRow("2560") << 2560 << QByteArray("1.333333");
    QTest::newRow("1920") << 1920 << QByteArray("1.000000");
    QTest::newRow("1366") << 1366 << QByteArray("0.711458");
}

void TestStartup::scaleFactor()
{
    QFETCH(int, width);
    QFETCH(QByteArray, factor);
    QCOMPARE(vorlix::StartupEnvironment::scaleFactorForScreenWidth(width), factor);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
