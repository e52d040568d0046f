// The engine side of bench_window_flow: the same pages through the engine's
// API alone, in a process that loads nothing of the window. Reads one line
// per round from stdin and answers "WALL_SECONDS CPU_SECONDS ok|failed".
//
//   bench_window_flow_engine --lang L1,L2 --format txt|html|pdf|rtf|docx|odt --out FILE IMAGE...

#include "FlowOptions.h"

#include "engine/Engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <sys/resource.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

using namespace vorlix::engine;

namespace {

// Sums the process's user and system CPU time, with seconds and microseconds added separately; for
// example, 1 s 600000 µs user plus 0 s 700000 µs system gives 1 + 1.3 = 2.3 s.
double processCpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Export parameters as the window's default settings make them (flexible
// layout, lines joined, running titles, colours and pictures kept).
Result exportDocument(const Document &document, int code, const QString &out)
{
    switch (code) {
    case format::Text: {
        TextExportParams p;
        p.setLayout(TextExportParams::Flexible);
        p.setJoinLines(true);
        p.setWriteRunningTitles(true);
        return document.exportToFile(out, code, p);
    }
    case format::Html: {
        HtmlExportParams p;
        p.setLayout(HtmlExportParams::Flexible);
        p.setKeepLines(false);
        p.setWriteRunningTitles(true);
        p.setKeepColors(true);
        p.setWritePictures(true);
        return document.exportToFile(out, code, p);
    }
    case format::Pdf: {
        PdfExportParams p;
        p.setMode(PdfExportParams::ImageOnText);
        p.setWriteLinks(true);
        p.setWriteRunningTitles(true);
        p.setDropColors(0);
        p.setPictureResolution(0);
        return document.exportToFile(out, code, p);
    }
    // Any other code, here rtf, docx or odt from main's table, uses the RTF parameters but is
    // exported under its own format code.
    default: {
        RtfExportParams p;
        p.setLayout(RtfExportParams::Flexible);
        p.setKeepLines(false);
        p.setWriteRunningTitles(true);
        p.setKeepColors(true);
        p.setColorRetention(3);
        p.setWritePictures(true);
        return document.exportToFile(out, code, p);
    }
    }
}

// Creates a new document each round, adds every image in order, then processes and exports it; the
// first failing step returns false.
bool recognise(const Engine &engine, const QString &languages, const QStringList &images, int code,
               const QString &out)
{
    std::unique_ptr<Document> document;
    if (failed(engine.createDocument(document)))
        return false;
    for (const QString &image : images)
        if (failed(document->addImageFile(image)))
            return false;
    ProcessingParams params;
    params.setLanguages(languages);
    // Because of &&, a failed processing step skips the export.
    return succeeded(document->process(params)) && succeeded(exportDocument(*document, code, out));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Maps the --format word to the engine's format code; a word not in this table fails the check
    // below.
    static const std::map<QString, int> codes = {
        {QStringLiteral("txt"), format::Text}, {QStringLiteral("html"), format::Html},
        {QStringLiteral("pdf"), format::Pdf},  {QStringLiteral("rtf"), format::Rtf},
        {QStringLiteral("docx"), format::Docx}, {QStringLiteral("odt"), format::Odt}};
    FlowOptions options;
    // Exit code 2 means a bad command line, distinct from 1, which means the engine did not start.
    if (!options.parse(app.arguments().mid(1)) || !codes.count(options.format)) {
        std::fprintf(stderr, "usage: bench_window_flow_engine --lang L1,L2 --format FORMAT --out FILE IMAGE...\n");
        return 2;
    }
    Engine engine;
    // A failed start does not end the loop: every input line still gets an answer line, marked
    // "failed".
    const bool started = succeeded(engine.initialize());
    std::string line;
    // The text of the line is ignored; each line starts one round, and end of input ends the
    // process.
    while (std::getline(std::cin, line)) {
        const double cpu0 = processCpuSeconds();
        QElapsedTimer timer;
        timer.start();
        const bool ok = started && recognise(engine, options.languages, options.images, codes.at(options.format), options.out);
        // CPU is the whole process's time over the round, so engine threads count too; flushing
        // makes each line reach a piped reader immediately.
        std::printf("%.3f %.3f %s\n", timer.elapsed() / 1000.0, processCpuSeconds() - cpu0, ok ? "ok" : "failed");
        std::fflush(stdout);
    }
    // Returns 1 when the engine never started, even though every round was answered.
    return started ? 0 : 1;
}
