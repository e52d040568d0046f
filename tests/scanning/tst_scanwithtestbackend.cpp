// The scanning interface on the real library with SANE's own test backend:
// discovery, opening, the option map, single pages, feeder and batch jobs,
// stopping, and the device's read errors as the user sees them.

#include "DeviceInformation.h"
#include "Interface.h"
#include "JobRecorder.h"
#include "Option.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sane/sane.h>

#include <dlfcn.h>
#include <pthread.h>

#include <thread>

using namespace SaneCore;

namespace {

// Drives the SaneCore Interface against the real SANE library with SANE's test backend, loaded
// through a temporary dll.conf that initTestCase writes and init points SANE_CONFIG_DIR at. Each
// test builds its own Interface, opens a test device, sets options with applyOptionValues, which
// returns how many it applied, and records a job's signals through a JobRecorder as a list of
// event strings, such as "image" or "finished ok: ", which the test compares with an expected
// list. discover() turns the asynchronous device refresh into a plain list of names. NoDocs is the
// text expected when the feeder runs out of pages.
const QString NoDocs = QStringLiteral("Document feeder out of documents");

QStringList discover(Interface &iface)
{
    // The spy is created before the refresh starts, so the signal cannot be emitted before
    // anything is listening.
    QSignalSpy devices(&iface, &Interface::availableDevices);
    // A failed refresh or a 60 s timeout gives a one-entry list that no expected list matches, so
    // the comparison prints a readable failure.
    if (!iface.refreshDeviceList(Interface::AllDevices) || !devices.wait(60000))
        return {QStringLiteral("no answer")};
    QStringList names;
    // The first argument of the first emission is the device list.
    for (const DeviceInformation *device : devices.first().first().value<QList<DeviceInformation *>>())
        names << device->name();
    return names;
}

} // namespace

class TestScanWithTestBackend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void discoveryListsTheTestDevices();
    void openingAndReopening();
    void optionMap();
    void singlePage();
    void feederJob();
    void batchJobCountsDownAndStops();
    void stopDuringAScan();
    void readErrors_data();
    void readErrors();
    void secondInterfaceLeavesTheLibraryInitialised();
    void backendReaderThreadsAreCancelledAtSafePoints();

private:
    QTemporaryDir m_testBackend;
};

void TestScanWithTestBackend::initTestCase()
{
    QVERIFY(m_testBackend.isValid());
    QFile dll(m_testBackend.filePath("dll.conf"));
    QVERIFY(dll.open(QIODevice::WriteOnly));
    dll.write("test\n");
    dll.close();
}

void TestScanWithTestBackend::init()
{
    // The library reads its configuration folder once per process, at the
    // first sane_init.
    qputenv("SANE_CONFIG_DIR", m_testBackend.path().toLocal8Bit());
}

void TestScanWithTestBackend::discoveryListsTheTestDevices()
{
    Interface iface;
    QCOMPARE(discover(iface), (QStringList{"test:0", "test:1"}));
}

void TestScanWithTestBackend::openingAndReopening()
{
    Interface iface;
    QCOMPARE(discover(iface).size(), 2);
    // The test backend is expected to offer the two devices test:0 and test:1.
    QCOMPARE(iface.openDevice("test:0"), Interface::OpenOk);
    QCOMPARE(iface.deviceVendor(), QString("Noname"));
    QCOMPARE(iface.deviceModel(), QString("frontend-tester"));
    // Only one device is open at a time: opening test:1 while test:0 is still open fails until
    // closeDevice is called.
    QCOMPARE(iface.openDevice("test:1"), Interface::OpenFailed);
    QVERIFY(iface.closeDevice());

    QCOMPARE(iface.openDevice("test:1"), Interface::OpenOk);
    QCOMPARE(iface.deviceName(), QString("test:1"));
    QVERIFY(iface.closeDevice());

    QCOMPARE(iface.openDevice("nosuchbackend:0"), Interface::OpenFailed);
    // A failed open leaves no device name behind, and the next open of a real device still
    // succeeds.
    QVERIFY(iface.deviceName().isEmpty());
    QCOMPARE(iface.openDevice("test:0"), Interface::OpenOk);
}

void TestScanWithTestBackend::optionMap()
{
    Interface iface;
    QCOMPARE(iface.openDevice("test:0"), Interface::OpenOk);
    QMap<QString, QString> values = iface.currentOptionValues();
    // What opening chose, next to the device's own and our options.
    QCOMPARE(values.value("mode"), QString("Color"));
    QCOMPARE(values.value("depth"), QString("8"));
    // The resolution is reported as a fixed-point number with six decimals, so "75" reads back as
    // "75.000000".
    QCOMPARE(values.value("resolution"), QString("300.000000"));
    QCOMPARE(values.value("source"), QString("Flatbed"));
    QCOMPARE(values.value("Sane::BatchMode"), QString("false"));
    QCOMPARE(values.value("Sane::BatchTimeDelay"), QString("10"));
    QCOMPARE(values.value("Sane::InvertColors"), QString("false"));
    QVERIFY(values.contains("Sane::PageSize"));
    QCOMPARE(iface.option(OptResolution)->value().toDouble(), 300.0);

    // The return value counts the options applied; all five are expected to take.
    QCOMPARE(iface.applyOptionValues({{"mode", "Gray"}, {"depth", "16"}, {"resolution", "75"},
                                      {"source", "Automatic Document Feeder"}, {"test-picture", "Grid"}}),
             5);
    values = iface.currentOptionValues();
    QCOMPARE(values.value("mode"), QString("Gray"));
    QCOMPARE(values.value("depth"), QString("16"));
    QCOMPARE(values.value("resolution"), QString("75.000000"));
    QCOMPARE(values.value("source"), QString("Automatic Document Feeder"));
    QCOMPARE(values.value("test-picture"), QString("Grid"));

    const QJsonObject json = iface.optionsJson();
    const QJsonObject mode = json.value("mode").toObject();
    QCOMPARE(mode.value("Type").toString(), QString("TypeValueList"));
    QCOMPARE(mode.value("Current value").toString(), QString("Gray"));
    // The value list holds only the modes the test backend offers, in its own order.
    QCOMPARE(mode.value("Value list").toVariant().toStringList(), (QStringList{"Gray", "Color"}));
    QCOMPARE(json.value("resolution").toObject().value("Unit").toString(), QString("UnitDPI"));
    QCOMPARE(json.value("tl-x").toObject().value("Unit").toString(), QString("UnitMilliMeter"));
}

void TestScanWithTestBackend::singlePage()
{
    Interface iface;
    QCOMPARE(iface.openDevice("test:0"), Interface::OpenOk);
    // Gray mode with the default depth of 8 gives an 8-bit grayscale page.
    QCOMPARE(iface.applyOptionValues({{"mode", "Gray"}, {"resolution", "50"}}), 2);
    JobRecorder job(&iface, JobRecorder::Pages::Plain);
    iface.startScan();
    QVERIFY(job.waitFinished());
    // A plain successful finish carries an empty message, hence "finished ok: " with nothing after
    // it.
    QCOMPARE(job.events, (QStringList{"image", "finished ok: "}));
    const QImage &page = job.images.first();
    QCOMPARE(page.format(), QImage::Format_Grayscale8);
    // 80 x 100 mm at 50 dpi.
    QCOMPARE(page.size(), QSize(157, 196));
    // 50 dpi is 50 / 0.0254 = 1968.5 dots per metre, stored as 1968.
    QCOMPARE(page.dotsPerMeterX(), 1968);
}

void TestScanWithTestBackend::feederJob()
{
    Interface iface;
    QCOMPARE(iface.openDevice("test:0"), Interface::OpenOk);
    QCOMPARE(iface.applyOptionValues({{"source", "Automatic Document Feeder"}, {"resolution", "50"}}), 2);
    JobRecorder job(&iface, JobRecorder::Pages::Plain);
    iface.startScan();
    QVERIFY(job.waitFinished());
    // The test backend's feeder is expected to deliver ten pages; running out then comes as an
    // info message, and the job finishes with an info status instead of an error.
    QStringList expected;
    for (int i = 0; i < 10; ++i)
        expected << "image";
    expected << "message info: " + NoDocs << "finished info: " + NoDocs;
    QCOMPARE(job.events, expected);
}

void TestScanWithTestBackend::batchJobCountsDownAndStops()
{
    Interface iface;
    QCOMPARE(iface.openDevice("test:0"), Interface::OpenOk);
    // With batch mode and a delay of 1 s, each page is followed by a countdown that emits 1 and
    // then 0 before the next scan starts.
    QCOMPARE(iface.applyOptionValues({{"resolution", "50"}, {"Sane::BatchMode", "true"},
                                      {"Sane::BatchTimeDelay", "1"}}),
             3);
    JobRecorder job(&iface, JobRecorder::Pages::Plain);
    // Stop in the second countdown, once two pages are in.
    connect(&iface, &Interface::batchModeCountDown, this, [&iface, &job](int seconds) {
        if (seconds == 1 && job.images.size() == 2)
            iface.stopScan();
    });
    iface.startScan();
    QVERIFY(job.waitFinished());
    QCOMPARE(job.events, (QStringList{"image", "countdown 1", "countdown 0", "image", "countdown 1", "countdown 0",
                                      "finished ok: Scanning stopped by user."}));
}

void TestScanWithTestBackend::stopDuringAScan()
{
    Interface iface;
    QCOMPARE(iface.openDevice("test:0"), Interface::OpenOk);
    // The backend waits before every 64 KiB it delivers; a colour page at
    // 600 dpi is some 200 of them, so it takes at least 40 s, and the stop
    // comes at its first data. (A delay per read would not do: the
    // backend's reader hands over a small page in one piece.)
    QCOMPARE(iface.applyOptionValues({{"resolution", "600"}, {"read-delay", "true"},
                                      {"read-delay-duration", "200000"}}),
             3);
    JobRecorder job(&iface, JobRecorder::Pages::Plain);
    // The connection is kept so it can be removed; otherwise the follow-up job's first progress
    // report would stop that job too.
    const QMetaObject::Connection stopAtFirstData =
        connect(&iface, &Interface::scanProgress, &iface, [&iface](int percent) {
            if (percent == 0)
                iface.stopScan();
        });
    iface.startScan();
    QVERIFY(job.waitFinished());
    // The stop ends the read at once: no page, whatever the backend
    // answered to the read it ended.
    QCOMPARE(job.events, (QStringList{"finished ok: Scanning stopped by user."}));
    disconnect(stopAtFirstData);

    // The device is ready for the next job.
    QCOMPARE(iface.applyOptionValues({{"read-delay", "false"}, {"resolution", "50"}}), 2);
    // A fresh recorder keeps the first job's events out of the comparison.
    JobRecorder next(&iface, JobRecorder::Pages::Plain);
    iface.startScan();
    QVERIFY(next.waitFinished());

    QCOMPARE(next.events, (QStringList{"image", "finished ok: "}));
}

void TestScanWithTestBackend::readErrors_data()
{
    QTest::addColumn<QString>("returnValue");
    QTest::addColumn<QStringList>("expected");

    // The user reads the library's own text for the status.
    auto text = [](SANE_Status status) { return QString::fromUtf8(sane_strstatus(status)); };
    // Each error shows as a message and then as the finish status, both with the library's text,
    // so the rows follow whatever wording sane_strstatus returns.
    auto error = [&text](SANE_Status status) {
        return QStringList{"message error: " + text(status), "finished error: " + text(status)};
    };
    QTest::newRow("jammed") << "SANE_STATUS_JAMMED" << error(SANE_STATUS_JAMMED);
    QTest::newRow("i/o error") << "SANE_STATUS_IO_ERROR" << error(SANE_STATUS_IO_ERROR);
    QTest::newRow("cover open") << "SANE_STATUS_COVER_OPEN" << error(SANE_STATUS_COVER_OPEN);
    QTest::newRow("access denied") << "SANE_STATUS_ACCESS_DENIED" << error(SANE_STATUS_ACCESS_DENIED);
    // Running out of documents counts as information, not as an error.
    QTest::newRow("no documents") << "SANE_STATUS_NO_DOCS"
                                  << QStringList{"message info: " + NoDocs, "finished info: " + NoDocs};
    // A cancel reported by the backend ends the job as a normal finish, with no message before it.
    QTest::newRow("cancelled") << "SANE_STATUS_CANCELLED"
                               << QStringList{"finished ok: " + text(SANE_STATUS_CANCELLED)};
}

void TestScanWithTestBackend::readErrors()
{
    QFETCH(QString, returnValue);
    Interface iface;
    QCOMPARE(iface.openDevice("test:0"), Interface::OpenOk);
    // read-return-value makes the test backend answer the read with the given status.
    QCOMPARE(iface.applyOptionValues({{"resolution", "50"}, {"read-return-value", returnValue}}), 2);
    JobRecorder job(&iface, JobRecorder::Pages::Plain);
    iface.startScan();
    QVERIFY(job.waitFinished());
    QTEST(job.events, "expected");
}

void TestScanWithTestBackend::secondInterfaceLeavesTheLibraryInitialised()
{
    Interface first;
    QCOMPARE(first.openDevice("test:0"), Interface::OpenOk);
    {
        // The second Interface is destroyed at the end of this block while the first one still
        // holds an open device.
        Interface second;
        QCOMPARE(second.openDevice("test:1"), Interface::OpenOk);
    }
    // The first Interface must still apply options and scan, so destroying one Interface must not
    // shut the library down beneath the other.
    QCOMPARE(first.applyOptionValues({{"resolution", "50"}}), 1);
    JobRecorder job(&first, JobRecorder::Pages::Plain);
    first.startScan();
    QVERIFY(job.waitFinished());
    QCOMPARE(job.events, (QStringList{"image", "finished ok: "}));
}

void TestScanWithTestBackend::backendReaderThreadsAreCancelledAtSafePoints()
{
    // The test backend's reader asks for asynchronous cancellation; a reader
    // cancelled inside malloc deadlocked sane_cancel now and then in the
    // read error cases above. A backend loaded at run time finds the name
    // in the global scope, as looked up here.
    using SetCancelType = int (*)(int, int *);
    // RTLD_DEFAULT looks the name up in the global scope, so this finds the same
    // pthread_setcanceltype that a backend loaded at run time would call.
    const auto setCancelType = reinterpret_cast<SetCancelType>(dlsym(RTLD_DEFAULT, "pthread_setcanceltype"));
    QVERIFY(setCancelType);
    // The -1 starting values make any output that is never written fail the comparisons.
    int initial = -1;
    int result = -1;
    int typeAfterwards = -1;
    // A separate thread is used, so the test thread's own cancel type is never changed.
    std::thread reader([&]() {
        result = setCancelType(PTHREAD_CANCEL_ASYNCHRONOUS, &initial);
        // This call stores the type that was in effect after the request for asynchronous
        // cancellation.
        setCancelType(PTHREAD_CANCEL_DEFERRED, &typeAfterwards);
    });
    reader.join();
    QCOMPARE(result, 0);
    // The call reports success, yet the type read back afterwards is still deferred, so a reader
    // can be cancelled only at cancellation points and never inside malloc.
    QCOMPARE(initial, int(PTHREAD_CANCEL_DEFERRED));
    QCOMPARE(typeAfterwards, int(PTHREAD_CANCEL_DEFERRED));
}

QTEST_GUILESS_MAIN(TestScanWithTestBackend)
#include "tst_scanwithtestbackend.moc"
