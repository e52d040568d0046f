// Every failure answers with its own code and a text naming the file or value,
// and bad input never crashes, hangs or allocates without bound.
#include "engine/Engine.h"
#include "engine/EngineCore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <leptonica/allheaders.h>

using namespace vorlix::engine;

namespace {

// Bitwise CRC-32 in the reflected form that PNG uses over each chunk's type and data. It starts
// from all ones, folds in one byte, runs eight shift steps and inverts the result at the end, so
// the hand-built header below carries a checksum a reader accepts.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= quint8(ch);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only then, without a branch. For example, crc = 1 gives the mask
        // 0xFFFFFFFF, and the result is (crc >> 1) XOR the polynomial.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG file with a valid header claiming the given size and no pixels.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // The eight-byte PNG signature comes first, then an IHDR chunk and a zero-length IEND. With no
    // IDAT chunk the file declares a width and height but holds no pixel data, so any size check
    // has only the header to go on.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    char buf[4];
    qToBigEndian(width, buf);
    ihdr.append(buf, 4);
    qToBigEndian(height, buf);
    ihdr.append(buf, 4);
    ihdr.append("\x08\x00\x00\x00\x00", 5); // 8 bit grey
    // The chunk length counts only the 13 data bytes: width, height and five one-byte fields. The
    // CRC written after it covers the type as well as the data, which is why ihdr holds both.
    qToBigEndian(quint32(13), buf);
    png.append(buf, 4);
    png.append(ihdr);
    qToBigEndian(crc32(ihdr), buf);
    png.append(buf, 4);
    // A zero-length IEND chunk with its fixed checksum ends the file.
    png.append(QByteArray("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12));
    return png;
}

// Fills a w × h image with seeded random pixels and encodes it in the given Qt image format. Noise
// barely compresses, so truncating the file cuts real image data. A format that cannot be written
// leaves the array empty, which the JPEG row checks.
QByteArray noiseImage(int w, int h, const char* format)
{
    QImage img(w, h, QImage::Format_RGB32);
    // A fixed seed gives the same bytes on every run, so the cut points of the truncated fixtures
    // fall in the same places.
    QRandomGenerator rng(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, rng.generate());
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return bytes;
}

// Same seeded noise as noiseImage, always encoded as PNG. It supplies the shared good file and the
// truncated and damaged ones.
QByteArray noisePng(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, rng.generate());
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}

} // namespace

class TestEngineErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addImageFile_data();
    void addImageFile();
    void framesOfMultiPageTiff();
    void processErrors_data();
    void processErrors();
    void damagedInsideReportedByProcessing();
    void exportErrors_data();
    void exportErrors();
    void saveLoadErrors_data();
    void saveLoadErrors();
    void saveLoadUnprocessedRoundTrip();
    void engineLifecycle();

private:
    QString write(const QString& name, const QByteArray& bytes);
    std::unique_ptr<Document> newDocument();

    QTemporaryDir m_dir;
    Engine m_engine;
    QString m_goodPng;
};

// Writes a fixture into the temporary folder and returns its path. A fixture that cannot be
// written aborts the run with qFatal, since every later check would otherwise test the wrong
// failure.
QString TestEngineErrors::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

// Each test gets a fresh document from the shared engine, so no test sees pages left by another. A
// failed creation is fatal for the same reason as in write.
std::unique_ptr<Document> TestEngineErrors::newDocument()
{
    std::unique_ptr<Document> doc;
    if (m_engine.createDocument(doc) != result::Ok)
        qFatal("cannot create a document");
    return doc;
}

void TestEngineErrors::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(m_engine.initialize(), result::Ok);
    // QtTest calls initTestCase before any _data slot, so m_dir and this 64 × 48 PNG already exist
    // when the data tables write into the folder or use m_goodPng.
    m_goodPng = write(QStringLiteral("good.png"), noisePng(64, 48));
}

void TestEngineErrors::addImageFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("named"); // what the error text must name

    // A 300 × 200 noise PNG, cut in half for the truncated row.
    const QByteArray good = noisePng(300, 200);
    QTest::newRow("missing") << m_dir.filePath("missing.png") << QList<int>() << result::FileNotFound << "missing.png";
    // An empty `named` is contained in any text, so this row only checks that some error text is
    // set.
    QTest::newRow("no name") << QString() << QList<int>() << result::InvalidArgument << "";
    QTest::newRow("folder") << m_dir.path() << QList<int>() << result::FileUnreadable << m_dir.path();
    // /dev/zero exists and reads forever. Adding must refuse it with FileUnreadable, not keep
    // reading.
    QTest::newRow("device that never ends") << "/dev/zero" << QList<int>() << result::FileUnreadable << "/dev/zero";
    QTest::newRow("empty") << write("empty.png", QByteArray()) << QList<int>() << result::NotAnImage << "empty.png";
    QTest::newRow("text file") << write("notes.png", "These are notes, not pixels at all.\n") << QList<int>()
                               << result::NotAnImage << "notes.png";
    // Three bytes, shorter than the eight-byte PNG signature.
    QTest::newRow("tiny") << write("tiny.png", "\x89PN") << QList<int>() << result::NotAnImage << "tiny.png";
    QTest::newRow("truncated") << write("truncated.png", good.left(good.size() / 2)) << QList<int>()
                               << result::NotAnImage << "truncated.png";
    // A whole JPEG with no frames listed must add one page. Cut to two thirds, it must already be
    // refused when added.
    const QByteArray jpeg = noiseImage(300, 200, "JPG");
    QVERIFY(!jpeg.isEmpty());
    QTest::newRow("jpeg") << write("fine.jpg", jpeg) << QList<int>() << result::Ok << "";
    QTest::newRow("truncated jpeg") << write("cut.jpg", jpeg.left(jpeg.size() * 2 / 3)) << QList<int>()
                                    << result::NotAnImage << "cut.jpg";
    // Header-only PNGs. A width of 0 is not an image. 40000 × 10 and 30000 × 30000 (900 million
    // pixels) must be refused as too large from the header alone. The wide case must name the
    // offending width, the huge one the file.
    QTest::newRow("zero size") << write("zero.png", pngHeaderOnly(0, 100)) << QList<int>() << result::NotAnImage
                               << "zero.png";
    QTest::newRow("wider than the recogniser takes") << write("wide.png", pngHeaderOnly(40000, 10)) << QList<int>()
                                                     << result::ImageTooLarge << "40000";
    QTest::newRow("too many pixels") << write("huge.png", pngHeaderOnly(30000, 30000)) << QList<int>()
                                     << result::ImageTooLarge << "huge.png";
    // The shared PNG has a single frame, so index 1 or -1 fails. The whole add then fails, leaving
    // no page for frame 0 either. Naming the same frame twice is accepted and adds two pages.
    QTest::newRow("frame out of range") << m_goodPng << QList<int>{0, 1} << result::InvalidArgument << "good.png";
    QTest::newRow("negative frame") << m_goodPng << QList<int>{-1} << result::InvalidArgument << "good.png";
    QTest::newRow("same frame twice") << m_goodPng << QList<int>{0, 0} << result::Ok << "";
}

void TestEngineErrors::addImageFile()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, frames);
    QFETCH(uint, code);
    QFETCH(QString, named);
    auto doc = newDocument();
    IntCollection collection;
    for (int f : frames)
        collection.add(f);
    QCOMPARE(doc->addImageFile(path, &collection), Result(code));
    if (code == result::Ok) {
        // For these one-frame files, an empty collection yields one page and a non-empty one
        // yields a page per listed index; {0, 0} gives max(1, 2) = 2.
        QCOMPARE(doc->pageCount(), std::max(1, int(frames.size())));
        return;
    }
    // A refused file adds nothing, and the static last-error text must name the file or value.
    QCOMPARE(doc->pageCount(), 0);
    QVERIFY(!Engine::lastErrorText().isEmpty());
    QVERIFY2(Engine::lastErrorText().contains(named), qPrintable(Engine::lastErrorText()));
}

void TestEngineErrors::framesOfMultiPageTiff()
{
    const QString path = m_dir.filePath(QStringLiteral("two.tif"));
    // Noise makes the file large enough for the size check below to matter.
    Pix* first = pixCreate(640, 480, 8);
    // Two frames of different sizes, so sourceSize tells which frame a page came from.
    Pix* second = pixCreate(80, 60, 8);
    QRandomGenerator rng(3);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            pixSetPixel(first, x, y, rng.bounded(256));
    // Mode "w" creates the file with the first frame and "a" appends the second; leptonica returns
    // 0 on success.
    QCOMPARE(pixWriteTiff(path.toLocal8Bit().constData(), first, IFF_TIFF_ZIP, "w"), 0);
    QCOMPARE(pixWriteTiff(path.toLocal8Bit().constData(), second, IFF_TIFF_ZIP, "a"), 0);
    pixDestroy(&first);
    pixDestroy(&second);

    auto doc = newDocument();
    // Without a collection every frame is added in file order, so pages 0 and 1 hold frames 0 and
    // 1.
    QCOMPARE(doc->addImageFile(path), result::Ok); // every frame
    // A frame list keeps its order and its duplicates: pages 2, 3 and 4 hold frames 1, 0 and 1,
    // giving the sequence 0, 1, 1, 0, 1 checked below.
    IntCollection frames{1, 0, 1};
    QCOMPARE(doc->addImageFile(path, &frames), result::Ok);
    QCOMPARE(doc->pageCount(), 5);
    const int expectedFrames[] = {0, 1, 1, 0, 1};
    for (int i = 0; i < 5; ++i) {
        Page* page = nullptr;
        QCOMPARE(doc->page(i, page), result::Ok);
        QCOMPARE(page->frame(), expectedFrames[i]);
        QCOMPARE(page->sourceSize(), expectedFrames[i] ? QSize(80, 60) : QSize(640, 480));
        QVERIFY(!page->isRecognized());
    }
    Page* page = nullptr;
    // Valid page indexes run from 0 to pageCount() - 1.
    QCOMPARE(doc->page(5, page), result::InvalidArgument);

    // Five pages from one file store the file once.
    QTemporaryDir saved;
    QCOMPARE(doc->saveToFolder(saved.path()), result::Ok);
    // If each of the five pages stored its own copy, DocumentData would be about five times the
    // TIFF. The bound of twice the file plus 4096 bytes leaves room for one copy and the page
    // records.
    QVERIFY(QFileInfo(QDir(saved.path()).filePath("DocumentData")).size() < 2 * QFileInfo(path).size() + 4096);
    auto loaded = newDocument();
    QCOMPARE(loaded->loadFromFolder(saved.path()), result::Ok);
    QVERIFY(*loaded == *doc);

    // The TIFF has frames 0 and 1 only. The failed add leaves the five pages in place, and close()
    // then empties the document.
    IntCollection beyond{2};
    QCOMPARE(doc->addImageFile(path, &beyond), result::InvalidArgument);
    QCOMPARE(doc->pageCount(), 5);
    QCOMPARE(doc->close(), result::Ok);
    QCOMPARE(doc->pageCount(), 0);
}

void TestEngineErrors::processErrors_data()
{
    QTest::addColumn<bool>("withPage");
    QTest::addColumn<QString>("languages");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("named");
    QTest::newRow("no pages") << false << "English" << 75 << result::NoDocument << "no pages";
    // One unknown name fails the whole run and must be named in the text.
    QTest::newRow("unknown language") << true << "Russian,Elvish" << 75 << result::UnknownLanguage << "Elvish";
    // Blanks and commas only, so the list names no language at all.
    QTest::newRow("no language") << true << " , " << 75 << result::InvalidArgument << "language";
    // 75 passes in every other row; 101 is refused and must be echoed in the text.
    QTest::newRow("threshold out of range") << true << "English" << 101 << result::InvalidArgument << "101";
}

void TestEngineErrors::processErrors()
{
    QFETCH(bool, withPage);
    QFETCH(QString, languages);
    QFETCH(int, threshold);
    QFETCH(uint, code);
    QFETCH(QString, named);
    auto doc = newDocument();
    // Every row but the first has a valid page, so its failure comes from the parameters alone.
    if (withPage)
        QCOMPARE(doc->addImageFile(m_goodPng), result::Ok);
    ProcessingParams params;
    params.setLanguages(languages);
    params.setSuspiciousThreshold(threshold);
    QCOMPARE(doc->process(params), Result(code));
    QVERIFY2(Engine::lastErrorText().contains(named), qPrintable(Engine::lastErrorText()));
}

void TestEngineErrors::damagedInsideReportedByProcessing()
{
    // Complete on the outside (it ends with IEND), broken pixel data inside:
    // adding is cheap and lets it pass, processing names it.
    QByteArray png = noisePng(300, 200);
    // XORs 64 bytes a third of the way into the noise image's compressed pixel data. The
    // signature, header and end chunk stay as they were.
    for (int i = png.size() / 3; i < png.size() / 3 + 64; ++i)
        png[i] = char(png[i] ^ 0x5a);
    const QString path = write(QStringLiteral("damaged.png"), png);
    auto doc = newDocument();
    // The good page comes first, so the loop at the end shows that a failure on the second page
    // leaves the first without results too.
    QCOMPARE(doc->addImageFile(m_goodPng), result::Ok);
    QCOMPARE(doc->addImageFile(path), result::Ok);
    ProcessingParams params;
    params.setLanguages(QStringLiteral("English"));
    // The damage surfaces only now, as NotAnImage naming the damaged file.
    QCOMPARE(doc->process(params), result::NotAnImage);
    QVERIFY2(Engine::lastErrorText().contains(QStringLiteral("damaged.png")), qPrintable(Engine::lastErrorText()));
    for (const Page& p : doc->pages())
        QVERIFY(!p.isRecognized());
}

void TestEngineErrors::exportErrors_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("pages"); // empty: whole document
    QTest::addColumn<uint>("code");
    // The text parameters given below fit none of these formats.
    QTest::newRow("rtf, text parameters") << 0 << "out.rtf" << QList<int>() << result::InvalidArgument;
    QTest::newRow("pdf, text parameters") << 4 << "out.pdf" << QList<int>() << result::InvalidArgument;
    QTest::newRow("docx, text parameters") << 8 << "out.docx" << QList<int>() << result::InvalidArgument;
    QTest::newRow("odt, text parameters") << 14 << "out.odt" << QList<int>() << result::InvalidArgument;
    // An unknown code must be reported as such, not as a mismatch with the parameters.
    QTest::newRow("unknown code") << 99 << "out.x" << QList<int>() << result::UnsupportedFormat;
    // Same code and parameters as the chosen-pages row, which succeeds, so only the missing folder
    // can fail here.
    QTest::newRow("folder missing") << 6 << "no/such/folder/out.txt" << QList<int>() << result::WriteFailed;
    // The document has one page, so index 3 is out of range. Repeating a valid index, as in the
    // next row, is accepted.
    QTest::newRow("page out of range") << 2 << "out.html" << QList<int>{0, 3} << result::InvalidArgument;
    QTest::newRow("chosen pages") << 6 << "pages.txt" << QList<int>{0, 0} << result::Ok;
}

void TestEngineErrors::exportErrors()
{
    QFETCH(int, format);
    QFETCH(QString, file);
    QFETCH(QList<int>, pages);
    QFETCH(uint, code);
    auto doc = newDocument();
    QCOMPARE(doc->addImageFile(m_goodPng), result::Ok);
    const QString path = m_dir.filePath(file);
    HtmlExportParams html;
    TextExportParams text;
    // Code 2 gets HTML parameters and every other code gets text parameters, which is what makes
    // the first four rows mismatched.
    const ExportParams& params = format == 2 ? static_cast<const ExportParams&>(html) : text;
    Result r;
    if (pages.isEmpty()) {
        r = doc->exportToFile(path, format, params);
    } else {
        IntCollection c;
        for (int p : pages)
            c.add(p);
        r = doc->exportPages(path, format, params, c);
    }
    QCOMPARE(r, Result(code));
    // A failed export must leave no file behind, and a successful one must create it.
    QCOMPARE(QFile::exists(path), code == result::Ok);
    // Except for InvalidArgument, the error text must name the target's file name. For
    // no/such/folder/out.txt, section('/', -1) gives out.txt.
    if (code != result::Ok)
        QVERIFY2(Engine::lastErrorText().contains(file.section('/', -1)) || code == result::InvalidArgument,
                 qPrintable(Engine::lastErrorText()));

    // Parameters of the wrong kind, and an empty document.
    QCOMPARE(doc->exportToFile(m_dir.filePath("kind.html"), format::Html, text), result::InvalidArgument);
    // A document with no pages must answer NoDocument rather than export.
    auto empty = newDocument();
    QCOMPARE(empty->exportToFile(m_dir.filePath("empty.txt"), format::Text, text), result::NoDocument);
}

void TestEngineErrors::saveLoadErrors_data()
{
    QTest::addColumn<QByteArray>("content"); // of DocumentData; empty: no entry
    QTest::addColumn<uint>("code");
    // Each entry starts with the magic string the loader expects. In the last two, a count or a
    // length is far larger than the bytes that follow, so loading must reject them without
    // allocating that much.
    QByteArray bigCount("VORLIXOCRDOC");
    bigCount.append("\x00\x00\x00\x01\x7f\xff\xff\xff", 8);
    QByteArray hugeString("VORLIXOCRDOC");
    hugeString.append("\x00\x00\x00\x01\x00\x00\x00\x01\x7f\xff\xff\xf0", 12);
    // Empty content means nothing is written, so the folder has no data entry.
    QTest::newRow("no entry") << QByteArray() << result::FileNotFound;
    QTest::newRow("other file") << QByteArray("just some text") << result::CorruptData;
    // The magic string followed by a version field the loader does not accept.
    QTest::newRow("future version") << QByteArray("VORLIXOCRDOC\x00\x00\x00\x09\x00\x00\x00\x00", 20) << result::CorruptData;
    QTest::newRow("absurd page count") << bigCount << result::CorruptData;
    QTest::newRow("absurd string length") << hugeString << result::CorruptData;
}

void TestEngineErrors::saveLoadErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(uint, code);
    QTemporaryDir folder;
    if (!content.isEmpty()) {
        QFile f(QDir(folder.path()).filePath(Document::dataEntryName()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    auto doc = newDocument();
    // The page added before loading is the state that a failed load must keep.
    QCOMPARE(doc->addImageFile(m_goodPng), result::Ok);
    QCOMPARE(doc->loadFromFolder(folder.path()), Result(code));
    QVERIFY(Engine::lastErrorText().contains(folder.path()));
    QCOMPARE(doc->pageCount(), 1); // a failed load leaves the document alone
}

void TestEngineErrors::saveLoadUnprocessedRoundTrip()
{
    auto doc = newDocument();
    QCOMPARE(doc->addImageFile(m_goodPng), result::Ok);
    // The same file twice gives two pages without recognition results.
    QCOMPARE(doc->addImageFile(m_goodPng), result::Ok);
    QTemporaryDir folder;
    QCOMPARE(doc->saveToFolder(folder.path()), result::Ok);
    QVERIFY(QFile::exists(QDir(folder.path()).filePath("DocumentData")));
    auto loaded = newDocument();
    QCOMPARE(loaded->loadFromFolder(folder.path()), result::Ok);
    QVERIFY(*loaded == *doc);

    // A truncated copy is refused, whatever the cut.
    QFile f(QDir(folder.path()).filePath("DocumentData"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    // The cuts drop the last byte, keep half, and keep only the first 30 bytes. Each copy is
    // loaded into the already filled document.
    for (int cut : {whole.size() - 1, whole.size() / 2, 30}) {
        QTemporaryDir other;
        QFile t(QDir(other.path()).filePath("DocumentData"));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(whole.left(cut));
        t.close();
        QCOMPARE(loaded->loadFromFolder(other.path()), result::CorruptData);
    }
    // After three refused loads the document still equals the original, so a failed load changed
    // nothing.
    QVERIFY(*loaded == *doc);

    // Saving where a file blocks the folder fails with its own code.
    const QString blocker = write("blocker", "x");
    QCOMPARE(doc->saveToFolder(blocker), result::WriteFailed);
    QVERIFY(Engine::lastErrorText().contains(blocker));
}

void TestEngineErrors::engineLifecycle()
{
    // A local engine, separate from the shared one, so shutting it down affects only this test.
    Engine engine;
    std::unique_ptr<Document> doc;
    // Until initialize() succeeds, neither documents nor parameters can be created.
    QCOMPARE(engine.createDocument(doc), result::NotInitialized);
    ProcessingParams params;
    QCOMPARE(engine.createProcessingParams(params), result::NotInitialized);
    // A data path that does not exist, then an existing folder without data, both leave the engine
    // uninitialised. The default call then succeeds.
    QCOMPARE(engine.initialize(m_dir.filePath("no-data-here")), result::NotInitialized);
    QVERIFY(Engine::lastErrorText().contains("no-data-here"));
    QCOMPARE(engine.initialize(m_dir.path()), result::NotInitialized); // a folder without data
    QCOMPARE(engine.initialize(), result::Ok);
    QCOMPARE(engine.createDocument(doc), result::Ok);
    QCOMPARE(doc->addImageFile(m_goodPng), result::Ok);
    // A second shutdown has nothing to shut and answers OkFalse.
    QCOMPARE(engine.shutdown(), result::Ok);
    QCOMPARE(engine.shutdown(), result::OkFalse);
    // The document outlives the engine but can no longer recognise.
    QCOMPARE(doc->process(params), result::NotInitialized);
    // The refused add leaves the document with its single page.
    QCOMPARE(doc->addImageFile(m_goodPng), result::NotInitialized);
    QCOMPARE(doc->pageCount(), 1);
}

QTEST_GUILESS_MAIN(TestEngineErrors)
#include "tst_engine_errors.moc"
