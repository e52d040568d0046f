// One document of N pages through the main window, the way a user builds it:
// add the files, recognise, switch a preview flag, go to the last page,
// scroll through the thumbnails, export PDF and DOCX. Each page count runs in
// a fresh process of its own; the run prints, per count, the peak memory of
// the process (VmHWM), the time per page of each step and the longest time
// the GUI thread did not answer its event loop, then the figures and ratios
// against the targets.
//
//   bench_large_document [--pages 30,300] [--lang Russian,English] [--out DIR] [IMAGE...]
//
// The images are repeated until there are N pages. Without images it draws
// four half-A4 pages at 300 dpi (English and Russian text). Without a display
// it runs on the offscreen platform, with its settings and caches in a
// private folder.

#include "FRService.h"
#include "FixturePages.h"
#include "GlobalSettings.h"
#include "ImagesContainer.h"
#include "VorlixOCRMainWindow.h"
#include "WindowEnvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebEngineView>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Prefix of the lines a child prints for the parent; runChild ignores every other line of the
// child's output.
constexpr char ResultTag[] = "= ";

// Returns the number after "field:" in /proc/self/status, in kB for the memory fields, or -1 when
// the file or the line is missing.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Measures how late a 10 ms timer fires on the GUI thread: the longest time
// the event loop did not run. Time spent while a modal dialog is up does
// not count (its own loop answers meanwhile).
class Watchdog : public QObject
{
public:
    // PreciseTimer asks Qt for millisecond accuracy, so lateness reflects a blocked loop rather
    // than timer slack.
    Watchdog()
    {
        m_timer.setInterval(Interval);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { sample(); });
        m_clock.start();
    }

    void arm()
    {
        // Starting from this moment keeps time before arm() out of the gap before the first
        // firing.
        m_last = m_clock.elapsed();
        m_timer.start();
    }

    // Lets the timer fire once more, so that a stall at the end of a step
    // is seen, then stops measuring.
    void disarm()
    {
        QElapsedTimer wait;
        wait.start();
        // Runs the loop for 30 ms, three intervals, giving the timer room to fire after the step's
        // last work.
        while (wait.elapsed() < 3 * Interval)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, Interval);
        m_timer.stop();
    }

    qint64 worstMs() const { return m_worst; }

private:
    static constexpr int Interval = 10;

    void sample()
    {
        const qint64 now = m_clock.elapsed();
        if (!QApplication::activeModalWidget())
            m_worst = std::max(m_worst, now - m_last - Interval);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

// Processes events in slices of up to 50 ms until done() holds or the time runs out, then checks
// done() once more, so a condition met at the deadline still counts. With a condition that is
// never true, it is a plain pause that keeps the GUI responsive.
template <typename Condition>
bool waitFor(Condition done, int seconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

QStringList drawPages(const QString &folder)
{
    // Half an A4 page each: the top half, with the running title and the
    // first paragraphs.
    QStringList files;
    int n = 0;
    // Each fixture kind gives one file. A page that fails to save is left out, and when none is
    // saved the child exits with 1.
    for (FixturePages::Kind kind :
         {FixturePages::English, FixturePages::Russian, FixturePages::Smudged, FixturePages::Skewed}) {
        const QImage page = FixturePages::make(kind).image;
        const QImage half = page.copy(0, 0, page.width(), page.height() / 2);
        const QString path = QDir(folder).filePath(QStringLiteral("half%1.png").arg(++n));
        if (half.save(path, "PNG"))
            files << path;
    }
    return files;
}

class Run
{
public:
    // The image list is repeated to fill the count: three images and seven pages give a, b, c, a,
    // b, c, a. The window is created with the Run and shown at 1400 by 900 before any step runs.
    Run(int pages, const QStringList &images, const QStringList &languages, const QString &outDir)
        : m_pages(pages), m_languages(languages), m_outDir(outDir)
    {
        for (int i = 0; i < pages; ++i)
            m_files << images.at(i % images.size());
        m_window.resize(1400, 900);
        m_window.show();
        m_browser = m_window.findChild<QWebEngineView *>(QStringLiteral("documentBrowser"));
        // Only loads whose URL ends in /index.html count as preview loads. The steps wait for this
        // counter to rise above its value from before their click.
        QObject::connect(m_browser, &QWebEngineView::loadFinished, [this](bool) {
            if (m_browser->url().toString().endsWith(QLatin1String("/index.html")))
                ++m_previewLoads;
        });
        // The web view starts its own processes; let them settle.
        waitFor([] { return false; }, 1);
    }

    int run()
    {
        QTextStream out(stdout);
        ocr::GlobalSettings::instance()->setRecognitionLanguages(m_languages);
        bool ok = true;

        // Each step is evaluated before "&& ok", so every step runs even after an earlier one
        // failed.
        ok = step(QStringLiteral("add"), [this] {
            m_window.loadSelectedFiles(m_files);
            // The step passes only if the container already holds every page when
            // loadSelectedFiles returns.
            return m_window.container()->size() == m_pages;
        }) && ok;

        ok = step(QStringLiteral("recognise"), [this] {
            const int loads = m_previewLoads;
            action(QStringLiteral("action_OCR"))->trigger();
            // Recognition of the whole document may take up to an hour before the step fails.
            return waitFor([&] { return m_previewLoads > loads; }, 3600);
        }) && ok;

        ok = step(QStringLiteral("flag"), [this] {
            const int loads = m_previewLoads;
            button(QStringLiteral("previewLinesButton"))->click();
            return waitFor([&] { return m_previewLoads > loads; }, 600);
        }) && ok;

        // With one page the first and last page buttons are skipped, so the last-page step is
        // missing from that count's figures.
        if (m_pages > 1) {
            // The import leaves the last page current; start from the first.
            const int loads = m_previewLoads;
            button(QStringLiteral("firstPageButton"))->click();
            // Going to the first page is not timed, but a missing preview load still marks the run
            // as failed.
            ok = waitFor([&] { return m_previewLoads > loads; }, 600) && ok;
            ok = step(QStringLiteral("last-page"), [this] {
                const int loads = m_previewLoads;
                button(QStringLiteral("lastPageButton"))->click();
                return waitFor([&] { return m_previewLoads > loads; }, 600)
                    && m_window.container()->currentIndex() == m_pages - 1;
            }) && ok;
        }

        ok = step(QStringLiteral("scroll"), [this] {
            auto *list = m_window.findChild<QListWidget *>(QStringLiteral("thumbsListWidget"));
            QScrollBar *bar = list->verticalScrollBar();
            bar->setValue(0);
            // Moves half a page at a time; the bound of maximum + stride makes the last pass land
            // on the maximum. For example, with maximum 1000 and stride 300 it visits 0, 300, 600,
            // 900, then 1200 clamped to 1000.
            const int stride = std::max(1, bar->pageStep() / 2);
            for (int v = 0; v <= bar->maximum() + stride; v += stride) {
                bar->setValue(std::min(v, bar->maximum()));
                QCoreApplication::processEvents();
            }
            return true;
        }) && ok;

        ok = step(QStringLiteral("export-pdf"), [this] {
            const QString file = QDir(m_outDir).filePath(QStringLiteral("large-%1.pdf").arg(m_pages));
            // Passes only when exportFile returns zero and the file is not empty.
            return m_window.service()->exportFile(file, QStringLiteral("application/pdf")) == 0
                && QFileInfo(file).size() > 0;
        }) && ok;

        ok = step(QStringLiteral("export-docx"), [this] {
            const QString file = QDir(m_outDir).filePath(QStringLiteral("large-%1.docx").arg(m_pages));
            return m_window.service()->exportFile(
                       file, QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"))
                == 0
                && QFileInfo(file).size() > 0;
        }) && ok;

        // Final lines for the parent: peak resident memory, the worst stall over all steps and the
        // overall result.
        out << ResultTag << "peak_kb " << statusKb("VmHWM") << "\n";
        out << ResultTag << "stall_ms " << m_worstStall << "\n";
        out << ResultTag << "ok " << (ok ? 1 : 0) << "\n";
        out.flush();
        return ok ? 0 : 1;
    }

private:
    template <typename Work>
    bool step(const QString &name, Work work)
    {
        // A fresh watchdog per step, so each step line reports only its own stall, while
        // m_worstStall keeps the largest.
        Watchdog watchdog;
        watchdog.arm();
        QElapsedTimer timer;
        timer.start();
        const bool ok = work();
        const double seconds = timer.nsecsElapsed() / 1e9;
        watchdog.disarm();
        m_worstStall = std::max(m_worstStall, watchdog.worstMs());
        QTextStream out(stdout);
        // Line layout read by runChild: tag, "step", name, seconds, stall in ms, current resident
        // kB, then ok or FAILED.
        out << ResultTag << "step " << name << " " << seconds << " " << watchdog.worstMs() << " "
            << statusKb("VmRSS") << " " << (ok ? "ok" : "FAILED") << "\n";
        out.flush();
        return ok;
    }

    QAction *action(const QString &name) { return m_window.findChild<QAction *>(name); }
    QAbstractButton *button(const QString &name) { return m_window.findChild<QAbstractButton *>(name); }

    const int m_pages;
    QStringList m_files;
    const QStringList m_languages;
    const QString m_outDir;
    VorlixOCRMainWindow m_window;
    QWebEngineView *m_browser = nullptr;
    int m_previewLoads = 0;
    qint64 m_worstStall = 0;
};

// Figures of one step, parsed from a child's step line.
struct StepFigures
{
    double seconds = 0;
    qint64 stallMs = 0;
    qint64 rssKb = 0;
    bool ok = false;
};

struct CountFigures
{
    std::map<QString, StepFigures> steps;
    // -1 marks a figure whose line never arrived from the child.
    qint64 peakKb = -1;
    qint64 stallMs = -1;
    bool ok = false;
};

// Print order of the steps; a step name not listed here is never printed.
const QStringList &stepOrder()
{
    static const QStringList order = {"add", "recognise", "flag", "last-page", "scroll", "export-pdf", "export-docx"};
    return order;
}

// Steps whose work grows with the page count; the others are single
// answers to one click.
bool perPage(const QString &step)
{
    return step == QLatin1String("add") || step == QLatin1String("recognise")
        || step.startsWith(QLatin1String("export"));
}

// Runs this program again with --child N and the passed-on options, forwarding its standard error.
// It echoes each step line as it arrives and collects the tagged figures. A child that does not
// start within 60 s yields default figures, whose ok is false.
CountFigures runChild(int pages, const QStringList &passOn)
{
    CountFigures figures;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--child"), QString::number(pages)} + passOn);
    if (!child.waitForStarted(60000))
        return figures;
    QTextStream out(stdout);
    QByteArray pending;
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        // Blocks until output arrives or the child ends; the loop breaks only when no full line is
        // readable and the child has stopped.
        if (!child.canReadLine() && !child.waitForReadyRead(-1) && !child.canReadLine()
            && child.state() == QProcess::NotRunning) {
            pending += child.readAll();
            break;
        }
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (!line.startsWith(ResultTag))
                continue;
            // sizeof counts the terminating zero, so this strips exactly the two characters of the
            // tag.
            const QList<QByteArray> f = line.mid(int(sizeof(ResultTag) - 1)).split(' ');
            // Step lines need six fields: "step", name, seconds, stall, resident kB and ok.
            if (f.value(0) == "step" && f.size() >= 6) {
                StepFigures &s = figures.steps[QString::fromUtf8(f[1])];
                s.seconds = f[2].toDouble();
                s.stallMs = f[3].toLongLong();
                s.rssKb = f[4].toLongLong();
                s.ok = f[5] == "ok";
                out << QString::asprintf("  %3d pages  %-12s %9.2f s  %7.3f s/page  stall %5lld ms  rss %5lld MB%s\n",
                                         pages, f[1].constData(), s.seconds, s.seconds / pages, s.stallMs,
                                         s.rssKb / 1024, s.ok ? "" : "  FAILED");
                out.flush();
            } else if (f.value(0) == "peak_kb") {
                figures.peakKb = f.value(1).toLongLong();
            } else if (f.value(0) == "stall_ms") {
                figures.stallMs = f.value(1).toLongLong();
            } else if (f.value(0) == "ok") {
                figures.ok = f.value(1) == "1";
            }
        }
    }
    child.waitForFinished(-1);
    // A count passes only with the child's own ok line plus a normal exit with code 0.
    figures.ok = figures.ok && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return figures;
}

int usage()
{
    std::fprintf(stderr, "usage: bench_large_document [--pages 30,300] [--lang Russian,English] [--out DIR] [IMAGE...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    setUpWindowEnvironment(home);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));

    QList<int> counts = {30, 300};
    QString languages = QStringLiteral("Russian,English");
    QString outDir;
    int child = 0;
    QStringList images;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--pages") && i + 1 < args.size()) {
            counts.clear();
            // Each count is at least 1 and empty items are skipped: "30,,300" gives 30 and 300,
            // while "--pages ," leaves none and ends in usage().
            for (const QString &n : args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts))
                counts << std::max(1, n.toInt());
        } else if (a == QLatin1String("--lang") && i + 1 < args.size()) {
            languages = args[++i];
        } else if (a == QLatin1String("--out") && i + 1 < args.size()) {
            outDir = args[++i];
        } else if (a == QLatin1String("--child") && i + 1 < args.size()) {
            // A positive --child count switches this process to running one Run instead of
            // spawning children.
            child = args[++i].toInt();
        } else if (a.startsWith(QLatin1String("--"))) {
            return usage();
        } else {
            // Image paths are made absolute on the parent's side before being passed to the
            // children.
            images << QFileInfo(a).absoluteFilePath();
        }
    }
    if (counts.isEmpty())
        return usage();

    QTemporaryDir work;
    // Without --out, exports go to this process's temporary folder, which is removed when main
    // returns; the parent passes that folder to every child.
    if (outDir.isEmpty())
        outDir = work.path();
    QDir().mkpath(outDir);

    if (child > 0) {
        if (images.isEmpty())
            images = drawPages(work.path());
        if (images.isEmpty())
            return 1;
        Run run(child, images, languages.split(QLatin1Char(','), Qt::SkipEmptyParts), outDir);
        return run.run();
    }

    QTextStream out(stdout);
    out << "pages: " << (images.isEmpty() ? QStringLiteral("own half-A4 pages at 300 dpi") : images.join(' '))
        << ", languages: " << languages << ", counts:";
    for (int n : counts)
        out << " " << n;
    out << "\n";
    out.flush();
    QStringList passOn{QStringLiteral("--lang"), languages, QStringLiteral("--out"), outDir};
    passOn += images;
    // Keyed by count, so results come out smallest first, and a repeated count keeps only its last
    // run.
    std::map<int, CountFigures> all;
    for (int n : counts)
        all[n] = runChild(n, passOn);

    bool ok = true;
    out << "\nfigures:\n";
    for (const auto &[n, f] : all) {
        out << QString::asprintf("%3d pages: peak %lld MB, longest GUI stall %lld ms%s\n", n, f.peakKb / 1024,
                                 f.stallMs, f.ok ? "" : "  (FAILED)");
        for (const QString &s : stepOrder()) {
            const auto found = f.steps.find(s);
            if (found == f.steps.end())
                continue;
            if (perPage(s))
                out << QString::asprintf("    %-12s %8.3f s/page\n", qPrintable(s), found->second.seconds / n);
            else
                out << QString::asprintf("    %-12s %8.3f s\n", qPrintable(s), found->second.seconds);
        }
        ok = ok && f.ok;
    }
    // Ratios compare the largest count with the smallest. For example, recognising 30 pages in 60
    // s gives 2 s per page and 300 pages in 700 s gives 2.333, so the ratio is 1.17.
    if (all.size() >= 2) {
        const int small = all.begin()->first;
        const int large = all.rbegin()->first;
        const CountFigures &a = all.begin()->second;
        const CountFigures &b = all.rbegin()->second;
        out << QString::asprintf("\nratios (%d pages against %d):\n", large, small);
        // The divisor is at least 1, so a small-count reading of -1 or 0 neither divides by zero
        // nor flips the sign.
        const double peakRatio = double(b.peakKb) / std::max<qint64>(1, a.peakKb);
        out << QString::asprintf("  peak memory: %.2f  (target <= 1.30), %lld MB at %d pages  (target <= 1024)\n",
                                 peakRatio, b.peakKb / 1024, large);
        for (const QString &s : stepOrder()) {
            if (!perPage(s) || !a.steps.count(s) || !b.steps.count(s))
                continue;
            const double ra = a.steps.at(s).seconds / small;
            const double rb = b.steps.at(s).seconds / large;
            out << QString::asprintf("  time per page, %-12s %.3f  (target <= 1.10)\n", qPrintable(s),
                                     rb / std::max(1e-9, ra));
        }
        if (b.steps.count(QStringLiteral("flag")))
            out << QString::asprintf("  flag switch at %d pages: %.2f s  (target <= 2)\n", large,
                                     b.steps.at(QStringLiteral("flag")).seconds);
        qint64 stall = 0;
        // The longest stall over every count, not just the two compared.
        for (const auto &entry : all)
            stall = std::max(stall, entry.second.stallMs);
        out << QString::asprintf("  longest GUI stall: %lld ms  (target <= 250)\n", stall);
    }
    double load[3] = {0, 0, 0};
    // Printed only when the load average can be read; it helps judge the figures on a busy
    // machine.
    if (getloadavg(load, 3) > 0)
        out << QString::asprintf("machine load average: %.2f (cores: %ld)\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));
    out.flush();
    return ok ? 0 : 1;
}
