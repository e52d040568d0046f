// Recognises the same pages once with vorlix-ocr-engine (all cores) and once
// with the tesseract command run page after page (OMP_THREAD_LIMIT=1, the
// way a script would use it), and prints both times, their ratio, peak
// memory and word-level F1 against the known text. The engine also runs
// without its alphabet correction (--no-alphabet-correction); the time per
// page with and without it and their ratio come last.
//
//   bench_ocr_throughput [--pages N] [--jobs N] [--rounds R] [IMAGE...]
//   bench_ocr_throughput [--pages N] --render-only FOLDER   (just writes the pages)
//
// Without images it renders N (default 6) A4 pages at 300 dpi with known
// English and Russian text; with images, F1 compares the two outputs with
// each other instead.

#include "FixturePages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

struct RunStats
{
    double seconds = 0;
    double cpuSeconds = 0;
    long peakKb = 0;
    bool ok = true;
};

// Runs a program, waits, adds its wall time and keeps its peak memory.
bool runProcess(const QStringList& args, RunStats& stats, bool singleThread)
{
    std::vector<QByteArray> bytes;
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        if (singleThread)
            setenv("OMP_THREAD_LIMIT", "1", 1);
        const int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0)
        return false;
    stats.seconds += timer.elapsed() / 1000.0;
    stats.cpuSeconds += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    stats.peakKb = std::max(stats.peakKb, long(usage.ru_maxrss));
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    stats.ok = stats.ok && ok;
    return ok;
}

const char* const English =
    "The committee met on Tuesday to review the annual budget and the progress of the regional "
    "projects. Most of the road repairs were finished ahead of schedule, while the new water "
    "station will open in the autumn. Members asked for a detailed report on the costs of the "
    "school renovation and agreed to publish all documents on the public website.";
const char* const Russian =
    "Комиссия собралась во вторник, чтобы рассмотреть годовой бюджет и ход региональных "
    "проектов. Большая часть ремонта дорог завершена раньше срока, а новая водонапорная "
    "станция откроется осенью. Члены комиссии попросили подробный отчёт о расходах на "
    "ремонт школы и согласились опубликовать все документы на открытом сайте.";

QImage renderPage(int index, QString& text)
{
    QImage img(2480, 3508, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(11811);
    img.setDotsPerMeterY(11811);
    QPainter p(&img);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(46);
    p.setFont(f);
    const QFontMetrics fm(f);
    int y = 250;
    QStringList paragraphs;
    for (int k = 0; y < 3100; ++k) {
        const QString para = QString::fromUtf8((index + k) % 2 ? Russian : English);
        const QRect box(250, y, 1980, 3300 - y);
        const QRect used = fm.boundingRect(box, Qt::TextWordWrap, para);
        if (used.bottom() > 3250)
            break;
        p.drawText(box, Qt::TextWordWrap, para);
        paragraphs << para;
        y = used.bottom() + 70;
    }
    text = paragraphs.join(QLatin1Char('\n'));
    return img;
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    // A benchmark runs anywhere, display or not.
    FixturePages::choosePlatform();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList args = app.arguments().mid(1);
    int pages = 6;
    QString jobs;
    QStringList images;
    QString renderOnly;
    int rounds = 2;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--pages") && i + 1 < args.size())
            pages = args[++i].toInt();
        else if (args[i] == QLatin1String("--render-only") && i + 1 < args.size())
            renderOnly = args[++i];
        else if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--jobs") && i + 1 < args.size())
            jobs = args[++i];
        else
            images << args[i];
    }
    QTemporaryDir dir;
    QString known;
    if (images.isEmpty()) {
        for (int i = 0; i < pages; ++i) {
            QString text;
            const QString folder = renderOnly.isEmpty() ? dir.path() : renderOnly;
            QDir().mkpath(folder);
            const QString path = QDir(folder).filePath(QStringLiteral("page%1.png").arg(i + 1, 3, 10, QLatin1Char('0')));
            renderPage(i, text).save(path, "PNG");
            images << path;
            known += text + QLatin1Char('\n');
        }
    }
    if (!renderOnly.isEmpty()) {
        out << images.join(QLatin1Char('\n')) << "\n";
        return 0;
    }
    out << "pages: " << images.size() << (known.isEmpty() ? " (given)" : " (A4, 300 dpi, rendered)")
        << ", rounds: " << rounds << " (times are per round)\n";
    out.flush();

    RunStats engine, plain;
    const QString engineOut = dir.filePath(QStringLiteral("engine.txt"));
    const QString plainOut = dir.filePath(QStringLiteral("plain.txt"));
    auto engineArgs = [&](const QString& out) {
        QStringList args{QStringLiteral(VORLIX_OCR_ENGINE_PATH), QStringLiteral("recognize"),
                         QStringLiteral("--lang"), QStringLiteral("Russian,English"),
                         QStringLiteral("--format"), QStringLiteral("txt"), QStringLiteral("--out"), out};
        if (!jobs.isEmpty())
            args << QStringLiteral("--jobs") << jobs;
        return args;
    };
    auto runEngine = [&] { runProcess(engineArgs(engineOut) + images, engine, false); };
    auto runPlain = [&] {
        runProcess(engineArgs(plainOut) << QStringLiteral("--no-alphabet-correction") << images, plain, false);
    };

    RunStats reference;
    QString referenceText;
    auto runReference = [&] {
        referenceText.clear();
        for (int i = 0; i < images.size(); ++i) {
            const QString base = dir.filePath(QStringLiteral("ref%1").arg(i));
            runProcess({QStringLiteral("tesseract"), images[i], base, QStringLiteral("-l"), QStringLiteral("rus+eng")},
                       reference, true);
            referenceText += readText(base + QStringLiteral(".txt")) + QLatin1Char('\n');
        }
    };
    // The runs take turns in an order that changes every round: other work
    // on the machine that rises or falls during the run weighs on all alike.
    const std::vector<std::function<void()>> runs = {runEngine, runPlain, runReference};
    for (int round = 0; round < rounds; ++round)
        for (size_t k = 0; k < runs.size(); ++k)
            runs[(k + size_t(round)) % runs.size()]();
    for (RunStats* s : {&engine, &plain, &reference}) {
        s->seconds /= rounds;
        s->cpuSeconds /= rounds;
    }
    const QString engineText = readText(engineOut);

    auto line = [&](const char* name, const RunStats& s, const QString& text) {
        out << QString::asprintf("%-34s %8.2f s  (cpu %7.2f s)  peak %7.1f MB", name, s.seconds, s.cpuSeconds,
                                 s.peakKb / 1024.0);
        if (!known.isEmpty())
            out << QString::asprintf("  word F1 %.4f", FixturePages::wordF1(known, text));
        out << (s.ok ? "" : "  (FAILED)") << "\n";
    };
    line("vorlix-ocr-engine (all cores)", engine, engineText);
    line("  without alphabet correction", plain, readText(plainOut));
    line("tesseract, page after page", reference, referenceText);
    if (known.isEmpty())
        out << QString::asprintf("word F1 between the two outputs: %.4f\n", FixturePages::wordF1(referenceText, engineText));
    const double ratio = reference.seconds > 0 ? engine.seconds / reference.seconds : 0;
    out << QString::asprintf("ratio (engine / reference): %.3f  (target <= 0.6)\n", ratio);
    // Other work on the machine slows both runs unevenly; the load tells
    // how far the wall-clock ratio can be trusted.
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) > 0)
        out << QString::asprintf("machine load average during the run: %.2f (cores: %ld)\n", load[0],
                                 sysconf(_SC_NPROCESSORS_ONLN));
    // What keeping words in their alphabet costs; the processor time is the
    // steadier figure on a busy machine.
    const double n = images.size();
    out << QString::asprintf("alphabet correction: %.3f s per page with, %.3f s without (cpu %.3f s, %.3f s)\n",
                             engine.seconds / n, plain.seconds / n, engine.cpuSeconds / n, plain.cpuSeconds / n);
    out << QString::asprintf("ratio (with / without): %.3f, cpu %.3f  (target <= 1.15)\n",
                             plain.seconds > 0 ? engine.seconds / plain.seconds : 0,
                             plain.cpuSeconds > 0 ? engine.cpuSeconds / plain.cpuSeconds : 0);
    return engine.ok && plain.ok && reference.ok ? 0 : 1;
}
