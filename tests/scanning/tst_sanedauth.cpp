// Device authentication for real: a private saned on 127.0.0.1 serves the
// test backend to user "user" with password "password", and the network
// backend reaches it. Opening must be refused without and with wrong
// credentials and succeed with the right ones, through the interface and
// through vorlix-scan.

#include "AuthStore.h"
#include "Interface.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <boost/core/null_deleter.hpp>
#include <boost/log/core.hpp>
#include <boost/log/expressions.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sinks/text_ostream_backend.hpp>
#include <boost/make_shared.hpp>

#include <sstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace SaneCore;

namespace {

// The name under which the network backend offers test:0 as served by saned on 127.0.0.1.
const QString Device = QStringLiteral("net:127.0.0.1:test:0");
const quint16 SanePort = 6566;

// Binds (listen) or connects to 127.0.0.1:port; true when that worked.
bool tryPort(quint16 port, bool listen)
{
    // A failed socket() counts as failure. Once created, the descriptor is closed on every path
    // before returning.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto *a = reinterpret_cast<const sockaddr *>(&address);
    // As saned does: connections of an earlier run that linger in TIME_WAIT
    // do not make the port taken.
    const int reuse = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    // With listen, binding and listening shows the port is free. Without it, connecting shows
    // saned is accepting. Closing right away frees the port for saned.
    const bool ok = listen ? ::bind(fd, a, sizeof address) == 0 && ::listen(fd, 1) == 0
                           : ::connect(fd, a, sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Fails if the file cannot be opened, the write comes up short, or setPermissions fails. Empty
// permissions leave the defaults in place.
bool writeFile(const QString &path, const QByteArray &content, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return permissions ? file.setPermissions(permissions) : true;
}

} // namespace

// m_server holds saned's configuration and m_client holds the client library's. m_log collects the
// boost log messages for inspection.
class TestSanedAuth : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void openingNeedsTheRightPassword();
    void toolExitCodes_data();
    void toolExitCodes();

private:
    void stopSaned();

    QTemporaryDir m_server;
    QTemporaryDir m_client;
    QProcess m_saned;
    // Handed to boost log through a null_deleter, so the sink never deletes this member.
    std::ostringstream m_log;
};

void TestSanedAuth::initTestCase()
{
    // The network backend always connects to this port, so our saned must
    // have it.
    if (!tryPort(SanePort, true))
        QSKIP("port 6566 on 127.0.0.1 is taken (another saned?); the authentication test needs it");
    // The SANED environment variable names the program to run.
    const QString saned = QString::fromLocal8Bit(qgetenv("SANED"));
    QVERIFY2(QFile::exists(saned), "SANED must name the saned program (package sane-utils)");

    QVERIFY(m_server.isValid() && m_client.isValid());
    // The server loads only the test backend and admits clients from 127.0.0.1. saned.users grants
    // "user" with "password" access to test, and the file is kept readable by its owner only.
    QVERIFY(writeFile(m_server.filePath("dll.conf"), "test\n"));
    QVERIFY(writeFile(m_server.filePath("saned.conf"), "127.0.0.1\n"));
    QVERIFY(writeFile(m_server.filePath("saned.users"), "user:password:test\n",
                      QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(writeFile(m_client.filePath("dll.conf"), "net\n"));
    QVERIFY(writeFile(m_client.filePath("net.conf"), "connect_timeout = 5\n127.0.0.1\n"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SANE_CONFIG_DIR", m_server.path());
    m_saned.setProcessEnvironment(environment);
    // Merging both output channels lets the failure message below show everything saned printed.
    m_saned.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList arguments{"-l", "-e", "-b", "127.0.0.1", "-d", "3"};
    // Where available, saned also dies with this test if it crashes.
    const QString setpriv = QString::fromLocal8Bit(qgetenv("SETPRIV"));
    if (QFile::exists(setpriv))
        m_saned.start(setpriv, QStringList{"--pdeathsig", "KILL", saned} + arguments);
    else
        m_saned.start(saned, arguments);
    QVERIFY2(m_saned.waitForStarted(10000), qPrintable(m_saned.errorString()));

    bool listening = false;
    // Polls up to 100 times, each time waiting up to 100 ms for output, so about 10 seconds in
    // all. It stops early if saned exits.
    for (int attempt = 0; attempt < 100 && !listening && m_saned.state() == QProcess::Running; ++attempt) {
        listening = tryPort(SanePort, false);
        if (!listening)
            m_saned.waitForReadyRead(100);
    }
    QVERIFY2(listening, m_saned.readAll().constData());

    // Set only now, after saned started with the server directory, so the library in this process
    // reads the client directory.
    qputenv("SANE_CONFIG_DIR", m_client.path().toLocal8Bit());

    // Keep the log records, to see what the authorization callback was asked.
    namespace sinks = boost::log::sinks;
    auto backend = boost::make_shared<sinks::text_ostream_backend>();
    backend->add_stream(boost::shared_ptr<std::ostream>(&m_log, boost::null_deleter()));
    auto sink = boost::make_shared<sinks::synchronous_sink<sinks::text_ostream_backend>>(backend);
    // The formatter keeps only the message text, which is what openingNeedsTheRightPassword
    // searches for.
    sink->set_formatter(boost::log::expressions::stream << boost::log::expressions::smessage);
    boost::log::core::get()->add_sink(sink);
}

void TestSanedAuth::cleanupTestCase()
{
    stopSaned();
}

void TestSanedAuth::stopSaned()
{
    // Covers a saned that never started, for example after QSKIP, or one that already exited.
    if (m_saned.state() == QProcess::NotRunning)
        return;
    // Asks saned to end first and kills it only if it has not finished within 10 seconds.
    m_saned.terminate();
    if (!m_saned.waitForFinished(10000)) {
        m_saned.kill();
        m_saned.waitForFinished(10000);
    }
}

void TestSanedAuth::openingNeedsTheRightPassword()
{
    Interface iface;
    // The order is no credentials, then a wrong password, then the right one. Both refusals report
    // OpenAccessDenied.
    QCOMPARE(iface.openDevice(Device), Interface::OpenAccessDenied);
    QCOMPARE(iface.openDeviceWithCredentials(Device, "user", "wrong"), Interface::OpenAccessDenied);
    QCOMPARE(iface.openDeviceWithCredentials(Device, "user", "password"), Interface::OpenOk);

    // The daemon asked with its digest challenge after the device part, and
    // the callback matched the device part alone.
    const QString log = QString::fromStdString(m_log.str());
    QVERIFY2(log.contains("authorization requested for net:127.0.0.1:test$MD5$"), qPrintable(log));
    // The trailing newline shows the logged resource ends at the device part, with the challenge
    // removed.
    QVERIFY2(log.contains("authorization resource net:127.0.0.1:test\n"), qPrintable(log));

    // Both values are applied, so the count is 2.
    QCOMPARE(iface.applyOptionValues({{"mode", "Gray"}, {"resolution", "50"}}), 2);
    QSignalSpy finished(&iface, &Interface::scanFinished);
    QSignalSpy pages(&iface, &Interface::scannedImageReady);
    iface.startScan();
    QVERIFY(finished.wait(60000));
    QCOMPARE(pages.count(), 1);
    QCOMPARE(finished.first().first().value<Interface::ScanStatus>(), Interface::ScanOk);

    QVERIFY(iface.closeDevice());
    // Closing the device also empties the credentials store, so the session's credentials do not
    // outlive it.
    QVERIFY(AuthStore::instance()->records().isEmpty());
}

void TestSanedAuth::toolExitCodes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("credentials");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("pages");

    const QStringList wrong{"--user", "user", "--password", "wrong"};
    const QStringList right{"--user", "user", "--password", "password"};
    QTest::newRow("scan, no credentials") << "scan" << QStringList() << 3 << 0;
    QTest::newRow("scan, wrong password") << "scan" << wrong << 3 << 0;
    QTest::newRow("scan, right password") << "scan" << right << 0 << 1;
    QTest::newRow("options, no credentials") << "options" << QStringList() << 3 << 0;
    QTest::newRow("options, right password") << "options" << right << 0 << 0;
}

void TestSanedAuth::toolExitCodes()
{
    QFETCH(QString, command);
    QFETCH(QStringList, credentials);
    QFETCH(int, pages);

    QTemporaryDir out;
    QStringList arguments{command, Device};
    // Only scan gets a resolution and an output path. For options the temporary directory stays
    // empty, which matches pages 0.
    if (command == QLatin1String("scan"))
        arguments << "--set" << "resolution=50" << "--out" << out.filePath("page");
    QProcess tool;
    // VORLIX_SCAN names the tool under test.
    tool.start(QString::fromLocal8Bit(qgetenv("VORLIX_SCAN")), arguments + credentials);
    QVERIFY(tool.waitForFinished(120000));
    QTEST(tool.exitCode(), "exitCode");
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), pages);
}

QTEST_GUILESS_MAIN(TestSanedAuth)
#include "tst_sanedauth.moc"
