// Tables: pages with a ruled table, a table with horizontal rules only and a
// borderless aligned one are recognised once; the tests check the rebuilt
// grid, the cell texts, the reading order and that every export (read back
// by pandoc or LibreOffice) keeps the table.
#include "engine/Engine.h"
#include "engine/HtmlExportParams.h"
#include "engine/RtfExportParams.h"
#include "engine/TextExportParams.h"

#include "FixturePages.h"
#include "TablePages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vorlix::engine;

namespace {

// The tables of an HTML file (pandoc's or LibreOffice's) as rows of cell
// texts; a cell spanning columns leaves "" at the columns it covers.
std::vector<std::vector<QStringList>> htmlTables(const QString& html)
{
    // The lazy "(.*?)" stops each table at its first closing tag. DotMatchesEverything lets a
    // match run across line breaks, and the case-insensitive flag also accepts upper-case tags.
    static const QRegularExpression table(QStringLiteral("<table[^>]*>(.*?)</table>"),
                                          QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    // Group 1 is "d" or "h", and the back-reference \1 makes a <td> close with </td> and a <th>
    // with </th>. Group 2 holds the attributes, where colspan is looked for, and group 3 holds the
    // cell's content.
    static const QRegularExpression cell(QStringLiteral("<t([dh])([^>]*)>(.*?)</t\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    // The quote is optional, so both colspan=2 and colspan="2" give the number.
    static const QRegularExpression span(QStringLiteral("colspan=\"?(\\d+)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    std::vector<std::vector<QStringList>> out;
    for (auto t = table.globalMatch(html); t.hasNext();) {
        std::vector<QStringList> rows;
        for (auto r = row.globalMatch(t.next().captured(1)); r.hasNext();) {
            QStringList cells;
            for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();) {
                const auto m = c.next();
                QString text = m.captured(3);
                // Inner tags become spaces rather than nothing, so words in separate elements such
                // as two <p> stay apart; simplified() then collapses the runs of blanks.
                text.replace(tag, QStringLiteral(" "));
                // Only these two entities are decoded; any other entity stays in the text as
                // written.
                text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
                cells << text.simplified();
                // For colspan="2" the loop runs once (k = 1) and appends one "", so a 2 + 1 row
                // still has three entries. Without a colspan it does not run.
                const auto s = span.match(m.captured(2));
                for (int k = 1; s.hasMatch() && k < s.captured(1).toInt(); ++k)
                    cells << QString();
            }
            // A row with no td or th is still kept, as an empty list, so row counts include it.
            rows.push_back(cells);
        }
        out.push_back(rows);
    }
    return out;
}

// Builds the model as a full rowCount × columnCount grid in the same convention as htmlTables. A
// spanning cell's text goes only at its own origin (row(), column()); the positions it covers, and
// any null cellAt, give "". Example: a cell at (3,0) spanning two columns yields row 3 = [text,
// "", third cell].
std::vector<QStringList> modelCells(const Table& t)
{
    std::vector<QStringList> rows(size_t(t.rowCount()), QStringList());
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c) {
            const TableCell* cell = t.cellAt(r, c);
            rows[size_t(r)] << (cell && cell->row() == r && cell->column() == c ? cell->text().simplified() : QString());
        }
    return rows;
}

// Both grids pass through the same TablePages::taggedCells conversion before FixturePages::wordF1,
// so expected and found are scored in the same form.
double cellF1(const std::vector<QStringList>& expected, const std::vector<QStringList>& found)
{
    return FixturePages::wordF1(TablePages::taggedCells(expected), TablePages::taggedCells(found));
}

// Gives "" when the program cannot start, runs past 180 s or exits non-zero. The callers then find
// no table, so the failure shows up as a table count of 0.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(180000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The table pages are recognised once in initTestCase, and every slot reads that shared document.
class TestEngineTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void structure_data();
    void structure();
    void noWordLost_data();
    void noWordLost();
    void textExport();
    void pandocReadsTables_data();
    void pandocReadsTables();
    void officeKeepsTables_data();
    void officeKeepsTables();
    void saveLoadKeepsTables();
    void oddPages_data();
    void oddPages();

private:
    // First table block on the given page of m_doc, or nullptr.
    const Block* table(int page) const;
    QString exportFile(int format, const ExportParams& params, const QString& suffix);

    // Holds the page images, every export and the office conversions, and lives as long as the
    // test object.
    QTemporaryDir m_dir;
    Engine m_engine;
    std::unique_ptr<Document> m_doc;
    // Index i here is page i of m_doc, because initTestCase adds the images in this order.
    std::vector<TablePages::Page> m_pages;
};

// Returns the first Table block only; a page without one gives nullptr, which structure() rejects
// with QVERIFY.
const Block* TestEngineTables::table(int index) const
{
    for (const Block& b : m_doc->pages()[size_t(index)].blocks())
        if (b.type() == BlockType::Table)
            return &b;
    return nullptr;
}

// Exports page 0 only, always to "ruled.<suffix>", so a later export with the same suffix
// overwrites an earlier one. officeKeepsTables relies on the base name "ruled". Returns "" when
// the export fails.
QString TestEngineTables::exportFile(int format, const ExportParams& params, const QString& suffix)
{
    const QString path = m_dir.filePath(QStringLiteral("ruled.") + suffix);
    if (m_doc->exportPages(path, format, params, IntCollection{0}) != result::Ok)
        return QString();
    return path;
}

void TestEngineTables::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The engine must be initialised before createDocument.
    QCOMPARE(m_engine.initialize(), result::Ok);
    m_pages = TablePages::all();
    QCOMPARE(m_engine.createDocument(m_doc), result::Ok);
    for (const TablePages::Page& p : m_pages) {
        const QString path = m_dir.filePath(p.name + QStringLiteral(".png"));
        QVERIFY(p.image.save(path));
        // Added in m_pages order, which keeps page indices aligned with m_pages.
        QCOMPARE(m_doc->addImageFile(path), result::Ok);
    }
    ProcessingParams params;
    // Processed once, with no event sink; every later slot reads this result.
    params.setLanguages(QStringLiteral("Russian,English"));
    QCOMPARE(m_doc->process(params, nullptr), result::Ok);
}

void TestEngineTables::structure_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("rules");
    // Index 0 is the ruled page, the only one with a span, shading and underlined codes.
    QTest::newRow("ruled, header, span, shading") << 0 << int(Table::AllRules);
    QTest::newRow("horizontal rules only") << 1 << int(Table::HorizontalRules);
}

void TestEngineTables::structure()
{
    QFETCH(int, index);
    QFETCH(int, rules);
    const TablePages::Page& expected = m_pages[size_t(index)];
    const Block* block = table(index);
    QVERIFY(block);
    const Table& t = block->table();
    QCOMPARE(t.rowCount(), int(expected.cells.size()));
    QCOMPARE(t.columnCount(), 3);
    // Checked before any cell is read, since the span and text checks below assume a valid grid.
    QVERIFY(t.isConsistent());
    QCOMPARE(t.rules(), rules);
    QCOMPARE(t.headerRows(), expected.headerRows);
    // modelCells puts "" where spans cover, matching how expected.cells are written.
    const double f1 = cellF1(expected.cells, modelCells(t));
    qInfo("%s: cell-text F1 %.3f", qPrintable(expected.name), f1);
    QVERIFY2(f1 >= 0.95, qPrintable(QStringLiteral("%1\n%2").arg(f1).arg(t.text())));
    // No rule turned into text.
    QVERIFY2(!QRegularExpression(QStringLiteral("[|_—]")).match(t.text()).hasMatch(), qPrintable(t.text()));

    // Reading order: the paragraph above, the table, the one below.
    const auto& blocks = m_doc->pages()[size_t(index)].blocks();
    // The block is found by address, because table() returned a pointer into this same vector.
    const auto at = std::find_if(blocks.begin(), blocks.end(), [&](const Block& b) { return &b == block; });
    QString before, after;
    // Blocks before the table's position feed "before" and the rest feed "after"; the table itself
    // adds "". This takes the vector order as the reading order.
    for (auto it = blocks.begin(); it != blocks.end(); ++it)
        (it < at ? before : after) += it == at ? QString() : it->text() + QLatin1Char(' ');
    QVERIFY2(FixturePages::wordF1(expected.above, before) >= 0.9, qPrintable(before));
    QVERIFY2(FixturePages::wordF1(expected.below, after) >= 0.9, qPrintable(after));

    // Spans, shading and formatting exist only on the ruled page, so the other row skips them.
    if (index == 0) {
        // Row 3 starts with a cell that covers the first two columns of one row.
        const TableCell* span = t.cellAt(3, 0);
        QVERIFY(span);
        QCOMPARE(span->columnSpan(), 2);
        QCOMPARE(span->rowSpan(), 1);
        // Header dark, then white and light grey rows by turns.
        QVERIFY(t.cellAt(0, 0)->shading() != NoColor);
        QCOMPARE(t.cellAt(1, 0)->shading(), NoColor);
        QVERIFY(t.cellAt(2, 0)->shading() != NoColor);
        // The lowest byte of the header's shading must be below that of the grey row 2, the header
        // being the darker one.
        QVERIFY((t.cellAt(0, 0)->shading() & 0xff) < (t.cellAt(2, 0)->shading() & 0xff));
        // The monospace codes are underlined.
        const TableCell* code = t.cellAt(1, 1);
        QVERIFY(code && !code->paragraphs().empty());
        // Only the first character's format is checked.
        QVERIFY(code->paragraphs().front().formatAt(0).isUnderline());
    }
}

void TestEngineTables::noWordLost_data()
{
    QTest::addColumn<int>("index");
    // Rows come from m_pages, which initTestCase has already filled when this data function runs.
    for (size_t i = 0; i < m_pages.size(); ++i)
        QTest::newRow(qPrintable(m_pages[i].name)) << int(i);
}

void TestEngineTables::noWordLost()
{
    QFETCH(int, index);
    const QString text = m_doc->pages()[size_t(index)].text();
    // Compares the whole page text, paragraphs and cells together, so a word dropped from either
    // shows.
    const double f1 = FixturePages::wordF1(m_pages[size_t(index)].text(), text);
    qInfo("%s: word F1 %.3f", qPrintable(m_pages[size_t(index)].name), f1);
    QVERIFY2(f1 >= 0.95, qPrintable(text));
}

void TestEngineTables::textExport()
{
    TextExportParams params;
    // exportFile writes page 0 only, the ruled table.
    const QString path = exportFile(format::Text, params, QStringLiteral("txt"));
    QVERIFY(!path.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // One line per row, the cells separated by tabs.
    std::vector<QStringList> rows;
    for (const QString& l : lines)
        if (l.count(QLatin1Char('\t')) == 2)
            rows.push_back(l.split(QLatin1Char('\t')));
    // Every table row must come out as one line, spanned row included.
    QCOMPARE(int(rows.size()), int(m_pages[0].cells.size()));
    QVERIFY(cellF1(m_pages[0].cells, rows) >= 0.95);
}

void TestEngineTables::pandocReadsTables_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("layout");
    QTest::newRow("docx") << format::Docx << QStringLiteral("docx") << int(RtfExportParams::ParagraphsAndFonts);
    QTest::newRow("odt") << format::Odt << QStringLiteral("odt") << int(RtfExportParams::ParagraphsAndFonts);
    QTest::newRow("docx exact copy") << format::Docx << QStringLiteral("docx") << int(RtfExportParams::ExactCopy);
    // A layout of -1 marks the HTML row, which takes HtmlExportParams instead of RtfExportParams.
    QTest::newRow("html") << format::Html << QStringLiteral("html") << -1;
}

void TestEngineTables::pandocReadsTables()
{
    QFETCH(int, format);
    QFETCH(QString, suffix);
    QFETCH(int, layout);
    const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
    // Without pandoc the case is skipped, not failed.
    if (pandoc.isEmpty())
        QSKIP("pandoc is not installed");
    QString path;
    if (layout < 0) {
        HtmlExportParams params;
        path = exportFile(format, params, suffix);
    } else {
        RtfExportParams params;
        params.setLayout(layout);
        path = exportFile(format, params, suffix);
    }
    QVERIFY(!path.isEmpty());
    // pandoc writes HTML to standard output; a failed run gives "" and so zero tables below.
    const QString html = run(pandoc, {path, QStringLiteral("-t"), QStringLiteral("html")});
    const auto tables = htmlTables(html);
    // One table and three entries per row, after colspan padding in htmlTables.
    QCOMPARE(int(tables.size()), 1);
    const std::vector<QStringList>& rows = tables.front();
    QCOMPARE(int(rows.size()), int(m_pages[0].cells.size()));
    for (const QStringList& r : rows)
        QCOMPARE(r.size(), 3);
    // pandoc's ODT reader drops covered cells and moves the cells after a
    // span to the left: there the rows are compared without empty cells
    // (LibreOffice checks the spans of ODT below).
    auto collapsed = [&](std::vector<QStringList> rows) {
        if (format == format::Odt)
            for (QStringList& r : rows)
                r.removeAll(QString());
        return rows;
    };
    const double f1 = cellF1(collapsed(m_pages[0].cells), collapsed(rows));
    qInfo("%s: cell-text F1 read back %.3f", qPrintable(QTest::currentDataTag()), f1);
    QVERIFY2(f1 >= 0.95, qPrintable(html));
}

void TestEngineTables::officeKeepsTables_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("layout");
    QTest::newRow("rtf") << format::Rtf << QStringLiteral("rtf") << int(RtfExportParams::ParagraphsAndFonts);
    QTest::newRow("docx") << format::Docx << QStringLiteral("docx") << int(RtfExportParams::ParagraphsAndFonts);
    QTest::newRow("odt") << format::Odt << QStringLiteral("odt") << int(RtfExportParams::ParagraphsAndFonts);
    QTest::newRow("rtf exact copy") << format::Rtf << QStringLiteral("rtf") << int(RtfExportParams::ExactCopy);
}

void TestEngineTables::officeKeepsTables()
{
    QFETCH(int, format);
    QFETCH(QString, suffix);
    QFETCH(int, layout);
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed");
    // All four rows go through RtfExportParams, only the layout differing.
    RtfExportParams params;
    params.setLayout(layout);
    const QString path = exportFile(format, params, suffix);
    QVERIFY(!path.isEmpty());
    // A folder per suffix and layout keeps "rtf" and "rtf exact copy" from converting into the
    // same ruled.html.
    const QString out = m_dir.filePath(QStringLiteral("office-%1-%2").arg(suffix).arg(layout));
    QVERIFY(QDir().mkpath(out));
    QProcess p;
    // The profile lives under m_dir instead of the user's default LibreOffice profile.
    p.start(office, {QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("office-profile")),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("html"),
                     QStringLiteral("--outdir"), out, path});
    QVERIFY(p.waitForFinished(240000));
    // LibreOffice names the HTML after the input file's base name, "ruled".
    QFile f(QDir(out).filePath(QStringLiteral("ruled.html")));
    // When there is no output, LibreOffice's error stream is shown.
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
    const auto tables = htmlTables(QString::fromUtf8(f.readAll()));
    QCOMPARE(int(tables.size()), 1);
    // Row count only; unlike pandoc, spans are expected to come back as colspan, so no collapsing
    // is done.
    QCOMPARE(int(tables.front().size()), int(m_pages[0].cells.size()));
    const double f1 = cellF1(m_pages[0].cells, tables.front());
    qInfo("%s through the office suite: cell-text F1 %.3f", qPrintable(suffix), f1);
    QVERIFY(f1 >= 0.95);
}

void TestEngineTables::saveLoadKeepsTables()
{
    QTemporaryDir dir;
    // The whole document, every page, is saved and loaded into a fresh Document.
    QCOMPARE(m_doc->saveToFolder(dir.path()), result::Ok);
    std::unique_ptr<Document> copy;
    QCOMPARE(m_engine.createDocument(copy), result::Ok);
    QCOMPARE(copy->loadFromFolder(dir.path()), result::Ok);
    QCOMPARE(copy->pageCount(), m_doc->pageCount());
    for (int i = 0; i < m_doc->pageCount(); ++i)
        QVERIFY(copy->pages()[size_t(i)] == m_doc->pages()[size_t(i)]);
    const Block* t = nullptr;
    // This loop keeps the last table block on page 0, not the first.
    for (const Block& b : copy->pages()[0].blocks())
        if (b.type() == BlockType::Table)
            t = &b;
    // The span at (3,0) is read back explicitly.
    QVERIFY(t && t->table().cellAt(3, 0)->columnSpan() == 2);
}

void TestEngineTables::oddPages_data()
{
    QTest::addColumn<int>("odd");
    QTest::addColumn<int>("minimumCells");
    // minimumCells is a lower bound; 0 for the huge and tiny cells accepts a page where no table
    // is found.
    QTest::newRow("only rules") << int(TablePages::OnlyRules) << 40;
    QTest::newRow("empty cells") << int(TablePages::EmptyCells) << 12;
    QTest::newRow("one huge cell") << int(TablePages::HugeCell) << 0;
    QTest::newRow("60 x 40 tiny cells") << int(TablePages::TinyCells) << 0;
    QTest::newRow("skewed") << int(TablePages::Skewed) << 6;
    QTest::newRow("at the page edge") << int(TablePages::AtEdge) << 6;
}

// Whatever the detector makes of the page: the result is a valid model
// and every printed word is still there, in a cell or a paragraph.
void TestEngineTables::oddPages()
{
    QFETCH(int, odd);
    QFETCH(int, minimumCells);
    // Each odd page gets its own document, so the shared m_doc and its page indices stay
    // unchanged.
    const TablePages::Page p = TablePages::make(TablePages::Odd(odd));
    QTemporaryDir dir;
    const QString path = dir.filePath(p.name + QStringLiteral(".png"));
    QVERIFY(p.image.save(path));
    std::unique_ptr<Document> doc;
    QCOMPARE(m_engine.createDocument(doc), result::Ok);
    QCOMPARE(doc->addImageFile(path), result::Ok);
    ProcessingParams params;
    params.setLanguages(QStringLiteral("Russian,English"));
    // succeeded() accepts any result it counts as success, not only Ok.
    QVERIFY(succeeded(doc->process(params, nullptr)));
    const Page& page = doc->pages().front();
    int cells = 0;
    for (const Block& b : page.blocks())
        if (b.type() == BlockType::Table) {
            QVERIFY(b.table().isConsistent());
            // Cells are summed over every table block on the page.
            cells += int(b.table().cells().size());
        }
    QVERIFY2(cells >= minimumCells, qPrintable(QString::number(cells)));
    // Only pages with text above the table check it.
    if (!p.above.isEmpty()) {
        const double f1 = FixturePages::wordF1(p.above, page.text());
        QVERIFY2(f1 >= 0.9, qPrintable(page.text()));
    }
    // No ruling may have been read as a bar, underscore or dash.
    QVERIFY2(!QRegularExpression(QStringLiteral("[|_—]")).match(page.text()).hasMatch(), qPrintable(page.text()));
    // Every format writes it.
    for (const auto& [code, suffix] : {std::pair{format::Docx, "docx"}, {format::Odt, "odt"}, {format::Rtf, "rtf"}}) {
        RtfExportParams flow;
        QCOMPARE(doc->exportToFile(dir.filePath(QStringLiteral("out.") + QLatin1String(suffix)), code, flow), result::Ok);
    }
    HtmlExportParams html;
    QCOMPARE(doc->exportToFile(dir.filePath(QStringLiteral("out.html")), format::Html, html), result::Ok);
    TextExportParams text;
    QCOMPARE(doc->exportToFile(dir.filePath(QStringLiteral("out.txt")), format::Text, text), result::Ok);
}

QTEST_MAIN(TestEngineTables)
#include "tst_engine_tables.moc"
