// "Add from scanner" in the window, against SANE's test backend (the test
// environment points SANE_CONFIG_DIR at a folder whose dll.conf says "test").

#include "ImagesContainer.h"
#include "ModalAnswerer.h"
#include "VorlixOCRMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

QString scannerIni()
{
    // This is the test's own path for the scanner settings, under the home directory's .config
    // folder.
    return QDir::homePath() + QStringLiteral("/.config/vorlix/scanner.ini");
}

// One favourite in use, scanning small grey pages.
void writeScannerIni()
{
    // The old file is removed first, so keys from earlier runs do not mix into the arrays written
    // below.
    QFile::remove(scannerIni());
    QSettings ini(scannerIni(), QSettings::IniFormat);
    ini.beginWriteArray(QStringLiteral("scanners"));
    ini.setArrayIndex(0);
    ini.setValue(QStringLiteral("scanner"), QStringLiteral("Desk scanner"));
    // test:0 is the first device of SANE's test backend.
    ini.setValue(QStringLiteral("name"), QStringLiteral("test:0"));
    ini.setValue(QStringLiteral("uses"), true);
    ini.endArray();
    ini.beginWriteArray(QStringLiteral("settings"));
    ini.setArrayIndex(0);
    ini.setValue(QStringLiteral("key"), QStringLiteral("resolution"));
    ini.setValue(QStringLiteral("value"), QStringLiteral("50"));
    ini.setArrayIndex(1);
    ini.setValue(QStringLiteral("key"), QStringLiteral("mode"));
    ini.setValue(QStringLiteral("value"), QStringLiteral("Gray"));
    // QSettings writes the file out when it is destroyed at the end of this function.
    ini.endArray();
}

} // namespace

class TestScanFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scannedPagesJoinTheDocument();
    void cancelledScanAddsNothing();

private:
    static QAction *scannerAction(VorlixOCRMainWindow &window)
    {
        return window.findChild<QAction *>(QStringLiteral("action_AddScanner"));
    }
};

void TestScanFlow::initTestCase()
{
    // Stops early when the environment does not point SANE at a configuration with a dll.conf.
    QVERIFY(QFile::exists(qEnvironmentVariable("SANE_CONFIG_DIR") + QStringLiteral("/dll.conf")));
    writeScannerIni();
}

void TestScanFlow::scannedPagesJoinTheDocument()
{
    VorlixOCRMainWindow window;
    ModalAnswerer answerer;
    answerer.enqueue([](QWidget *dialog) {
        // The device search runs first; the dialog is usable once it ended.
        if (!QTest::qWaitFor([dialog] { return dialog->isEnabled(); }, 60000)) {
            // Rejecting the dialog after 60 seconds ends its modal loop, so trigger returns and
            // the checks fail instead of hanging.
            QMetaObject::invokeMethod(dialog, "reject");
            return;
        }
        dialog->findChild<QPushButton *>(QStringLiteral("btnScan"))->click();
    });
    QVERIFY(scannerAction(window));
    // trigger returns only after the modal dialog has closed, so the checks below see its outcome.
    scannerAction(window)->trigger();

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().kind, QStringLiteral("SaneCore::ScannerSelectDialog"));
    // The scan adds exactly one page, whose path is recorded as "scan".
    QCOMPARE(window.container()->size(), 1);
    QCOMPARE(window.container()->lastFilePath(), QStringLiteral("scan"));
    // The dialog's settings are written in every case.
    QVERIFY(QFile::exists(scannerIni()));
}

void TestScanFlow::cancelledScanAddsNothing()
{
    VorlixOCRMainWindow window;
    // The file is deleted here, so the later existence check shows that a cancelled dialog still
    // writes its settings.
    QFile::remove(scannerIni());
    ModalAnswerer answerer;
    answerer.enqueue(ModalAnswerer::rejectDialog());
    scannerAction(window)->trigger();
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(window.container()->isEmpty());
    QVERIFY(QFile::exists(scannerIni()));
}

int main(int argc, char *argv[])
{
    // The attribute has to be set before the QApplication is constructed.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Organization and application names are set before any test creates the window.
    QCoreApplication::setOrganizationName(QStringLiteral("vorlix"));
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));
    TestScanFlow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scanflow.moc"
