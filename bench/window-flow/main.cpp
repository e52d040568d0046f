// Recognises the given pages twice: once the way a user does it in the main
// window (add files, the recognition action, the preview shown, export
// through the service) and once through the engine's API alone, with the
// same languages and export format. Prints both wall and CPU times, their
// ratios (the window's from its recognition action on, and with adding the
// files), the CPU time of the window's GUI thread, and the word agreement
// (F1) of the two exported texts.
//
//   bench_window_flow --lang Russian,English --format txt|html|pdf|rtf|docx|odt
//                     --out FILE [--rounds R] IMAGE...
//
// FILE receives the window's export; the engine's goes beside it. Rounds
// alternate window and engine (W E, E W, ...) so that other work on the
// machine weighs on both sides alike. Without a display it runs on the
// offscreen platform, with its settings and caches in a private folder.

#include "FlowOptions.h"
#include "WindowEnvironment.h"
#include "FRService.h"
#include "FixturePages.h"
#include "GlobalSettings.h"
#include "ImagesContainer.h"
#include "VorlixOCRMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebEngineView>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

struct Format
{
    QString mime;
    // How the text is read back: empty for plain text, else a command whose
    // "%1" is the file.
    QStringList reader;
};

const std::map<QString, Format> &formats()
{
    static const std::map<QString, Format> table = {
        {QStringLiteral("txt"), {QStringLiteral("text/plain"), {}}},
        {QStringLiteral("html"),
         {QStringLiteral("text/html"), {"pandoc", "-f", "html", "-t", "plain", "%1"}}},
        {QStringLiteral("pdf"),
         {QStringLiteral("application/pdf"), {"pdftotext", "-enc", "UTF-8", "%1", "-"}}},
        {QStringLiteral("rtf"),
         {QStringLiteral("application/rtf"), {"pandoc", "-f", "rtf", "-t", "plain", "%1"}}},
        {QStringLiteral("docx"),
         {QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
          {"pandoc", "-f", "docx", "-t", "plain", "%1"}}},
        {QStringLiteral("odt"),
         {QStringLiteral("application/vnd.oasis.opendocument.text"),
          {"pandoc", "-f", "odt", "-t", "plain", "%1"}}},
    };
    return table;
}

double threadCpuSeconds()
{
    timespec ts = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double processCpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString readBack(const QString &path, const Format &format)
{
    if (format.reader.isEmpty()) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QStringList args = format.reader.mid(1);
    for (QString &a : args)
        a = a.arg(path);
    QProcess reader;
    reader.start(format.reader.first(), args);
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0)
        return QString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// Runs the event loop, waiting for events rather than polling, until `done`
// holds or `seconds` pass; false on timeout.
template <typename Condition>
bool waitFor(Condition done, int seconds)
{
    QElapsedTimer timer;
    timer.start();
    // Wakes the loop at the deadline when nothing else happens.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(seconds * 1000);
    while (!done() && timer.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

struct Side
{
    double seconds = 0;
    double cpuSeconds = 0;
    double guiCpuSeconds = 0;
    bool ok = true;
    // Parts of the window's run.
    double importSeconds = 0;
    double actionSeconds = 0;
    double previewSeconds = 0;
    double exportSeconds = 0;
    double importGuiCpuSeconds = 0;
    double importCpuSeconds = 0;
};

class WindowRun
{
public:
    WindowRun(const QStringList &languages, const QStringList &images, const Format &format,
              const QString &out)
        : m_languages(languages), m_images(images), m_format(format), m_out(out)
    {
        m_window.resize(1400, 900);
        m_window.show();
        m_browser = m_window.findChild<QWebEngineView *>(QStringLiteral("documentBrowser"));
        QObject::connect(m_browser, &QWebEngineView::loadFinished, [this](bool) {
            if (m_browser->url().toString().endsWith(QLatin1String("/index.html")))
                m_previewShown = true;
        });
        // The web view starts its own processes; let them settle.
        waitFor([] { return false; }, 1);
    }

    void run(Side &side)
    {
        // A fresh document each round, as after "Clear document".
        m_window.findChild<QAction *>(QStringLiteral("action_DocumentClear"))->trigger();
        QCoreApplication::processEvents();
        // The window reads the saved languages when it is built; the
        // Preferences set them here.
        ocr::GlobalSettings::instance()->setRecognitionLanguages(m_languages);
        m_previewShown = false;

        const double cpu0 = processCpuSeconds();
        const double gui0 = threadCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        m_window.loadSelectedFiles(m_images);
        const double imported = timer.elapsed() / 1000.0;
        const double guiImported = threadCpuSeconds();
        const double cpuImported = processCpuSeconds();
        if (m_window.container()->size() != m_images.size()) {
            side.ok = false;
            return;
        }
        m_window.findChild<QAction *>(QStringLiteral("action_OCR"))->trigger();
        const double recognised = timer.elapsed() / 1000.0;
        side.ok = waitFor([this] { return m_previewShown; }, 600) && side.ok;
        const double previewed = timer.elapsed() / 1000.0;
        side.ok = m_window.service()->exportFile(m_out, m_format.mime) == 0 && side.ok;
        const double total = timer.elapsed() / 1000.0;
        side.guiCpuSeconds += threadCpuSeconds() - gui0;
        side.importGuiCpuSeconds += guiImported - gui0;
        side.importCpuSeconds += cpuImported - cpu0;
        side.cpuSeconds += processCpuSeconds() - cpu0;
        side.seconds += total;
        side.importSeconds += imported;
        side.actionSeconds += recognised - imported;
        side.previewSeconds += previewed - recognised;
        side.exportSeconds += total - previewed;
    }

private:
    VorlixOCRMainWindow m_window;
    QWebEngineView *m_browser = nullptr;
    bool m_previewShown = false;
    QStringList m_languages;
    QStringList m_images;
    Format m_format;
    QString m_out;
};

// The engine side runs in a process of its own that loads nothing of the
// window (bench_window_flow_engine), as a script using the engine would; it
// keeps one engine for all rounds, as the window keeps its service.
class EngineRun
{
public:
    EngineRun(const QString &languages, const QStringList &images, const QString &formatName, const QString &out)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(VORLIX_BENCH_ENGINE_SIDE),
                        QStringList{QStringLiteral("--lang"), languages, QStringLiteral("--format"), formatName,
                                    QStringLiteral("--out"), out}
                            + images);
        m_ok = m_process.waitForStarted(60000);
    }

    ~EngineRun()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(60000))
            m_process.kill();
    }

    void run(Side &side)
    {
        // One line per round: wall seconds, CPU seconds, "ok" or "failed".
        m_process.write("run\n");
        QByteArray line;
        while (m_ok && !line.endsWith('\n')) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(900000))
                m_ok = false;
            else if (m_process.canReadLine())
                line = m_process.readLine();
        }
        const QList<QByteArray> fields = line.trimmed().split(' ');
        side.ok = m_ok && fields.size() == 3 && fields[2] == "ok" && side.ok;
        side.seconds += fields.value(0).toDouble();
        side.cpuSeconds += fields.value(1).toDouble();
    }

private:
    QProcess m_process;
    bool m_ok = false;
};

int usage()
{
    std::fprintf(stderr, "usage: bench_window_flow --lang L1,L2 --format txt|html|pdf|rtf|docx|odt --out FILE "
                         "[--rounds R] IMAGE...\n"
                         "(bench_ocr_throughput --render-only FOLDER draws six A4 pages to use)\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Settings, page cache and web profile stay out of the user's folders:
    // the window saves its settings when it closes.
    QTemporaryDir home;
    setUpWindowEnvironment(home);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));
    QTextStream out(stdout);

    FlowOptions options;
    if (!options.parse(app.arguments().mid(1)))
        return usage();
    const QString languages = options.languages;
    const QString formatName = options.format;
    const int rounds = options.rounds;
    QStringList images;
    for (const QString &image : options.images)
        images << QFileInfo(image).absoluteFilePath();
    const auto format = formats().find(formatName);
    if (format == formats().end())
        return usage();
    const QFileInfo outInfo(options.out);
    const QString windowOut = outInfo.absoluteFilePath();
    const QString engineOut = outInfo.absoluteDir().filePath(outInfo.completeBaseName() + QStringLiteral(".engine.")
                                                             + outInfo.suffix());

    out << "pages: " << images.size() << ", languages: " << languages << ", format: " << formatName
        << ", rounds: " << rounds << " (times are per round)\n";
    out.flush();

    WindowRun window(languages.split(QLatin1Char(','), Qt::SkipEmptyParts), images, format->second, windowOut);
    EngineRun engine(languages, images, formatName, engineOut);
    Side windowSide, engineSide;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            window.run(windowSide);
            engine.run(engineSide);
        } else {
            engine.run(engineSide);
            window.run(windowSide);
        }
    }
    for (Side *s : {&windowSide, &engineSide}) {
        for (double *v : {&s->seconds, &s->cpuSeconds, &s->guiCpuSeconds, &s->importSeconds, &s->actionSeconds,
                          &s->previewSeconds, &s->exportSeconds, &s->importGuiCpuSeconds, &s->importCpuSeconds})
            *v /= rounds;
    }

    const QString windowText = readBack(windowOut, format->second);
    const QString engineText = readBack(engineOut, format->second);
    // The window's run from its recognition action on (recognition,
    // preview, export), without adding the files to the page list.
    const double fromAction = windowSide.seconds - windowSide.importSeconds;
    const double fromActionCpu = windowSide.cpuSeconds - windowSide.importCpuSeconds;
    const double fromActionGui = windowSide.guiCpuSeconds - windowSide.importGuiCpuSeconds;
    out << QString::asprintf("window parts: add files %.2f s, recognition action %.2f s, preview shown %.2f s, "
                             "export %.2f s\n",
                             windowSide.importSeconds, windowSide.actionSeconds, windowSide.previewSeconds,
                             windowSide.exportSeconds);
    const char *const row = "%-44s %8.2f s  (process cpu %6.2f s, GUI thread cpu %5.2f s = %4.1f %%)%s\n";
    out << QString::asprintf(row, "window: add files, OCR, preview, export", windowSide.seconds,
                             windowSide.cpuSeconds, windowSide.guiCpuSeconds,
                             100 * windowSide.guiCpuSeconds / std::max(1e-9, windowSide.seconds),
                             windowSide.ok ? "" : "  (FAILED)");
    out << QString::asprintf(row, "window: from the OCR action on", fromAction, fromActionCpu, fromActionGui,
                             100 * fromActionGui / std::max(1e-9, fromAction), "");
    out << QString::asprintf("%-44s %8.2f s  (process cpu %6.2f s)%s\n", "engine alone: add, process, export",
                             engineSide.seconds, engineSide.cpuSeconds, engineSide.ok ? "" : "  (FAILED)");
    out << QString::asprintf("word agreement (F1) of the two exports: %.4f  (target >= 0.99)\n",
                             FixturePages::wordF1(engineText, windowText));
    // Other work on the machine slows both sides unevenly; the load tells
    // how far the wall-clock ratios can be trusted, CPU time less so.
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) > 0)
        out << QString::asprintf("machine load average: %.2f (cores: %ld)\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));
    // The targets are for recognition through the window, from its action
    // on; adding the files is the page store's import and shown apart.
    const double engineSeconds = std::max(1e-9, engineSide.seconds);
    out << QString::asprintf("cpu ratio (window / engine): %.3f from the OCR action on, %.3f with adding files\n",
                             fromActionCpu / std::max(1e-9, engineSide.cpuSeconds),
                             windowSide.cpuSeconds / std::max(1e-9, engineSide.cpuSeconds));
    out << QString::asprintf("ratio with adding files (window / engine): %.3f\n", windowSide.seconds / engineSeconds);
    out << QString::asprintf("GUI thread cpu / window wall time from the OCR action on: %.1f %%  (target <= 10 %%)\n",
                             100 * fromActionGui / std::max(1e-9, fromAction));
    out << QString::asprintf("ratio from the OCR action on (window / engine): %.3f  (target <= 1.1)\n",
                             fromAction / engineSeconds);
    out.flush();
    return windowSide.ok && engineSide.ok ? 0 : 1;
}
