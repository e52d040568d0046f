// Turns each page image into a searchable PDF with vorlix-ocr-engine and
// prints, per input, the source file size, the PDF size per page, how the
// page images were stored (pdfimages -list: colour, bits, encoding) and the
// ratio PDF / source. Unless --no-recognition, the PDF is rendered again at
// 300 dpi (pdftoppm), recognised, and the words compared with the PDF's own
// text layer (the text recognised from the source): word F1.
//
//   bench_pdf_size [--lang NAMES] [--no-recognition] [IMAGE...]
//
// Without images it draws two A4 pages at 300 dpi: a clean text page and a
// noisy grey scan with a photo, and checks them against their size targets.

#include "ClientTool.h"
#include "FixturePages.h"
#include "ScanPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// The result of one child program: ok is true only when it exited with code 0, and out holds what
// it wrote to standard output.
struct Output
{
    bool ok = false;
    QString out;
};

// Reduces the fuller result of ClientTool::run to exit status and output, so callers that only
// need one of them can chain .ok or .out straight onto the call.
Output run(const QString& program, const QStringList& args)
{
    const ClientTool::Output o = ClientTool::run(program, args, -1);
    return {o.exitCode == 0, o.out};
}

// Gives an empty string when the file cannot be opened, for example when a recognition run failed
// before writing it.
QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// "gray 1 ccitt" for each distinct kind of image in the file.
QString encodings(const QString& pdf)
{
    QStringList kinds;
    // The first two lines of pdfimages -list are the column header and its dashed underline, so
    // parsing starts after them.
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).out.split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Lines with fewer than ten fields, such as the empty one after the final newline, are
        // skipped.
        if (f.size() < 10)
            continue;
        const QString kind = QStringList{f[5], f[7], f[8]}.join(QLatin1Char(' ')); // color, bpc, enc
        // Each distinct combination is kept once, in order of first appearance, so a PDF whose
        // pages all share one kind reports a single entry.
        if (!kinds.contains(kind))
            kinds << kind;
    }
    // A dash stands for no image rows at all, whether the PDF has no images or pdfimages failed.
    return kinds.isEmpty() ? QStringLiteral("-") : kinds.join(QStringLiteral(", "));
}

int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(run(QStringLiteral("pdfinfo"), {pdf}).out);
    // Falls back to one page when pdfinfo gives no count, and raises a count of 0 to 1, so the
    // per-page sizes below never divide by zero.
    return m.hasMatch() ? std::max(1, m.captured(1).toInt()) : 1;
}

// One line of the report per input file; rows are kept in the same order as the images, so index i
// matches images[i].
struct Row
{
    QString name;
    qint64 source = 0;
    qint64 pdf = 0;
    int pages = 1;
    QString encoding;
    // A negative value means no F1 was measured, because of --no-recognition or a failed
    // conversion, and prints as a dash.
    double f1 = -1;
    qint64 target = 0; // bytes per page, 0 without one
    bool ok = true;
};

} // namespace

int main(int argc, char** argv)
{
    FixturePages::choosePlatform();
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    QString lang = QStringLiteral("English");
    bool recognition = true;
    QStringList images;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lang") && i + 1 < args.size())
            lang = args[++i];
        else if (args[i] == QLatin1String("--no-recognition"))
            recognition = false;
        else
            images << args[i];
    }
    QTemporaryDir dir;
    std::vector<Row> rows;
    // Only drawn fixtures get a size target; given files get default rows with target 0, which the
    // target check below skips.
    if (images.isEmpty()) {
        const struct
        {
            const char* name;
            ScanPages::Scan scan;
            qint64 target;
        } fixtures[] = {{"clean-text.png", ScanPages::cleanText(), 250 * 1024},
                        {"noisy-grey-scan.png", ScanPages::noisyGrey(), 400 * 1024}};
        for (const auto& f : fixtures) {
            const QString path = dir.filePath(QString::fromLatin1(f.name));
            f.scan.image.save(path, "PNG");
            images << path;
            Row row;
            row.target = f.target;
            rows.push_back(row);
        }
        out << "pages: 2 (A4, 300 dpi, drawn: clean text, noisy grey scan with a photo)\n";
    } else {
        rows.resize(size_t(images.size()));
        out << "pages: " << images.size() << " file(s) (given)\n";
    }
    out.flush();

    const QString engine = QStringLiteral(VORLIX_OCR_ENGINE_PATH);
    for (int i = 0; i < images.size(); ++i) {
        Row& row = rows[size_t(i)];
        row.name = QFileInfo(images[i]).fileName();
        row.source = QFileInfo(images[i]).size();
        const QString pdf = dir.filePath(QStringLiteral("page%1.pdf").arg(i));
        row.ok = run(engine, {QStringLiteral("recognize"), QStringLiteral("--lang"), lang, QStringLiteral("--format"),
                              QStringLiteral("pdf"), QStringLiteral("--out"), pdf, images[i]})
                     .ok;
        // After a failed conversion the row keeps pdf 0, pages 1 and f1 -1, and is reported as
        // FAILED.
        if (!row.ok)
            continue;
        row.pdf = QFileInfo(pdf).size();
        row.pages = pageCount(pdf);
        row.encoding = encodings(pdf);
        if (!recognition)
            continue;
        // The dash makes pdftotext write the text layer to standard output instead of a file.
        const QString layer = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                                QStringLiteral("-")})
                                  .out;
        // Each PDF is rendered into its own folder, so the png listing below picks up only that
        // PDF's pages, sorted by name.
        const QString rendered = dir.filePath(QStringLiteral("rendered%1").arg(i));
        QDir().mkpath(rendered);
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                         QDir(rendered).filePath(QStringLiteral("p"))});
        QStringList renderedPages;
        for (const QFileInfo& fi : QDir(rendered).entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
            renderedPages << fi.filePath();
        const QString again = dir.filePath(QStringLiteral("again%1.txt").arg(i));
        // If the second recognition fails, the row is marked failed but F1 is still computed from
        // whatever text the file holds, which may be empty.
        if (!run(engine, QStringList{QStringLiteral("recognize"), QStringLiteral("--lang"), lang, QStringLiteral("--format"),
                                     QStringLiteral("txt"), QStringLiteral("--out"), again}
                             + renderedPages)
                 .ok)
            row.ok = false;
        row.f1 = FixturePages::wordF1(layer, readText(again));
    }

    out << QString::asprintf("%-28s %12s %12s  %-26s %10s %8s\n", "input", "source", "pdf/page", "encoding",
                             "pdf/source", "word F1");
    qint64 source = 0, pdf = 0;
    bool ok = true;
    for (const Row& r : rows) {
        source += r.source;
        pdf += r.pdf;
        ok = ok && r.ok;
        out << QString::asprintf("%-28s %9.1f KB %9.1f KB  %-26s %10.3f %8s%s\n", qPrintable(r.name), r.source / 1024.0,
                                 r.pdf / 1024.0 / r.pages, qPrintable(r.encoding),
                                 r.source > 0 ? double(r.pdf) / r.source : 0.0,
                                 r.f1 < 0 ? "-" : qPrintable(QString::number(r.f1, 'f', 4)), r.ok ? "" : "  (FAILED)");
    }
    for (const Row& r : rows)
        if (r.target > 0) {
            // The size check uses integer bytes per page, e.g. a one-page PDF of 300 KB against a
            // 250 KB target is MISSED; an unmeasured F1 does not count against the target.
            const bool met = r.pdf / r.pages <= r.target && (r.f1 < 0 || r.f1 >= 0.98);
            out << QString::asprintf("%-28s %.1f KB per page (target <= %lld KB, word F1 >= 0.98): %s\n",
                                     qPrintable(r.name), r.pdf / 1024.0 / r.pages, r.target / 1024,
                                     met ? "met" : "MISSED");
        }
    out << QString::asprintf("total: source %.1f KB, pdf %.1f KB\n", source / 1024.0, pdf / 1024.0);
    out << QString::asprintf("ratio (pdf / source): %.3f\n", source > 0 ? double(pdf) / source : 0.0);
    // The exit code is 1 when any row failed, whatever the targets showed.
    return ok ? 0 : 1;
}
