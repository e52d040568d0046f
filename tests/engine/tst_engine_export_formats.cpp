// PDF, RTF, DOCX and ODT exports checked with the clients that read them:
// poppler's tools and qpdf for PDF, pandoc for the word-processor formats.
// The fixture pages are recognised once; format details that need no
// recognition use hand-built pages.
#include "ClientTool.h"
#include "FixturePages.h"
#include "SyntheticPages.h"

#include "engine/DocxExporter.h"
#include "engine/Engine.h"
#include "engine/OdtExporter.h"
#include "engine/PdfExporter.h"
#include "engine/RtfExporter.h"
#include "engine/TextExporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

#include <unistd.h>

using namespace vorlix::engine;

namespace {

using Output = ClientTool::Output;

// Runs a client program and returns its exit code and captured output streams.
Output run(const QString& program, const QStringList& args)
{
    return ClientTool::run(program, args);
}

// One entry of a ZIP package; `index` receives its position, `stored`
// whether it is uncompressed.
QByteArray zipEntry(const QString& path, const QString& name, int* index = nullptr, bool* stored = nullptr)
{
    // Reads one entry with libzip. It looks the entry up by name, reports its index and whether it
    // is stored uncompressed, then reads it whole. A missing archive or entry returns an empty
    // array and leaves index and stored untouched. A short read also returns an empty array, so
    // callers only need isEmpty().
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z)
        return QByteArray();
    QByteArray data;
    zip_stat_t st;
    if (zip_stat(z, name.toUtf8().constData(), 0, &st) == 0) {
        if (index)
            *index = int(st.index);
        if (stored)
            *stored = st.comp_method == ZIP_CM_STORE;
        if (zip_file_t* f = zip_fopen_index(z, st.index, 0)) {
            data.resize(int(st.size));
            if (zip_fread(f, data.data(), st.size) != zip_int64_t(st.size))
                data.clear();
            zip_fclose(f);
        }
    }
    zip_close(z);
    return data;
}

// A hand-built page of `size` pixels at `dpi` with a real image behind it.
Page syntheticPage(const QSize& size, int dpi, const QString& header, const QList<QStringList>& body,
                   QImage img = QImage())
{
    // Builds the page from SyntheticPages and keeps its blocks. It then attaches the source image
    // and marks the page recognised with those blocks, so exporters get both a layout and a page
    // image.
    Page page = SyntheticPages::page(header, body, true);
    std::vector<Block> blocks = page.blocks();
    // Without an image, a white page of the requested size is used.
    if (img.isNull()) {
        img = QImage(size, QImage::Format_RGB32);
        img.fill(Qt::white);
    }
    // The resolution is stored as dots per metre: 300 / 0.0254 gives 11811.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    // The path does not exist; the pixels are passed as PNG bytes, so nothing is read from disk.
    page.setSource(QStringLiteral("/nowhere/synthetic.png"), 0, SyntheticPages::png(img), size);
    page.setRecognized(size, dpi, false, 0, 0, std::move(blocks));
    return page;
}

// Picks the writer for Rtf and Docx and uses the ODT writer for any other code; all three take the
// same RtfExportParams.
Result exportFlow(int format, const RtfExportParams& params, const std::vector<const Page*>& pages, const QString& path)
{
    if (format == format::Rtf)
        return RtfExporter(params).write(pages, path);
    if (format == format::Docx)
        return DocxExporter(params).write(pages, path);
    return OdtExporter(params).write(pages, path);
}

// The PDF clients that initTestCase requires, along with pandoc.
const QString PdfTools[] = {QStringLiteral("pdftotext"), QStringLiteral("pdfinfo"), QStringLiteral("pdffonts"),
                            QStringLiteral("pdfimages"), QStringLiteral("qpdf")};

} // namespace

class TestEngineExportFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfModes_data();
    void pdfModes();
    void pdfImageCompression_data();
    void pdfImageCompression();
    void pdfPageSize_data();
    void pdfPageSize();
    void pdfProtection_data();
    void pdfProtection();
    void wordProcessors_data();
    void wordProcessors();
    void escapingAndHighlight_data();
    void escapingAndHighlight();
    void badTargets_data();
    void badTargets();
    void sourceDateEpoch_data();
    void sourceDateEpoch();

private:
    QString engineText(bool runningTitles) const;
    QString clientText(const QString& path, int format);

    QTemporaryDir m_dir;
    Engine m_engine;
    // The three recognised fixture pages, shared by every test that needs real recognition.
    std::unique_ptr<Document> m_doc;
};

void TestEngineExportFormats::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The clients that judge our files come with the project's set-up script;
    // without them these checks would prove nothing.
    QStringList tools(std::begin(PdfTools), std::end(PdfTools));
    tools << QStringLiteral("pandoc");
    for (const QString& tool : tools)
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps.sh").arg(tool)));
    QCOMPARE(m_engine.initialize(), result::Ok);
    // A three-page Russian and English document: the fixtures with a URL,
    // an e-mail, a picture, a coloured bold line and a running title.
    std::vector<FixturePages::Fixture> fixtures = {FixturePages::make(FixturePages::English),
                                                   FixturePages::make(FixturePages::Russian),
                                                   FixturePages::make(FixturePages::Rotated)};
    // The pages are written to disk, added by path and recognised once in both languages. Later
    // tests only export from m_doc and never change it.
    const QStringList paths = FixturePages::write(fixtures, m_dir.path());
    QCOMPARE(m_engine.createDocument(m_doc), result::Ok);
    for (const QString& p : paths)
        QCOMPARE(m_doc->addImageFile(p), result::Ok);
    ProcessingParams params;
    params.setLanguages(QStringLiteral("Russian,English"));
    QCOMPARE(m_doc->process(params), result::Ok);
}

QString TestEngineExportFormats::engineText(bool runningTitles) const
{
    // The engine's own plain text of all pages is the reference each client's text is scored
    // against. runningTitles decides whether the running title is part of it.
    std::vector<const Page*> pages;
    for (const Page& p : m_doc->pages())
        pages.push_back(&p);
    TextExportParams params;
    params.setWriteRunningTitles(runningTitles);
    return TextExporter::render(pages, params);
}

QString TestEngineExportFormats::clientText(const QString& path, int format)
{
    // pdftotext writes UTF-8 to standard output ("-"). pandoc reads RTF or DOCX by code, any other
    // code as ODT, and writes plain text. On a non-zero exit the client's errors are logged, and
    // its output, possibly empty, is still returned for the caller to score.
    Output o;
    if (format == format::Pdf) {
        o = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    } else {
        const QString reader = format == format::Rtf ? QStringLiteral("rtf")
            : format == format::Docx                 ? QStringLiteral("docx")
                                                     : QStringLiteral("odt");
        o = run(QStringLiteral("pandoc"), {QStringLiteral("-f"), reader, QStringLiteral("-t"), QStringLiteral("plain"), path});
    }
    if (o.exitCode != 0)
        qWarning("%s", qPrintable(o.err));
    return o.out;
}

void TestEngineExportFormats::pdfModes_data()
{
    // For each mode: whether a text layer, a full-page image per page and separate pictures are
    // expected.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("textLayer");
    QTest::addColumn<bool>("pageImage");
    QTest::addColumn<bool>("pictures");
    QTest::newRow("text with pictures") << int(PdfExportParams::TextWithPictures) << true << false << true;
    QTest::newRow("text on image") << int(PdfExportParams::TextOnImage) << true << true << false;
    QTest::newRow("image on text") << int(PdfExportParams::ImageOnText) << true << true << false;
    QTest::newRow("image only") << int(PdfExportParams::ImageOnly) << false << true << false;
    QTest::newRow("text only") << int(PdfExportParams::TextOnly) << true << false << false;
}

void TestEngineExportFormats::pdfModes()
{
    QFETCH(int, mode);
    QFETCH(bool, textLayer);
    QFETCH(bool, pageImage);
    QFETCH(bool, pictures);
    PdfExportParams params;
    QCOMPARE(m_engine.createPdfExportParams(params), result::Ok);
    params.setMode(mode);
    const QString path = m_dir.filePath(QStringLiteral("mode%1.pdf").arg(mode));
    QCOMPARE(m_doc->exportToFile(path, format::Pdf, params), result::Ok);

    // A non-zero exit from qpdf --check means it found problems in the file's structure.
    QCOMPARE(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).exitCode, 0);
    const QString text = clientText(path, format::Pdf);
    if (textLayer) {
        // Scored against the engine's text with running titles, which the PDF text layer must
        // carry.
        const double f1 = FixturePages::wordF1(engineText(true), text);
        QVERIFY2(f1 >= 0.98, qPrintable(QStringLiteral("F1 %1:\n%2").arg(f1).arg(text)));
        // Spaces survive: words are not glued together.
        QVERIFY2(text.contains(QStringLiteral("survey team visited")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("посетила двенадцать")), qPrintable(text));
        const QString fonts = run(QStringLiteral("pdffonts"), {path}).out;
        // pdffonts must list a subsetted DejaVu Serif (the '+' ends the subset tag) as a CID
        // TrueType font with Identity-H encoding and yes in the emb, sub and uni columns. The uni
        // column is the ToUnicode map that pdftotext needs to turn glyphs back into Cyrillic.
        QVERIFY2(fonts.contains(QRegularExpression(QStringLiteral("\\+DejaVuSerif\\S*\\s+CID TrueType\\s+Identity-H\\s+yes\\s+yes\\s+yes"))),
                 qPrintable(fonts));
    } else {
        // Image only: no extractable text and no DejaVu font in the file.
        QVERIFY2(text.trimmed().isEmpty(), qPrintable(text));
        QVERIFY(!run(QStringLiteral("pdffonts"), {path}).out.contains(QStringLiteral("DejaVu")));
    }
    // Images: three full pages, the picture blocks, or nothing.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                   .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // pdfimages -list prints two header lines, dropped by mid(2). A row of type image sized 2480 ×
    // 1750 is a full-page image, one per page of the three-page document; any other row is a
    // picture block.
    int full = 0;
    for (const QString& line : images)
        if (line.contains(QRegularExpression(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s+2480\\s+1750\\s"))))
            ++full;
    QCOMPARE(full, pageImage ? 3 : 0);
    // Pictures show up as rows beyond the full-page ones, so their presence must match the mode.
    QCOMPARE(images.size() > full, pictures);
    // The mail address is a link in every mode: the page image shows it too.
    const QString urls = run(QStringLiteral("pdfinfo"), {QStringLiteral("-url"), path}).out;
    // The mailto link must be an annotation on page 1; the web address may be on any page.
    QVERIFY2(urls.contains(QRegularExpression(QStringLiteral("\\n\\s+1\\s+Annotation\\s+mailto:survey@vorlix.org\\n"))),
             qPrintable(urls));
    QVERIFY2(urls.contains(QStringLiteral("https://www.vorlix.org/reports")), qPrintable(urls));
}

void TestEngineExportFormats::pdfImageCompression_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected"); // colour, bits per component, encoding in pdfimages -list
    QTest::newRow("black and white line art") << 0 << "gray 1 1 ccitt";
    QTest::newRow("colour photograph") << 1 << "rgb 3 8 jpeg";
    QTest::newRow("grey photograph") << 2 << "gray 1 8 jpeg";
}

void TestEngineExportFormats::pdfImageCompression()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    // 1240 × 1754 is A4 at 150 dpi. Kind 0 paints black bars of varying length on white; kinds 1
    // and 2 fill the page with a colour or a grey gradient. The expected rows demand CCITT at one
    // bit for the bars and JPEG with three or one components for the gradients.
    QImage img(1240, 1754, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        if (kind == 0) {
            for (int y = 100; y < 1600; y += 40)
                painter.fillRect(QRect(100, y, 1000 - (y % 300), 12), Qt::black);
        } else {
            QLinearGradient g(0, 0, 1240, 1754);
            g.setColorAt(0, kind == 1 ? QColor(200, 40, 30) : QColor(30, 30, 30));
            g.setColorAt(1, kind == 1 ? QColor(20, 90, 220) : QColor(220, 220, 220));
            painter.fillRect(img.rect(), g);
        }
    }
    const Page page = syntheticPage(img.size(), 150, QStringLiteral("Header"), {{QStringLiteral("Body")}}, img);
    PdfExportParams params;
    params.setMode(PdfExportParams::ImageOnly);
    const QString path = m_dir.filePath(QStringLiteral("compression%1.pdf").arg(kind));
    QCOMPARE(PdfExporter::write({&page}, params, path), result::Ok);
    const QString list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).out;
    // Spaces in the expected text become \s+ so the match ignores pdfimages' column padding;
    // replace() changes the fetched copy in place.
    QVERIFY2(list.contains(QRegularExpression(QStringLiteral("image\\s+1240\\s+1754\\s+") + expected.replace(QLatin1Char(' '), QStringLiteral("\\s+")))),
             qPrintable(list));
    // Far below the 2 MB of raw grey pixels, let alone 6.5 MB of colour.
    QVERIFY2(QFileInfo(path).size() < 400 * 1024, qPrintable(QString::number(QFileInfo(path).size())));
}

void TestEngineExportFormats::pdfPageSize_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("A4 at 300 dpi") << 300;
    QTest::newRow("A4 at 150 dpi") << 150;
    QTest::newRow("A4 at 72 dpi") << 72;
}

void TestEngineExportFormats::pdfPageSize()
{
    QFETCH(int, dpi);
    // A4 in pixels: 210 / 25.4 × 300 = 2480 and 297 / 25.4 × 300 = 3508. At 72 dpi it is 595 ×
    // 842.
    const QSize a4(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi));
    const Page page = syntheticPage(a4, dpi, QStringLiteral("Header"), {{QStringLiteral("Body text")}});
    PdfExportParams params;
    const QString path = m_dir.filePath(QStringLiteral("a4-%1.pdf").arg(dpi));
    QCOMPARE(PdfExporter::write({&page}, params, path), result::Ok);
    const QString info = run(QStringLiteral("pdfinfo"), {path}).out;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY2(m.hasMatch(), qPrintable(info));
    // Whatever the dpi, the page must measure A4 in points. At 300 dpi, 2480 / 300 × 72 = 595.2
    // and 3508 / 300 × 72 = 841.9, which round to 595 and 842.
    QCOMPARE(qRound(m.captured(1).toDouble()), 595);
    QCOMPARE(qRound(m.captured(2).toDouble()), 842);
}

void TestEngineExportFormats::pdfProtection_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("allowed");
    const QStringList all = {QStringLiteral("annotate"), QStringLiteral("assemble"), QStringLiteral("extract"),
                             QStringLiteral("fill"), QStringLiteral("modify"), QStringLiteral("print")};
    QTest::newRow("all six") << "owner" << "user" << all;
    QTest::newRow("none") << "owner" << "user" << QStringList();
    QTest::newRow("print and extract") << "owner" << "user" << QStringList{QStringLiteral("print"), QStringLiteral("extract")};
    QTest::newRow("annotate, assemble, fill, modify")
        << "owner" << "user"
        << QStringList{QStringLiteral("annotate"), QStringLiteral("assemble"), QStringLiteral("fill"), QStringLiteral("modify")};
    QTest::newRow("non-ASCII passwords") << "владелец" << "пароль" << QStringList{QStringLiteral("print")};
    // An empty owner password must not open the file with full rights.
    QTest::newRow("empty owner password") << "" << "user" << QStringList{QStringLiteral("extract")};
    // An empty user password lets anyone open the file, which the no-password check expects.
    QTest::newRow("empty user password") << "owner" << "" << QStringList{QStringLiteral("print")};
}

void TestEngineExportFormats::pdfProtection()
{
    QFETCH(QString, owner);
    QFETCH(QString, user);
    QFETCH(QStringList, allowed);
    PdfExportParams params;
    // Image on text keeps a text layer, which pdftotext reads at the end.
    params.setMode(PdfExportParams::ImageOnText);
    params.setEncrypt(true);
    params.setOwnerPassword(owner);
    params.setUserPassword(user);
    // Two permissions each for extract and print, as the application sets them.
    params.setAllowAnnotate(allowed.contains(QStringLiteral("annotate")));
    params.setAllowAssemble(allowed.contains(QStringLiteral("assemble")));
    params.setAllowExtract(allowed.contains(QStringLiteral("extract")));
    params.setAllowExtractForAccessibility(allowed.contains(QStringLiteral("extract")));
    params.setAllowFillForms(allowed.contains(QStringLiteral("fill")));
    params.setAllowModify(allowed.contains(QStringLiteral("modify")));
    params.setAllowPrint(allowed.contains(QStringLiteral("print")));
    params.setAllowPrintHighQuality(allowed.contains(QStringLiteral("print")));
    const QString path = m_dir.filePath(QStringLiteral("protected-%1.pdf").arg(QTest::currentDataTag()));
    // Pages 0 and 1 are the English and Russian fixtures.
    QCOMPARE(m_doc->exportPages(path, format::Pdf, params, IntCollection{0, 1}), result::Ok);

    const Output noPassword = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    // With a user password, opening without one must fail with qpdf's invalid-password message.
    // Without one, the file opens and checks clean.
    if (user.isEmpty())
        QCOMPARE(noPassword.exitCode, 0);
    else
        QVERIFY2(noPassword.exitCode != 0 && noPassword.err.contains(QStringLiteral("invalid password")),
                 qPrintable(noPassword.out + noPassword.err));

    // Given the user password (empty when there is none), qpdf must accept it as the user password
    // and report AESv3, its name for AES-256 encryption.
    const Output shown = run(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), QStringLiteral("--password=") + user, path});
    QCOMPARE(shown.exitCode, 0);
    QVERIFY2(shown.out.contains(QStringLiteral("Supplied password is user password")), qPrintable(shown.out));
    QVERIFY2(shown.out.contains(QStringLiteral("file encryption method: AESv3")), qPrintable(shown.out));
    // Each qpdf permission line paired with the data-column name it follows. Both extract lines
    // follow "extract" and both print lines follow "print", matching the paired setters.
    const std::pair<const char*, const char*> lines[] = {
        {"modify annotations", "annotate"},  {"modify document assembly", "assemble"},
        {"extract for any purpose", "extract"}, {"extract for accessibility", "extract"},
        {"modify forms", "fill"},            {"modify other", "modify"},
        {"print low resolution", "print"},   {"print high resolution", "print"}};
    for (const auto& [line, permission] : lines) {
        const QString expected = QStringLiteral("%1: %2").arg(QLatin1String(line),
                                                                allowed.contains(QLatin1String(permission))
                                                                    ? QStringLiteral("allowed")
                                                                    : QStringLiteral("not allowed"));
        QVERIFY2(shown.out.contains(expected), qPrintable(expected + QStringLiteral("\n") + shown.out));
    }
    // With a non-empty owner password, qpdf must recognise it as the owner's, distinct from the
    // user's.
    if (!owner.isEmpty()) {
        const Output asOwner = run(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), QStringLiteral("--password=") + owner, path});
        QVERIFY2(asOwner.out.contains(QStringLiteral("Supplied password is owner password")), qPrintable(asOwner.out));
    }
    // pdftotext opens the file with the user password and must find the Cyrillic text of the
    // Russian page.
    const Output text = run(QStringLiteral("pdftotext"), {QStringLiteral("-upw"), user, path, QStringLiteral("-")});
    QVERIFY2(text.out.contains(QStringLiteral("Экспедиция посетила")), qPrintable(text.out + text.err));
}

void TestEngineExportFormats::wordProcessors_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("keepLines");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("colours");
    // Four rows per format, each a layout with its own mix of options: twelve rows in all.
    const std::pair<const char*, int> formats[] = {{"rtf", format::Rtf}, {"docx", format::Docx}, {"odt", format::Odt}};
    for (const auto& [name, code] : formats) {
        QTest::addRow("%s flexible", name) << code << int(RtfExportParams::Flexible) << false << true << true << true;
        QTest::addRow("%s exact copy", name) << code << int(RtfExportParams::ExactCopy) << false << true << true << true;
        QTest::addRow("%s paragraphs, kept lines, no titles", name)
            << code << int(RtfExportParams::Paragraphs) << true << false << true << true;
        QTest::addRow("%s fonts, no pictures, no colours", name)
            << code << int(RtfExportParams::ParagraphsAndFonts) << false << true << false << false;
    }
}

void TestEngineExportFormats::wordProcessors()
{
    QFETCH(int, format);
    QFETCH(int, layout);
    QFETCH(bool, keepLines);
    QFETCH(bool, titles);
    QFETCH(bool, pictures);
    QFETCH(bool, colours);
    RtfExportParams params;
    // The parameters are filled by the engine first, then each option of the row is set on them.
    QCOMPARE(m_engine.createRtfExportParams(params), result::Ok);
    params.setLayout(layout);
    params.setKeepLines(keepLines);
    params.setWriteRunningTitles(titles);
    params.setWritePictures(pictures);
    params.setKeepColors(colours);
    params.setColorRetention(colours ? 3 : 0);
    const QString ext = format == format::Rtf ? QStringLiteral("rtf") : format == format::Docx ? QStringLiteral("docx") : QStringLiteral("odt");
    // The data tag becomes the file name with spaces turned into underscores; "rtf flexible" gives
    // rtf_flexible.rtf.
    const QString path = m_dir.filePath(QStringLiteral("%1.%2").arg(QTest::currentDataTag()).arg(ext).replace(QLatin1Char(' '), QLatin1Char('_')));
    QCOMPARE(m_doc->exportToFile(path, format, params), result::Ok);

    // The package and what it holds, read as the format defines it.
    QByteArray body;
    // RTF is read as one file, DOCX and ODT through the ZIP entries each format requires. body
    // ends up holding the main document text for the marker checks.
    if (format == format::Rtf) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        body = f.readAll();
        QVERIFY(body.startsWith("{\\rtf1"));
        for (char c : body)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, "RTF must be 7-bit");
        QVERIFY(body.contains("\\u1069\\'3f")); // Э
    } else if (format == format::Docx) {
        QVERIFY(!zipEntry(path, QStringLiteral("[Content_Types].xml")).isEmpty());
        QVERIFY(!zipEntry(path, QStringLiteral("_rels/.rels")).isEmpty());
        body = zipEntry(path, QStringLiteral("word/document.xml"));
        const QByteArray rels = zipEntry(path, QStringLiteral("word/_rels/document.xml.rels"));
        // The e-mail address becomes an external hyperlink relationship. The picture part exists
        // only when pictures are written.
        QVERIFY(rels.contains("Target=\"mailto:survey@vorlix.org\" TargetMode=\"External\""));
        QCOMPARE(rels.contains("media/image1.png"), pictures);
    } else {
        int index = -1;
        bool stored = false;
        // ODF requires the mimetype entry first and uncompressed, holding exactly the media type.
        QCOMPARE(zipEntry(path, QStringLiteral("mimetype"), &index, &stored),
                 QByteArray("application/vnd.oasis.opendocument.text"));
        QCOMPARE(index, 0);
        QVERIFY(stored);
        const QByteArray manifest = zipEntry(path, QStringLiteral("META-INF/manifest.xml"));
        QVERIFY(manifest.contains("manifest:version=\"1.2\""));
        QCOMPARE(manifest.contains("Pictures/image1.png"), pictures);
        body = zipEntry(path, QStringLiteral("content.xml"));
        QVERIFY(body.contains("xlink:href=\"mailto:survey@vorlix.org\""));
    }
    QVERIFY(!body.isEmpty());
    // DOCX and ODT bodies must be well-formed XML. The RTF body is not XML and skips this loop.
    QXmlStreamReader xml(body);
    if (format != format::Rtf) {
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    // Each option leaves its own trace in the body. Frame positioning appears only for exact copy,
    // picture markup only with pictures, and forced line breaks only with kept lines.
    const bool exact = layout == RtfExportParams::ExactCopy;
    const char* frameMark = format == format::Rtf ? "\\posx" : format == format::Docx ? "<w:framePr" : "<draw:text-box";
    QCOMPARE(body.contains(frameMark), exact);
    const char* pictureMark = format == format::Rtf ? "\\pngblip" : format == format::Docx ? "<a:blip" : "<draw:image";
    QCOMPARE(body.contains(pictureMark), pictures);
    const char* breakMark = format == format::Rtf ? "\\line " : format == format::Docx ? "<w:br/>" : "<text:line-break/>";
    QCOMPARE(body.contains(breakMark), keepLines);
    // The bold line printed in red.
    const char* redMark = format == format::Rtf ? "\\cf1" : format == format::Docx ? "<w:color w:val=\"C" : "fo:color=\"#c";
    // Colour markup (a colour-table reference in RTF, a colour value in the others) appears only
    // when colours are kept.
    QCOMPARE(body.contains(redMark), colours);

    // pandoc reads no text boxes of ODT; exact-copy ODT is checked by its XML.
    QString text;
    // Only character data is taken, with a space after each run, so adjacent runs never glue words
    // together.
    if (format == format::Odt && exact) {
        QXmlStreamReader r(body);
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::Characters)
                text += r.text() + QLatin1Char(' ');
    } else {
        text = clientText(path, format);
    }
    // Scored against the engine's text with the same running-title setting. The title itself must
    // appear exactly when titles were written.
    const double f1 = FixturePages::wordF1(engineText(titles), text);
    QVERIFY2(f1 >= 0.98, qPrintable(QStringLiteral("F1 %1:\n%2").arg(f1).arg(text)));
    QCOMPARE(text.contains(QStringLiteral("FIELD NOTES")), titles);
}

void TestEngineExportFormats::escapingAndHighlight_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("highlightMark");
    QTest::addColumn<QString>("commentPart");
    QTest::addColumn<QByteArray>("commentMark");
    // RTF keeps the highlight colour and the annotation in one file, so it has no separate comment
    // part. DOCX puts comments in word/comments.xml and ODT inline in content.xml. The PDF row has
    // no marks to check.
    QTest::newRow("rtf") << format::Rtf << QByteArray("\\red255\\green0\\blue0;") << QString()
                         << QByteArray("\\chatn{\\*\\annotation\\pard\\plain Check the recognition: doubtful}");
    QTest::newRow("docx") << format::Docx << QByteArray("w:fill=\"FF0000\"") << QStringLiteral("word/comments.xml")
                          << QByteArray("<w:t>Check the recognition: doubtful</w:t>");
    QTest::newRow("odt") << format::Odt << QByteArray("fo:background-color=\"#ff0000\"") << QStringLiteral("content.xml")
                         << QByteArray("<office:annotation><dc:creator>VORLIX OCR</dc:creator><text:p>Check the recognition: doubtful</text:p>");
    QTest::newRow("pdf") << format::Pdf << QByteArray() << QString() << QByteArray();
}

void TestEngineExportFormats::escapingAndHighlight()
{
    QFETCH(int, format);
    QFETCH(QByteArray, highlightMark);
    QFETCH(QString, commentPart);
    QFETCH(QByteArray, commentMark);
    // Characters each format must escape, Cyrillic, a control character
    // that no XML may hold, and a word marked as suspicious.
    const QString special = QStringLiteral("a<b>&c \"q\" {brace} back\\slash Щука");
    // A 2480 × 1750 page at 300 dpi whose body holds the special text and the bell text.
    Page page = syntheticPage(QSize(2480, 1750), 300, QStringLiteral("Header"),
                              {{special, QStringLiteral("bell\x07ring doubtful word")}});
    // The first paragraph of the second block. Both marks are placed by searching its text.
    Paragraph& p = page.blocks()[1].paragraphs()[0];
    CharFormat mark;
    mark.setHighlighted(true);
    mark.setHighlightColor(0x0000FF);
    const int at = p.text().indexOf(QStringLiteral("doubtful"));
    // Highlights all eight letters of "doubtful" with colour 0x0000FF, which every expected mark
    // reads as pure red.
    QCOMPARE(p.setCharFormat(at, 8, mark, charmask::HighlightColor, charmask::Highlighted), result::Ok);
    CharFormat doubt;
    doubt.setSuspicious(true);
    // Only one letter, at at + 2, is suspicious, yet the expected comment quotes the word.
    QCOMPARE(p.setCharFormat(at + 2, 1, doubt, 0, charmask::Suspicious), result::Ok);
    // The same value as the export's review-mark mask, so the paragraph passes that filter.
    p.format().setReviewMarks(0xFFFF);
    // A Cyrillic path and an ampersand in the query test escaping in link targets. The link spans
    // the four letters of Щука.
    const QString link = QStringLiteral("https://example.org/путь?a=1&b=2");
    QCOMPARE(p.setHyperlink(p.text().indexOf(QStringLiteral("Щука")), 4, Hyperlink(link)), result::Ok);

    const QString path = m_dir.filePath(QStringLiteral("special.%1").arg(QTest::currentDataTag()));
    // PDF is written text-only so pdftotext reads its text layer. The other formats go through
    // exportFlow with comments on suspicious words.
    if (format == format::Pdf) {
        PdfExportParams params;
        params.setMode(PdfExportParams::TextOnly);
        QCOMPARE(PdfExporter::write({&page}, params, path), result::Ok);
    } else {
        RtfExportParams params;
        params.setLayout(RtfExportParams::Flexible);
        params.setCommentSuspicious(true);
        params.setReviewMarkMask(0xFFFF);
        QCOMPARE(exportFlow(format, params, {&page}, path), result::Ok);
    }
    const QString text = clientText(path, format);
    // Every space-separated piece of the special text must reach the reader intact, its escaped
    // characters restored.
    for (const QString& word : special.split(QLatin1Char(' ')))
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" missing in:\n") + text));
    // The BEL character, which XML 1.0 cannot hold, must come out as one space between bell and
    // ring in every format.
    QVERIFY2(text.contains(QStringLiteral("bell ring doubtful word")), qPrintable(text));
    if (format == format::Pdf) {
        // Link targets in PDF are 7-bit; the path travels percent-encoded.
        const QString urls = run(QStringLiteral("pdfinfo"), {QStringLiteral("-url"), path}).out;
        // путь is sent as percent-encoded UTF-8, while the query with its & stays as it is.
        QVERIFY2(urls.contains(QStringLiteral("https://example.org/%D0%BF%D1%83%D1%82%D1%8C?a=1&b=2")), qPrintable(urls));
    }
    if (!highlightMark.isEmpty()) {
        QByteArray body;
        if (format == format::Rtf) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            body = f.readAll();
        } else {
            body = zipEntry(path, format == format::Docx ? QStringLiteral("word/document.xml") : QStringLiteral("content.xml"));
        }
        QVERIFY2(body.contains(highlightMark), body.constData());
        // Where the comment has its own part, that part is read; otherwise the body is searched
        // again.
        const QByteArray comments = commentPart.isEmpty() ? body : zipEntry(path, commentPart);
        QVERIFY2(comments.contains(commentMark), comments.constData());
    }
}

void TestEngineExportFormats::badTargets_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("target");
    const std::pair<const char*, int> formats[] = {
        {"pdf", format::Pdf}, {"rtf", format::Rtf}, {"docx", format::Docx}, {"odt", format::Odt}};
    // Three ways a target cannot be written, for each of the four formats.
    for (const auto& [name, code] : formats) {
        QTest::addRow("%s, missing folder", name) << code << QStringLiteral("missing/out.%1").arg(QLatin1String(name));
        QTest::addRow("%s, under a file", name) << code << QStringLiteral("plain.txt/out.%1").arg(QLatin1String(name));
        QTest::addRow("%s, read-only folder", name) << code << QStringLiteral("readonly/out.%1").arg(QLatin1String(name));
    }
}

void TestEngineExportFormats::badTargets()
{
    QFETCH(int, format);
    QFETCH(QString, target);
    // Each row gets a fresh folder holding an empty regular file and a folder readable and
    // searchable only by its owner.
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString readOnly = dir.filePath(QStringLiteral("readonly"));
    QVERIFY(QDir().mkpath(readOnly));
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    // Some users can write despite the mode bits. access() shows that, and the row is skipped
    // rather than passing for the wrong reason.
    if (target.startsWith(QStringLiteral("readonly")) && ::access(QFile::encodeName(readOnly).constData(), W_OK) == 0)
        QSKIP("running with rights that ignore folder permissions");

    const QString path = dir.filePath(target);
    // PDF takes its own parameters; the word processors share RtfExportParams.
    std::unique_ptr<ExportParams> params;
    if (format == format::Pdf)
        params = std::make_unique<PdfExportParams>();
    else
        params = std::make_unique<RtfExportParams>();
    // The export must fail with WriteFailed, and the error text must give the full path.
    QCOMPARE(m_doc->exportPages(path, format, *params, IntCollection{0}), result::WriteFailed);
    QVERIFY(m_engine.lastErrorText().contains(path));
    QVERIFY(!QFile::exists(path));
    // Write permission is restored so the folder can be listed and later removed. It must then
    // hold nothing, not even hidden files left by a half-written export.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QDir(readOnly).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestEngineExportFormats::sourceDateEpoch_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("pdf") << format::Pdf;
    QTest::newRow("docx") << format::Docx;
    QTest::newRow("odt") << format::Odt;
}

// With SOURCE_DATE_EPOCH set, every time stamped into the file is that one
// (the PDF's own date and its link annotations' dates, the ZIP entries'
// times), so that the same document exports to the same bytes.
void TestEngineExportFormats::sourceDateEpoch()
{
    QFETCH(int, format);
    const qint64 epoch = 1700000000; // an even second: ZIP times have two-second steps
    std::unique_ptr<ExportParams> params;
    if (format == format::Pdf)
        params = std::make_unique<PdfExportParams>();
    else
        params = std::make_unique<RtfExportParams>();
    const QString path = m_dir.filePath(QStringLiteral("stamped.%1").arg(format));
    // The variable is set only around the export, so no other test exports with this fixed time.
    qputenv("SOURCE_DATE_EPOCH", QByteArray::number(epoch));
    // The result is kept and checked only after the variable is cleared, so a failing comparison
    // cannot leave it set.
    const Result r = m_doc->exportToFile(path, format, *params);
    qunsetenv("SOURCE_DATE_EPOCH");
    QCOMPARE(r, result::Ok);

    if (format == format::Pdf) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        // PDF dates start with "(D:"; the expected one is the epoch formatted in local time to the
        // second.
        const QByteArray stamp =
            "(D:" + QDateTime::fromSecsSinceEpoch(epoch).toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
        // There must be at least two dates, the document's and a link annotation's, and every one
        // must be the epoch.
        QVERIFY2(pdf.count("(D:") >= 2, "the document's date and a link's");
        QCOMPARE(pdf.count(stamp), pdf.count("(D:"));
        return;
    }
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    QVERIFY(z);
    const zip_int64_t entries = zip_get_num_entries(z, 0);
    QVERIFY(entries > 0);
    // Each entry's modification time, as libzip reports it, must equal the epoch exactly.
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t st;
        QCOMPARE(zip_stat_index(z, zip_uint64_t(i), 0, &st), 0);
        QCOMPARE(qint64(st.mtime), epoch);
    }
    zip_close(z);
}

QTEST_MAIN(TestEngineExportFormats)
#include "tst_engine_export_formats.moc"
