// Turning files into pages: images, multi-page TIFF and PDF files, damaged
// files, and what may happen while an import lets events run.

#include "FreeImageReader.h"
#include "ImagesContainer.h"
#include "PageResolution.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <FreeImage.h>

namespace {

using fixtures::encoded;
using fixtures::withoutPhys;

// BMP bytes whose header gives no resolution.
QByteArray bmpWithoutResolution(const QImage &image)
{
    // The eight header bytes from offset 38 are zeroed; the rest of the BMP stays as Qt wrote it.
    QByteArray bmp = encoded(image, "BMP");
    for (int i = 38; i < 46; ++i)
        bmp[i] = 0;
    return bmp;
}

// JPEG bytes whose JFIF header gives only the aspect of the pixels.
QByteArray jpegWithoutResolution(const QImage &image)
{
    QByteArray jpeg = encoded(image, "JPEG");
    // Only a JFIF header in its usual place is patched; any other JPEG comes back unchanged.
    if (jpeg.mid(6, 5) == QByteArray("JFIF\0", 5)) {
        jpeg[13] = 0; // units: none
        // Both densities become 1 as big-endian 16-bit values, a square pixel aspect that states
        // no size.
        jpeg[14] = 0;
        jpeg[15] = 1;
        jpeg[16] = 0;
        jpeg[17] = 1;
    }
    return jpeg;
}

// Whether a stored page file states a resolution.
bool fileStatesResolution(const QString &path)
{
    // Searches the whole file for the chunk's type name, so it applies to PNG page files.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("pHYs");
}

QString name(Qt::GlobalColor color)
{
    return QColor(color).name();
}

} // namespace

class FileImportTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &fileName) const { return m_dir.filePath(fileName); }

    // Made once in the shared folder and reused by later tests, since m_dir lives as long as the
    // test object.
    QString threePagePdf()
    {
        const QString file = path(QStringLiteral("three.pdf"));
        if (!QFile::exists(file))
            fixtures::writePdf(file, {true, true, true});
        return file;
    }

private slots:
    // Every fixture is written into m_dir, so nothing can run without it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void imagePdfAndUnreadableFile()
    {
        const QString image = path(QStringLiteral("page.png"));
        QVERIFY(fixtures::page(20, 10, Qt::red).save(image));
        const QString broken = path(QStringLiteral("broken.png"));
        QVERIFY(fixtures::writeBytes(broken, "this is no image"));

        ImagesContainer container;
        QSignalSpy progress(&container, &ImagesContainer::progressChanged);
        QSignalSpy inserted(&container, &ImagesContainer::signal_pagesInserted);
        QString error = QStringLiteral("untouched");
        // The broken file makes the whole call a LoadError, yet the image and the three PDF pages
        // before it are kept, one insertion signal each; error names only the broken file, and the
        // last file path is the PDF, the last file that loaded.
        QCOMPARE(container.addFiles({image, threePagePdf(), broken}, error), ImagesContainer::LoadError);
        QCOMPARE(error, broken);
        QCOMPARE(container.size(), 4);
        QCOMPARE(inserted.count(), 4);
        QCOMPARE(fixtures::colorOf(container.getImage(0)), name(Qt::red));
        QCOMPARE(container.lastFilePath(), threePagePdf());

        QList<int> values;
        // The expected list reads as 100*index/3 per file (0, 33, 66), with the PDF's own pages
        // counted 0, 33, 66 of its three between the second and third file steps.
        for (const QList<QVariant> &signal : progress)
            values << signal.at(0).toInt();
        // One step per file, and inside the PDF one per page.
        QCOMPARE(values, (QList<int>{0, 33, 0, 33, 66, 66}));

        // A successful call leaves the error string as it was; it is only written on failure.
        error = QStringLiteral("untouched");
        QCOMPARE(container.addFiles({image}, error), ImagesContainer::NoError);
        QCOMPARE(error, QStringLiteral("untouched"));
    }

    void pdfPagesWithAndWithoutText()
    {
        const QString file = path(QStringLiteral("mixed.pdf"));
        QVERIFY(fixtures::writePdf(file, {true, false}));
        ImagesContainer container;
        QString error;
        QCOMPARE(container.addFiles({file}, error), ImagesContainer::NoError);
        QCOMPARE(container.size(), 2);

        // The text page is expected at 300 dpi (11811 dots per metre) and the blank page at 72 dpi
        // (2834), with widths following from the 40 mm page at each resolution.
        const QImage text = container.getImage(0);
        QCOMPARE(text.dotsPerMeterX(), 11811);
        QCOMPARE(text.dotsPerMeterY(), 11811);
        QVERIFY(qAbs(text.width() - 472) <= 1); // 40 mm at 300 dpi
        const QImage blank = container.getImage(1);
        QCOMPARE(blank.dotsPerMeterX(), 2834);
        QCOMPARE(blank.dotsPerMeterY(), 2834);
        QVERIFY(qAbs(blank.width() - 113) <= 1); // 40 mm at 72 dpi
    }

    void pdfRecognisedByContent()
    {
        // The .dat name gives no hint, so the PDF must be found by its content; the 11811 dots per
        // metre show it took the PDF path with text.
        const QString file = path(QStringLiteral("document.dat"));
        QVERIFY(fixtures::writePdf(file, {true}));
        ImagesContainer container;
        QString error;
        QCOMPARE(container.addFiles({file}, error), ImagesContainer::NoError);
        QCOMPARE(container.size(), 1);
        QCOMPARE(container.getImage(0).dotsPerMeterY(), 11811);
    }

    // The extension check must ignore case and accept both spellings.
    void tiffPages_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("tif") << "pages.tif";
        QTest::newRow("upper-case TIF") << "PAGES.TIF";
        QTest::newRow("tiff") << "pages.tiff";
    }

    void tiffPages()
    {
        QFETCH(QString, fileName);
        const QString file = path(fileName);
        // 7874 dots per metre is 200 dpi; the third page is upright so each page must keep its own
        // size.
        QVERIFY(fixtures::writeTiff(file, {fixtures::page(30, 20, Qt::red, 7874),
                                           fixtures::page(30, 20, Qt::green, 7874),
                                           fixtures::page(20, 30, Qt::blue, 7874)}));
        ImagesContainer container;
        QString error;
        QCOMPARE(container.addFiles({file}, error), ImagesContainer::NoError);
        QCOMPARE(container.size(), 3);
        QCOMPARE(fixtures::colorOf(container.getImage(0)), name(Qt::red));
        QCOMPARE(fixtures::colorOf(container.getImage(1)), name(Qt::green));
        QCOMPARE(fixtures::colorOf(container.getImage(2)), name(Qt::blue));
        QCOMPARE(container.getImage(2).size(), QSize(20, 30));
        QVERIFY(qAbs(container.getImage(0).dotsPerMeterY() - 7874) <= 1); // 200 dpi
    }

    // Each page's size is read from its header before it is decoded; that
    // must work for the codings scanners write, not only for plain strips.
    void tiffCodings_data()
    {
        // The fax rows make writeTiff threshold the pages to black and white, and blue is darker
        // than its threshold, so the second page comes back black; white stays white in every row.
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("second"); // colour of the second page
        QTest::newRow("fax group 4") << int(TIFF_CCITTFAX4) << name(Qt::black);
        QTest::newRow("fax group 3") << int(TIFF_CCITTFAX3) << name(Qt::black);
        QTest::newRow("lzw") << int(TIFF_LZW) << name(Qt::blue);
        QTest::newRow("deflate") << int(TIFF_DEFLATE) << name(Qt::blue);
        QTest::newRow("packbits") << int(TIFF_PACKBITS) << name(Qt::blue);
        QTest::newRow("jpeg") << int(TIFF_JPEG) << QString(); // lossy: colour not compared
    }

    void tiffCodings()
    {
        QFETCH(int, flags);
        QFETCH(QString, second);
        // Named by the flag value, so the rows write separate files in the shared folder.
        const QString file = path(QStringLiteral("coded-%1.tif").arg(flags));
        QVERIFY(fixtures::writeTiff(file, {fixtures::page(64, 48, Qt::white), fixtures::page(48, 64, Qt::blue)},
                                    flags));
        ImagesContainer container;
        QString error;
        QCOMPARE(container.addFiles({file}, error), ImagesContainer::NoError);
        QCOMPARE(container.size(), 2);
        QCOMPARE(container.getImage(0).size(), QSize(64, 48));
        QCOMPARE(container.getImage(1).size(), QSize(48, 64));
        QCOMPARE(fixtures::colorOf(container.getImage(0)), name(Qt::white));
        if (!second.isEmpty())
            QCOMPARE(fixtures::colorOf(container.getImage(1)), second);
    }

    void tiffWithOneBadPage()
    {
        const QString file = path(QStringLiteral("damaged.tif"));
        QVERIFY(fixtures::writeTiff(file, {fixtures::page(30, 20, Qt::red),
                                           fixtures::page(30, 20, Qt::green),
                                           fixtures::page(30, 20, Qt::blue)}));
        // Page index 1 is zero-based, the second page; the error message counts from one.
        QVERIFY(fixtures::breakTiffPage(file, 1));
        ImagesContainer container;
        QString error;
        QCOMPARE(container.addFiles({file}, error), ImagesContainer::LoadError);
        // The file first, then which page was left out.
        QCOMPARE(error, file + QStringLiteral("\nPage 2 is damaged and was left out."));
        // The broken page is left out, not replaced: red and blue become pages 0 and 1.
        QCOMPARE(container.size(), 2);
        QCOMPARE(fixtures::colorOf(container.getImage(0)), name(Qt::red));
        QCOMPARE(fixtures::colorOf(container.getImage(1)), name(Qt::blue));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");  // empty with a source: a truncated copy
        QTest::addColumn<QString>("truncate");    // "png", "pdf" or "tif": cut that fixture in half

        QTest::newRow("zero-byte png") << "empty.png" << QByteArray() << QString();
        QTest::newRow("zero-byte pdf") << "empty.pdf" << QByteArray() << QString();
        QTest::newRow("zero-byte tif") << "empty.tif" << QByteArray() << QString();
        QTest::newRow("zero-byte jpg") << "empty.jpg" << QByteArray() << QString();
        QTest::newRow("text named jpg") << "text.jpg" << QByteArray("plain text, no picture") << QString();
        QTest::newRow("text named tif") << "text.tif" << QByteArray("plain text, no picture") << QString();
        QTest::newRow("png header only") << "header.png" << QByteArray("\x89PNG\r\n\x1a\n", 8) << QString();
        QTest::newRow("truncated png") << "cut.png" << QByteArray() << "png";
        QTest::newRow("truncated pdf") << "cut.pdf" << QByteArray() << "pdf";
        QTest::newRow("truncated tif") << "cut.tif" << QByteArray() << "tif";
        QTest::newRow("missing file") << "" << QByteArray() << QString();
        // "locked" in the truncate column means an encrypted PDF rather than a cut copy.
        QTest::newRow("password pdf") << "locked.pdf" << QByteArray() << "locked";
    }

    void unreadableFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, truncate);

        // The missing-file row writes nothing, so this path never exists.
        QString file = fileName.isEmpty() ? path(QStringLiteral("does-not-exist.png")) : path(fileName);
        if (truncate == "locked") {
            QVERIFY(fixtures::writeEncryptedPdf(file));
        } else if (!truncate.isEmpty()) {
            const QString whole = path(QStringLiteral("whole.") + truncate);
            if (truncate == "png")
                QVERIFY(fixtures::page(400, 300, Qt::darkCyan).save(whole));
            else if (truncate == "pdf")
                QVERIFY(fixtures::writePdf(whole, {true, true}));
            else
                QVERIFY(fixtures::writeTiff(whole, {fixtures::page(60, 40, Qt::red)}));
            // Half of a valid file, so it starts as a real file would and fails only further in.
            QVERIFY(fixtures::writeTruncatedCopy(whole, file, QFileInfo(whole).size() / 2));
        } else if (!fileName.isEmpty()) {
            QVERIFY(fixtures::writeBytes(file, content));
        }

        ImagesContainer container;
        QString error;
        // Every row expects no pages at all and an error that is exactly the path, with no page
        // note as a damaged TIFF gets.
        QCOMPARE(container.addFiles({file}, error), ImagesContainer::LoadError);
        QCOMPARE(error, file);
        QCOMPARE(container.size(), 0);
    }

    // 0 dots per metre: the file states no resolution, and the page keeps
    // none (the engine then estimates it) instead of the screen's.
    void fileResolution_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("dotsPerMeter");

        // 7874, 5906 and 11811 dots per metre are 200, 150 and 300 dpi; the 72 and 96 dpi rows
        // check that common screen values are still taken as stated.
        const QImage at200 = fixtures::page(16, 12, Qt::red, 7874);
        const QImage at150 = fixtures::page(16, 12, Qt::red, 5906);
        const QImage at300 = fixtures::page(16, 12, Qt::red, 11811);
        QTest::newRow("png 200 dpi") << "r.png" << encoded(at200, "PNG") << 7874;
        QTest::newRow("jpeg 150 dpi") << "r.jpg" << encoded(at150, "JPEG") << 5906;
        QTest::newRow("bmp 300 dpi") << "r.bmp" << encoded(at300, "BMP") << 11811;
        QTest::newRow("png 72 dpi") << "r72.png" << encoded(fixtures::page(16, 12, Qt::red, 2835), "PNG") << 2835;
        QTest::newRow("png 96 dpi") << "r96.png" << encoded(fixtures::page(16, 12, Qt::red, 3780), "PNG") << 3780;
        QTest::newRow("png without") << "n.png" << withoutPhys(encoded(at200, "PNG")) << 0;
        QTest::newRow("bmp without") << "n.bmp" << bmpWithoutResolution(at300) << 0;
        QTest::newRow("jpeg without") << "n.jpg" << jpegWithoutResolution(at150) << 0;
    }

    void fileResolution()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(int, dotsPerMeter);
        const QString file = path(fileName);
        QVERIFY(fixtures::writeBytes(file, content));
        // An unknown resolution is 0; known ones get a tolerance of 2 dots per metre for formats
        // that store whole dpi, e.g. 150 dpi read back as 5905 or 5906.
        const bool known = dotsPerMeter > 0;
        auto check = [&](const QImage &image, const char *where) {
            QVERIFY2(PageResolution::isKnown(image) == known, where);
            if (known)
                QVERIFY2(qAbs(image.dotsPerMeterX() - dotsPerMeter) <= 2 && qAbs(image.dotsPerMeterY() - dotsPerMeter) <= 2,
                         qPrintable(QStringLiteral("%1: %2").arg(where).arg(image.dotsPerMeterX())));
        };

        // FreeImage's reading alone, before the store is involved.
        const QImage image = FreeImageReader::readImageWithFreeImage(file);
        QCOMPARE(image.size(), QSize(16, 12));
        check(image, "read");

        // The stored page keeps it, in memory and in the file the engine reads,
        // and so does the page turned.
        ImagesContainer container;
        QString error;
        QCOMPARE(container.addFiles({file}, error), ImagesContainer::NoError);
        check(container.getImage(0), "stored");
        // The store keeps each page as a temporary file for the engine; it must carry a pHYs chunk
        // exactly when the resolution is known.
        QCOMPARE(fileStatesResolution(container.getTempFilepath(0)), known);
        // Turning by 90 degrees swaps 16×12 to 12×16 and rewrites the temporary file, which must
        // still state the same resolution.
        QCOMPARE(container.rotateCurrentPage(90), ImagesContainer::NoError);
        check(container.getImage(0), "turned");
        QCOMPARE(container.getImage(0).size(), QSize(12, 16));
        QCOMPARE(fileStatesResolution(container.getTempFilepath(0)), known);

        // Pages saved as PNG files state what the page knows, and nothing of
        // how the store keeps it.
        const QString series = path(QFileInfo(fileName).completeBaseName() + QStringLiteral("-saved.png"));
        // A base name is given and a four-digit page number is expected to be added: "r-saved.png"
        // gives "r-saved_0000.png" for the only page.
        QCOMPARE(container.saveAsImages(series, QStringLiteral("png")), ImagesContainer::NoError);
        const QString saved = path(QFileInfo(fileName).completeBaseName() + QStringLiteral("-saved_0000.png"));
        QCOMPARE(fileStatesResolution(saved), known);
        const QImage reread(saved);
        QCOMPARE(reread.size(), QSize(12, 16));
        // No text chunks may appear in saved files; the keys found are printed on failure.
        QVERIFY2(reread.textKeys().isEmpty(), qPrintable(reread.textKeys().join(QLatin1Char(' '))));
        if (known)
            QVERIFY(qAbs(reread.dotsPerMeterY() - dotsPerMeter) <= 2);
    }

    // The signal fires per inserted page; the zero-delay timer runs only when the import lets
    // events run, so the break is asked for after the first page, and the import still ends with
    // NoError holding just that page.
    void breakDuringPdfImport()
    {
        ImagesContainer container;
        // The window's close event arrives while the import lets events run.
        connect(&container, &ImagesContainer::signal_pagesInserted, this, [&] {
            QTimer::singleShot(0, &container, &ImagesContainer::slot_breakPdfLoading);
        });
        QString error;
        QCOMPARE(container.addFiles({threePagePdf()}, error), ImagesContainer::NoError);
        QCOMPARE(container.size(), 1);
    }

    // Two scans with the second current, then a three-page import; on its first inserted page a
    // queued call tries every change to the page list while the import is still running.
    void pageListIsLockedDuringImport()
    {
        const QString image = path(QStringLiteral("extra.png"));
        QVERIFY(fixtures::page(10, 10, Qt::green).save(image));
        ImagesContainer container;
        container.addImage(fixtures::page(10, 10, Qt::red), QStringLiteral("scan"));
        container.addImage(fixtures::page(10, 10, Qt::blue), QStringLiteral("scan"));
        container.setCurrentPage(1);

        QVector<int> results;
        int sizeDuring = -1;
        bool done = false;
        bool importingDuring = false;
        QString nestedError;
        connect(&container, &ImagesContainer::signal_pagesInserted, this, [&] {
            // `done` limits this to the first insertion; later pages would queue the calls again.
            if (done)
                return;
            done = true;
            QTimer::singleShot(0, &container, [&] {
                const int before = container.size();
                importingDuring = container.isImporting();
                // All five calls, the nested addFiles included, are expected to return OutOfBound,
                // and the nested one also sets nestedError.
                results << container.deleteCurrentPage() << container.moveCurrentPageUp()
                        << container.moveCurrentPageDown() << container.rotateCurrentPage(90)
                        << container.addFiles({image}, nestedError);
                // clear and the two adds return nothing to check, so sizeDuring staying 0 shows
                // they changed nothing.
                container.clear();
                container.addImage(fixtures::page(10, 10, Qt::yellow), QStringLiteral("scan"));
                container.addImages({fixtures::page(10, 10, Qt::yellow)}, QStringLiteral("scan"));
                sizeDuring = container.size() - before;
            });
        });
        QString error;
        QCOMPARE(container.addFiles({threePagePdf()}, error), ImagesContainer::NoError);
        QCOMPARE(results, QVector<int>(5, int(ImagesContainer::OutOfBound)));
        // The refused import says why, and the running one is not touched.
        QVERIFY(importingDuring);
        QCOMPARE(nestedError, QStringLiteral("An import is in progress"));
        QCOMPARE(error, QString());
        QVERIFY(!container.isImporting());
        QCOMPARE(sizeDuring, 0);
        // 2 scans plus 3 PDF pages; the PDF went in at the current index 1, pushing blue to 4, and
        // the current page ends on the last PDF page at 3.
        QCOMPARE(container.size(), 5);
        QCOMPARE(fixtures::colorOf(container.getImage(0)), name(Qt::red));
        QCOMPARE(fixtures::colorOf(container.getImage(4)), name(Qt::blue));
        QCOMPARE(container.currentIndex(), 3); // the last PDF page

        // After the import the same calls work again.
        QCOMPARE(container.deleteCurrentPage(), ImagesContainer::NoError);
    }

    void importStartAndEndAreAnnounced_data()
    {
        // missing.png is never written; each row writes the other two fixtures again, so the rows
        // do not depend on each other.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::newRow("image") << "page.png" << int(ImagesContainer::NoError);
        QTest::newRow("unreadable") << "broken.png" << int(ImagesContainer::LoadError);
        QTest::newRow("missing") << "missing.png" << int(ImagesContainer::LoadError);
    }

    void importStartAndEndAreAnnounced()
    {
        QFETCH(QString, file);
        QFETCH(int, result);
        QVERIFY(fixtures::page(10, 10, Qt::red).save(path(QStringLiteral("page.png"))));
        QVERIFY(fixtures::writeBytes(path(QStringLiteral("broken.png")), "this is no image"));

        ImagesContainer container;
        QVERIFY(!container.isImporting());
        QVector<bool> announced;
        QVector<bool> stateWhenAnnounced;
        // Records the signal's value together with isImporting at that moment, so the state must
        // already match when the signal fires.
        connect(&container, &ImagesContainer::importRunningChanged, this, [&](bool running) {
            announced << running;
            stateWhenAnnounced << container.isImporting();
        });
        QString error;
        // Exactly one start and one end are expected, on success and on both failures alike.
        QCOMPARE(int(container.addFiles({path(file)}, error)), result);
        // Whatever the result, the end is announced once the import is over.
        QCOMPARE(announced, (QVector<bool>{true, false}));
        QCOMPARE(stateWhenAnnounced, (QVector<bool>{true, false}));
        QVERIFY(!container.isImporting());
    }
};

QTEST_MAIN(FileImportTest)
#include "tst_fileimport.moc"
