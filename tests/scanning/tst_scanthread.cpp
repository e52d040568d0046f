// The scan thread against a scripted device: every frame format and depth,
// unknown heights, early ends, inversion, progress, and the device answers
// that must end a page as an error instead of a crash.

#include "ImageBuilder.h"
#include "ScanThread.h"

#include "SaneDouble.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace SaneCore;
namespace SD = SaneDouble;

namespace {

// A page whose samples differ from pixel to pixel and channel to channel,
// kept as expected colours and as the byte stream a device would send.
struct Page
{
    // Pixels per line; at() uses it as the row stride.
    int width = 0;
    int height = 0;
    // Expected colours in row-major order, one per pixel, at index y * width + x.
    std::vector<QRgba64> expected;
    // What the scripted device will deliver: one frame for gray or interleaved RGB, three for
    // three-pass colour.
    std::vector<SD::Frame> frames;

    QRgba64 at(int x, int y) const { return expected[size_t(y * width + x)]; }
};

// Mixes position and channel so that swapped channels, rows or byte order all show up as
// differences. For x=1, y=2, channel 0: 37 + 182 + 0 + 2 = 221; at 16 bits, 221 * 263 = 58123,
// which keeps both bytes non-zero.
int sample(int x, int y, int channel, int bits)
{
    const int v = x * 37 + y * 91 + channel * 53 + (x * y) % 7;
    return bits == 16 ? (v * 263) & 0xffff : v & 0xff;
}

// With 16-bit samples written low byte first, the builder must read them in that byte order to
// pass.
void appendSample(std::vector<unsigned char> &bytes, int value, int depth)
{
    if (depth == 16) {
        bytes.push_back(static_cast<unsigned char>(value & 0xff)); // least significant first
        bytes.push_back(static_cast<unsigned char>(value >> 8));
    } else {
        bytes.push_back(static_cast<unsigned char>(value));
    }
}

// Widens an 8-bit value by 257, so 0xff becomes 0xffff, the same 8-to-16 widening QRgba64 uses.
// 16-bit values pass through unchanged.
quint16 wide(int value, int depth)
{
    return quint16(depth == 16 ? value : value * 257);
}

// Depth 1 packs pixels most significant bit first, with a set bit meaning black. Other depths use
// one sample per pixel from sample(). A bytesPerLine larger than needed adds padding at the end of
// each line; by default, width 21 gives (21 + 7) / 8 = 3 bytes.
Page grayPage(int depth, int width, int height, int bytesPerLine = 0)
{
    Page page;
    page.width = width;
    page.height = height;
    std::vector<unsigned char> bytes;
    if (depth == 1) {
        const int bpl = bytesPerLine ? bytesPerLine : (width + 7) / 8;
        for (int y = 0; y < height; ++y) {
            std::vector<unsigned char> line(size_t(bpl), 0);
            for (int x = 0; x < width; ++x) {
                // A diagonal pattern that shifts each row, so a row offset error changes pixels.
                const bool black = (x + 2 * y) % 3 == 0;
                if (black)
                    line[size_t(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
                page.expected.push_back(black ? QRgba64::fromRgba64(0, 0, 0, 0xffff)
                                              : QRgba64::fromRgba64(0xffff, 0xffff, 0xffff, 0xffff));
            }
            bytes.insert(bytes.end(), line.begin(), line.end());
        }
        // A single frame marked last, so the whole page comes in one pass.
        page.frames.push_back(SD::frame(SANE_FRAME_GRAY, 1, width, bpl, height, true, bytes));
        return page;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int v = sample(x, y, 0, depth);
            appendSample(bytes, v, depth);
            page.expected.push_back(QRgba64::fromRgba64(wide(v, depth), wide(v, depth), wide(v, depth), 0xffff));
        }
    }
    // Unpadded lines: for example, 7 pixels at 16 bits take 14 bytes.
    page.frames.push_back(SD::frame(SANE_FRAME_GRAY, depth, width, width * depth / 8, height, true, bytes));
    return page;
}

// Builds the interleaved stream and the three single-channel streams from the same samples, so
// either delivery must produce the same expected colours.
Page colourPage(int depth, int width, int height, bool threePass)
{
    Page page;
    page.width = width;
    page.height = height;
    std::vector<unsigned char> interleaved, channels[3];
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int v[3];
            for (int c = 0; c < 3; ++c) {
                v[c] = sample(x, y, c, depth);
                appendSample(interleaved, v[c], depth);
                appendSample(channels[c], v[c], depth);
            }
            page.expected.push_back(
                QRgba64::fromRgba64(wide(v[0], depth), wide(v[1], depth), wide(v[2], depth), 0xffff));
        }
    }
    const int bpl = width * depth / 8;
    // Red and green are marked not last and blue last, so the device is started once per frame.
    if (threePass) {
        page.frames.push_back(SD::frame(SANE_FRAME_RED, depth, width, bpl, height, false, channels[0]));
        page.frames.push_back(SD::frame(SANE_FRAME_GREEN, depth, width, bpl, height, false, channels[1]));
        page.frames.push_back(SD::frame(SANE_FRAME_BLUE, depth, width, bpl, height, true, channels[2]));
    } else {
        // Interleaved lines carry three samples per pixel, so three times the per-channel bytes.
        page.frames.push_back(SD::frame(SANE_FRAME_RGB, depth, width, bpl * 3, height, true, interleaved));
    }
    return page;
}

// Returns an empty string on a match; otherwise it describes the size mismatch or the first
// differing pixel, for QVERIFY2. Only red, green and blue are compared at 16-bit precision; alpha
// is ignored.
QString firstDifference(const QImage &image, const Page &page)
{
    if (image.width() != page.width || image.height() != page.height)
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(image.width()).arg(image.height()).arg(page.width).arg(page.height);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const QRgba64 got = image.pixelColor(x, y).rgba64();
            const QRgba64 want = page.at(x, y);
            if (got.red() != want.red() || got.green() != want.green() || got.blue() != want.blue())
                return QStringLiteral("pixel %1,%2: %3 %4 %5, expected %6 %7 %8")
                    .arg(x).arg(y).arg(got.red()).arg(got.green()).arg(got.blue())
                    .arg(want.red()).arg(want.green()).arg(want.blue());
        }
    }
    return QString();
}

// Used to check rows the device never sent, which must be white.
bool isWhiteRow(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != QColor(Qt::white))
            return false;
    }
    return true;
}

// prepareScan() comes before start(), and wait() blocks until run() returns, so results are read
// only after the thread has ended.
void runScan(ScanThread &thread)
{
    thread.prepareScan();
    thread.start();
    thread.wait();
}

} // namespace

class TestScanThread : public QObject
{
    Q_OBJECT
private slots:
    // Clears the scripted device's frames, counters and hooks before every test and data row.
    void init() { SD::reset(); }

    void assemblesEveryFormat_data();
    void assemblesEveryFormat();
    void lineArtBytesFollowPixelCount();
    void unknownHeightGrowsAndIsCropped();
    void unknownHeightScan();
    void earlyEndingFrameIsKept_data();
    void earlyEndingFrameIsKept();
    void dataDeliveredWithEndOfFile();
    void invertsStream_data();
    void invertsStream();
    void invertsHeldImage();
    void unsupportedFormatEndsWithError();
    void deviceErrorsEndWithError_data();
    void deviceErrorsEndWithError();
    void absurdParametersEndWithError_data();
    void absurdParametersEndWithError();
    void impossibleByteCountEndsWithError_data();
    void impossibleByteCountEndsWithError();
    void laterFrameThatDoesNotFitEndsWithError_data();
    void laterFrameThatDoesNotFitEndsWithError();
    void cancelStopsReading();
    void cancelBeforeTheThreadRuns();
    void cancelEndsAWaitingRead_data();
    void cancelEndsAWaitingRead();
    void progressOverThreeFrames();
    void imageIsReusedAndCleared();
};

void TestScanThread::assemblesEveryFormat_data()
{
    QTest::addColumn<int>("format"); // 0 gray, 1 rgb, 2 three-pass
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Most bytes one sane_read answer may carry. 100000 delivers a page in one read; small odd
    // sizes split lines and, at 16 bits, samples.
    QTest::addColumn<int>("chunk");
    QTest::addColumn<int>("imageFormat");

    QTest::newRow("gray 1") << 0 << 1 << 21 << 6 << 5 << int(QImage::Format_Mono);
    QTest::newRow("gray 8") << 0 << 8 << 100 << 50 << 100000 << int(QImage::Format_Grayscale8);
    QTest::newRow("gray 8 small reads") << 0 << 8 << 13 << 7 << 4 << int(QImage::Format_Grayscale8);
    QTest::newRow("gray 16 odd reads") << 0 << 16 << 7 << 5 << 3 << int(QImage::Format_Grayscale16);
    QTest::newRow("rgb 8") << 1 << 8 << 9 << 4 << 5 << int(QImage::Format_RGB32);
    QTest::newRow("rgb 16") << 1 << 16 << 5 << 3 << 7 << int(QImage::Format_RGBX64);
    QTest::newRow("three-pass 8") << 2 << 8 << 6 << 4 << 100000 << int(QImage::Format_RGB32);
    QTest::newRow("three-pass 16") << 2 << 16 << 6 << 4 << 5 << int(QImage::Format_RGBX64);
}

void TestScanThread::assemblesEveryFormat()
{
    QFETCH(int, format);
    QFETCH(int, depth);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, chunk);
    const Page page = format == 0 ? grayPage(depth, width, height) : colourPage(depth, width, height, format == 2);
    SD::state().frames = page.frames;
    SD::state().chunkSize = chunk;

    ScanThread thread(SD::handle());
    thread.setImageResolution(300);
    runScan(thread);

    QCOMPARE(thread.readStatus(), ReadReady);
    QCOMPARE(thread.saneStatus(), int(SANE_STATUS_EOF));
    QFETCH(int, imageFormat);
    QCOMPARE(int(thread.scanImage()->format()), imageFormat);
    const QString difference = firstDifference(*thread.scanImage(), page);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // 300 DPI is 300 / 0.0254 = 11811 dots per metre.
    QCOMPARE(thread.scanImage()->dotsPerMeterX(), 11811);
    // Three-pass colour needs one sane_start per frame; the other formats need one.
    QCOMPARE(SD::state().startCalls, format == 2 ? 3 : 1);
    QCOMPARE(SD::state().cancelCalls, 0);
}

void TestScanThread::lineArtBytesFollowPixelCount()
{
    // 10 pixels in 2 bytes a line: the second byte's 8 pixels end the row.
    QImage image;
    std::atomic<int> resolution{0};
    ImageBuilder builder(&image, &resolution);
    SD::Frame f = SD::frame(SANE_FRAME_GRAY, 1, 10, 2, 2, true, {});
    QVERIFY(builder.start(f.params));
    const unsigned char bytes[] = {0x80, 0x40, 0x01, 0xff};
    QVERIFY(builder.copyToImage(bytes, 4));
    QCOMPARE(image.size(), QSize(10, 2));
    // The builder stores the line bytes as sent: 0x40 in the second byte is pixel 9, and in row 1
    // the second byte's 0xff has only pixels 8 and 9 counted.
    QCOMPARE(image.constScanLine(0)[0], static_cast<uchar>(0x80));
    QCOMPARE(image.constScanLine(0)[1], static_cast<uchar>(0x40));
    QCOMPARE(image.constScanLine(1)[0], static_cast<uchar>(0x01));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(9, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(8, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(7, 1), QColor(Qt::black));
}

// With an unknown height (lines -1) the builder starts at 200 rows and grows by 200 each time it
// fills: 450 rows pass through 200, 400 and 600. cropToRealHeight() then trims to the rows
// actually written.
void TestScanThread::unknownHeightGrowsAndIsCropped()
{
    QImage image;
    std::atomic<int> resolution{0};
    ImageBuilder builder(&image, &resolution);
    SD::Frame f = SD::frame(SANE_FRAME_GRAY, 8, 200, 200, -1, true, {});
    QVERIFY(builder.start(f.params));
    QCOMPARE(image.size(), QSize(200, 200));

    const std::vector<unsigned char> row(200, 0x10);
    QList<int> heights;
    for (int y = 0; y < 450; ++y) {
        QVERIFY(builder.copyToImage(row.data(), 200));
        // Records each distinct height once, in the order seen.
        if (heights.isEmpty() || heights.last() != image.height())
            heights << image.height();
    }
    QCOMPARE(heights, QList<int>({200, 400, 600}));
    QVERIFY(isWhiteRow(image, 599)); // grown rows start white
    builder.cropToRealHeight();
    QCOMPARE(image.size(), QSize(200, 450));
    QCOMPARE(image.pixelColor(199, 449), QColor(0x10, 0x10, 0x10));
}

// The same page as grayPage, but announced with an unknown height, through the full thread.
void TestScanThread::unknownHeightScan()
{
    Page page = grayPage(8, 200, 450);
    page.frames[0].params.lines = -1;
    SD::state().frames = page.frames;
    ScanThread thread(SD::handle());
    QSignalSpy progress(&thread, &ScanThread::scanProgressUpdated);
    runScan(thread);

    QCOMPARE(thread.readStatus(), ReadReady);
    const QString difference = firstDifference(*thread.scanImage(), page);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(progress.count(), 1); // only the first data
    QCOMPARE(progress.at(0).at(0), QVariant(0));
    // Invoked directly through the meta-object, as the owner's timer would; with no known total it
    // emits nothing.
    QMetaObject::invokeMethod(&thread, "updateProgress", Qt::DirectConnection);
    QCOMPARE(progress.count(), 1); // nothing to measure against
}

void TestScanThread::earlyEndingFrameIsKept_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("gray 8") << 8;
    QTest::newRow("gray 1") << 1;
}

// Runs for both 8-bit and 1-bit lines, since both keep the announced 10 rows.
void TestScanThread::earlyEndingFrameIsKept()
{
    QFETCH(int, depth);
    Page page = grayPage(depth, 16, 5);
    page.frames[0].params.lines = 10; // announced, but only 5 come
    SD::state().frames = page.frames;
    ScanThread thread(SD::handle());
    runScan(thread);

    QCOMPARE(thread.readStatus(), ReadReady);
    const QImage &image = *thread.scanImage();
    QCOMPARE(image.size(), QSize(16, 10));
    const QString difference = firstDifference(image.copy(0, 0, 16, 5), page);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    for (int y = 5; y < 10; ++y)
        QVERIFY2(isWhiteRow(image, y), qPrintable(QString("row %1").arg(y)));
}

// Six lines of 10 bytes in reads of 25 give 25, 25 and then the last 10 together with EOF; those
// 10 bytes must still reach the image.
void TestScanThread::dataDeliveredWithEndOfFile()
{
    const Page page = grayPage(8, 10, 6);
    SD::state().frames = page.frames;
    SD::state().chunkSize = 25;
    SD::state().lastChunkWithEof = true;
    ScanThread thread(SD::handle());
    runScan(thread);
    QCOMPARE(thread.readStatus(), ReadReady);
    const QString difference = firstDifference(*thread.scanImage(), page);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestScanThread::invertsStream_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("chunk");
    // A 3-byte read ends inside a 2-byte sample, so inversion must work across read boundaries.
    QTest::newRow("gray 16, reads ending inside a sample") << 16 << 3;
    QTest::newRow("gray 8") << 8 << 100000;
    // One byte per read holds eight 1-bit pixels, with lines of 9 pixels padded to 2 bytes.
    QTest::newRow("gray 1") << 1 << 1;
}

void TestScanThread::invertsStream()
{
    QFETCH(int, depth);
    Page page = grayPage(depth, 9, 4);
    // Each channel is complemented in 16-bit terms.
    for (QRgba64 &c : page.expected)
        c = QRgba64::fromRgba64(0xffff - c.red(), 0xffff - c.green(), 0xffff - c.blue(), 0xffff);
    SD::state().frames = page.frames;
    QFETCH(int, chunk);
    SD::state().chunkSize = chunk;
    ScanThread thread(SD::handle());
    thread.setImageInverted(true);
    runScan(thread);
    QCOMPARE(thread.readStatus(), ReadReady);
    const QString difference = firstDifference(*thread.scanImage(), page);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Turning inversion on after the scan inverts the stored image; asking again for the same setting
// leaves it alone.
void TestScanThread::invertsHeldImage()
{
    Page page = colourPage(8, 4, 3, false);
    SD::state().frames = page.frames;
    ScanThread thread(SD::handle());
    runScan(thread);
    thread.setImageInverted(true);
    for (QRgba64 &c : page.expected)
        c = QRgba64::fromRgba64(0xffff - c.red(), 0xffff - c.green(), 0xffff - c.blue(), 0xffff);
    QString difference = firstDifference(*thread.scanImage(), page);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    thread.setImageInverted(true); // unchanged: the image stays as it is
    difference = firstDifference(*thread.scanImage(), page);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Interleaved colour at depth 1 is rejected. The device itself reported no error, so saneStatus
// stays GOOD.
void TestScanThread::unsupportedFormatEndsWithError()
{
    SD::state().frames.push_back(SD::frame(SANE_FRAME_RGB, 1, 8, 3, 2, true, std::vector<unsigned char>(6, 0)));
    ScanThread thread(SD::handle());
    runScan(thread);
    QCOMPARE(thread.readStatus(), ReadError);
    QCOMPARE(thread.saneStatus(), int(SANE_STATUS_GOOD));
}

void TestScanThread::deviceErrorsEndWithError_data()
{
    // Index of the sane_start call that fails, counting from 0.
    QTest::addColumn<int>("failingStart");   // sane_start call that fails, -1 none
    QTest::addColumn<bool>("parametersFail");
    QTest::addColumn<int>("readStatus");     // answered after the data instead of EOF
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<int>("cancels");

    QTest::newRow("start jammed") << 0 << false << int(SANE_STATUS_EOF) << int(SANE_STATUS_JAMMED) << 1;
    QTest::newRow("no parameters") << -1 << true << int(SANE_STATUS_EOF) << int(SANE_STATUS_IO_ERROR) << 1;
    QTest::newRow("read fails") << -1 << false << int(SANE_STATUS_IO_ERROR) << int(SANE_STATUS_IO_ERROR) << 1;
    QTest::newRow("no documents") << 0 << false << int(SANE_STATUS_EOF) << int(SANE_STATUS_NO_DOCS) << 1;
    // The failing start is the green frame's. The expected row has no sane_cancel, unlike the
    // other rows.
    QTest::newRow("second frame does not start") << 1 << false << int(SANE_STATUS_EOF) << int(SANE_STATUS_COVER_OPEN) << 0;
}

void TestScanThread::deviceErrorsEndWithError()
{
    QFETCH(int, failingStart);
    QFETCH(bool, parametersFail);
    QFETCH(int, readStatus);
    QFETCH(int, expectedStatus);
    SD::state().frames = colourPage(8, 4, 2, true).frames;
    if (failingStart >= 0) {
        // Fills GOOD up to the failing call: for failingStart 1, the list is {GOOD, COVER_OPEN}.
        SD::state().startStatuses.assign(size_t(failingStart + 1), SANE_STATUS_GOOD);
        SD::state().startStatuses[size_t(failingStart)] = expectedStatus;
    }
    if (parametersFail)
        SD::state().parametersStatus = SANE_STATUS_IO_ERROR;
    // What the device answers once a frame's data is exhausted; EOF means a normal end.
    SD::state().endStatus = readStatus;

    ScanThread thread(SD::handle());
    runScan(thread);
    QCOMPARE(thread.readStatus(), ReadError);
    QCOMPARE(thread.saneStatus(), expectedStatus);
    QTEST(SD::state().cancelCalls, "cancels");
}

void TestScanThread::absurdParametersEndWithError_data()
{
    QTest::addColumn<int>("pixelsPerLine");
    QTest::addColumn<int>("bytesPerLine");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("depth");

    // Each row must be refused from the parameters alone, before any read or large allocation.
    QTest::newRow("negative width") << -5 << 10 << 10 << 8;
    QTest::newRow("zero width") << 0 << 10 << 10 << 8;
    QTest::newRow("huge width") << (1 << 30) << (1 << 30) << 10 << 8;
    QTest::newRow("negative bytes per line") << 10 << -10 << 10 << 8;
    QTest::newRow("negative lines") << 10 << 10 << -7 << 8;
    QTest::newRow("zero lines") << 10 << 10 << 0 << 8;
    // 800000 bytes times 100000 lines is 8e10 bytes, beyond int.
    QTest::newRow("frame beyond int") << 100000 << 800000 << 100000 << 16;
    // 800000 * 2000 is 1.6e9 bytes of 16-bit colour.
    QTest::newRow("gigabytes of colour") << 100000 << 800000 << 2000 << 16;
    // Even with no height given, a row count as large as the 100000-pixel width would be too large
    // to allocate up front.
    QTest::newRow("unknown height, huge square") << 100000 << 100000 << -1 << 8;
}

void TestScanThread::absurdParametersEndWithError()
{
    QFETCH(int, pixelsPerLine);
    QFETCH(int, bytesPerLine);
    QFETCH(int, lines);
    QFETCH(int, depth);
    SD::state().frames.push_back(SD::frame(depth == 16 ? SANE_FRAME_RGB : SANE_FRAME_GRAY, depth, pixelsPerLine,
                                           bytesPerLine, lines, true, std::vector<unsigned char>(64, 0)));
    ScanThread thread(SD::handle());
    runScan(thread);
    QCOMPARE(thread.readStatus(), ReadError);
    // No sane_read and one sane_cancel: the scan stops right after sane_get_parameters.
    QCOMPARE(SD::state().readCalls, 0);
    QCOMPARE(SD::state().cancelCalls, 1);
    // The image must not have been allocated at the absurd size.
    QVERIFY(thread.scanImage()->sizeInBytes() < 1024);
}

void TestScanThread::impossibleByteCountEndsWithError_data()
{
    QTest::addColumn<int>("reported");
    // One more byte than the buffer a read was given.
    QTest::newRow("more than the buffer") << ScanThread::ReadBufferSize + 1;
    QTest::newRow("negative") << -1;
}

void TestScanThread::impossibleByteCountEndsWithError()
{
    QFETCH(int, reported);
    SD::state().frames = grayPage(8, 10, 10).frames;
    SD::state().reportedCountOverride = reported;
    ScanThread thread(SD::handle());
    runScan(thread);
    QCOMPARE(thread.readStatus(), ReadError);
    // The first read's impossible count stops the scan at once.
    QCOMPARE(SD::state().readCalls, 1);
    QCOMPARE(SD::state().cancelCalls, 1);
}

void TestScanThread::laterFrameThatDoesNotFitEndsWithError_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("pixelsPerLine");
    QTest::newRow("wider") << int(SANE_FRAME_GREEN) << 8 << 400;
    QTest::newRow("deeper") << int(SANE_FRAME_GREEN) << 16 << 4;
    QTest::newRow("interleaved colour after gray") << int(SANE_FRAME_RGB) << 8 << 4;
}

void TestScanThread::laterFrameThatDoesNotFitEndsWithError()
{
    QFETCH(int, format);
    QFETCH(int, depth);
    QFETCH(int, pixelsPerLine);
    const bool afterGray = format == SANE_FRAME_RGB;
    SD::state().frames.push_back(SD::frame(afterGray ? SANE_FRAME_GRAY : SANE_FRAME_RED, 8, 4, 4, 2, false,
                                           std::vector<unsigned char>(8, 0x20)));
    // Bytes per line for the second frame: wider 400, deeper 4 * 16 / 8 = 8, interleaved 4 * 8 / 8
    // * 3 = 12.
    const int bpl = pixelsPerLine * depth / 8 * (afterGray ? 3 : 1);
    SD::state().frames.push_back(SD::frame(SANE_Frame(format), depth, pixelsPerLine, bpl, 2, true,
                                           std::vector<unsigned char>(size_t(bpl * 2), 0x40)));
    ScanThread thread(SD::handle());
    runScan(thread);
    QCOMPARE(thread.readStatus(), ReadError);
    // The image keeps the first frame's 4 x 2 size; the mismatched frame does not resize it.
    QCOMPARE(thread.scanImage()->size(), QSize(4, 2));
}

void TestScanThread::cancelStopsReading()
{
    SD::state().frames = grayPage(8, 100, 100).frames;
    SD::state().chunkSize = 100;
    ScanThread *threadPointer = nullptr;
    // The hook runs inside the scripted device before each read, with the call index counted from
    // 0, so call 3 is the fourth read.
    SD::state().beforeRead = [&](int call) {
        if (call == 3)
            threadPointer->cancelScan();
    };
    ScanThread thread(SD::handle());
    // Set after construction; the lambda captures it by reference and only runs once the thread
    // reads.
    threadPointer = &thread;
    runScan(thread);
    QCOMPARE(thread.readStatus(), ReadCancel);
    QCOMPARE(SD::state().readCalls, 4); // the read in progress completes, no further one
}

void TestScanThread::cancelBeforeTheThreadRuns()
{
    // The stop comes after the owner prepared the scan but before the
    // thread got to its first step: the device is never started.
    SD::state().frames = grayPage(8, 10, 10).frames;
    ScanThread thread(SD::handle());
    thread.prepareScan();
    thread.cancelScan();
    thread.start();
    thread.wait();
    QCOMPARE(thread.readStatus(), ReadCancel);
    QCOMPARE(SD::state().startCalls, 0);
    QCOMPARE(SD::state().readCalls, 0);
    QCOMPARE(SD::state().cancelCalls, 0);
    // No sane_cancel follows for a device that was never started.
    thread.cancelDevice();
    QCOMPARE(SD::state().cancelCalls, 0);
}

void TestScanThread::cancelEndsAWaitingRead_data()
{
    QTest::addColumn<int>("waitingRead");
    QTest::addColumn<bool>("threePass");

    QTest::newRow("first read") << 0 << false;
    QTest::newRow("read in the middle of the page") << 3 << false;
    // Each 300-byte frame is read 100 at a time: red uses calls 0-2 plus 3 for its end, so call 4
    // is the first green read and two starts have happened.
    QTest::newRow("second frame of three") << 4 << true;
}

void TestScanThread::cancelEndsAWaitingRead()
{
    // The read waits for data that only a cancel ends; the stop comes from
    // another thread, as the user's does.
    QFETCH(int, waitingRead);
    QFETCH(bool, threePass);
    SD::state().frames = threePass ? colourPage(8, 10, 30, true).frames : grayPage(8, 100, 100).frames;
    SD::state().chunkSize = 100;
    // This read blocks inside the scripted device until a cancel arrives.
    SD::state().readWaitingForCancel = waitingRead;
    // Released from the scan thread when the waiting read begins, so cancelScan() is called while
    // that read is blocked.
    QSemaphore waiting;
    SD::state().beforeRead = [&](int call) {
        if (call == waitingRead)
            waiting.release();
    };
    ScanThread thread(SD::handle());
    thread.prepareScan();
    thread.start();
    QVERIFY(waiting.tryAcquire(1, 60000));
    thread.cancelScan();
    QVERIFY(thread.wait(60000));

    QCOMPARE(thread.readStatus(), ReadCancel);
    QCOMPARE(thread.saneStatus(), int(SANE_STATUS_CANCELLED));
    // No read follows the one the cancel ended.
    QCOMPARE(SD::state().readCalls, waitingRead + 1);
    QCOMPARE(SD::state().startCalls, threePass ? 2 : 1);
    // One sane_cancel for the scan, whoever asks for it afterwards.
    QCOMPARE(SD::state().cancelCalls, 1);
    // A second request after the scan must not repeat sane_cancel.
    thread.cancelDevice();
    QCOMPARE(SD::state().cancelCalls, 1);
}

void TestScanThread::progressOverThreeFrames()
{
    // Three frames of 300 bytes read 100 at a time: calls 0-2 red data, 3 its
    // end, 4-6 green, 7, 8-10 blue, 11. The scan pauses before chosen reads
    // while progress is sampled.
    SD::state().frames = colourPage(8, 10, 30, true).frames;
    SD::state().chunkSize = 100;
    QSemaphore paused, resume;
    // The progress sampled at each pause, over 900 bytes in total: 200 bytes read before call 2
    // give 22, 500 before call 6 give 55 (55.5 truncated), and 900 before call 11 give 100.
    const std::vector<int> pauses = {2, 6, 11};
    SD::state().beforeRead = [&](int call) {
        if (std::find(pauses.begin(), pauses.end(), call) != pauses.end()) {
            paused.release();
            resume.acquire();
        }
    };
    ScanThread thread(SD::handle());
    QSignalSpy progress(&thread, &ScanThread::scanProgressUpdated);
    thread.prepareScan();
    thread.start();
    for (size_t i = 0; i < pauses.size(); ++i) {
        paused.acquire();
        // Called on the test thread while the scan thread is held in the hook, so the byte count
        // is stable.
        QMetaObject::invokeMethod(&thread, "updateProgress", Qt::DirectConnection);
        resume.release();
    }
    thread.wait();
    QCOMPARE(thread.readStatus(), ReadReady);
    QList<int> values;
    for (const QList<QVariant> &emission : progress)
        values << emission.at(0).toInt();
    // The first 0 is the emission at the first data, as in unknownHeightScan.
    QCOMPARE(values, QList<int>({0, 22, 55, 100}));
}

void TestScanThread::imageIsReusedAndCleared()
{
    const Page first = grayPage(8, 12, 6);
    SD::state().frames = first.frames;
    ScanThread thread(SD::handle());
    runScan(thread);
    // Kept to show the second scan writes into the same buffer.
    const uchar *bits = thread.scanImage()->constBits();

    // The second page of the same size ends early: what it did not send is
    // white, not left over from the first page.
    SD::reset();
    Page second = grayPage(8, 12, 2);
    // Announced as 6 lines, the first page's height, but only 2 are sent.
    second.frames[0].params.lines = 6;
    SD::state().frames = second.frames;
    // The resolution is given as text here; 600 DPI is 23622 dots per metre.
    thread.setImageResolution(QString("600"));
    runScan(thread);
    // Same size, so the image buffer is reused rather than reallocated.
    QCOMPARE(thread.scanImage()->constBits(), bits);
    QCOMPARE(thread.scanImage()->dotsPerMeterX(), 23622);
    for (int y = 2; y < 6; ++y)
        QVERIFY(isWhiteRow(*thread.scanImage(), y));
}

QTEST_GUILESS_MAIN(TestScanThread)
#include "tst_scanthread.moc"
