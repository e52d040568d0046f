// vorlix-scan with SANE's test backend: what it prints, the pages it
// writes and its exit codes.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the vorlix-scan executable named by the VORLIX_SCAN environment variable as a child process
// and checks its device list, its JSON option dump, the page files a scan writes and its exit
// codes. Each test goes through run(), which points SANE_CONFIG_DIR at one of two temporary
// configuration folders: one whose dll.conf loads only SANE's test backend, and one with an empty
// dll.conf so that no backend loads. Standard output is kept as non-empty lines and compared line
// by line. Scans write their pages under a third temporary folder, one file prefix per data row.
struct Run
{
    // Stays -1 when the process does not finish in time or exits abnormally, so a hang or crash
    // never matches an expected exit code.
    int exitCode = -1;
    QStringList lines;
    QString errors;
};

} // namespace

class TestScanTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void listsDevices_data();
    void listsDevices();
    void printsOptions();
    void scanJobs_data();
    void scanJobs();
    void refusals_data();
    void refusals();

private:
    Run run(const QStringList &arguments, const QString &configDir);

    // Holds a dll.conf that names only the test backend.
    QTemporaryDir m_testBackend;
    // Holds an empty dll.conf, so the library finds no device at all.
    QTemporaryDir m_noBackend;
    // Receives the page files of scanJobs; each row writes under its own data tag, so rows never
    // see one another's pages.
    QTemporaryDir m_out;
};

void TestScanTool::initTestCase()
{
    QVERIFY2(QFile::exists(QString::fromLocal8Bit(qgetenv("VORLIX_SCAN"))), "VORLIX_SCAN must name the tool");
    QVERIFY(m_testBackend.isValid() && m_noBackend.isValid() && m_out.isValid());
    QFile dll(m_testBackend.filePath("dll.conf"));
    QVERIFY(dll.open(QIODevice::WriteOnly));
    dll.write("test\n");
    dll.close();
    QFile empty(m_noBackend.filePath("dll.conf"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
}

Run TestScanTool::run(const QStringList &arguments, const QString &configDir)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SANE_CONFIG_DIR", configDir);
    process.setProcessEnvironment(environment);
    process.start(QString::fromLocal8Bit(qgetenv("VORLIX_SCAN")), arguments);
    Run result;
    // Waits up to 120 s; on timeout the result keeps exitCode -1 and no output.
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // SkipEmptyParts drops the empty piece after the final newline, so a tool that prints nothing
    // gives an empty list rather than one empty line.
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void TestScanTool::listsDevices_data()
{
    QTest::addColumn<bool>("withBackend");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("test backend") << true
                                  << QStringList{"test:0\tNoname\tfrontend-tester\tvirtual device",
                                                 "test:1\tNoname\tfrontend-tester\tvirtual device"};
    // With no backend loaded, listing still succeeds but prints no line.
    QTest::newRow("no backend") << false << QStringList();
}

void TestScanTool::listsDevices()
{
    QFETCH(bool, withBackend);
    const Run result = run({"list"}, withBackend ? m_testBackend.path() : m_noBackend.path());
    QCOMPARE(result.exitCode, 0);
    QTEST(result.lines, "expected");
}

void TestScanTool::printsOptions()
{
    const Run result = run({"options", "test:0"}, m_testBackend.path());
    QCOMPARE(result.exitCode, 0);
    QJsonParseError error;
    // run() split the output into lines, so they are joined again before parsing; blank lines it
    // dropped do not matter to JSON.
    const QJsonDocument json = QJsonDocument::fromJson(result.lines.join('\n').toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject mode = json.object().value("mode").toObject();
    QCOMPARE(mode.value("Current value").toString(), QString("Color"));
    // Options named with the Sane:: prefix are the tool's own and appear next to the device's
    // options.
    QVERIFY(json.object().contains("Sane::PageSize"));
}

void TestScanTool::scanJobs_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("lastLine");

    QTest::newRow("flatbed") << QStringList{"--set", "mode=Gray"} << 0 << 1 << "ScanOk\t";
    QTest::newRow("feeder") << QStringList{"--set", "source=Automatic Document Feeder"} << 0 << 10
                            << "ScanInformation\tDocument feeder out of documents";
    QTest::newRow("jammed") << QStringList{"--set", "read-return-value=SANE_STATUS_JAMMED"} << 1 << 0
                            << "ScanError\tDocument feeder jammed";
}

void TestScanTool::scanJobs()
{
    QFETCH(QStringList, settings);
    QFETCH(int, pages);

    // E.g. the "feeder" row writes pages named "<out>/feeder_0001.png" onward.
    const QString prefix = m_out.filePath(QTest::currentDataTag());
    // The row's settings come after the fixed arguments; resolution 50 keeps every page small and
    // fast to scan.
    const Run result =
        run(QStringList{"scan", "test:0", "--set", "resolution=50", "--out", prefix} + settings, m_testBackend.path());
    QTEST(result.exitCode, "exitCode");
    QVERIFY(!result.lines.isEmpty());
    QTEST(result.lines.last(), "lastLine");

    // Pages are numbered from 1 and named in the output, in order.
    QStringList written;
    // arg(i, 4, 10, '0') pads to four digits: page 1 gives "_0001.png", page 10 gives "_0010.png".
    for (int i = 1; i <= pages; ++i)
        written << QStringLiteral("%1_%2.png").arg(prefix).arg(i, 4, 10, QLatin1Char('0'));
    // Every line but the last must be a page file name; in the "jammed" row no page is expected,
    // so the error line is the only output.
    QCOMPARE(result.lines.mid(0, result.lines.size() - 1), written);
    for (const QString &file : written)
        QCOMPARE(QImage(file).size(), QSize(157, 196));
    // Checks that no page was written beyond the expected count.
    QVERIFY(!QFile::exists(QStringLiteral("%1_%2.png").arg(prefix).arg(pages + 1, 4, 10, QLatin1Char('0'))));
}

void TestScanTool::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    // Exit code 2 marks a malformed command line; 1 marks a failure at run time, such as an
    // unknown device or a page that cannot be written.
    QTest::newRow("no command") << QStringList() << 2;
    QTest::newRow("unknown command") << QStringList{"fly"} << 2;
    QTest::newRow("scan without --out") << QStringList{"scan", "test:0"} << 2;
    QTest::newRow("--set without a name") << QStringList{"scan", "test:0", "--set", "=1", "--out", "x"} << 2;
    QTest::newRow("unknown device") << QStringList{"options", "nosuchbackend:0"} << 1;
    QTest::newRow("unwritable pages")
        << QStringList{"scan", "test:0", "--set", "resolution=50", "--out", "/nonexistent/folder/page"} << 1;
}

void TestScanTool::refusals()
{
    QFETCH(QStringList, arguments);
    const Run result = run(arguments, m_testBackend.path());
    QTEST(result.exitCode, "exitCode");
    // Every refusal must also explain itself on standard error.
    QVERIFY(!result.errors.isEmpty());
}

QTEST_GUILESS_MAIN(TestScanTool)
#include "tst_scantool.moc"
