// Page rows (DbManager) and the page order kept over them (ImageStorage).

#include "DbManager.h"
#include "ImageStorage.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

using fixtures::encoded;

// Encodes an 8x6 page of one colour as PNG bytes, ready for DbManager::insertImg.
QByteArray png(const QColor &color)
{
    return encoded(fixtures::page(8, 6, color), "PNG");
}

// Only the image and the source path are set; the other ImageData fields keep their defaults.
ImageData record(const QColor &color, const QString &source)
{
    ImageData data;
    data.image = fixtures::page(8, 6, color);
    data.filePath = source;
    return data;
}

// Counts the files in the image folder. indexChecks uses it to show that a refused operation
// writes no file.
int storedFileCount()
{
    return QDir(DbManager::imageFolder()).entryList(QDir::Files).size();
}

// Page order as the source names of the pages.
QStringList order(const ImageStorage &storage)
{
    // Pages are read by index through getFilePath, which returns each page's source name, so the
    // list shows the current page order.
    QStringList names;
    for (int i = 0; i < storage.size(); ++i)
        names << storage.getFilePath(i);
    return names;
}

} // namespace

class PageRowsTest : public QObject
{
    Q_OBJECT

private slots:
    // QStandardPaths builds CacheLocation from the organization and application names, so these
    // two names decide where DbManager::imageFolder points.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Vorlix"));
        QCoreApplication::setApplicationName(QStringLiteral("Vorlix Page Rows"));
    }

    // The folder is the cache location plus the application name with its spaces dropped ("Vorlix
    // Page Rows" becomes "VorlixPageRows"), written with native separators.
    void imageFolderDropsBlanks()
    {
        const QString expected = QDir::toNativeSeparators(
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
            + QStringLiteral("/VorlixPageRows"));
        QCOMPARE(DbManager::imageFolder(), expected);
    }

    // Ids start at 1 and rise by one per row. Each row writes its own file, named as a lowercase
    // hexadecimal 8-4-4-4-12 group in the image folder.
    void rowsAreUuidNamedPngFilesWithIdsFromOne()
    {
        DbManager db;
        const q_id_return first = db.insertImg(QStringLiteral("/in/a.png"), 0, true, png(Qt::red));
        const q_id_return second = db.insertImg(QStringLiteral("/in/a.png"), 1, false, png(Qt::red));
        QVERIFY(first.ok && second.ok);
        QCOMPARE(first.id, 1);
        QCOMPARE(second.id, 2);

        const QString path = db.getTempFilepath(1);
        QVERIFY(path != db.getTempFilepath(2)); // same source, two files
        const QFileInfo info(path);
        QCOMPARE(info.absolutePath(), DbManager::imageFolder());
        QVERIFY(QRegularExpression(QStringLiteral(
                    "^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(info.fileName())
                    .hasMatch());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first eight bytes must be the PNG file signature.
        QVERIFY(file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));

        const ImageData data = db.getImageDataById(1);
        QCOMPARE(fixtures::colorOf(data.image), QColor(Qt::red).name());
        QCOMPARE(data.filePath, QStringLiteral("/in/a.png"));
        QCOMPARE(data.imgPageNumber, 0);
        QCOMPARE(data.flag, false); // the system never stores true
        QCOMPARE(fixtures::colorOf(db.getImageById(2)), QColor(Qt::red).name());
        // Cleanup removes the files so that later tests see an empty folder.
        QVERIFY(db.removeAll());
    }

    // Bytes in another format (BMP here) are stored re-encoded as PNG, and the colour survives the
    // change of format.
    void otherFormatsAreStoredAsPng()
    {
        DbManager db;
        const q_id_return row = db.insertImg(QStringLiteral("x"), 0, false,
                                             encoded(fixtures::page(8, 6, Qt::blue), "BMP"));
        QFile file(db.getTempFilepath(row.id));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == QByteArray("\x89PNG", 4));
        QCOMPARE(fixtures::colorOf(db.getImageById(row.id)), QColor(Qt::blue).name());
        db.removeAll();
    }

    // Bytes that do not decode still give a row that reports ok. Its image reads back null, and
    // its source path is kept.
    void undecodableBytesStillMakeARow()
    {
        DbManager db;
        const q_id_return row = db.insertImg(QStringLiteral("x"), 0, false, "not an image");
        QVERIFY(row.ok);
        QVERIFY(db.getImageById(row.id).isNull());
        QVERIFY(db.getImageDataById(row.id).image.isNull());
        QCOMPARE(db.getFilePathById(row.id), QStringLiteral("x"));
        db.removeAll();
    }

    // removeAll deletes the row files and the emptied folder, but ids keep counting: the next
    // insert gets 2, not 1.
    void removeAllKeepsCountingAndForeignFiles()
    {
        DbManager db;
        db.insertImg(QStringLiteral("a"), 0, false, png(Qt::red));
        const QString path = db.getTempFilepath(1);
        QVERIFY(db.removeAll());
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QDir(DbManager::imageFolder()).exists());
        QCOMPARE(db.insertImg(QStringLiteral("b"), 0, false, png(Qt::red)).id, 2);

        // A file left by an earlier run keeps the folder alive.
        const QString foreign = DbManager::imageFolder() + QStringLiteral("/left-over");
        QVERIFY(fixtures::writeBytes(foreign, "x"));
        // A file that removeAll did not create survives, and so does the folder that holds it.
        db.removeAll();
        QVERIFY(QFile::exists(foreign));
        QVERIFY(QFile::remove(foreign));
        db.removeAll();
    }

    // The page list draws its thumbnails from a small copy kept with each
    // page: it must show the page at the asked width, follow a rewritten
    // page, and go with the pages.
    void thumbnailsFollowThePage_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("thumbnail");
        // The width is fixed and the height keeps the page's ratio: 1200x600 at width 150 gives
        // 150 * 600 / 1200 = 75.
        QTest::newRow("landscape, from the small copy") << QSize(1200, 600) << 150 << QSize(150, 75);
        QTest::newRow("portrait, from the small copy") << QSize(600, 1200) << 150 << QSize(150, 300);
        // A width larger than 150 still gives the exact size asked for: 800x400.
        QTest::newRow("wider than the small copy") << QSize(1200, 600) << 800 << QSize(800, 400);
        // A page smaller than the asked width is scaled up: 10x5 at width 40 gives 40x20.
        QTest::newRow("page smaller than the thumbnail") << QSize(10, 5) << 40 << QSize(40, 20);
    }

    void thumbnailsFollowThePage()
    {
        QFETCH(QSize, page);
        QFETCH(int, width);
        QFETCH(QSize, thumbnail);
        QString folder;
        {
            ImageStorage storage;
            ImageData data;
            data.image = fixtures::page(page.width(), page.height(), Qt::red);
            data.filePath = QStringLiteral("a");
            storage.append(data);
            QCOMPARE(storage.getImageSize(0), page);
            QImage small = storage.getThumbnail(0, width);
            QCOMPARE(small.size(), thumbnail);
            QCOMPARE(fixtures::colorOf(small), QColor(Qt::red).name());

            // The page is rewritten with its width and height swapped. The thumbnail must then
            // show the new page, not a stale copy.
            QVERIFY(storage.updateImgById(0, fixtures::page(page.height(), page.width(), Qt::blue)).ok);
            QCOMPARE(storage.getImageSize(0), page.transposed());
            small = storage.getThumbnail(0, width);
            QCOMPARE(small.width(), width);
            // Worked example: the 1200x600 page becomes 600x1200, so width 150 gives a height of
            // 150 * 1200 / 600 = 300.
            QCOMPARE(small.height(), width * page.width() / page.height());
            QCOMPARE(fixtures::colorOf(small), QColor(Qt::blue).name());
            // Index 1 holds no page, so the thumbnail is null.
            QVERIFY(storage.getThumbnail(1, width).isNull());
        }
        QVERIFY(!QDir(DbManager::imageFolder()).exists());
    }

    // updateImg rewrites the row's existing file and keeps its id and path, so readers that hold
    // the path see the new page.
    void updateRewritesInPlace()
    {
        DbManager db;
        const int id = db.insertImg(QStringLiteral("a"), 0, false, png(Qt::red)).id;
        const QString path = db.getTempFilepath(id);
        const q_id_return result = db.updateImg(id, png(Qt::green));
        QVERIFY(result.ok);
        QCOMPARE(result.id, id);
        QCOMPARE(db.getTempFilepath(id), path);
        QCOMPARE(fixtures::colorOf(QImage(path, "png")), QColor(Qt::green).name());
        QCOMPARE(fixtures::colorOf(db.getImageById(id)), QColor(Qt::green).name());
        db.removeAll();
    }

    // Every lookup of an unknown id returns an empty value. All but getFilePathById also log a
    // warning, and the warnings include the id and a dump of the rows.
    void unknownIds()
    {
        DbManager db;
        db.insertImg(QStringLiteral("a"), 0, false, png(Qt::red));
        MessageCapture capture;

        // A failed update reports ok false and id -1, unlike ImageStorage::updateImgById, which
        // reports id 0.
        const q_id_return update = db.updateImg(7, png(Qt::green));
        QVERIFY(!update.ok);
        QCOMPARE(update.id, -1);
        QVERIFY(capture.contains(QStringLiteral(
            "q_id_return DbManager::updateImg(int, QByteArray)  id not found 7 QHash((1,")));

        capture.clear();
        QVERIFY(db.getImageById(7).isNull());
        QVERIFY(capture.contains(QStringLiteral(
            "QImage DbManager::getImageById(int) const ID not found in database:  7 d->db QHash(")));

        capture.clear();
        const ImageData data = db.getImageDataById(7);
        QVERIFY(data.image.isNull() && data.filePath.isEmpty() && data.imgPageNumber == 0 && !data.flag);
        QVERIFY(capture.contains(QStringLiteral(
            "ImageData DbManager::getImageDataById(int) const ID not found in database")));

        capture.clear();
        // getFilePathById returns an empty string for an unknown id without logging anything.
        QCOMPARE(db.getFilePathById(7), QString());
        QVERIFY(capture.messages().isEmpty());

        QCOMPARE(db.getTempFilepath(7), QString());
        QVERIFY(capture.contains(QStringLiteral(
            "QString DbManager::getTempFilepath(int) const Can not find tempFileById:  7 QHash(")));
        db.removeAll();
    }

    // Trace: a; c inserted at index 1, which equals the count, so it is appended; first inserted
    // at 0; b inserted at 2. The order is first a b c. lastFilePath returns the source of the last
    // page.
    void appendAndInsertPositions()
    {
        ImageStorage storage;
        QVERIFY(storage.isEmpty());
        storage.append(record(Qt::red, QStringLiteral("a")));
        storage.insert(1, record(Qt::red, QStringLiteral("c"))); // at the count: appends
        storage.insert(0, record(Qt::red, QStringLiteral("first")));
        storage.insert(2, record(Qt::red, QStringLiteral("b")));
        QCOMPARE(order(storage), (QStringList{"first", "a", "b", "c"}));
        QCOMPARE(storage.lastFilePath(), QStringLiteral("c"));
        // swap exchanges the two pages at the ends, and erase(1) then removes "a" from the middle.
        storage.swap(0, 3);
        QCOMPARE(order(storage), (QStringList{"c", "a", "b", "first"}));
        storage.erase(1);
        QCOMPARE(order(storage), (QStringList{"c", "b", "first"}));
    }

    // Each row calls one ImageStorage method with a bad index and gives the single warning
    // expected.
    void indexChecks_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("message");

        // The storage holds two pages.
        QTest::newRow("insert negative") << "insert" << -1 << 0
            << "void ImageStorage::insert(int, ImageData)  [error]   pos:  -1 size:  2";
        QTest::newRow("insert past end") << "insert" << 3 << 0
            << "void ImageStorage::insert(int, ImageData)  [error]   pos:  3 size:  2";
        // erase accepts only indexes 0 to count - 1.
        QTest::newRow("erase -1") << "erase" << -1 << 0 << "void ImageStorage::erase(int) _page not in boarder";
        QTest::newRow("erase count") << "erase" << 2 << 0 << "void ImageStorage::erase(int) _page not in boarder";
        // swap checks the indexes in this order: equal indexes, then an index at or past the
        // count, then a negative index. The row with -1 and 2 therefore reports the size problem.
        QTest::newRow("swap same") << "swap" << 0 << 0 << "void ImageStorage::swap(int, int) indexes are equivalent";
        QTest::newRow("swap negative") << "swap" << -1 << 0
            << "void ImageStorage::swap(int, int) idx must be positive value -1 0";
        QTest::newRow("swap count") << "swap" << 0 << 2 << "void ImageStorage::swap(int, int) idx more than size";
        QTest::newRow("swap size check first") << "swap" << -1 << 2
            << "void ImageStorage::swap(int, int) idx more than size";
        // An update at index 2 is out of range for two pages; the branch below expects ok false
        // and id 0.
        QTest::newRow("update count") << "update" << 2 << 0
            << "q_id_return ImageStorage::updateImgById(int, QImage) Out of bounds 2";
        QTest::newRow("image count") << "getImage" << 2 << 0
            << "QImage ImageStorage::getImage(int) const  [error] page number problem:  2";
        QTest::newRow("data negative") << "getImageData" << -1 << 0
            << "ImageData ImageStorage::getImageData(int) const  [error] page number problem:  -1";
        QTest::newRow("file path count") << "getFilePath" << 2 << 0
            << "QString ImageStorage::getFilePath(int) const  [error] page number problem:  2";
        QTest::newRow("temp path count") << "getTempFilepath" << 2 << 0
            << "QString ImageStorage::getTempFilepath(int) const  [error] page number problem:  2";
    }

    void indexChecks()
    {
        QFETCH(QString, operation);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, message);

        ImageStorage storage;
        storage.append(record(Qt::red, QStringLiteral("a")));
        storage.append(record(Qt::green, QStringLiteral("b")));
        // The file count is taken before the capture starts, so any row file written by the
        // refused call would change it.
        const int files = storedFileCount();
        MessageCapture capture;

        if (operation == "insert") {
            storage.insert(a, record(Qt::blue, QStringLiteral("x")));
        } else if (operation == "erase") {
            storage.erase(a);
        } else if (operation == "swap") {
            storage.swap(a, b);
        } else if (operation == "update") {
            const q_id_return result = storage.updateImgById(a, fixtures::page(4, 4, Qt::blue));
            QVERIFY(!result.ok);
            QCOMPARE(result.id, 0);
        } else if (operation == "getImage") {
            QVERIFY(storage.getImage(a).isNull());
        } else if (operation == "getImageData") {
            QVERIFY(storage.getImageData(a).filePath.isEmpty());
        } else if (operation == "getFilePath") {
            QCOMPARE(storage.getFilePath(a), QString());
        } else if (operation == "getTempFilepath") {
            QCOMPARE(storage.getTempFilepath(a), QString());
        }

        // Each refusal logs exactly one message and leaves both the page order and the files on
        // disk unchanged.
        QCOMPARE(capture.messages(), QStringList{message});
        QCOMPARE(order(storage), (QStringList{"a", "b"}));
        QCOMPARE(storedFileCount(), files); // no row written
    }

    // An update may change the page's size (to 5x9 here) but keeps its temp file path.
    void updateKeepsThePath()
    {
        ImageStorage storage;
        storage.append(record(Qt::red, QStringLiteral("a")));
        const QString path = storage.getTempFilepath(0);
        QVERIFY(storage.updateImgById(0, fixtures::page(5, 9, Qt::green)).ok);
        QCOMPARE(storage.getTempFilepath(0), path);
        QCOMPARE(storage.getImage(0).size(), QSize(5, 9));
        QCOMPARE(fixtures::colorOf(storage.getImage(0)), QColor(Qt::green).name());
    }

    // clear empties the page order but leaves the files on disk; they are removed only when the
    // storage is destroyed.
    void clearKeepsFilesUntilDestroyed()
    {
        QString path;
        {
            ImageStorage storage;
            storage.append(record(Qt::red, QStringLiteral("a")));
            storage.append(record(Qt::red, QStringLiteral("a")));
            // Two pages from the same source still get separate files.
            QVERIFY(storage.getTempFilepath(0) != storage.getTempFilepath(1));
            path = storage.getTempFilepath(0);
            storage.clear();
            QCOMPARE(storage.size(), 0);
            MessageCapture capture;
            // lastFilePath on an empty storage returns an empty string and logs a warning.
            QCOMPARE(storage.lastFilePath(), QString());
            QCOMPARE(capture.messages(), QStringList{"QString ImageStorage::lastFilePath() [error] "});
            QVERIFY(QFile::exists(path));
        }
        QVERIFY(!QFile::exists(path));
    }
};

// QTEST_GUILESS_MAIN builds main around a QCoreApplication, so these tests run without a GUI
// application object.
QTEST_GUILESS_MAIN(PageRowsTest)
#include "tst_pagerows.moc"
