/*
 * Starts the desktop program in a fixed order. Signal handlers and the log session come first, and
 * environment and Qt attributes are set before the QApplication exists. Then come the
 * single-instance check, option parsing, the engine check, and early exits for --version,
 * --release-date or a missing start file. Only after that are the splash screen and the maximised
 * main window shown and the event loop run.
 */
#include "CommandLineParser.h"
#include "GlobalSettings.h"
#include "Log.h"
#include "LogSession.h"
#include "MetaTypes.h"
#include "SingleInstanceGuard.h"
#include "StartupConstants.h"
#include "StartupEnvironment.h"
#include "TerminationHandler.h"
#include "VorlixOCRMainWindow.h"
#include "VorlixResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QTextCodec>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// Command-line answers are written to the terminal directly. Qt's debug
// output cannot carry them: the logging rules set during start-up switch it
// off whenever Qt's logging registry first reads them after that point.
void printLine(std::FILE *stream, const QString &text)
{
    // printLine is only called after main has set UTF-8 as the locale codec, so the local 8-bit
    // text is UTF-8.
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char *argv[])
{
    TerminationHandler::installSignalHandlers();

    vorlix::LogSession log(vorlix::LogSession::logFolderForHome(QDir::homePath()));

    vorlix::StartupEnvironment::disableWebEngineSandboxForRoot();
    // AA_EnableHighDpiScaling and AA_ShareOpenGLContexts must be set before the QApplication
    // object is built, as Qt requires.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // The HTML preview's web view shares OpenGL contexts with the widgets.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    vorlix::initResources();

    QApplication::setWindowIcon(QIcon(QString::fromLatin1(vorlix::kWindowIcon)));
    ocr::GlobalSettings::instance()->setDebugTrace(false);
    TerminationHandler termination;

    SingleInstanceGuard guard(QString::fromLatin1(vorlix::kInstanceSemaphoreKey),
                              QString::fromLatin1(vorlix::kInstanceMemoryKey));
    // The guard is taken before the options are parsed. If parsing ends the process through
    // exit(), the guard's atexit hook detaches the segment. A second instance shows the warning
    // and returns 1 without parsing.
    if (!guard.tryAcquire()) {
        QMessageBox::warning(nullptr, QCoreApplication::translate("main", "Предупреждение."),
                             QCoreApplication::translate(
                                 "main", "Приложение VORLIX-OCR уже запущено.\n"
                                         "Разрешено запускать только один экземпляр приложения."),
                             QMessageBox::Ok);
        return 1;
    }

    CommandLineParser parser(nullptr);
    parser.process(QCoreApplication::arguments());

    // Checked after parsing, so help and option errors still print on a machine without the
    // engine.
    if (!QFile::exists(QString::fromUtf8(vorlix::kEngineMarkerFile))) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("main", "Важно"),
                              QCoreApplication::translate(
                                  "main", "Не найден OCR Engine. \nУстановите пакет vorlixengine."),
                              QMessageBox::Ok);
        return 1;
    }

    vorlix::StartupEnvironment::applyQtLoggingVariables();
    VLOG(info) << "Start application.\n ---------------------------\n";

    QCoreApplication::setOrganizationName(QString::fromLatin1(vorlix::kOrganizationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(vorlix::kOrganizationDomain));
    QCoreApplication::setApplicationName(QString::fromLatin1(vorlix::kApplicationName));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    ocr::registerMetaTypes();

    // Set after the application object exists, so processes started later inherit the value.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        qputenv("QT_SCALE_FACTOR",
                vorlix::StartupEnvironment::scaleFactorForScreenWidth(screen->geometry().width()));
    }

    // Version and release date return before any window exists; the guard and its segment are
    // released as main's locals are destroyed.
    if (parser.isVersionSet()) {
        printLine(stdout, QStringLiteral("VORLIX OCR version: ")
                              + QString::fromLatin1(vorlix::kVersionText));
        return 0;
    }
    if (parser.isReleaseDateSet()) {
        printLine(stdout, QStringLiteral("VORLIX OCR release date: ")
                              + QString::fromLatin1(vorlix::kReleaseDateText));
        return 0;
    }
    QString startFile;
    if (parser.isStartedFromFileSet()) {
        startFile = parser.startedFromFile();
        // A missing start file ends the program with exit code 0 after the error line.
        if (!QFile::exists(startFile)) {
            printLine(stderr, QStringLiteral("Error file not exist: %1").arg(startFile));
            return 0;
        }
        printLine(stderr, QStringLiteral("Input file path: %1").arg(startFile));
    }

    QSplashScreen splash(QPixmap(QString::fromLatin1(vorlix::kSplashImage)));
    splash.show();
    // The pauses and processEvents let the splash screen paint before the main window is built.
    QThread::msleep(300);
    QCoreApplication::processEvents();

    auto window = std::make_unique<VorlixOCRMainWindow>();
    QThread::msleep(1500);
    window->showMaximized();

    if (!startFile.isEmpty())
        window->openFile(startFile);

    // finish() closes the splash once the main window is shown.
    splash.finish(window.get());

    // A termination signal handled before the loop started has already
    // closed what was open; running the loop would wait for nothing.
    const int result = termination.isTerminationRequested() ? 0 : app.exec();

    VLOG(info) << "Close application.\n ---------------------------\n";
    // The window is destroyed here, after the closing log line, while the log session and the
    // application still exist.
    window.reset();
    return result;
}
