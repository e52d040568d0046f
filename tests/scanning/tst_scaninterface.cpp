// The scanning interface against a scripted device: library lifetime,
// opening and its refusals, the order in which saved values are applied,
// how a job ends for every kind of device answer, stopping, closing during
// a read, and device discovery with its filter and busy cursor.

#include "AuthStore.h"
#include "FindSaneDevicesThread.h"
#include "Interface.h"
#include "JobRecorder.h"
#include "Option.h"

#include "SaneDouble.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QMetaMethod>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace SaneCore;
namespace SD = SaneDouble;

// Each test scripts the SaneDouble library through SD::state() and the SD option helpers, builds
// an Interface on it, drives it through its public calls, and checks three things: return values,
// signals caught by QSignalSpy or JobRecorder, and the counters, write log and call log the double
// keeps. init resets the double before every test, and scriptDevice resets it again, so a scripted
// device starts from an empty script. Hooks such as beforeRead, beforeGetDevices and onCancel run
// inside the double's calls. With semaphores they pause the scan or discovery thread at an exact
// point while the GUI thread acts. AuthStore and FindSaneDevicesThread are checked through their
// instance() accessors. SANE_Status is declared as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(SANE_Status)

namespace {

// Capabilities for options that software can both set and read, the usual kind for mode, source
// and resolution.
const int Cap = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT;

// Indices returned by SD::addOption for each scripted option; a field stays -1 when scriptDevice
// did not add that option.
struct Device
{
    // Index of the "mode" string-list option.
    int mode = -1;
    // Index of the "source" option, added only when a source value is given.
    int source = -1;
    // Index of the integer "resolution" option in dpi.
    int resolution = -1;
    // Index of the boolean "wait-for-button" option, added only on request.
    int waitForButton = -1;
};

// A small flatbed with a mode list, optionally a source list and a
// wait-for-button switch, delivering gray pages of 4 x 2 pixels.
Device scriptDevice(const QString &sourceValue, bool buttonOption, int pages)
{
    // Starts from an empty script, so the indices below count from the double's first slot rather
    // than following options from an earlier script.
    SD::reset();
    Device device;
    // The length 32 is the value size given to the double for the string, in bytes.
    device.mode = SD::addOption("mode", SANE_TYPE_STRING, 32, Cap, SANE_CONSTRAINT_STRING_LIST);
    SD::setStringList(device.mode, {"Gray", "Color"});
    SD::setString(device.mode, "Gray");
    // An empty source value scripts a device with no source option at all, which jobEnds uses for
    // its "no source option" row.
    if (!sourceValue.isEmpty()) {
        device.source = SD::addOption("source", SANE_TYPE_STRING, 32, Cap, SANE_CONSTRAINT_STRING_LIST);
        SD::setStringList(device.source, {"Flatbed", "ADF Front", "Automatic Document Feeder"});
        // The initial source is one of the three list entries, chosen by the caller. jobEnds uses
        // it to pick a flatbed or a feeder behaviour.
        SD::setString(device.source, sourceValue.toUtf8().constData());
    }
    device.resolution = SD::addOption("resolution", SANE_TYPE_INT, sizeof(SANE_Word), Cap, SANE_CONSTRAINT_RANGE,
                                      SANE_UNIT_DPI);
    // Range 50 to 1200 dpi with step 0. optionsJson reports these bounds as "Min value" and "Max
    // value".
    SD::setRange(device.resolution, 50, 1200, 0);
    SD::setWord(device.resolution, 75);
    if (buttonOption)
        device.waitForButton = SD::addOption("wait-for-button", SANE_TYPE_BOOL, sizeof(SANE_Word));
    // One scripted frame per page. Each carries 8 bytes, one byte per pixel of a 4 x 2 gray page
    // at depth 8, which a JobRecorder reports as "image 4x2".
    for (int i = 0; i < pages; ++i)
        SD::state().frames.push_back(SD::frame(SANE_FRAME_GRAY, 8, 4, 4, 2, true, {1, 2, 3, 4, 5, 6, 7, 8}));
    return device;
}

} // namespace

// QtTest runs each private slot as a test function, pairing every slot that ends in _data with the
// slot of the same name as its data table.
class TestScanInterface : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function and before every row of a data-driven one.
    void init();

    void signalsByTheirSignatureText_data();
    void signalsByTheirSignatureText();
    void libraryLivesAsLongAsAnInterface();
    void openRefusals();
    void openFailures_data();
    void openFailures();
    void unreadableOptionCountLeavesNoDeviceOpen();
    void sourceAndModeAreAppliedFirst();
    void optionLookup();

    void jobEnds_data();
    void jobEnds();
    void stopAtTheEndOfAPage_data();
    void stopAtTheEndOfAPage();
    void stopEndsTheJob_data();
    void stopEndsTheJob();
    void batchWithoutDelayLeavesNoTimerBehind();
    void closingDuringAReadWaitsForTheRead();
    void closingDuringACountdownToleratesACloseInAnswer();
    void sensorChangesAreReportedAsButtons();

    void discoveryFilter_data();
    void discoveryFilter();
    void discoveryReplacesItsRecordsAndRestoresTheCursor();
    void recordsOfAnEarlierSearchStayValid();
    void vendorAndModelComeFromDiscovery();
};

// Clears the double's script, counters, hooks and logs, so no test sees devices, statuses or
// callbacks left by the previous one.
void TestScanInterface::init()
{
    SD::reset();
}

// Each row is a signal signature exactly as written in SIGNAL()-style or string-based connections;
// a change of parameter type or namespace spelling breaks those connections at run time only.
void TestScanInterface::signalsByTheirSignatureText_data()
{
    QTest::addColumn<QByteArray>("signature");

    // The scanner dialog connects with these texts.
    QTest::newRow("availableDevices") << QByteArray("availableDevices(QList<DeviceInformation*>)");
    QTest::newRow("scanProgress") << QByteArray("scanProgress(int)");
    QTest::newRow("scannedImageReady") << QByteArray("scannedImageReady(QImage)");
    QTest::newRow("scanFinished") << QByteArray("scanFinished(SaneCore::Interface::ScanStatus,QString)");
    QTest::newRow("userMessage") << QByteArray("userMessage(SaneCore::Interface::ScanStatus,QString)");
    QTest::newRow("buttonPressed") << QByteArray("buttonPressed(QString,QString,bool)");
    QTest::newRow("batchModeCountDown") << QByteArray("batchModeCountDown(int)");
}

void TestScanInterface::signalsByTheirSignatureText()
{
    QFETCH(QByteArray, signature);
    // indexOfSignal returns -1 when no signal has this exact normalized text.
    QVERIFY(Interface::staticMetaObject.indexOfSignal(signature.constData()) >= 0);
    // Queued connections need the argument types by these names as well.
    const QMetaMethod method = Interface::staticMetaObject.method(
        Interface::staticMetaObject.indexOfSignal(signature.constData()));
    // An Interface exists while the parameter types are checked, so type registration done when an
    // Interface is constructed counts as well.
    Interface iface;
    // A parameter type unknown to the meta-type system makes queued delivery of the signal fail;
    // the failing type name is shown as the message.
    for (int i = 0; i < method.parameterCount(); ++i)
        QVERIFY2(method.parameterType(i) != QMetaType::UnknownType, method.parameterTypes().at(i).constData());
}

// Two nested interfaces share one library session: init happens once and exit only after the last
// interface is gone.
void TestScanInterface::libraryLivesAsLongAsAnInterface()
{
    {
        Interface first;
        QCOMPARE(SD::state().initCalls, 1);
        QVERIFY(SD::state().authCallback);
        {
            Interface second;
            QCOMPARE(SD::state().initCalls, 1);
        }
        // Destroying the inner interface must not shut the library down under the outer one.
        QCOMPARE(SD::state().exitCalls, 0);
        // The first interface still works on an initialised library.
        QCOMPARE(first.openDevice("dev"), Interface::OpenOk);
    }
    // Destroying the outer interface both closes the device it opened and exits the library, each
    // exactly once.
    QCOMPARE(SD::state().exitCalls, 1);
    QCOMPARE(SD::state().closeCalls, 1);
}

void TestScanInterface::openRefusals()
{
    // Zero pages are enough, as this test never scans.
    scriptDevice(QString(), false, 0);
    Interface iface;
    // An empty name is refused before the double is asked to open anything, so no name is
    // recorded.
    QCOMPARE(iface.openDevice(QString()), Interface::OpenFailed);
    QVERIFY(SD::state().openedNames.empty());

    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    // While one device is open, a second open is refused, with or without credentials, and the
    // open handle and its name stay as they were.
    QCOMPARE(iface.openDevice("other"), Interface::OpenFailed);
    QCOMPARE(iface.openDeviceWithCredentials("other", "u", "p"), Interface::OpenFailed);
    QCOMPARE(SD::state().openedNames.size(), size_t(1));
    QCOMPARE(iface.deviceName(), QString("dev"));
    // Discovery is refused while a device is open.
    QVERIFY(!iface.refreshDeviceList(Interface::AllDevices));

    QVERIFY(iface.closeDevice());
    // A second close reports that nothing was open.
    QVERIFY(!iface.closeDevice());
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
}

// Maps the status the double answers to sane_open onto the interface's open result, and whether
// the failed attempt keeps the device name and stored credentials.
void TestScanInterface::openFailures_data()
{
    QTest::addColumn<SANE_Status>("openStatus");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("keepsNameAndCredentials");

    // Only access denied keeps name and credentials, presumably so the caller can ask for other
    // credentials for the same device.
    QTest::newRow("access denied") << SANE_STATUS_ACCESS_DENIED << int(Interface::OpenAccessDenied) << true;
    QTest::newRow("i/o error") << SANE_STATUS_IO_ERROR << int(Interface::OpenFailed) << false;
    QTest::newRow("busy") << SANE_STATUS_DEVICE_BUSY << int(Interface::OpenFailed) << false;
}

void TestScanInterface::openFailures()
{
    QFETCH(SANE_Status, openStatus);
    QFETCH(bool, keepsNameAndCredentials);

    // No device is scripted here; the open status alone decides the outcome.
    SD::state().openStatus = openStatus;
    Interface iface;
    // QTEST compares against the "expected" column of the current row, cast to int because the
    // column holds ints.
    QTEST(int(iface.openDeviceWithCredentials("net:host:dev", "user", "secret")), "expected");
    // The name survives exactly in the access-denied row; the I/O-error and busy rows clear it.
    QCOMPARE(iface.deviceName().isEmpty(), !keepsNameAndCredentials);
    const QList<AuthStore::Record> records = AuthStore::instance()->records();
    QCOMPARE(records.size(), keepsNameAndCredentials ? 1 : 0);
    // Even with the name kept, a failed open yields no device information.
    QVERIFY(iface.deviceInfoJson().isEmpty());
    // A failed open leaves nothing to close, in every row.
    QVERIFY(!iface.closeDevice());

    // The next attempt replaces the stored credentials instead of adding.
    SD::state().openStatus = SANE_STATUS_GOOD;
    // Whether or not the failed attempt left a record, a successful open ends with exactly one
    // record, holding the latest password.
    QCOMPARE(iface.openDeviceWithCredentials("net:host:dev", "user", "right"), Interface::OpenOk);
    QCOMPARE(AuthStore::instance()->records().size(), 1);
    QCOMPARE(AuthStore::instance()->records().at(0).password, QString("right"));
    QVERIFY(iface.closeDevice());
    // Closing the device removes its stored credentials.
    QVERIFY(AuthStore::instance()->records().isEmpty());
}

void TestScanInterface::unreadableOptionCountLeavesNoDeviceOpen()
{
    scriptDevice(QString(), false, 0);
    // Option 0 of a SANE device holds the option count. Failing to read it makes the open fail
    // after the handle exists.
    SD::option(0).getStatus = SANE_STATUS_IO_ERROR;
    Interface iface;
    QCOMPARE(iface.openDeviceWithCredentials("dev", "u", "p"), Interface::OpenFailed);
    // The handle opened before the failure is closed again, once.
    QCOMPARE(SD::state().closeCalls, 1);
    QVERIFY(iface.deviceName().isEmpty());
    QVERIFY(AuthStore::instance()->records().isEmpty());
    // With no device left open, discovery is accepted and answers, unlike in openRefusals while a
    // device is open.
    QVERIFY(iface.refreshDeviceList(Interface::AllDevices));
    QSignalSpy devices(&iface, &Interface::availableDevices);
    QVERIFY(devices.wait(10000));

    // Once the count can be read again, the same interface opens the device normally.
    SD::option(0).getStatus = SANE_STATUS_GOOD;
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
}

void TestScanInterface::sourceAndModeAreAppliedFirst()
{
    const Device device = scriptDevice("Flatbed", false, 0);
    Interface iface;
    // QMap iterates its keys in sorted order: "Sane::BatchMode", "mode", "no-such-option",
    // "resolution", "source". Plain iteration would therefore write mode, resolution, source.
    QMap<QString, QString> values{{"resolution", "150"}, {"mode", "Color"}, {"source", "ADF Front"},
                                  {"Sane::BatchMode", "true"}, {"no-such-option", "1"}};
    // Without an open device no value is applied, reported as -1.
    QCOMPARE(iface.applyOptionValues(values), -1);

    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    // Opening chose colour and 300 dpi.
    QCOMPARE(iface.currentOptionValues().value("mode"), QString("Color"));
    QCOMPARE(iface.currentOptionValues().value("resolution"), QString("300"));
    // Drops the writes made while opening, so only those from applyOptionValues are compared.
    SD::state().writes.clear();

    // Four of the five entries are applied; the unknown option is skipped rather than failing the
    // call.
    QCOMPARE(iface.applyOptionValues(values), 4);
    std::vector<int> written;
    for (const SD::Write &write : SD::state().writes)
        written.push_back(write.index);
    // Source goes before mode, and mode before the remaining values. A later mode or source change
    // could otherwise reset a value written earlier. Sane::BatchMode is applied but sends no write
    // to the device.
    QCOMPARE(written, (std::vector<int>{device.source, device.mode, device.resolution}));
    const QMap<QString, QString> current = iface.currentOptionValues();
    QCOMPARE(current.value("source"), QString("ADF Front"));
    QCOMPARE(current.value("resolution"), QString("150"));
    QCOMPARE(current.value("Sane::BatchMode"), QString("true"));
}

void TestScanInterface::optionLookup()
{
    scriptDevice("Flatbed", false, 0);
    Interface iface;
    // Before any device is open, lookups by enum find nothing and the JSON description is empty.
    QVERIFY(!iface.option(OptMode));
    QVERIFY(iface.optionsJson().isEmpty());
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);

    Option *mode = iface.option(OptMode);
    QVERIFY(mode);
    QCOMPARE(mode->name(), QString("mode"));
    // Lookup by enum and by name return the same object.
    QCOMPARE(iface.option("mode"), mode);
    // The batch delay is reachable by enum and by its "Sane::" name, although the scripted device
    // has no such option.
    QCOMPARE(iface.option(OptBatchDelay), iface.option("Sane::BatchTimeDelay"));
    // Invert colours and page size exist on a device that scripts neither.
    QVERIFY(iface.option(OptInvertColors));
    QVERIFY(iface.option(OptPageSize));
    // Film type does not exist on this device, so the lookup yields null rather than an empty
    // option.
    QVERIFY(!iface.option(OptFilmType));
    QVERIFY(!iface.option("no-such-option"));

    const QJsonObject json = iface.optionsJson();
    const QJsonObject resolution = json.value("resolution").toObject();
    QCOMPARE(resolution.value("Type").toString(), QString("TypeInteger"));
    QCOMPARE(resolution.value("State").toString(), QString("StateActive"));
    QCOMPARE(resolution.value("Unit").toString(), QString("UnitDPI"));
    // Values are given as text. The current value is 300 because opening changed it from the
    // scripted 75.
    QCOMPARE(resolution.value("Current value").toString(), QString("300"));
    QCOMPARE(resolution.value("Min value").toString(), QString("50"));
    QCOMPARE(resolution.value("Max value").toString(), QString("1200"));
    // A single SANE_Word, so the value size is one element, not the 4 bytes passed to addOption.
    QCOMPARE(resolution.value("Value size").toInt(), 1);
    // All three scripted source entries are listed.
    QCOMPARE(json.value("source").toObject().value("Value list").toArray().size(), 3);
    QCOMPARE(json.value("Sane::BatchTimeDelay").toObject().value("Unit").toString(), QString("UnitSecond"));

    // Facades outlive the device without dangling.
    QVERIFY(iface.closeDevice());
    // After closing, the enum lookup returns null again instead of an option tied to the closed
    // device.
    QVERIFY(!iface.option(OptMode));
}

// A row scripts a device and its answers and lists the exact JobRecorder events the job must
// produce, in order.
void TestScanInterface::jobEnds_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("waitForButton");
    QTest::addColumn<int>("pages");
    // Statuses for successive sane_start calls, as raw ints where 0 is SANE_STATUS_GOOD. An empty
    // list leaves start at the double's default, which the row name "good" marks as success.
    QTest::addColumn<QList<int>>("startStatuses");
    QTest::addColumn<int>("endStatus"); // a driver may answer any number
    // 8 keeps the scripted gray frames; any other depth turns the first frame into colour at that
    // depth.
    QTest::addColumn<int>("depth");
    QTest::addColumn<QStringList>("expected");

    const QString noDocs = "Document feeder out of documents";
    // Empty, so every start call gets the double's default status.
    const QList<int> good;
    QTest::newRow("single page") << "Flatbed" << false << 3 << good << int(SANE_STATUS_EOF) << 8
                                 << QStringList{"image 4x2", "finished ok: "};
    QTest::newRow("no source option") << QString() << false << 3 << good << int(SANE_STATUS_EOF) << 8
                                      << QStringList{"image 4x2", "finished ok: "};
    // Three starts succeed and the fourth reports no documents. The result is three images, then
    // an info message and an info finish carrying the same text.
    QTest::newRow("feeder over three sheets")
        << "ADF Front" << false << 3 << QList<int>{0, 0, 0, SANE_STATUS_NO_DOCS} << int(SANE_STATUS_EOF) << 8
        << QStringList{"image 4x2", "image 4x2", "image 4x2", "message info: " + noDocs, "finished info: " + noDocs};
    QTest::newRow("feeder empty at start")
        << "Automatic Document Feeder" << false << 3 << QList<int>{SANE_STATUS_NO_DOCS} << int(SANE_STATUS_EOF) << 8
        << QStringList{"message info: " + noDocs, "finished info: " + noDocs};
    // The button switch keeps the job going after each page until a start answers no documents,
    // like a feeder.
    QTest::newRow("waiting for the button between pages")
        << "Flatbed" << true << 2 << QList<int>{0, 0, SANE_STATUS_NO_DOCS} << int(SANE_STATUS_EOF) << 8
        << QStringList{"image 4x2", "image 4x2", "message info: " + noDocs, "finished info: " + noDocs};
    // Data then a jam while reading: no image is produced, and the error is both reported as a
    // message and used as the finish text.
    QTest::newRow("jammed while reading")
        << "Flatbed" << false << 1 << good << int(SANE_STATUS_JAMMED) << 8
        << QStringList{"message error: Document feeder jammed", "finished error: Document feeder jammed"};
    QTest::newRow("cover open at start")
        << "Flatbed" << false << 1 << QList<int>{SANE_STATUS_COVER_OPEN} << int(SANE_STATUS_EOF) << 8
        << QStringList{"message error: Scanner cover is open", "finished error: Scanner cover is open"};
    // A cancel from the device ends the job as ok, with no message before it.
    QTest::newRow("cancelled by the device") << "Flatbed" << false << 1 << good << int(SANE_STATUS_CANCELLED) << 8
                                             << QStringList{"finished ok: Operation was cancelled"};
    // 42 is outside the SANE status enum, so the interface falls back to its unknown-status text.
    QTest::newRow("status beyond the standard")
        << "Flatbed" << false << 1 << good << 42 << 8
        << QStringList{"message error: Unknown SANE status code", "finished error: Unknown SANE status code"};
    // Colour at one bit a sample is no format we can assemble; the device
    // itself reports no error, yet the page is lost.
    const QString unreadable = "The scanner sent image data that can not be read.";
    // Depth 1 with the colour format set in jobEnds; the device still ends the page with EOF.
    QTest::newRow("unreadable frame format") << "Flatbed" << false << 1 << good << int(SANE_STATUS_EOF) << 1
                                             << QStringList{"message error: " + unreadable,
                                                            "finished error: " + unreadable};
}

void TestScanInterface::jobEnds()
{
    QFETCH(QString, source);
    QFETCH(bool, waitForButton);
    QFETCH(int, pages);
    QFETCH(QList<int>, startStatuses);
    QFETCH(int, endStatus);
    QFETCH(int, depth);

    scriptDevice(source, waitForButton, pages);
    // Only the first frame is changed; the unreadable-format row scripts a single page anyway.
    if (depth != 8) {
        SD::state().frames.front().params.format = SANE_FRAME_RGB;
        SD::state().frames.front().params.depth = depth;
    }
    // Queued in row order, so the n-th start call gets the n-th status.
    for (int status : startStatuses)
        SD::state().startStatuses.push_back(status);
    if (endStatus != SANE_STATUS_EOF) {
        // The page's data comes, then the device fails instead of ending it.
        SD::state().frames.front().data.resize(4);
    }
    SD::state().endStatus = endStatus;

    Interface iface;
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    if (waitForButton)
        QCOMPARE(iface.applyOptionValues({{"wait-for-button", "true"}}), 1);
    // Created before startScan so it sees every event of the job.
    JobRecorder job(&iface);
    QSignalSpy progress(&iface, &Interface::scanProgress);
    iface.startScan();
    QVERIFY(job.waitFinished());
    QTEST(job.events, "expected");
    // Every row, failures included, starts its progress with -1 and ends it with 100.
    QCOMPARE(progress.first().first().toInt(), -1);
    QCOMPARE(progress.last().first().toInt(), 100);
}

void TestScanInterface::stopAtTheEndOfAPage_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("setting");

    QTest::newRow("feeder") << "ADF Front" << QString();
    QTest::newRow("batch mode") << "Flatbed" << "Sane::BatchMode";
    QTest::newRow("waiting for the button") << "Flatbed" << "wait-for-button";
}

void TestScanInterface::stopAtTheEndOfAPage()
{
    // The user stops while the last page's end is on its way to the GUI
    // thread: the page is kept and the job ends there, whatever would have
    // come next.
    QFETCH(QString, source);
    QFETCH(QString, setting);

    // A button option and three pages exist in every row, so each setting alone could carry the
    // job on to further pages.
    scriptDevice(source, true, 3);
    Interface iface;
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    // The feeder row needs no setting: its source alone continues the job.
    if (!setting.isEmpty())
        QCOMPARE(iface.applyOptionValues({{setting, "true"}}), 1);
    // Stops on the first 100% report, which comes with the end of the first page.
    connect(&iface, &Interface::scanProgress, &iface, [&iface](int percent) {
        if (percent == 100)
            iface.stopScan();
    });
    JobRecorder job(&iface);
    iface.startScan();
    QVERIFY(job.waitFinished());
    // The page finished before the stop is kept, and the job ends as ok without the "stopped by
    // user" text.
    QCOMPARE(job.events, (QStringList{"image 4x2", "finished ok: "}));
    // One start only: none of the three ways to continue began a second page.
    QCOMPARE(SD::state().startCalls, 1);
}

// A row chooses when the user stops and gives the expected events and how often the device was
// started and cancelled.
void TestScanInterface::stopEndsTheJob_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("waitingRead"); // -1: stop as the job starts
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("cancels");

    const QString stopped = "finished ok: Scanning stopped by user.";
    // The receiver of the first progress report stops, before the scan
    // thread has run at all.
    QTest::newRow("before the thread runs") << "Flatbed" << -1 << QStringList{stopped} << 0 << 0;
    // Reads 0 and 1 are the first sheet's data and its end.
    QTest::newRow("in a read that waits for the device")
        << "Flatbed" << 0 << QStringList{stopped} << 1 << 1;
    // Read 2 is the first read of the second sheet. The first sheet's image is kept, two starts
    // happen and one cancel ends the waiting read.
    QTest::newRow("in the second sheet of a feeder job")
        << "ADF Front" << 2 << QStringList{"image 4x2", stopped} << 2 << 1;
}

void TestScanInterface::stopEndsTheJob()
{
    QFETCH(QString, source);
    QFETCH(int, waitingRead);

    scriptDevice(source, false, 3);
    Interface iface;
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    // A negative value means stop on the first progress report, -1, before the scan thread starts
    // the device.
    if (waitingRead < 0) {
        connect(&iface, &Interface::scanProgress, &iface, [&iface](int percent) {
            if (percent == -1)
                iface.stopScan();
        });
    } else {
        // The device sends nothing more until it is cancelled; the user
        // stops while the scan thread waits in that read.
        SD::state().readWaitingForCancel = waitingRead;
        // Called from the double's read, on the scan thread. The queued call lets stopScan run on
        // the interface's thread while that read is blocked.
        SD::state().beforeRead = [&iface, waitingRead](int call) {
            if (call == waitingRead)
                QMetaObject::invokeMethod(&iface, [&iface]() { iface.stopScan(); }, Qt::QueuedConnection);
        };
    }
    JobRecorder job(&iface);
    iface.startScan();
    QVERIFY(job.waitFinished());
    QTEST(job.events, "expected");
    QTEST(SD::state().startCalls, "starts");
    QTEST(SD::state().cancelCalls, "cancels");

    // The device is ready for the next job, which runs to its end.
    SD::state().readWaitingForCancel = -1;
    SD::state().beforeRead = nullptr;
    // Removes the stopping lambda, which would otherwise stop the next job as well in the first
    // row.
    disconnect(&iface, &Interface::scanProgress, &iface, nullptr);
    JobRecorder next(&iface);
    iface.startScan();
    QVERIFY(next.waitFinished());
    // The image proves the stop left the device in a state where a new job can run.
    QVERIFY2(next.events.contains("image 4x2"), qPrintable(next.events.join(", ")));
}

void TestScanInterface::batchWithoutDelayLeavesNoTimerBehind()
{
    scriptDevice("Flatbed", false, 2);
    // Two pages are started, and the third start reports no documents, which ends the batch.
    SD::state().startStatuses = {SANE_STATUS_GOOD, SANE_STATUS_GOOD, SANE_STATUS_NO_DOCS};
    Interface iface;
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    // A delay of 0 still makes the batch report "countdown 0" after each page, as the expected
    // list shows, before the next start.
    QCOMPARE(iface.applyOptionValues({{"Sane::BatchMode", "true"}, {"Sane::BatchTimeDelay", "0"}}), 2);
    JobRecorder job(&iface);
    iface.startScan();
    QVERIFY(job.waitFinished());
    const QString noDocs = "Document feeder out of documents";
    const QStringList expected{"image 4x2", "countdown 0", "image 4x2", "countdown 0", "message info: " + noDocs,
                               "finished info: " + noDocs};
    QCOMPARE(job.events, expected);
    // A countdown still running would now end the finished job a second time.
    iface.stopScan();
    QCOMPARE(job.events, expected);
}

void TestScanInterface::closingDuringAReadWaitsForTheRead()
{
    scriptDevice("Flatbed", false, 1);
    // The 8-byte page comes in 2-byte reads, so read 1 falls in the middle of the page.
    SD::state().chunkSize = 2;
    QSemaphore reading;
    QSemaphore cancelled;
    // Read 1 signals the test and then blocks, at most 10 s, until the cancel hook releases it,
    // like a read that only a cancel ends.
    SD::state().beforeRead = [&](int call) {
        if (call == 1) {
            reading.release();
            // A blocking read that only a cancel ends.
            cancelled.tryAcquire(1, 10000);
        }
    };
    SD::state().onCancel = [&]() { cancelled.release(); };

    Interface iface;
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    QSignalSpy finished(&iface, &Interface::scanFinished);
    iface.startScan();
    // Ensures closeDevice below runs while the scan thread is inside the blocked read.
    QVERIFY(reading.tryAcquire(1, 10000));
    // closeDevice has to cancel the read and wait for it before closing, which is what the call
    // log checks below.
    QVERIFY(iface.closeDevice());

    const std::vector<std::string> calls = SD::calls();
    const auto close = std::find(calls.begin(), calls.end(), "sane_close");
    QVERIFY(close != calls.end());
    // Searches backwards for the last recorded read return.
    const auto lastReadEnd = std::find(calls.rbegin(), calls.rend(), "sane_read returned");
    QVERIFY(lastReadEnd != calls.rend());
    // A reverse iterator's base points one past its element, so base() <= close puts the last read
    // return before sane_close in the log.
    QVERIFY2(lastReadEnd.base() <= close, "the handle was closed under a running read");
    // No read may start after the handle is closed.
    QVERIFY(std::find(close, calls.end(), "sane_read") == calls.end());

    // The thread's end, queued before the close, must not reach a new job.
    QCoreApplication::processEvents();
    // No scanFinished may arrive from the job that the close cut short.
    QCOMPARE(finished.count(), 0);
}

void TestScanInterface::closingDuringACountdownToleratesACloseInAnswer()
{
    // The scanner dialog closes the device whenever a job ends; closing in
    // a countdown ends the job, so that close comes while closing.
    scriptDevice("Flatbed", false, 2);
    Interface iface;
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    QCOMPARE(iface.applyOptionValues({{"Sane::BatchMode", "true"}}), 1);
    QSignalSpy countdown(&iface, &Interface::batchModeCountDown);
    JobRecorder job(&iface);
    // Like the dialog, this closes the device whenever a job ends, which here happens inside the
    // closeDevice call below.
    connect(&iface, &Interface::scanFinished, &iface, [&iface]() { iface.closeDevice(); });
    iface.startScan();
    // Returns at the first countdown report, so the close comes while the countdown runs.
    QVERIFY(countdown.wait(10000));
    QVERIFY(iface.closeDevice());
    // Closing within the countdown reports "countdown 0" and then ends the job as stopped by user.
    QCOMPARE(job.events, (QStringList{"image 4x2", "countdown 10", "countdown 0",
                                      "finished ok: Scanning stopped by user."}));
    // The nested close from the scanFinished handler must not close the handle a second time.
    QCOMPARE(SD::state().closeCalls, 1);
    // Both closes are over, so there is nothing left to close.
    QVERIFY(!iface.closeDevice());
}

void TestScanInterface::sensorChangesAreReportedAsButtons()
{
    scriptDevice("Flatbed", false, 0);
    // Detect-only capability, so this is a value the device reports, not a setting; the last
    // argument is the title reported with it.
    const int button = SD::addOption("scan", SANE_TYPE_BOOL, sizeof(SANE_Word), SANE_CAP_SOFT_DETECT,
                                     SANE_CONSTRAINT_NONE, SANE_UNIT_NONE, "Scan button");
    Interface iface;
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    QSignalSpy pressed(&iface, &Interface::buttonPressed);
    // Changed after opening and with no job running.
    SD::setWord(button, 1);
    QVERIFY(pressed.wait(10000));
    // Arguments: option name, its title and the new value as a bool.
    QCOMPARE(pressed.first(), (QVariantList{"scan", "Scan button", true}));
}

void TestScanInterface::discoveryFilter_data()
{
    // Filter as an int, so a row can pass a number with no enumerator.
    QTest::addColumn<int>("filter");
    QTest::addColumn<SANE_Status>("status");
    QTest::addColumn<QStringList>("expected");

    // Every scripted device in discovery order, which a list with no filtering keeps.
    const QStringList all{"flatbed", "camera", "video", "virtual", "mfp"};
    QTest::newRow("all devices") << int(Interface::AllDevices) << SANE_STATUS_GOOD << all;
    // The cameras and the virtual device are dropped by their type text, and the rest keeps its
    // order.
    QTest::newRow("no cameras or virtual devices")
        << int(Interface::NoCamerasOrVirtualDevices) << SANE_STATUS_GOOD << QStringList{"flatbed", "mfp"};
    // 7 names no filter, and such a value yields an empty list rather than all devices.
    QTest::newRow("unknown filter") << 7 << SANE_STATUS_GOOD << QStringList();
    // A failed query also yields an empty list, still delivered through the signal.
    QTest::newRow("failing query") << int(Interface::AllDevices) << SANE_STATUS_IO_ERROR << QStringList();
}

void TestScanInterface::discoveryFilter()
{
    QFETCH(int, filter);
    QFETCH(SANE_Status, status);

    // Each entry gives name, vendor, model and type, the values DeviceInformation returns below.
    SD::state().devices = {{"flatbed", "Maker", "Flat 1", "flatbed scanner"},
                           {"camera", "Maker", "Cam", "still camera"},
                           {"video", "Maker", "Vid", "video camera"},
                           {"virtual", "Maker", "Virt", "virtual device"},
                           {"mfp", "Maker", "All in one", "multi-function peripheral"}};
    SD::state().devicesStatus = status;
    Interface iface;
    QSignalSpy devices(&iface, &Interface::availableDevices);
    QVERIFY(iface.refreshDeviceList(Interface::DeviceFilter(filter)));
    // Discovery answers asynchronously, so the test waits for the signal.
    QVERIFY(devices.wait(10000));
    // Exactly one answer per refresh, whatever the filter or status.
    QCOMPARE(devices.count(), 1);
    const auto list = devices.first().first().value<QList<DeviceInformation *>>();
    QStringList names;
    for (const DeviceInformation *device : list)
        names << device->name();
    QTEST(names, "expected");
    if (names.contains("mfp")) {
        // "mfp" is the last scripted device, so it is last in every row's result that contains it.
        const DeviceInformation *mfp = list.last();
        QCOMPARE(mfp->vendor(), QString("Maker"));
        QCOMPARE(mfp->model(), QString("All in one"));
        QCOMPARE(mfp->type(), QString("multi-function peripheral"));
    }
}

void TestScanInterface::discoveryReplacesItsRecordsAndRestoresTheCursor()
{
    SD::state().devices = {{"one", "V", "M", "flatbed scanner"}};
    Interface iface;
    QSignalSpy devices(&iface, &Interface::availableDevices);
    QVERIFY(iface.refreshDeviceList(Interface::AllDevices));
    QVERIFY(devices.wait(10000));
    // The first search finds the one scripted device.
    QCOMPARE(devices.first().first().value<QList<DeviceInformation *>>().size(), 1);

    QSemaphore querying;
    QSemaphore answer;
    int recordsDuringQuery = -1;
    // Runs on the discovery thread just before it asks the double for devices, and blocks there
    // until the test releases answer.
    SD::state().beforeGetDevices = [&]() {
        recordsDuringQuery = FindSaneDevicesThread::instance()->deviceList().size();
        querying.release();
        answer.tryAcquire(1, 10000);
    };
    SD::state().devices.push_back({"two", "V", "M", "flatbed scanner"});
    QVERIFY(iface.refreshDeviceList(Interface::AllDevices));
    QVERIFY(querying.tryAcquire(1, 10000));
    // The records of the first search are already dropped when the next query starts, rather than
    // piled up with the new ones.
    QCOMPARE(recordsDuringQuery, 0);
    // The busy cursor shows while SANE is asked, set on the GUI thread.
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::overrideCursor(), 10000);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Lets the blocked query finish.
    answer.release();

    QVERIFY(devices.wait(10000));
    QCOMPARE(devices.last().first().value<QList<DeviceInformation *>>().size(), 2);
    // The override cursor is removed once the answer arrives.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestScanInterface::recordsOfAnEarlierSearchStayValid()
{
    // A receiver still holds the first search's list while a second one
    // runs and ends (the dialog searches again when its language changes).
    SD::state().devices = {{"one", "V", "First", "flatbed scanner"}, {"two", "V", "Second", "flatbed scanner"}};
    Interface iface;
    QSignalSpy devices(&iface, &Interface::availableDevices);
    QVERIFY(iface.refreshDeviceList(Interface::AllDevices));
    QVERIFY(devices.wait(10000));
    // takeFirst empties the spy, so the next wait returns for the second search only.
    const auto first = devices.takeFirst().first().value<QList<DeviceInformation *>>();
    QCOMPARE(first.size(), 2);

    SD::state().devices = {{"two", "V", "Second", "flatbed scanner"}, {"three", "V", "Third", "flatbed scanner"}};
    QStringList heldDuringSearch;
    // Reads the held records while the second search is under way on the discovery thread.
    SD::state().beforeGetDevices = [&first, &heldDuringSearch]() {
        for (const DeviceInformation *device : first)
            heldDuringSearch << device->model();
    };
    QVERIFY(iface.refreshDeviceList(Interface::AllDevices));
    QVERIFY(devices.wait(10000));
    const auto second = devices.takeFirst().first().value<QList<DeviceInformation *>>();

    // During the second search the first list still points at readable records with their old
    // models.
    QCOMPARE(heldDuringSearch, (QStringList{"First", "Second"}));
    QStringList held;
    for (const DeviceInformation *device : first)
        held << device->name() + " " + device->model();
    // After the second search the first list still reads as before, including "one", which the
    // second search no longer finds.
    QCOMPARE(held, (QStringList{"one First", "two Second"}));
    QCOMPARE(second.size(), 2);
    QCOMPARE(second.first()->name(), QString("two"));
    // A device found again keeps its record: searching does not pile up copies.
    QCOMPARE(second.first(), first.last());
}

void TestScanInterface::vendorAndModelComeFromDiscovery()
{
    scriptDevice("Flatbed", false, 0);
    // The device is scripted with a discovery entry under the same name it is opened by.
    SD::state().devices = {{"dev", "Maker", "Flat 1", "flatbed scanner"}};
    Interface iface;
    QSignalSpy devices(&iface, &Interface::availableDevices);
    QVERIFY(iface.refreshDeviceList(Interface::AllDevices));
    QVERIFY(devices.wait(10000));

    // Opening after discovery takes vendor and model from the discovered record of the same name.
    QCOMPARE(iface.openDevice("dev"), Interface::OpenOk);
    QCOMPARE(iface.deviceVendor(), QString("Maker"));
    QCOMPARE(iface.deviceModel(), QString("Flat 1"));
    const QJsonObject expected{{"deviceName", "dev"}, {"deviceModel", "Flat 1"}, {"deviceVendor", "Maker"}};
    QCOMPARE(iface.deviceInfoJson(), expected);
    QVERIFY(iface.closeDevice());
    // Closing clears vendor and device information along with the name.
    QVERIFY(iface.deviceVendor().isEmpty());
    QVERIFY(iface.deviceInfoJson().isEmpty());
}

// Defines main, which creates the application object and runs each private slot as a test. The moc
// include after it is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestScanInterface)
#include "tst_scaninterface.moc"
