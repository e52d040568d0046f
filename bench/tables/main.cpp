// Table detection: for each page (the drawn table fixtures and any image
// files given), the cell-text F1 of the table and the word F1 of the page
// with and without detection, the time per page either way, and the time
// of detection alone against the page's recognition time. The figures and
// the ratio come last.
#include "engine/Engine.h"
#include "engine/TableDetector.h"

#include "FixturePages.h"
#include "TablePages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace vorlix::engine;

namespace {

struct Run
{
    double ms = 0;
    const Page* page = nullptr;
};

// Only the first Table block on the page is read, one string list per table row; an empty result
// means no table was found.
std::vector<QStringList> cellsOf(const Page& page)
{
    std::vector<QStringList> rows;
    for (const Block& b : page.blocks()) {
        if (b.type() != BlockType::Table)
            continue;
        const Table& t = b.table();
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < t.columnCount(); ++c) {
                const TableCell* cell = t.cellAt(r, c);
                // A cell covering several grid positions contributes its text only at its own row
                // and column, and the other covered positions stay empty, so spanned text is
                // counted once.
                row << (cell && cell->row() == r && cell->column() == c ? cell->text().simplified() : QString());
            }
            rows.push_back(row);
        }
        break;
    }
    return rows;
}

// Recognises each file alone, one job, so that the time is the page's own.
std::vector<double> recognise(Engine& engine, const QStringList& files, bool tables,
                              std::vector<std::unique_ptr<Document>>& docs)
{
    std::vector<double> times;
    for (const QString& f : files) {
        std::unique_ptr<Document> doc;
        engine.createDocument(doc);
        doc->addImageFile(f);
        ProcessingParams params;
        params.setLanguages(QStringLiteral("Russian,English"));
        params.setJobs(1);
        params.setDetectTables(tables);
        QElapsedTimer t;
        t.start();
        // A failed page is only reported; its time and document are still stored, so both vectors
        // stay aligned with files by index.
        if (failed(doc->process(params, nullptr)))
            std::fprintf(stderr, "cannot recognise %s\n", qPrintable(f));
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        docs.push_back(std::move(doc));
    }
    return times;
}

// Times only the construction of TableDetector on an 8-bit grey copy, averaged over five rounds,
// leaving file reading and conversion out; an unreadable file gives 0.
double detectionMs(const QString& file)
{
    Pix* pix = pixRead(file.toLocal8Bit().constData());
    if (!pix)
        return 0;
    Pix* gray = pixConvertTo8(pix, 0);
    pixDestroy(&pix);
    // Images without a stored resolution are treated as 300 dpi.
    const int dpi = pixGetXRes(gray) > 0 ? pixGetXRes(gray) : 300;
    QElapsedTimer t;
    t.start();
    const int rounds = 5;
    for (int i = 0; i < rounds; ++i)
        TableDetector detector(gray, dpi);
    const double ms = double(t.nsecsElapsed()) / 1e6 / rounds;
    pixDestroy(&gray);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    FixturePages::choosePlatform();
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    Engine engine;
    if (failed(engine.initialize())) {
        std::fprintf(stderr, "engine: %s\n", qPrintable(Engine::lastErrorText()));
        return 1;
    }
    QStringList files, names;
    std::vector<TablePages::Page> fixtures = TablePages::all();
    for (const TablePages::Page& p : fixtures) {
        files << dir.filePath(p.name + QStringLiteral(".png"));
        names << p.name;
        p.image.save(files.last());
    }
    // Extra command-line arguments are image files; they have no expected cells or text, so their
    // F1 columns print -1.
    for (int i = 1; i < argc; ++i) {
        files << QString::fromLocal8Bit(argv[i]);
        names << files.last();
    }

    std::vector<std::unique_ptr<Document>> with, without;
    const std::vector<double> on = recognise(engine, files, true, with);
    const std::vector<double> off = recognise(engine, files, false, without);

    double sumOn = 0, sumOff = 0, sumDetect = 0;
    std::printf("%-20s %8s %8s %8s %8s %9s %9s %9s\n", "page", "cellF1", "cellF1-", "wordF1", "wordF1-", "ms", "ms-",
                "detect");
    for (int i = 0; i < files.size(); ++i) {
        // The first page of each document is compared, one page per input file.
        const Page& a = with[size_t(i)]->pages().front();
        const Page& b = without[size_t(i)]->pages().front();
        double cellOn = -1, cellOff = -1, wordOn = -1, wordOff = -1;
        if (i < int(fixtures.size())) {
            const TablePages::Page& f = fixtures[size_t(i)];
            // Both expected and detected cells pass through taggedCells, so wordF1 scores the
            // table cell by cell as words.
            const QString expected = TablePages::taggedCells(f.cells);
            cellOn = FixturePages::wordF1(expected, TablePages::taggedCells(cellsOf(a)));
            cellOff = FixturePages::wordF1(expected, TablePages::taggedCells(cellsOf(b)));
            wordOn = FixturePages::wordF1(f.text(), a.text());
            wordOff = FixturePages::wordF1(f.text(), b.text());
        }
        const double detect = detectionMs(files[i]);
        sumOn += on[size_t(i)];
        sumOff += off[size_t(i)];
        sumDetect += detect;
        std::printf("%-20s %8.3f %8.3f %8.3f %8.3f %9.1f %9.1f %9.1f\n", qPrintable(names[i].right(20)), cellOn, cellOff,
                    wordOn, wordOff, on[size_t(i)], off[size_t(i)], detect);
    }
    // n is at least 1, so the per-page averages never divide by zero.
    const double n = std::max(1, int(files.size()));
    std::printf("\nper page: %.1f ms with tables, %.1f ms without, detection %.1f ms\n", sumOn / n, sumOff / n, sumDetect / n);
    // Detection time is set against recognition with table detection on, summed over all pages,
    // and checked against the 0.10 limit.
    std::printf("detection / recognition time: %.3f (limit 0.10)\n", sumOn > 0 ? sumDetect / sumOn : 0.0);
    return 0;
}
