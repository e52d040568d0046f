// The scanner selection dialog against a scripted device for what SANE's
// test backend cannot do: devices that ask for credentials again and again,
// and devices that cannot be opened at all.

#include "Interface.h"
#include "ModalAnswerer.h"
#include "PasswordDialog.h"
#include "ScannerSelectDialog.h"

#include "SaneDouble.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using SaneCore::Interface;
using SaneCore::ScannerSelectDialog;
namespace SD = SaneDouble;

// Lets QTest::addColumn and QFETCH carry SANE_Status values through QVariant; without it the
// openStatus column would not compile.
Q_DECLARE_METATYPE(SANE_Status)

namespace {

// The favourite stored as in use; it must equal the scripted device's name so the dialog finds the
// favourite among the devices it lists.
const QString Device = QStringLiteral("net:localhost:flatbed");
// Shares the answers list with SANE_Status values; -1 lies outside that enum, whose values start
// at SANE_STATUS_GOOD, which is 0.
const int Cancel = -1;

// A flatbed that the user has marked as the scanner to use; it delivers one
// small grey page per job.
void scriptDevice(SANE_Status openStatus)
{
    SD::reset();
    SD::state().devices.push_back({Device.toStdString(), "Vendor", "Model", "flatbed scanner"});
    // Only the first opening, made before any password is asked, sees this status; each confirmed
    // question replaces it in opening().
    SD::state().openStatus = openStatus;
    const int mode = SD::addOption("mode", SANE_TYPE_STRING, 32, SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT,
                                   SANE_CONSTRAINT_STRING_LIST);
    SD::setStringList(mode, {"Gray", "Color"});
    SD::setString(mode, "Gray");
    SD::state().frames.push_back(SD::frame(SANE_FRAME_GRAY, 8, 4, 4, 2, true, {1, 2, 3, 4, 5, 6, 7, 8}));

    // The same settings file the dialog reads; removed first so keys left by another test cannot
    // add favourites or settings.
    const QString ini = QDir::homePath() + QStringLiteral("/.config/vorlix/scanner.ini");
    QFile::remove(ini);
    QSettings settings(ini, QSettings::IniFormat);
    settings.beginWriteArray("scanners");
    settings.setArrayIndex(0);
    settings.setValue("scanner", "Office");
    settings.setValue("name", Device);
    // Marks the favourite as in use, so both buttons go on to open the device instead of reporting
    // that no scanner is activated.
    settings.setValue("uses", true);
    settings.endArray();
}

// What the user was shown: message boxes as "title: text", other windows
// by their class.
QStringList shown(const ModalAnswerer &boxes)
{
    QStringList result;
    for (const ModalAnswerer::Seen &box : boxes.seen())
        result << (box.kind == QLatin1String("message") ? box.title + ": " + box.text : box.kind);
    return result;
}

} // namespace

class TestScannerSelectAuth : public QObject
{
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
};

void TestScannerSelectAuth::opening_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<SANE_Status>("openStatus");
    // Per password question: the device's answer to the next opening, or
    // Cancel.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("pages");

    const QString password = QStringLiteral("PasswordDialog");
    const QString failed = QStringLiteral("OpeningFailed: opening the scanner failed for unknown reasons");
    const QString noSettings = QStringLiteral("Information: Settings are not available for this device");
    const int denied = SANE_STATUS_ACCESS_DENIED;

    QTest::newRow("scan: cannot open") << "btnScan" << SANE_STATUS_INVAL << QList<int>() << QStringList{failed} << 0;
    QTest::newRow("setup: cannot open")
        << "btnScanSetup" << SANE_STATUS_INVAL << QList<int>() << QStringList{failed} << 0;
    // Trace: the first opening is denied, so a question appears; the first two answers set denied
    // again, giving a second and third question, and the third sets GOOD, so after four openings
    // the device opens and one page is scanned.
    QTest::newRow("scan: asked again until it opens")
        << "btnScan" << SANE_STATUS_ACCESS_DENIED << QList<int>{denied, denied, SANE_STATUS_GOOD}
        << QStringList{password, password, password} << 1;
    // The second question is cancelled, which ends the attempt without a failure box; two openings
    // are counted: the first and the one after the confirmed question.
    QTest::newRow("scan: cancelled")
        << "btnScan" << SANE_STATUS_ACCESS_DENIED << QList<int>{denied, Cancel} << QStringList{password, password}
        << 0;
    QTest::newRow("scan: fails after the credentials")
        << "btnScan" << SANE_STATUS_ACCESS_DENIED << QList<int>{SANE_STATUS_IO_ERROR} << QStringList{password} << 0;
    // Unlike a scan, the settings path reports the failed opening with a box of its own after the
    // question.
    QTest::newRow("setup: fails after the credentials")
        << "btnScanSetup" << SANE_STATUS_ACCESS_DENIED << QList<int>{SANE_STATUS_IO_ERROR}
        << QStringList{password, noSettings} << 0;
    QTest::newRow("setup: cancelled")
        << "btnScanSetup" << SANE_STATUS_ACCESS_DENIED << QList<int>{Cancel} << QStringList{password} << 0;
    QTest::newRow("setup: opened, settings cancelled")
        << "btnScanSetup" << SANE_STATUS_ACCESS_DENIED << QList<int>{SANE_STATUS_GOOD}
        << QStringList{password, "ScannerSettingsDialog"} << 0;
}

void TestScannerSelectAuth::opening()
{
    QFETCH(QString, button);
    QFETCH(SANE_Status, openStatus);
    QFETCH(QList<int>, answers);
    QFETCH(int, pages);

    scriptDevice(openStatus);
    ModalAnswerer boxes;
    ScannerSelectDialog dialog;
    dialog.show();
    // The dialog stays disabled while it searches for devices; a click before then would do
    // nothing.
    QVERIFY(QTest::qWaitFor([&dialog] { return dialog.isEnabled(); }, 10000));
    QSignalSpy accepted(&dialog, &QDialog::accepted);

    QStringList typed;
    // One handler per expected password question, used in the order the answers are listed.
    for (const int answer : answers) {
        boxes.enqueue([answer, &typed](QWidget *widget) {
            auto *password = qobject_cast<PasswordDialog *>(widget);
            if (!password)
                return;
            if (answer == Cancel) {
                password->findChild<QPushButton *>("cancelPB")->click();
                return;
            }
            password->findChild<QLineEdit *>("userLE")->setText("alice");
            // Each confirmed try gets its own password, "try 1", "try 2" and so on, counted from
            // the passwords already typed.
            password->findChild<QLineEdit *>("passLE")->setText(QString("try %1").arg(typed.size() + 1));
            typed << password->password();
            // Set before OK is clicked, because that click makes the dialog open the device again
            // with these credentials.
            SD::state().openStatus = SANE_Status(answer);
            password->findChild<QPushButton *>("okPB")->click();
        });
    }
    dialog.findChild<QPushButton *>(button)->click();
    // Only rows that expect a page wait; the acceptance may already have happened during the
    // click, so the spy is checked before waiting.
    if (pages)
        QVERIFY(!accepted.isEmpty() || accepted.wait(10000));

    QTEST(shown(boxes), "shown");
    QCOMPARE(dialog.images().size(), pages);
    QCOMPARE(accepted.count(), pages ? 1 : 0);
    // One opening without credentials, then one per confirmed question.
    QCOMPARE(int(SD::state().openedNames.size()), 1 + typed.size());
    // Whatever happened, no device is left open and the dialog is ready.
    QVERIFY(dialog.findChild<Interface *>()->currentOptionValues().isEmpty());
    QVERIFY(!dialog.findChild<QPushButton *>("btnCancel")->isHidden());
}

QTEST_MAIN(TestScannerSelectAuth)
#include "tst_scannerselectauth.moc"
