// The text layer of a searchable PDF read back with poppler's word boxes:
// each word must sit on the word printed in the page image, so that a
// viewer's search highlight and selection land on it. A table-like page
// with wide gaps between the words of a row shows where a line stretched
// as one run goes wrong.
#include "ClientTool.h"
#include "FixturePages.h"

#include "engine/Engine.h"
#include "engine/PdfExporter.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlix::engine;

namespace {

constexpr int Dpi = 300;

// Rows of a price list: a name on the left, figures far to the right.
QImage tablePage()
{
    QImage img(2480, 1400, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(qRound(Dpi / 0.0254));
    img.setDotsPerMeterY(qRound(Dpi / 0.0254));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(50);
    p.setFont(f);
    p.setPen(Qt::black);
    const char* rows[][3] = {{"Item", "Quantity", "Price"},
                             {"Envelopes", "400", "12.50"},
                             {"Staples", "2000", "3.20"},
                             {"Folders blue", "75", "41.00"},
                             {"Ink", "6", "88.90"}};
    // The gaps differ from row to row, as in a form filled in by hand, so
    // that the rows stay lines of their own rather than columns.
    const QFontMetrics metrics(f);
    int y = 250;
    int gap = 120;
    for (const auto& row : rows) {
        int x = 250;
        for (const char* cell : row) {
            const QString text = QString::fromLatin1(cell);
            p.drawText(x, y, text);
            x += metrics.horizontalAdvance(text) + gap;
            gap = 100 + (gap + 70) % 180;
        }
        y += 80;
    }
    return img;
}

struct PdfWord
{
    QString text;
    QRectF box; // points, top-down
};

std::vector<PdfWord> pdfWords(const QString& html)
{
    std::vector<PdfWord> out;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        const double x0 = w.captured(1).toDouble(), y0 = w.captured(2).toDouble();
        out.push_back({w.captured(5), QRectF(x0, y0, w.captured(3).toDouble() - x0, w.captured(4).toDouble() - y0)});
    }
    return out;
}

} // namespace

class TestEnginePdfWords : public QObject
{
    Q_OBJECT

private slots:
    void wordsOnTheirBoxes();
};

void TestEnginePdfWords::wordsOnTheirBoxes()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext is missing: run scripts/install-deps.sh");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("table.png"));
    QVERIFY(tablePage().save(png));
    Engine engine;
    QCOMPARE(engine.initialize(), result::Ok);
    std::unique_ptr<Document> doc;
    QCOMPARE(engine.createDocument(doc), result::Ok);
    QCOMPARE(doc->addImageFile(png), result::Ok);
    ProcessingParams params;
    params.setLanguages(QStringLiteral("English"));
    QCOMPARE(doc->process(params), result::Ok);
    const Page& page = doc->pages().front();

    // The recognised words with their boxes in points.
    std::vector<PdfWord> recognised;
    const double s = 72.0 / page.resolution();
    for (const Block& b : page.blocks())
        for (const Paragraph& p : b.paragraphs())
            for (const WordBox& w : p.words())
                recognised.push_back({p.text().mid(w.start, w.length),
                                      QRectF(w.rect.left() * s, w.rect.top() * s, w.rect.width() * s,
                                             w.rect.height() * s)});
    QVERIFY2(recognised.size() >= 15, qPrintable(QStringLiteral("%1 words recognised").arg(recognised.size())));

    const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
    PdfExportParams pdfParams;
    pdfParams.setMode(PdfExportParams::ImageOnText);
    QCOMPARE(PdfExporter::write({&page}, pdfParams, pdf), result::Ok);
    const ClientTool::Output o = ClientTool::run(QStringLiteral("pdftotext"),
                                                 {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QCOMPARE(o.exitCode, 0);
    const std::vector<PdfWord> found = pdfWords(o.out);
    QCOMPARE(found.size(), recognised.size());
    // A few points either way: poppler measures with the font's ascent
    // and descent, the recogniser with the ink.
    const double tolerance = 3;
    // poppler orders the words its own way: pair them by text.
    std::vector<bool> used(recognised.size(), false);
    for (const PdfWord& f : found) {
        size_t best = recognised.size();
        for (size_t i = 0; i < recognised.size(); ++i)
            if (!used[i] && recognised[i].text == f.text
                && (best == recognised.size()
                    || QLineF(recognised[i].box.center(), f.box.center()).length()
                        < QLineF(recognised[best].box.center(), f.box.center()).length()))
                best = i;
        QVERIFY2(best < recognised.size(), qPrintable(QStringLiteral("\"%1\" was not recognised").arg(f.text)));
        used[best] = true;
        const QRectF& r = recognised[best].box;
        const QRectF allowed = r.adjusted(-tolerance, -tolerance, tolerance, tolerance);
        QVERIFY2(allowed.contains(f.box),
                 qPrintable(QStringLiteral("\"%1\" lies at %2,%3-%4,%5, printed at %6,%7-%8,%9")
                                .arg(f.text)
                                .arg(f.box.left()).arg(f.box.top()).arg(f.box.right()).arg(f.box.bottom())
                                .arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())));
    }
}

QTEST_MAIN(TestEnginePdfWords)
#include "tst_engine_pdf_words.moc"
