// Imports a generated 40-page PDF with text (rendered at 300 dpi) and a
// 40-page TIFF through ImagesContainer::addFiles, renders the same PDF with
// "pdftoppm -r 300 -png", and prints the times, their ratio and peak memory.
// Run: bench_import [--pages N]

#include "ImagesContainer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <FreeImage.h>
#include <boost/log/core/core.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Pages of each file; --pages N chooses another count (long documents).
int pageCount = 40;

// Returns the number after "key:" in /proc/self/status, or -1 when the file cannot be read or has
// no such line. For example, "VmHWM:   51234 kB" gives 51234, in kB.
long procStatusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wanted = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(wanted))
            return line.mid(wanted.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Lets the next peak reading cover only what follows.
void resetPeakMemory()
{
    // Writing "5" to clear_refs resets the process's peak resident size (VmHWM) to its current
    // size on Linux.
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// Draws pageCount A4 pages of text at 300 dpi, where a page is 2480 by 3508 device units. Numbered
// lines start at the second line height and stop once y would reach 3300.
void writeTextPdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(11);
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().height();
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(0, lineHeight, QStringLiteral("Page %1").arg(page + 1));
        for (int line = 2; line * lineHeight < 3300; ++line)
            painter.drawText(0, line * lineHeight,
                             QStringLiteral("%1. The quick brown fox jumps over the lazy dog; "
                                            "pack my box with five dozen liquor jugs.")
                                 .arg(line));
    }
}

void writeTiff(const QString &path)
{
    // 2480 by 3508 pixels is A4 at 300 dpi; the same image is refilled and redrawn for each page.
    QImage page(2480, 3508, QImage::Format_Grayscale8);
    // Opens the TIFF as a new file for writing, not read-only, with pages cached in memory until
    // CloseMultiBitmap writes them.
    FIMULTIBITMAP *tiff = FreeImage_OpenMultiBitmap(FIF_TIFF, QFile::encodeName(path).constData(),
                                                    TRUE, FALSE, TRUE, 0);
    for (int i = 0; i < pageCount; ++i) {
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
        for (int line = 0; line < 40; ++line)
            painter.drawText(100, 150 + line * 80,
                             QStringLiteral("Scanned page %1, line %2").arg(i + 1).arg(line));
        painter.end();
        FIBITMAP *dib = FreeImage_Allocate(page.width(), page.height(), 8);
        // An 8-bit FreeImage bitmap uses a palette; the linear ramp makes each byte value the same
        // grey it has in the Grayscale8 image.
        RGBQUAD *palette = FreeImage_GetPalette(dib);
        for (int c = 0; c < 256; ++c)
            palette[c].rgbRed = palette[c].rgbGreen = palette[c].rgbBlue = BYTE(c);
        // FreeImage stores scan lines bottom-up, so image row y goes to scan line height - 1 - y.
        // Each row copies width bytes, one per pixel.
        for (int y = 0; y < page.height(); ++y)
            std::memcpy(FreeImage_GetScanLine(dib, page.height() - 1 - y), page.constScanLine(y),
                        size_t(page.width()));
        // 11811 dots per metre is 300 dpi: 300 / 0.0254 m ≈ 11811.
        FreeImage_SetDotsPerMeterX(dib, 11811);
        FreeImage_SetDotsPerMeterY(dib, 11811);
        FreeImage_AppendPage(tiff, dib);
        FreeImage_Unload(dib);
    }
    FreeImage_CloseMultiBitmap(tiff, 0);
}

// Imports one file into a fresh container and returns the wall time of addFiles. The peak reading
// is reset first, so both memory figures cover only this import.
double importSeconds(const QString &file, long *peakAtQuarterKb, long *peakKb, int *pages)
{
    resetPeakMemory();
    ImagesContainer container;
    QObject::connect(&container, &ImagesContainer::signal_pagesInserted, [&](size_t, size_t) {
        // Takes a reading when the container holds exactly a quarter of the pages, for example 10
        // of 40. If an insertion moves past that size without stopping on it, the caller's value
        // stays as it was.
        if (container.size() == pageCount / 4)
            *peakAtQuarterKb = procStatusKb("VmHWM");
    });
    QString error;
    QElapsedTimer timer;
    timer.start();
    const ImagesContainer::Error result = container.addFiles({file}, error);
    const double seconds = timer.nsecsElapsed() / 1e9;
    *peakKb = procStatusKb("VmHWM");
    *pages = container.size();
    // A failed import is reported, but its time is still returned; main's exit code then depends
    // on the page counts.
    if (result != ImagesContainer::NoError)
        std::fprintf(stderr, "import of %s failed\n", qPrintable(file));
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir work;
    // The platform must be chosen before QGuiApplication is built; offscreen is used unless the
    // caller set one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Page files go to a throw-away cache, not the user's.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("cache"))));
    // Pages are drawn with fonts, which needs a platform; a benchmark runs
    // anywhere, display or not.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vorlix Import Bench"));
    const QStringList args = app.arguments();
    const int pagesArg = args.indexOf(QStringLiteral("--pages"));
    // Index 0 is the program, so pagesArg must be above 0. The count is at least 4, which keeps
    // pageCount / 4 at one page or more.
    if (pagesArg > 0 && pagesArg + 1 < args.size())
        pageCount = std::max(4, args.at(pagesArg + 1).toInt());
    // Only failures matter here; the per-page diagnostics would drown the figures.
    boost::log::core::get()->set_logging_enabled(false);
    // Debug and info messages are dropped; warnings and errors still reach standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });

    const QString pdf = work.filePath(QStringLiteral("text.pdf"));
    const QString tiff = work.filePath(QStringLiteral("scan.tif"));
    std::printf("generating %d-page PDF and %d-page TIFF...\n", pageCount, pageCount);
    std::fflush(stdout);
    writeTextPdf(pdf);
    writeTiff(tiff);

    long pdfQuarterKb = 0, pdfPeakKb = 0, tiffQuarterKb = 0, tiffPeakKb = 0;
    int pdfPages = 0, tiffPages = 0;
    // The PDF import runs before pdftoppm and the TIFF import after it, so the RUSAGE_CHILDREN
    // reading below covers pdftoppm alone.
    const double pdfSeconds = importSeconds(pdf, &pdfQuarterKb, &pdfPeakKb, &pdfPages);

    QDir(work.path()).mkdir(QStringLiteral("ppm"));
    QElapsedTimer timer;
    timer.start();
    const int rc = QProcess::execute(QStringLiteral("pdftoppm"),
                                     {QStringLiteral("-r"), QStringLiteral("300"),
                                      QStringLiteral("-png"), pdf,
                                      work.filePath(QStringLiteral("ppm/page"))});
    const double referenceSeconds = timer.nsecsElapsed() / 1e9;
    if (rc != 0) {
        std::fprintf(stderr, "pdftoppm failed (%d)\n", rc);
        return 1;
    }
    rusage children {};
    // ru_maxrss is in kilobytes on Linux: the largest resident size among the children waited for.
    getrusage(RUSAGE_CHILDREN, &children);

    const double tiffSeconds = importSeconds(tiff, &tiffQuarterKb, &tiffPeakKb, &tiffPages);

    std::printf("PDF import   (%d pages, 300 dpi): %7.2f s  peak RSS after %d pages %ld MiB, after %d pages %ld MiB\n",
                pdfPages, pdfSeconds, pageCount / 4, pdfQuarterKb / 1024, pdfPages, pdfPeakKb / 1024);
    std::printf("pdftoppm -r 300 -png (same PDF):  %7.2f s  peak RSS %ld MiB\n", referenceSeconds,
                long(children.ru_maxrss) / 1024);
    std::printf("TIFF import  (%d pages, 300 dpi): %7.2f s  peak RSS after %d pages %ld MiB, after %d pages %ld MiB\n",
                tiffPages, tiffSeconds, pageCount / 4, tiffQuarterKb / 1024, tiffPages, tiffPeakKb / 1024);
    // For example, 60 s against 45 s gives 1.33, within the 1.5 target.
    std::printf("ratio PDF import / pdftoppm: %.2f (target <= 1.5)\n", pdfSeconds / referenceSeconds);
    // Succeeds only when both imports produced exactly pageCount pages.
    return pdfPages == pageCount && tiffPages == pageCount ? 0 : 1;
}
