// The word-processor exports of full office pages (a sans-serif heading,
// serif columns, a monospace block, a picture and an aligned table) as the
// reader sees them: which font each kind of text is written in, and how
// LibreOffice lays out every format in every layout.
#include "ClientTool.h"
#include "FixturePages.h"
#include "OfficePages.h"

#include "engine/Engine.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlix::engine;

namespace {

// Each extension is paired with the engine's format code; the extension names the export files and
// the rows of both data tables.
const std::pair<const char*, int> Formats[] = {{"docx", format::Docx}, {"odt", format::Odt}, {"rtf", format::Rtf}};
// All three formats are exported in each of these four layouts, so initTestCase hands LibreOffice
// twelve files.
const std::pair<const char*, int> Layouts[] = {{"exact", RtfExportParams::ExactCopy},
                                               {"paragraphs", RtfExportParams::Paragraphs},
                                               {"fonts", RtfExportParams::ParagraphsAndFonts},
                                               {"flexible", RtfExportParams::Flexible}};

QString unzipped(const QString& path, const QString& entry)
{
    // `unzip -p` prints one archive entry to stdout, which is how the docx and odt packages are
    // read here; only stdout is returned, so a failed run gives no matches in fontOf.
    return ClientTool::run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, entry}).out;
}

// The font written for the first run that holds `word`; empty when none.
QString fontOf(int format, const QString& path, const QString& word)
{
    // A docx run matches only when its rPr directly follows `<w:r>` and begins with rFonts; the
    // ascii font is taken from the first such run whose text holds the word. Without
    // DotMatchesEverythingOption, `.*?` never crosses a line break.
    if (format == format::Docx) {
        static const QRegularExpression run(QStringLiteral(
            "<w:r><w:rPr><w:rFonts w:ascii=\"([^\"]+)\"[^>]*/>.*?<w:t[^>]*>([^<]*)</w:t></w:r>"));
        for (auto m = run.globalMatch(unzipped(path, QStringLiteral("word/document.xml"))); m.hasNext();) {
            const auto r = m.next();
            if (r.captured(2).contains(word))
                return r.captured(1);
        }
    } else if (format == format::Odt) {
        // An odt span names an automatic style; the font is read from that style's
        // text-properties, where the family is written in single quotes.
        const QString content = unzipped(path, QStringLiteral("content.xml"));
        static const QRegularExpression span(
            QStringLiteral("<text:span text:style-name=\"([^\"]+)\">([^<]*)</text:span>"));
        for (auto m = span.globalMatch(content); m.hasNext();) {
            const auto r = m.next();
            if (!r.captured(2).contains(word))
                continue;
            // The style name is inserted into the pattern as it stands, and an empty string comes
            // back when the style has no font-family in this position.
            const QRegularExpression style(QStringLiteral("<style:style style:name=\"%1\"[^>]*><style:text-properties "
                                                          "fo:font-family=\"'([^']+)'\"")
                                               .arg(r.captured(1)));
            return style.match(content).captured(1);
        }
    } else {
        // An unreadable file gives an empty font, which fails the comparison in fontClasses.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        const QString rtf = QString::fromLatin1(f.readAll());
        // This matches a group opened by a one-digit font index, then control words up to a space,
        // then plain text. For example, `{\f2\fs20 checksum}` captures index 2 and the text
        // "checksum".
        static const QRegularExpression run(QStringLiteral("\\{\\\\f(\\d)[^ {}]* ([^{}]*)\\}"));
        for (auto m = run.globalMatch(rtf); m.hasNext();) {
            const auto r = m.next();
            if (r.captured(2).contains(word)) {
                // The font table entry for that index is then looked up: `{\f2\fmodern DejaVu Sans
                // Mono;}` yields "DejaVu Sans Mono".
                const QRegularExpression entry(QStringLiteral("\\{\\\\f%1\\\\[^ ]* ([^;]+);\\}").arg(r.captured(1)));
                return entry.match(rtf).captured(1);
            }
        }
    }
    return QString();
}

// RTF writes letters beyond ASCII as \uN escapes.
QString inFile(int format, const QString& word)
{
    // docx and odt keep the word as UTF-8 text, so it is searched for unchanged.
    if (format != format::Rtf)
        return word;
    QString out;
    for (const QChar c : word)
        out += c.unicode() < 0x80 ? QString(c) : QStringLiteral("\\u%1\\'3f").arg(qint16(c.unicode()));
    return out;
}

} // namespace

// One two-page document is built and processed in initTestCase; fontClasses exports single pages
// from it, and libreOffice checks the PDFs that initTestCase had converted.
class TestEngineOfficeClients : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fontClasses_data();
    void fontClasses();
    void libreOffice_data();
    void libreOffice();

private:
    // This holds the engine's own plain-text export, the reference for the word F1 score in
    // libreOffice.
    QString m_engineText;
    QString m_pdfDir;
    // Every export, PNG, PDF and the LibreOffice profile live here.
    QTemporaryDir m_dir;
    Engine m_engine;
    // m_doc is declared after m_engine, so it is destroyed first.
    std::unique_ptr<Document> m_doc;
};

void TestEngineOfficeClients::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // fontOf reads docx and odt through unzip.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty(),
             "unzip is missing: run scripts/install-deps.sh");
    QCOMPARE(m_engine.initialize(), result::Ok);
    QCOMPARE(m_engine.createDocument(m_doc), result::Ok);
    // English is added first, so page 0 is English and page 1 Russian, which is what the page
    // column of fontClasses_data assumes.
    for (OfficePages::Kind kind : {OfficePages::English, OfficePages::Russian}) {
        const OfficePages::Fixture fx = OfficePages::make(kind);
        const QString png = m_dir.filePath(fx.name + QStringLiteral(".png"));
        QVERIFY(fx.image.save(png));
        QCOMPARE(m_doc->addImageFile(png), result::Ok);
    }
    ProcessingParams params;
    // Both languages are set because the second page is Russian.
    params.setLanguages(QStringLiteral("Russian,English"));
    QCOMPARE(m_doc->process(params), result::Ok);

    // Every format in every layout, turned into PDF by one LibreOffice run
    // (it starts slowly) with a profile of its own.
    const QString text = m_dir.filePath(QStringLiteral("engine.txt"));
    QCOMPARE(m_doc->exportToFile(text, format::Text, TextExportParams()), result::Ok);
    QFile textFile(text);
    QVERIFY(textFile.open(QIODevice::ReadOnly));
    m_engineText = QString::fromUtf8(textFile.readAll());
    QStringList files;
    for (const auto& [ext, format] : Formats)
        for (const auto& [layout, code] : Layouts) {
            // The same RtfExportParams type carries the layout for docx and odt as well.
            RtfExportParams params;
            params.setLayout(code);
            // Each converted file is named after its source without the
            // suffix: the format goes into the name as well.
            files << m_dir.filePath(QStringLiteral("%1-%2.%2").arg(QLatin1String(layout), QLatin1String(ext)));
            QCOMPARE(m_doc->exportToFile(files.back(), format, params), result::Ok);
        }
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!soffice.isEmpty(), "soffice is missing: run scripts/install-deps.sh (libreoffice-writer-nogui)");
    m_pdfDir = m_dir.filePath(QStringLiteral("pdf"));
    // All twelve files go to a single soffice call with its own profile under m_dir.
    const ClientTool::Output o = ClientTool::run(
        soffice,
        QStringList{QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("profile")),
                    QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                    QStringLiteral("--outdir"), m_pdfDir}
            + files,
        300000);
    // stderr is printed when the conversion fails, and every libreOffice row then has no PDF.
    QVERIFY2(o.exitCode == 0, qPrintable(o.err));
}

void TestEngineOfficeClients::fontClasses_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("font");
    const struct
    {
        const char* what;
        int page;
        const char* word;
        const char* font;
    } cases[] = {
        {"English heading", 0, "Maintenance", "DejaVu Sans"},
        {"English body", 0, "inspection", "DejaVu Serif"},
        {"English code", 0, "checksum", "DejaVu Sans Mono"},
        {"Russian heading", 1, "обслуживании", "DejaVu Sans"},
        {"Russian body", 1, "осмотра", "DejaVu Serif"},
        {"Russian code", 1, "summary", "DejaVu Sans Mono"},
    };
    // This gives three formats times six cases, eighteen rows named like "docx English heading".
    for (const auto& [name, format] : Formats)
        for (const auto& c : cases)
            QTest::addRow("%s %s", name, c.what)
                << format << c.page << QString::fromUtf8(c.word) << QString::fromLatin1(c.font);
}

void TestEngineOfficeClients::fontClasses()
{
    QFETCH(int, format);
    QFETCH(int, page);
    QFETCH(QString, word);
    QFETCH(QString, font);
    // The path has no extension and embeds the numeric format code and page, such as
    // "fonts<code>-1".
    const QString path = m_dir.filePath(QStringLiteral("fonts%1-%2").arg(format).arg(page));
    RtfExportParams params;
    params.setLayout(RtfExportParams::Paragraphs);
    // Only the one page is exported, so the first run holding the word comes from that page.
    QCOMPARE(m_doc->exportPages(path, format, params, IntCollection{page}), result::Ok);
    QCOMPARE(fontOf(format, path, inFile(format, word)), font);
}

void TestEngineOfficeClients::libreOffice_data()
{
    QTest::addColumn<QString>("file");
    for (const auto& [ext, format] : Formats)
        for (const auto& [layout, code] : Layouts)
            QTest::addRow("%s %s", ext, layout) << QStringLiteral("%1-%2.%2").arg(QLatin1String(layout), QLatin1String(ext));
}

void TestEngineOfficeClients::libreOffice()
{
    QFETCH(QString, file);
    // completeBaseName drops only the last suffix: "fonts-odt.odt" becomes "fonts-odt", and the
    // PDF is looked up as "fonts-odt.pdf".
    const QString pdf = QDir(m_pdfDir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));

    // The pages as the source's: as many, and A4 each.
    const ClientTool::Output info = ClientTool::run(
        QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("99"), pdf});
    QCOMPARE(info.exitCode, 0);
    static const QRegularExpression pageSize(QStringLiteral("Page +\\d+ size: +([0-9.]+) x ([0-9.]+) pts"));
    int pages = 0;
    for (auto m = pageSize.globalMatch(info.out); m.hasNext(); ++pages) {
        const auto r = m.next();
        // The index is clamped to the last source page, so a PDF with extra pages compares them
        // against that page without reading out of range; the count check below then fails.
        const Page& source = m_doc->pages()[size_t(std::min(pages, m_doc->pageCount() - 1))];
        // This converts pixels to points: a 2480 px wide page at 300 dpi is 2480 × 72/300 = 595.2
        // pt, the A4 width, and 1 pt of difference is allowed.
        const double s = 72.0 / source.resolution();
        QVERIFY2(std::abs(r.captured(1).toDouble() - source.size().width() * s) < 1
                     && std::abs(r.captured(2).toDouble() - source.size().height() * s) < 1,
                 qPrintable(r.captured(0)));
    }
    QCOMPARE(pages, m_doc->pageCount());

    // Nothing printed over anything else.
    const ClientTool::Output layout
        = ClientTool::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    QCOMPARE(layout.exitCode, 0);
    static const QRegularExpression page(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral(
        "<line xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*?)</line>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]+>|\\s+"));
    for (auto pm = page.globalMatch(layout.out); pm.hasNext();) {
        std::vector<std::pair<QRectF, QString>> lines;
        // Each line's box and its text are collected per page, with the word tags replaced and the
        // spacing collapsed, so the failure message can quote both lines.
        for (auto lm = line.globalMatch(pm.next().captured(1)); lm.hasNext();) {
            const auto l = lm.next();
            const QPointF a(l.captured(1).toDouble(), l.captured(2).toDouble());
            const QPointF b(l.captured(3).toDouble(), l.captured(4).toDouble());
            lines.emplace_back(QRectF(a, b), l.captured(5).replace(tags, QStringLiteral(" ")).simplified());
        }
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t k = i + 1; k < lines.size(); ++k) {
                // poppler's line boxes span the fonts' whole ascent and
                // descent: single-spaced lines share a tenth of their height.
                // Text printed over text shares far more.
                const QRectF both = lines[i].first.intersected(lines[k].first);
                const double lower = std::min(lines[i].first.height(), lines[k].first.height());
                // A pair passes when the boxes overlap by at most 1 pt across, or by at most a
                // quarter of the shorter height. Two 12 pt lines sharing 1.2 pt pass; sharing 4 pt
                // fails. Disjoint boxes intersect to an empty rectangle and pass.
                QVERIFY2(both.width() <= 1 || both.height() <= lower * 0.25,
                         qPrintable(QStringLiteral("\"%1\" overlaps \"%2\" by %3 x %4 pt")
                                        .arg(lines[i].second, lines[k].second)
                                        .arg(both.width())
                                        .arg(both.height())));
            }
    }

    // No outlines: none of the exports draws a line, so a stroke colour in
    // the pages means a frame border the reader added.
    const QString expanded = QDir(m_pdfDir).filePath(QStringLiteral("expanded.pdf"));
    // QDF output with object streams disabled leaves the page content streams uncompressed, so
    // their operators can be searched as text.
    QCOMPARE(ClientTool::run(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"),
                                                       pdf, expanded}).exitCode,
             0);
    QFile qdf(expanded);
    QVERIFY(qdf.open(QIODevice::ReadOnly));
    // This matches a content line of numbers ending in RG, SC or SCN, the PDF operators that set
    // the stroking colour.
    static const QRegularExpression stroke(QStringLiteral("(^|\\n)[0-9. ]+ (RG|SC|SCN)\\n"));
    const QString content = QString::fromLatin1(qdf.readAll());
    QVERIFY2(!stroke.match(content).hasMatch(), qPrintable(stroke.match(content).captured(0)));

    // Every word, nothing lost or doubled.
    const ClientTool::Output text
        = ClientTool::run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QCOMPARE(text.exitCode, 0);
    // Words from the converted PDF are scored against the engine's text export, so both dropped
    // and repeated words lower F1.
    const double f1 = FixturePages::wordF1(m_engineText, text.out);
    QVERIFY2(f1 >= 0.98, qPrintable(QString::number(f1)));
}

QTEST_MAIN(TestEngineOfficeClients)
#include "tst_engine_office_clients.moc"
