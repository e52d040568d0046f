// How page images are stored in PDF files: the encoding chosen for each kind
// of content, that the files are valid and render back to what was put in
// (pixel for pixel where lossless, with text and pictures where lossy), and
// the size of a searchable A4 page. Files are checked by qpdf and pdfimages
// and rendered by poppler's pdftocairo, which draws an image at its own
// resolution pixel for pixel (pdftoppm thickens black-and-white images).
#include "ClientTool.h"
#include "FixturePages.h"
#include "ScanPages.h"
#include "SyntheticPages.h"

#include "engine/Engine.h"
#include "engine/PdfExporter.h"
#include "engine/PdfImageEncoder.h"
#include "engine/TextExporter.h"

#include <leptonica/allheaders.h>

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlix::engine;

namespace {

using Filter = PdfImageEncoder::Filter;

constexpr int Dpi = 300;
const QSize HalfA4(2480, 1754);

// Calls `f(x, y)` for each pixel of `rect`.
template<typename F>
void eachPixel(const QRect& rect, F f)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            f(x, y);
}

ClientTool::Output run(const QString& program, const QStringList& args)
{
    return ClientTool::run(program, args, 120000);
}

QImage at300(QImage img)
{
    img.setDotsPerMeterX(qRound(Dpi / 0.0254));
    img.setDotsPerMeterY(qRound(Dpi / 0.0254));
    return img;
}

// A page that shows `img` at 300 dpi; `blocks` give it a text layer.
Page imagePage(const QImage& img, std::vector<Block> blocks = {})
{
    Page page;
    page.setSource(QStringLiteral("/nowhere/scan.png"), 0, SyntheticPages::png(at300(img)), img.size());
    page.setRecognized(img.size(), Dpi, false, 0, 0, std::move(blocks));
    return page;
}

// The clean text page thresholded to black and white.
QImage bilevelText()
{
    return ScanPages::cleanText(HalfA4).image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// Clean text with a coloured photo in the middle, on white.
QImage colourPhotoOnWhite(QRect* photo)
{
    QImage img = ScanPages::cleanText(HalfA4).image.convertToFormat(QImage::Format_RGB32);
    *photo = QRect(1300, 500, 900, 700);
    QPainter p(&img);
    QRadialGradient g(photo->center(), 600);
    g.setColorAt(0, QColor(250, 200, 40));
    g.setColorAt(0.5, QColor(200, 60, 30));
    g.setColorAt(1, QColor(20, 70, 160));
    p.fillRect(*photo, g);
    return img;
}

QImage onePixel()
{
    QImage img(1, 1, QImage::Format_Grayscale8);
    img.fill(QColor(128, 128, 128));
    return img;
}

// A rule one pixel high: dashes across a page width.
QImage onePixelLine()
{
    QImage img(2480, 1, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    for (int x = 0; x < img.width(); ++x)
        if (x % 40 < 10)
            img.scanLine(0)[x] = 0;
    return img;
}

// A fine 1-bit pattern that G4 codes change by change but Flate as repeats.
QImage checkerboard()
{
    QImage img(1200, 1200, QImage::Format_Mono);
    eachPixel(img.rect(), [&](int x, int y) { img.setPixel(x, y, (x + y) % 2); });
    return img;
}

// Luminance of a rendered page against the source.
struct Difference
{
    int max = 0;
    double mean = 0;
};

Difference difference(const QImage& source, const QImage& rendered)
{
    Difference d;
    const QImage a = source.convertToFormat(QImage::Format_Grayscale8);
    const QImage b = rendered.convertToFormat(QImage::Format_Grayscale8);
    qint64 sum = 0;
    eachPixel(a.rect(), [&](int x, int y) {
        const int diff = std::abs(a.constScanLine(y)[x] - b.constScanLine(y)[x]);
        d.max = std::max(d.max, diff);
        sum += diff;
    });
    d.mean = double(sum) / (qint64(a.width()) * a.height());
    return d;
}

// Shares of `rect` in mid tones and in clear colour.
struct RegionTones
{
    double mid = 0;
    double colourful = 0;
};

RegionTones regionTones(const QImage& img, const QRect& rect)
{
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    qint64 mid = 0, colourful = 0;
    eachPixel(rect, [&](int x, int y) {
        const QRgb c = rgb.pixel(x, y);
        mid += qGray(c) >= 32 && qGray(c) < 224;
        colourful += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 48;
    });
    const double n = double(rect.width()) * rect.height();
    return {mid / n, colourful / n};
}

} // namespace

Q_DECLARE_METATYPE(Filter)

class TestEnginePdfImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encoding_data();
    void encoding();
    void lossyKeepsContent_data();
    void lossyKeepsContent();
    void searchablePageSize_data();
    void searchablePageSize();

private:
    QString exportImageOnly(const QImage& img, const QString& name);
    QImage render(const QString& pdf);
    QString recognise(const QImage& img, const QString& name);

    QTemporaryDir m_dir;
    Engine m_engine;
};

void TestEnginePdfImages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The clients that judge our files come with the project's set-up script;
    // without them these checks would prove nothing.
    for (const char* tool : {"pdftocairo", "pdfimages", "pdftotext", "qpdf"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: run scripts/install-deps.sh").arg(QLatin1String(tool))));
    QCOMPARE(m_engine.initialize(), result::Ok);
}

QString TestEnginePdfImages::exportImageOnly(const QImage& img, const QString& name)
{
    const Page page = imagePage(img);
    PdfExportParams params;
    params.setMode(PdfExportParams::ImageOnly);
    const QString path = m_dir.filePath(name + QStringLiteral(".pdf"));
    return PdfExporter::write({&page}, params, path) == result::Ok ? path : QString();
}

QImage TestEnginePdfImages::render(const QString& pdf)
{
    const QString base = pdf + QStringLiteral(".rendered");
    if (run(QStringLiteral("pdftocairo"), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, base})
            .exitCode
        != 0)
        return QImage();
    return QImage(base + QStringLiteral(".png"));
}

QString TestEnginePdfImages::recognise(const QImage& img, const QString& name)
{
    const QString path = m_dir.filePath(name + QStringLiteral(".png"));
    if (!at300(img).save(path, "PNG"))
        return QString();
    std::unique_ptr<Document> doc;
    if (m_engine.createDocument(doc) != result::Ok || doc->addImageFile(path) != result::Ok)
        return QString();
    ProcessingParams params;
    params.setLanguages(QStringLiteral("English"));
    if (doc->process(params) != result::Ok)
        return QString();
    std::vector<const Page*> pages;
    for (const Page& p : doc->pages())
        pages.push_back(&p);
    return TextExporter::render(pages, TextExportParams());
}

void TestEnginePdfImages::encoding_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<QString>("listed"); // colour, bits per component and encoding in pdfimages -list
    QTest::addColumn<int>("maxDiff");    // rendered against source, luminance; -1: lossy, see below
    QTest::addColumn<double>("meanDiff");

    QRect photo;
    // Lossless: every pixel comes back.
    QTest::newRow("bilevel text") << bilevelText() << Filter::CcittG4 << 1 << false << "gray 1 1 ccitt" << 0 << 0.0;
    QTest::newRow("fine 1-bit pattern") << checkerboard() << Filter::Flate << 1 << false << "gray 1 1 image" << 0 << 0.0;
    QTest::newRow("1 x 1 px") << onePixel() << Filter::Flate << 8 << false << "gray 1 8 image" << 0 << 0.0;
    QTest::newRow("1 px line") << onePixelLine() << Filter::Flate << 1 << false << "gray 1 1 image" << 0 << 0.0;
    // Clean grey text becomes black and white: each pixel stays on its side
    // of the middle grey.
    QTest::newRow("clean grey text") << ScanPages::cleanText(HalfA4).image << Filter::CcittG4 << 1 << false
                                     << "gray 1 1 ccitt" << 127 << 4.0;
    QTest::newRow("40 x 10 cm page") << ScanPages::cleanText(QSize(4724, 1181)).image << Filter::CcittG4 << 1
                                     << false << "gray 1 1 ccitt" << 127 << 4.0;
    // Lossy: close on average; a noisy page loses its noise and its grey
    // paper, which lossyKeepsContent judges instead.
    QTest::newRow("colour photo on white") << colourPhotoOnWhite(&photo) << Filter::Dct << 8 << true << "rgb 3 8 jpeg"
                                           << -1 << 3.0;
    QTest::newRow("noisy grey text") << ScanPages::noisyGrey(HalfA4).image << Filter::Dct << 8 << false
                                     << "gray 1 8 jpeg" << -1 << -1.0;
    // Clean text, but black and white would turn the word under the grey
    // blots into a black blot.
    QTest::newRow("grey smudge over clean text") << FixturePages::make(FixturePages::Smudged).image << Filter::Dct << 8
                                                 << false << "gray 1 8 jpeg" << -1 << 1.0;
}

void TestEnginePdfImages::encoding()
{
    QFETCH(QImage, image);
    QFETCH(Filter, filter);
    QFETCH(int, bits);
    QFETCH(bool, colour);
    QFETCH(QString, listed);
    QFETCH(int, maxDiff);
    QFETCH(double, meanDiff);

    const QByteArray png = SyntheticPages::png(image);
    Pix* pix = pixReadMem(reinterpret_cast<const l_uint8*>(png.constData()), size_t(png.size()));
    QVERIFY(pix);
    PdfImageEncoder::Encoded enc;
    const bool encoded = PdfImageEncoder::encode(pix, enc);
    pixDestroy(&pix);
    QVERIFY(encoded);
    QCOMPARE(enc.filter, filter);
    QCOMPARE(enc.bitsPerComponent, bits);
    QCOMPARE(enc.colour, colour);
    QCOMPARE(QSize(enc.width, enc.height), image.size());

    const QString pdf = exportImageOnly(image, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(!pdf.isEmpty());
    const ClientTool::Output check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    QVERIFY2(check.exitCode == 0, qPrintable(check.out + check.err));
    const QString list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).out;
    QVERIFY2(list.contains(QRegularExpression(QStringLiteral("image\\s+%1\\s+%2\\s+%3\\s")
                                                  .arg(image.width())
                                                  .arg(image.height())
                                                  .arg(listed.replace(QLatin1Char(' '), QStringLiteral("\\s+"))))),
             qPrintable(list));

    const QImage rendered = render(pdf);
    QCOMPARE(rendered.size(), image.size());
    const Difference d = difference(image, rendered);
    if (maxDiff >= 0)
        QVERIFY2(d.max <= maxDiff, qPrintable(QStringLiteral("largest difference %1").arg(d.max)));
    if (meanDiff >= 0)
        QVERIFY2(d.mean <= meanDiff, qPrintable(QStringLiteral("mean difference %1").arg(d.mean)));
}

void TestEnginePdfImages::lossyKeepsContent_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QRect>("picture");
    QRect photo;
    const QImage colour = colourPhotoOnWhite(&photo);
    QTest::newRow("colour photo on white") << colour << photo;
    const ScanPages::Scan noisy = ScanPages::noisyGrey(HalfA4);
    QTest::newRow("noisy grey text") << noisy.image << noisy.picture;
}

// The words recognised from the rendered PDF are those recognised from the
// source, and the picture keeps its grey tones or colours.
void TestEnginePdfImages::lossyKeepsContent()
{
    QFETCH(QImage, image);
    QFETCH(QRect, picture);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString pdf = exportImageOnly(image, name);
    QVERIFY(!pdf.isEmpty());
    const QImage rendered = render(pdf);
    QCOMPARE(rendered.size(), image.size());

    // Wiping the paper to white stretches the tones of a noisy page, so some
    // light grey turns white; a picture made black and white would keep
    // next to no mid tones at all.
    const RegionTones before = regionTones(image, picture), after = regionTones(rendered, picture);
    QVERIFY2(after.mid >= 0.5 * before.mid, qPrintable(QStringLiteral("mid tones %1 -> %2").arg(before.mid).arg(after.mid)));
    QVERIFY2(after.colourful >= 0.9 * before.colourful,
             qPrintable(QStringLiteral("colour %1 -> %2").arg(before.colourful).arg(after.colourful)));

    const QString source = recognise(image, name + QStringLiteral("-source"));
    const QString again = recognise(rendered, name + QStringLiteral("-again"));
    QVERIFY(!source.trimmed().isEmpty());
    const double f1 = FixturePages::wordF1(source, again);
    QVERIFY2(f1 >= 0.98, qPrintable(QStringLiteral("F1 %1:\n%2\n---\n%3").arg(f1).arg(source, again)));
}

void TestEnginePdfImages::searchablePageSize_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limitKb");
    const ScanPages::Scan clean = ScanPages::cleanText(), noisy = ScanPages::noisyGrey();
    QTest::newRow("clean text page") << clean.image << clean.text << 250;
    QTest::newRow("noisy grey scan") << noisy.image << noisy.text << 400;
}

// A whole A4 page at 300 dpi as a searchable scan: image over its text.
void TestEnginePdfImages::searchablePageSize()
{
    QFETCH(QImage, image);
    QFETCH(QString, text);
    QFETCH(int, limitKb);
    // The printed words as a text layer, about ten words a line.
    QList<QStringList> body;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        const QStringList words = paragraph.split(QLatin1Char(' '));
        QStringList lines;
        for (int i = 0; i < words.size(); i += 10)
            lines << words.mid(i, 10).join(QLatin1Char(' '));
        body << lines;
    }
    const Page layout = SyntheticPages::page(QStringLiteral("Harbour board"), body);
    const Page page = imagePage(image, layout.blocks());
    PdfExportParams params;
    params.setMode(PdfExportParams::ImageOnText);
    const QString path = m_dir.filePath(QStringLiteral("searchable-%1.pdf").arg(limitKb));
    QCOMPARE(PdfExporter::write({&page}, params, path), result::Ok);
    QCOMPARE(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).exitCode, 0);
    const QString layer = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).out;
    QVERIFY2(layer.contains(text.section(QLatin1Char(' '), 0, 5)), qPrintable(layer.left(400)));
    const qint64 size = QFileInfo(path).size();
    QVERIFY2(size <= limitKb * 1024, qPrintable(QStringLiteral("%1 KB").arg(size / 1024.0, 0, 'f', 1)));
}

QTEST_MAIN(TestEnginePdfImages)
#include "tst_engine_pdf_images.moc"
