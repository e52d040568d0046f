// Takes the documentation screenshots of the Russian interface on a real
// (virtual) display: scripts/take-screenshots.sh runs it under xvfb-run with
// SANE's test backend. Not a test; it drives the window as a user would and
// stops with a non-zero code when a step does not happen.

#include "ImagesContainer.h"
#include "ModalAnswerer.h"
#include "PageFixtures.h"
#include "VorlixOCRMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QWebEngineView>

#include <cstdio>

namespace {

QString g_outFolder;

// Gives the screen 700 ms to repaint, then captures the whole root window of the display with the
// external import command. It prints "wrote" or "FAILED" with the path and succeeds only when the
// command exits with 0.
bool shoot(const QString &name)
{
    QTest::qWait(700);
    const QString path = QDir(g_outFolder).filePath(name);
    const int rc = QProcess::execute(QStringLiteral("import"),
                                     {QStringLiteral("-window"), QStringLiteral("root"), path});
    std::printf("%s %s\n", rc == 0 ? "wrote" : "FAILED", qPrintable(path));
    return rc == 0;
}

// Registers one scanner that uses the test device "test:0", plus three settings stored as indexed
// key/value rows. Both are written as INI arrays in the user's configuration folder.
void writeScannerIni()
{
    const QString path = QDir::homePath() + QStringLiteral("/.config/vorlix/scanner.ini");
    QSettings ini(path, QSettings::IniFormat);
    ini.beginWriteArray(QStringLiteral("scanners"));
    ini.setArrayIndex(0);
    ini.setValue(QStringLiteral("scanner"), QStringLiteral("Сканер отдела"));
    ini.setValue(QStringLiteral("name"), QStringLiteral("test:0"));
    ini.setValue(QStringLiteral("uses"), true);
    ini.endArray();
    ini.beginWriteArray(QStringLiteral("settings"));
    const QList<QPair<QString, QString>> settings{
        {"resolution", "100"}, {"mode", "Color"}, {"test-picture", "Color pattern"}};
    for (int i = 0; i < settings.size(); ++i) {
        ini.setArrayIndex(i);
        ini.setValue(QStringLiteral("key"), settings[i].first);
        ini.setValue(QStringLiteral("value"), settings[i].second);
    }
    ini.endArray();
}

// Waits up to 60 s, since the scanner dialog stays disabled until the device is ready.
bool waitEnabled(QWidget *widget)
{
    return QTest::qWaitFor([widget] { return widget->isEnabled(); }, 60000);
}

} // namespace

int main(int argc, char *argv[])
{
    // The attribute only takes effect when it is set before the QApplication object exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("vorlix"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("org"));
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));
    // The check runs after QApplication has removed its own options from argc and argv, so a Qt
    // option is never taken for the folder.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    g_outFolder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_outFolder);

    // The interface language is stored before the window is built.
    QSettings().setValue(QStringLiteral("UiLanguage"), QStringLiteral("ru"));
    writeScannerIni();

    VorlixOCRMainWindow window;
    window.showMaximized();
    ModalAnswerer answerer;
    bool ok = true;
    // A failed exposure marks the run as failed, but the remaining steps still run.
    if (!QTest::qWaitForWindowExposed(&window)) {
        // Pictures of a window that never appeared would be blank.
        std::fprintf(stderr, "the main window was not shown\n");
        ok = false;
    }

    // Two pages from the scanner, one job each.
    QAction *scan = window.findChild<QAction *>(QStringLiteral("action_AddScanner"));
    for (int job = 0; job < 2; ++job) {
        // The first queued action answers the scanner dialog of each job. Job 0 also queues a
        // second action for the settings dialog that opens next, so the two are consumed in that
        // order.
        answerer.enqueue([&ok, job](QWidget *dialog) {
            if (!waitEnabled(dialog)) {
                ok = false;
                // A dialog that never becomes usable is rejected so that the run does not hang
                // inside its modal loop.
                QMetaObject::invokeMethod(dialog, "reject");
                return;
            }
            if (job == 0) {
                // shoot() comes first in the expression so that the picture is still taken after
                // an earlier failure.
                ok = shoot(QStringLiteral("scanner-dialog-ru.png")) && ok;
                // "Setup && Scan" opens the scanner settings first.
                auto *setup = dialog->findChild<QPushButton *>(QStringLiteral("btnScanSetup"));
                // The click is queued, so this action returns before the settings dialog's own
                // modal loop starts.
                QTimer::singleShot(0, setup, &QPushButton::click);
                return;
            }
            dialog->findChild<QPushButton *>(QStringLiteral("btnScan"))->click();
        });
        if (job == 0) {
            answerer.enqueue([&ok](QWidget *settings) {
                ok = shoot(QStringLiteral("scanner-settings-ru.png")) && ok;
                QMetaObject::invokeMethod(settings, "accept");
            });
        }
        scan->trigger();
        // The dialog is one shared object: let the answerer see it closed
        // before it opens again.
        QTest::qWait(300);
    }
    // Each of the two jobs must have added exactly one page to the document.
    const int scanned = window.container()->size();
    std::printf("pages scanned into the document: %d\n", scanned);
    ok = ok && scanned == 2;

    // A recognised Russian page.
    window.container()->addImage(PageFixtures::russian(), QStringLiteral("letter.png"));
    // The slot is invoked by name and runs directly in this thread.
    QMetaObject::invokeMethod(&window, "on_action_OCR_triggered");
    auto *browser = window.findChild<QWebEngineView *>();
    if (browser) {
        bool loaded = false;
        // The handler is connected before reload() so that a fast load is not missed. Without a
        // web view the screenshot is taken without waiting.
        QObject::connect(browser, &QWebEngineView::loadFinished, [&loaded] { loaded = true; });
        browser->reload();
        if (!QTest::qWaitFor([&loaded] { return loaded; }, 20000)) {
            std::fprintf(stderr, "the recognised text did not load\n");
            ok = false;
        }
    }
    ok = shoot(QStringLiteral("main-window-ru.png")) && ok;

    // Preferences is a non-modal window.
    window.findChild<QAction *>(QStringLiteral("action_Pref"))->trigger();
    ok = shoot(QStringLiteral("preferences-ru.png")) && ok;
    // Closes the preferences window and any other visible top-level window except the main one
    // before exiting.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &window && top->isVisible())
            top->close();
    }

    std::printf("%s\n", ok ? "all screenshots taken" : "some steps failed");
    return ok ? 0 : 1;
}
