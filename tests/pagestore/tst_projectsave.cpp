// Saving the pages as one PDF file and as a series of image files.

#include "ImagesContainer.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <poppler-qt5.h>
#include <podofo/podofo.h>

#include <memory>
#include <unistd.h>

namespace {

// Left half one colour, right half another.
QImage twoColorPage(int width, int height, int dotsPerMeter, const QColor &left, const QColor &right)
{
    // The whole page is first filled with the left colour at the given resolution, and only the
    // right part is painted over afterwards.
    QImage image = fixtures::page(width, height, left, dotsPerMeter);
    QPainter painter(&image);
    // The right part starts at width / 2 and is width - width / 2 wide, so an odd width is covered
    // to its last column. For example, width 5 paints columns 2 to 4 in the right colour.
    painter.fillRect(width / 2, 0, width - width / 2, height, right);
    return image;
}

// Pixel sizes of the images embedded in a PDF, in file order.
QList<QSize> embeddedImageSizes(const QString &fileName)
{
    using namespace PoDoFo;
    QList<QSize> sizes;
    // Keeps the PDF library's debug output from filling the test log while it parses the saved
    // file.
    PdfError::EnableDebug(false);
    PdfMemDocument document(QFile::encodeName(fileName).constData());
    // Every object of the parsed file is visited in the library's list order. Only dictionaries
    // whose Subtype is the name Image are counted, so page, font and stream objects are passed
    // over.
    for (PdfObject *object : document.GetObjects()) {
        if (!object->IsDictionary())
            continue;
        const PdfObject *subtype = object->GetDictionary().GetKey(PdfName("Subtype"));
        if (!subtype || !subtype->IsName() || subtype->GetName() != PdfName("Image"))
            continue;
        // Width and Height are numbers in the image dictionary and are truncated to int, so the
        // sizes can be compared in pixels.
        sizes << QSize(int(object->GetDictionary().GetKey(PdfName("Width"))->GetNumber()),
                       int(object->GetDictionary().GetKey(PdfName("Height"))->GetNumber()));
    }
    return sizes;
}

// Rendering resamples the image, so allow a small difference per channel.
bool sameColor(QRgb actual, const QColor &expected)
{
    // Each of red, green and blue may differ by at most 3 out of 255, and alpha is not compared.
    // For example, a rendered (253, 0, 2) still counts as pure red.
    return qAbs(qRed(actual) - expected.red()) <= 3 && qAbs(qGreen(actual) - expected.green()) <= 3
        && qAbs(qBlue(actual) - expected.blue()) <= 3;
}

// Absolute difference within the tolerance, one unit by default. It is used for both points and
// pixels: 595.4 pt matches 595, and 1753 px matches 1754.
bool near(double actual, double expected, double tolerance = 1.0)
{
    return qAbs(actual - expected) <= tolerance;
}

} // namespace

class ProjectSaveTest : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves the whole run, so every test must pick its own file and folder
    // names inside it.
    QTemporaryDir m_dir;

private slots:
    // Every later test writes into m_dir, so a folder that could not be made stops the run here.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each row gives the first page's pixel size, its stated resolution (0 for none) and its two
    // colours. It then gives the first PDF page's expected size in points and the expected pixel
    // size of its embedded image.
    void pdfPageSizeAndImage_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("dotsPerMeter");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        QTest::addColumn<QSizeF>("points");
        QTest::addColumn<QSize>("imagePixels");

        // 2480 px at 11811 dots per metre (300 dpi) is 2480 / 300 = 8.27 in, and 8.27 × 72 = 595
        // pt. The embedded image is expected at about half the pixels each way, within near's
        // one-pixel tolerance (3508 / 2 = 1754, expected 1753).
        QTest::newRow("A4 at 300 dpi") << QSize(2480, 3508) << 11811 << QColor(Qt::red) << QColor(Qt::blue)
                                       << QSizeF(595, 842) << QSize(1240, 1753);
        // 595 × 842 px at 2834 dots per metre (about 72 dpi) gives the same 595 × 842 pt page. The
        // image is expected at 1240 × 1754, which is 150 pixels per inch of A4 (8.27 × 150 =
        // 1240).
        QTest::newRow("A4 at 72 dpi") << QSize(595, 842) << 2834 << QColor(Qt::red) << QColor(Qt::blue)
                                      << QSizeF(595, 842) << QSize(1240, 1754);
        // A file stating no resolution is taken for a scan of A4 or Letter
        // paper at the nearest usual scanner resolution.
        QTest::newRow("A4 at 300 dpi, stated nowhere") << QSize(2480, 3508) << 0 << QColor(Qt::red)
                                                       << QColor(Qt::blue) << QSizeF(595, 842) << QSize(1240, 1754);
        // 1700 × 2200 px matches Letter (8.5 × 11 in) at 200 dpi, which gives 612 × 792 pt. The
        // expected 1275 × 1650 is again 150 pixels per inch of paper.
        QTest::newRow("Letter at 200 dpi, stated nowhere") << QSize(1700, 2200) << 0 << QColor(Qt::red)
                                                           << QColor(Qt::blue) << QSizeF(612, 792) << QSize(1275, 1650);
        // 1000 × 500 px at 5905 dots per metre (150 dpi) is 6.67 × 3.33 in, which is 480 × 240 pt.
        // Here the page is expected to be embedded at its own pixel size.
        QTest::newRow("150 dpi, gray") << QSize(1000, 500) << 5905 << QColor(128, 128, 128) << QColor(Qt::black)
                                       << QSizeF(480, 240) << QSize(1000, 500);
    }

    void pdfPageSizeAndImage()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, dotsPerMeter);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        QFETCH(QSizeF, points);
        QFETCH(QSize, imagePixels);

        ImagesContainer container;
        // Rows without a stated resolution still build the image at 11811 dots per metre. The
        // resolution is removed later from the encoded PNG bytes, since a QImage always carries
        // one.
        const QImage first = twoColorPage(pixels.width(), pixels.height(), dotsPerMeter > 0 ? dotsPerMeter : 11811, left, right);
        // A stated resolution goes straight in through addImage. The unstated case must go through
        // a file, so that the container reads a PNG without a physical-size chunk.
        if (dotsPerMeter > 0) {
            container.addImage(first, QStringLiteral("scan"));
        } else {
            const QString png = m_dir.filePath(QStringLiteral("stated-nowhere.png"));
            QVERIFY(fixtures::writeBytes(png, fixtures::withoutPhys(fixtures::encoded(first, "PNG"))));
            QString error;
            // addFiles reports failure through its return value and puts any message text into
            // error.
            QCOMPARE(container.addFiles({png}, error), ImagesContainer::NoError);
        }
        // A second, small green page makes a two-page PDF. The checks below then show that page 0
        // is the test page and that each page brings exactly one image.
        container.addImage(fixtures::page(100, 100, Qt::green, 5905), QStringLiteral("scan"));
        const QString file = m_dir.filePath(QStringLiteral("project.pdf"));
        QCOMPARE(container.saveToPdf(file), ImagesContainer::NoError);

        std::unique_ptr<Poppler::Document> document(Poppler::Document::load(file));
        QVERIFY(document);
        // Expects exactly two pages: the test page and the green one.
        QCOMPARE(document->numPages(), 2);
        std::unique_ptr<Poppler::Page> page(document->page(0));
        const QSizeF size = page->pageSizeF();
        // Compares the page size within one point and prints the actual size if it fails.
        QVERIFY2(near(size.width(), points.width()) && near(size.height(), points.height()),
                 qPrintable(QStringLiteral("%1 x %2 pt").arg(size.width()).arg(size.height())));

        const QList<QSize> images = embeddedImageSizes(file);
        // Exactly two image objects in the whole file, one per page. Any extra image object for a
        // page would fail here.
        QCOMPARE(images.size(), 2);
        QVERIFY2(near(images.at(0).width(), imagePixels.width()) && near(images.at(0).height(), imagePixels.height()),
                 qPrintable(QStringLiteral("%1 x %2 px").arg(images.at(0).width()).arg(images.at(0).height())));

        // The image fills the page, left and right halves where they belong.
        const QImage rendered = page->renderToImage(36, 36);
        // Samples at mid-height a quarter and three quarters across, then one pixel in from the
        // top-left and the bottom-right corner. A margin or a shift of the image on the page would
        // show at the corners.
        const int y = rendered.height() / 2;
        QVERIFY(sameColor(rendered.pixel(rendered.width() / 4, y), left));
        QVERIFY(sameColor(rendered.pixel(rendered.width() * 3 / 4, y), right));
        QVERIFY(sameColor(rendered.pixel(1, 1), left));
        QVERIFY(sameColor(rendered.pixel(rendered.width() - 2, rendered.height() - 2), right));
    }

    // The page is fully transparent except for an opaque blue square. The saved PDF must show
    // white paper where the image had no colour.
    void transparentAreasBecomePaper()
    {
        QImage page(200, 200, QImage::Format_ARGB32);
        page.fill(Qt::transparent);
        QPainter(&page).fillRect(50, 50, 100, 100, Qt::blue);
        // 5905 dots per metre is 150 dpi, and the page is rendered at 150 dpi, so pixels map one
        // to one. Point (10, 10) lies in the transparent border, and (100, 100) lies inside the
        // square covering 50 to 149.
        page.setDotsPerMeterX(5905);
        page.setDotsPerMeterY(5905);
        ImagesContainer container;
        container.addImage(page, QStringLiteral("scan"));
        const QString file = m_dir.filePath(QStringLiteral("transparent.pdf"));
        QCOMPARE(container.saveToPdf(file), ImagesContainer::NoError);
        std::unique_ptr<Poppler::Document> document(Poppler::Document::load(file));
        std::unique_ptr<Poppler::Page> pdfPage(document->page(0));
        const QImage rendered = pdfPage->renderToImage(150, 150);
        QVERIFY(sameColor(rendered.pixel(10, 10), Qt::white));
        QVERIFY(sameColor(rendered.pixel(100, 100), Qt::blue));
    }

    // A project with no pages must still save. The PDF path gets a file starting with the PDF
    // header, and the image series writes nothing.
    void emptyProject()
    {
        ImagesContainer container;
        const QString file = m_dir.filePath(QStringLiteral("empty.pdf"));
        QCOMPARE(container.saveToPdf(file), ImagesContainer::NoError);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        const QString folder = m_dir.filePath(QStringLiteral("empty-series"));
        // The folder is made beforehand, so isEmpty below shows that nothing was written, not that
        // the folder is missing.
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(container.saveAsImages(folder + QStringLiteral("/none.png"), QStringLiteral("png")),
                 ImagesContainer::NoError);
        QVERIFY(QDir(folder).isEmpty());
    }

    void savingLeavesNoTemporaryFiles()
    {
        // Snapshot of the system temporary folder, hidden entries included, taken before one save
        // that succeeds and one that fails.
        const QStringList before = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        ImagesContainer container;
        container.addImage(fixtures::page(300, 200, Qt::red), QStringLiteral("scan"));
        container.addImage(fixtures::page(300, 200, Qt::blue), QStringLiteral("scan"));
        QCOMPARE(container.saveToPdf(m_dir.filePath(QStringLiteral("clean.pdf"))), ImagesContainer::NoError);
        // missing-folder is never created, so this save must answer SaveError.
        QCOMPARE(container.saveToPdf(m_dir.filePath(QStringLiteral("missing-folder/x.pdf"))), ImagesContainer::SaveError);
        const QStringList after = QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // Equal lists mean that neither save left anything in the system temporary folder.
        QCOMPARE(after, before);
        // No file whose name continues after ".pdf." is left beside the targets in m_dir.
        QVERIFY(QDir(m_dir.path()).entryList({QStringLiteral("*.pdf.*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // Two kinds of folder that cannot take new files: a path that is a plain file, and a folder
    // whose owner may read and enter it but not write to it.
    void unwritableTarget_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder is a file") << "file";
        QTest::newRow("read-only folder") << "readonly";
    }

    void unwritableTarget()
    {
        QFETCH(QString, kind);
        QString folder;
        if (kind == "file") {
            folder = m_dir.filePath(QStringLiteral("plain-file"));
            QVERIFY(fixtures::writeBytes(folder, "x"));
        } else {
            // An effective user id of 0 ignores permission bits, so the read-only row cannot fail
            // there and is skipped.
            if (::geteuid() == 0)
                QSKIP("folder permissions do not bind the superuser");
            folder = m_dir.filePath(QStringLiteral("read-only"));
            QVERIFY(QDir().mkpath(folder));
            // Only read and execute for the owner: the folder can be listed but no file can be
            // created in it.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }

        ImagesContainer container;
        container.addImage(fixtures::page(30, 20, Qt::red), QStringLiteral("scan"));
        container.addImage(fixtures::page(30, 20, Qt::blue), QStringLiteral("scan"));
        const QString pdf = folder + QStringLiteral("/project.pdf");
        // Saving fails, and no partial project.pdf may remain.
        QCOMPARE(container.saveToPdf(pdf), ImagesContainer::SaveError);
        QVERIFY(!QFile::exists(pdf));

        // MessageCapture collects the messages logged while it lives, so that the failures of the
        // series can be counted.
        MessageCapture capture;
        QCOMPARE(container.saveAsImages(folder + QStringLiteral("/pages.png"), QStringLiteral("png")),
                 ImagesContainer::SaveError);
        // Two pages give two messages, so a failed page does not stop the attempts on the pages
        // after it.
        QCOMPARE(capture.messages().size(), 2); // every page was tried
        // Write permission is restored so that the temporary folder can be removed at the end of
        // the run.
        if (kind == "readonly")
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Each row gives a name as typed in the save dialog and the files expected for three pages.
    // Everything from the first dot is dropped, and an underscore, a four-digit index and ".png"
    // are added: "archive.tar.gz" gives "archive_0000.png". "%1" and "%2" stay as typed.
    void imageSeriesNames_data()
    {
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("png") << "report.png" << QStringList{"report_0000.png", "report_0001.png", "report_0002.png"};
        QTest::newRow("other suffix") << "my.scan" << QStringList{"my_0000.png", "my_0001.png", "my_0002.png"};
        QTest::newRow("two dots") << "archive.tar.gz" << QStringList{"archive_0000.png", "archive_0001.png", "archive_0002.png"};
        QTest::newRow("no suffix") << "pages" << QStringList{"pages_0000.png", "pages_0001.png", "pages_0002.png"};
        QTest::newRow("percent in name") << "50%1%2.png" << QStringList{"50%1%2_0000.png", "50%1%2_0001.png", "50%1%2_0002.png"};
    }

    void imageSeriesNames()
    {
        QFETCH(QString, chosenName);
        QFETCH(QStringList, files);
        ImagesContainer container;
        container.addImages({fixtures::page(30, 20, Qt::red), fixtures::page(30, 20, Qt::green),
                             fixtures::page(20, 30, Qt::blue)},
                            QStringLiteral("scan"));
        // Each row gets its own folder, named from the hash of the chosen name, so that dots or
        // percent signs in the name never reach the folder path.
        const QString folder = m_dir.filePath(QStringLiteral("series-") + QString::number(qHash(chosenName)));
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(container.saveAsImages(folder + QLatin1Char('/') + chosenName, QStringLiteral("png")),
                 ImagesContainer::NoError);
        // Sorted by name, the folder must hold exactly the expected files and nothing else.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), files);
        // File i must carry page i's colour, which checks order as well as names. The third page
        // is 20 × 30, so pages of different sizes share one series.
        const QStringList colors{QColor(Qt::red).name(), QColor(Qt::green).name(), QColor(Qt::blue).name()};
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(fixtures::colorOf(QImage(folder + QLatin1Char('/') + files.at(i))), colors.at(i));
    }
};

QTEST_MAIN(ProjectSaveTest)
#include "tst_projectsave.moc"
