// Importing files made to hurt: headers that declare enormous images, a pipe
// named like an image, PDF pages of absurd size, 16-bit scans and files cut
// short. Every file is made here, at run time.

#include "FreeImageReader.h"
#include "ImagesContainer.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <FreeImage.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using fixtures::encoded;

constexpr qint64 MiB = 1024 * 1024;
// An import of any of these files has no reason to take more; the refusals
// have to come from the header, before the pixels are allocated.
constexpr qint64 peakLimit = 400 * MiB;
// A hang must fail the row, not block the suite.
constexpr int answerSeconds = 60;

// ---- memory of this process ----

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 peakBytes()
{
    return statusKiB("VmHWM:") * 1024;
}

// Sets the high-water mark back to what the process holds now.
bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1 && clearRefs.flush();
}

// Caps the address space for one row, so that a decoder that does allocate
// what a hostile header asks for fails there instead of pushing the shared
// machine into the OOM killer. The cap is far above peakLimit; an allocation
// it stops shows in RefusedAllocations.
class AddressSpaceCap
{
public:
    AddressSpaceCap()
    {
        getrlimit(RLIMIT_AS, &m_previous);
        rlimit capped = m_previous;
        const qint64 now = statusKiB("VmSize:") * 1024;
        capped.rlim_cur = rlim_t(now + 3 * 1024 * MiB);
        if (m_previous.rlim_cur == RLIM_INFINITY || capped.rlim_cur < m_previous.rlim_cur)
            setrlimit(RLIMIT_AS, &capped);
    }
    ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &m_previous); }

private:
    rlimit m_previous{};
};

// Collects the messages in which FreeImage or Qt say an allocation failed.
// Under the cap a decoder that goes for the size a hostile header declares
// fails at once and never shows in the peak; this is where it shows instead.
class RefusedAllocations
{
public:
    RefusedAllocations()
    {
        s_seen.clear();
        s_previous = qInstallMessageHandler(collect);
    }
    ~RefusedAllocations() { qInstallMessageHandler(s_previous); }

    QStringList seen() const { return s_seen; }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.contains(QLatin1String("allocation failed"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("out of memory"), Qt::CaseInsensitive))
            s_seen << text;
        if (s_previous)
            s_previous(type, context, text);
    }

    static QStringList s_seen;
    static QtMessageHandler s_previous;
};

QStringList RefusedAllocations::s_seen;
QtMessageHandler RefusedAllocations::s_previous = nullptr;

// ---- an answer within answerSeconds ----

// Notes an import that has not answered within answerSeconds. If the file is
// a pipe, the import is most likely stuck in open() waiting for a writer for
// ever; the watch then plays the writer (opens the pipe, writes a little,
// closes it, over and over until the import is back), so the row fails
// instead of blocking the run.
class AnswerWatch
{
public:
    explicit AnswerWatch(const QString &path)
        : m_path(QFile::encodeName(path))
        , m_thread([this] { run(); })
    {
    }

    ~AnswerWatch() { stop(); }

    // Call when the import is back; true when it took too long.
    bool late()
    {
        stop();
        return m_late;
    }

private:
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(answerSeconds), [this] { return m_done; }))
            return;
        m_late = true;
        struct stat info {};
        if (::stat(m_path.constData(), &info) != 0 || !S_ISFIFO(info.st_mode))
            return;
        while (!m_done) {
            // Non-blocking: succeeds only while a reader waits in open().
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                const ssize_t written = ::write(fd, "not an image", 12);
                Q_UNUSED(written);
                ::close(fd);
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_done; });
        }
    }

    const QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_late = false;
    std::thread m_thread;
};

// ---- PNG ----

quint32 crc32(const QByteArray &bytes)
{
    static quint32 table[256];
    static const bool filled = [] {
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return true;
    }();
    Q_UNUSED(filled);
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes)
        crc = table[(crc ^ uchar(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// The bytes of an integer, in either order.
template <typename T>
QByteArray bigEndian(T value)
{
    QByteArray bytes(int(sizeof(T)), '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

template <typename T>
QByteArray littleEndian(T value)
{
    QByteArray bytes(int(sizeof(T)), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian<quint32>(quint32(data.size())) + typed + bigEndian<quint32>(crc32(typed));
}

// A PNG declaring width x height at the given bit depth and colour type,
// whose image data holds `rows` all-zero rows (every row, when rows equals
// height: a complete, valid file).
QByteArray png(quint32 width, quint32 height, int bitDepth, int colourType, quint32 rows)
{
    const int channels = colourType == 6 ? 4 : colourType == 2 ? 3 : 1;
    const qint64 rowBytes = 1 + (qint64(width) * channels * bitDepth + 7) / 8; // filter byte first
    QByteArray header = bigEndian<quint32>(width) + bigEndian<quint32>(height);
    header += char(bitDepth);
    header += char(colourType);
    header += QByteArray(3, '\0'); // deflate, adaptive filters, no interlace
    const QByteArray raw(int(rowBytes * rows), '\0');
    const QByteArray zlib = qCompress(raw, 9).mid(4); // qCompress puts the length first
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib)
           + pngChunk("IEND", QByteArray());
}

// ---- JPEG and BMP with patched headers ----

QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, ((x + y) * 3) & 0xff));
    return image;
}

QByteArray jpegDeclaring(quint16 width, quint16 height)
{
    QByteArray jpeg = encoded(pattern(64, 64), "JPEG");
    // Walk the marker segments after SOI up to the baseline start of frame.
    int at = 2;
    while (at + 9 < jpeg.size() && uchar(jpeg.at(at)) == 0xff) {
        if (uchar(jpeg.at(at + 1)) == 0xc0) {
            qToBigEndian(height, jpeg.data() + at + 5);
            qToBigEndian(width, jpeg.data() + at + 7);
            return jpeg;
        }
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return QByteArray();
}

QByteArray bmpDeclaring(qint32 width, qint32 height)
{
    QByteArray bmp = encoded(pattern(64, 64), "BMP");
    if (bmp.size() < 54) // file header and BITMAPINFOHEADER
        return QByteArray();
    bmp.replace(18, 4, littleEndian<qint32>(width));
    bmp.replace(22, 4, littleEndian<qint32>(height));
    bmp.replace(34, 4, littleEndian<qint32>(0)); // image size: "work it out"
    return bmp;
}

// A blank image in a format only FreeImage writes, through a scratch file.
QByteArray savedByFreeImage(FREE_IMAGE_FORMAT format, int width, int height, int bitsPerPixel,
                            const QString &scratch)
{
    FIBITMAP *dib = FreeImage_Allocate(width, height, bitsPerPixel);
    const bool saved = dib && FreeImage_Save(format, dib, QFile::encodeName(scratch).constData(), 0);
    if (dib)
        FreeImage_Unload(dib);
    QFile file(scratch);
    if (!saved || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// FreeImage reads no GIF header alone; the size comes from Qt's reader.
QByteArray gifDeclaring(const QString &scratch, quint16 width, quint16 height)
{
    QByteArray gif = savedByFreeImage(FIF_GIF, 64, 64, 8, scratch);
    if (gif.size() < 13)
        return QByteArray();
    // The logical screen, then the first image after the colour table and
    // any extension blocks.
    gif.replace(6, 2, littleEndian<quint16>(width));
    gif.replace(8, 2, littleEndian<quint16>(height));
    const uchar packed = uchar(gif.at(10));
    int at = 13 + ((packed & 0x80) ? 3 * (2 << (packed & 7)) : 0);
    while (at < gif.size() && uchar(gif.at(at)) == 0x21) {
        at += 2;
        while (at < gif.size() && gif.at(at) != 0)
            at += 1 + uchar(gif.at(at));
        ++at;
    }
    if (at + 9 > gif.size() || uchar(gif.at(at)) != 0x2c)
        return QByteArray();
    gif.replace(at + 5, 2, littleEndian<quint16>(width));
    gif.replace(at + 7, 2, littleEndian<quint16>(height));
    return gif;
}

// A JPEG 2000 file (J2K codestream or JP2) of 64 x 48 pixels whose headers
// are made to declare width x height.
QByteArray jpeg2000Declaring(FREE_IMAGE_FORMAT format, const QString &scratch, quint32 width, quint32 height)
{
    QByteArray bytes = savedByFreeImage(format, 64, 48, 24, scratch);
    const int siz = bytes.indexOf("\xff\x4f\xff\x51");
    if (siz < 0)
        return QByteArray();
    bytes.replace(siz + 8, 4, bigEndian<quint32>(width));
    bytes.replace(siz + 12, 4, bigEndian<quint32>(height));
    const int header = bytes.indexOf("ihdr"); // JP2 says it once more
    if (header >= 0) {
        bytes.replace(header + 4, 4, bigEndian<quint32>(height));
        bytes.replace(header + 8, 4, bigEndian<quint32>(width));
    }
    return bytes;
}

// ---- TIFF ----

struct TiffPage
{
    quint32 width;
    quint32 height;
    uchar grey;       // the value of every pixel
    quint32 dataBytes; // strip bytes really present; width * height when whole
};

// An uncompressed 8-bit grey TIFF, one strip a page, each page's directory
// after its pixels.
QByteArray greyTiff(const QList<TiffPage> &pages)
{
    QByteArray tiff("II*\0\0\0\0\0", 8);
    qint64 link = 4; // where the offset of the next directory goes
    const auto u16 = [](quint32 v) { return littleEndian<quint16>(quint16(v)); };
    const auto u32 = littleEndian<quint32>;
    for (const TiffPage &page : pages) {
        const quint32 strip = quint32(tiff.size());
        tiff += QByteArray(int(page.dataBytes), char(page.grey));
        if (tiff.size() % 2)
            tiff += '\0';
        const quint32 directory = quint32(tiff.size());
        qToLittleEndian(directory, tiff.data() + link);
        const QList<QPair<quint16, QPair<quint16, quint32>>> entries = {
            {256, {4, page.width}},      // ImageWidth, LONG
            {257, {4, page.height}},     // ImageLength
            {258, {3, 8}},               // BitsPerSample, SHORT
            {259, {3, 1}},               // Compression: none
            {262, {3, 1}},               // Photometric: black is zero
            {273, {4, strip}},           // StripOffsets
            {277, {3, 1}},               // SamplesPerPixel
            {278, {4, page.height}},     // RowsPerStrip
            {279, {4, page.dataBytes}},  // StripByteCounts
        };
        tiff += u16(quint16(entries.size()));
        for (const auto &entry : entries) {
            tiff += u16(entry.first) + u16(entry.second.first) + u32(1);
            tiff += entry.second.first == 3 ? u16(quint16(entry.second.second)) + u16(0)
                                            : u32(entry.second.second);
        }
        link = tiff.size();
        tiff += u32(0);
    }
    return tiff;
}

bool writeTiff16(const QString &path, FREE_IMAGE_TYPE type, int width, int height, quint16 value)
{
    FIBITMAP *dib = FreeImage_AllocateT(type, width, height);
    if (!dib)
        return false;
    const int channels = type == FIT_RGB16 ? 3 : 1;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint16 *>(FreeImage_GetScanLine(dib, y));
        for (int x = 0; x < width * channels; ++x)
            line[x] = quint16(value - (x % channels) * 0x3000); // R, G, B differ
    }
    const bool saved = FreeImage_Save(FIF_TIFF, dib, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(dib);
    return saved;
}

// ---- PDF ----

// Two pages, each with a line of text: a small one (113 x 85 points, 40 x
// 30 mm) and one with a square MediaBox of the given side in points.
QByteArray twoPagePdf(const QByteArray &side)
{
    const QByteArray content = "BT /F1 12 Tf 10 40 Td (Page) Tj ET";
    const QByteArray resources = "/Resources << /Font << /F1 6 0 R >> >> /Contents 5 0 R";
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 113.386 85.039] " + resources + " >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + side + " " + side + "] " + resources + " >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// ---- 16-bit images through Qt ----

QByteArray png16(QImage::Format format, const QColor &color)
{
    QImage image(48, 32, format);
    image.fill(color);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    return encoded(image, "PNG");
}

QByteArray cut(const QByteArray &bytes, double share)
{
    return bytes.left(int(bytes.size() * share));
}

} // namespace

class HostileImportTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Makes the row's file; false when it could not be made.
    bool make(const QString &kind, const QString &file)
    {
        const auto write = [&](const QByteArray &bytes) { return !bytes.isEmpty() && fixtures::writeBytes(file, bytes); };
        if (kind == "png 1-bit whole")
            return write(png(40000, 40000, 1, 0, 40000));
        if (kind == "png rgba header")
            return write(png(40000, 40000, 8, 6, 2));
        if (kind == "jpeg")
            return write(jpegDeclaring(65000, 65000));
        if (kind == "bmp")
            return write(bmpDeclaring(40000, 40000));
        if (kind == "gif")
            return write(gifDeclaring(m_dir.filePath(QStringLiteral("scratch.gif")), 65535, 65535));
        if (kind == "plain gif")
            return write(gifDeclaring(m_dir.filePath(QStringLiteral("scratch.gif")), 64, 64));
        if (kind == "j2k" || kind == "jp2" || kind == "plain j2k" || kind == "plain jp2") {
            const bool huge = !kind.startsWith("plain");
            return write(jpeg2000Declaring(kind.endsWith("j2k") ? FIF_J2K : FIF_JP2,
                                           m_dir.filePath(QStringLiteral("scratch.") + kind.right(3)),
                                           huge ? 60000 : 64, huge ? 60000 : 48));
        }
        if (kind == "tiff")
            return write(greyTiff({{60000, 60000, 0x80, 4096}}));
        if (kind == "tiff huge middle page")
            return write(greyTiff({{40, 30, 0x3c, 1200}, {60000, 60000, 0x80, 4096}, {30, 40, 0xb4, 1200}}));
        if (kind == "fifo")
            return ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
        if (kind == "device link")
            return QFile::link(QStringLiteral("/dev/zero"), file);
        if (kind == "folder")
            return QDir().mkdir(file);
        if (kind.startsWith("pdf "))
            return write(twoPagePdf(kind.mid(4).toLatin1()));
        if (kind == "png rgb16")
            return write(png16(QImage::Format_RGBX64, QColor(200, 100, 50)));
        if (kind == "png rgba16")
            return write(png16(QImage::Format_RGBA64, QColor(200, 100, 50)));
        if (kind == "png grey16")
            return write(png16(QImage::Format_Grayscale16, QColor(128, 128, 128)));
        if (kind == "tiff rgb16")
            return writeTiff16(file, FIT_RGB16, 48, 32, 0xc8c8);
        if (kind == "tiff grey16")
            return writeTiff16(file, FIT_UINT16, 48, 32, 0x8080);
        if (kind == "cut jpeg")
            return write(cut(encoded(pattern(200, 150), "JPEG"), 0.6));
        if (kind == "padded jpeg") // some cameras pad after the end marker
            return write(encoded(pattern(200, 150), "JPEG") + QByteArray(1000, '\0'));
        if (kind == "cut tiff") {
            const QString whole = m_dir.filePath(QStringLiteral("whole-three.tif"));
            QFile::remove(whole);
            if (!fixtures::writeTiff(whole, {fixtures::page(30, 20, Qt::red), fixtures::page(30, 20, Qt::green),
                                             fixtures::page(30, 20, Qt::blue)}))
                return false;
            QFile source(whole);
            return source.open(QIODevice::ReadOnly) && write(cut(source.readAll(), 0.9));
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The peaks below are only worth something if the kernel resets the
        // high-water mark on request: touch 200 MB, free it, reset, compare.
        {
            QByteArray block(int(200 * MiB), '\1');
            QVERIFY(block.at(int(100 * MiB)) == '\1');
        }
        const qint64 before = peakBytes();
        if (!resetPeak())
            QSKIP("This kernel has no /proc/self/clear_refs, so peak memory per import cannot be measured");
        if (peakBytes() > before - 150 * MiB)
            QSKIP("This kernel does not reset VmHWM through /proc/self/clear_refs, so peak memory per import cannot be measured");
    }

    void hostileFiles_data()
    {
        QTest::addColumn<QString>("kind");        // what make() writes
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("result");          // ImagesContainer::Error
        QTest::addColumn<QString>("reason");      // in the error text, after the file name
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSize>("firstSize");     // of the first page, when there is one
        QTest::addColumn<QString>("firstColor");  // its middle pixel
        QTest::addColumn<int>("dotsPerMeter");    // 0: whatever the format gives

        const int load = ImagesContainer::LoadError;
        const int ok = ImagesContainer::NoError;
        const QString limits = QStringLiteral("(at most 32767 pixels a side and 300 megapixels).");
        const QString notRegular = QStringLiteral("This is not a regular file (a folder, device or pipe); it was not opened.");
        const QString damaged = QStringLiteral("The file is damaged or cut short; only what could be read was added.");
        // A whole image refused for its declared size, and a file taken in whole.
        const auto tooLarge = [&](const char *row, const char *kind, const char *fileName, const char *size) {
            QTest::newRow(row) << kind << fileName << load
                               << QStringLiteral("The image is too large: %1 pixels ").arg(QLatin1String(size)) + limits
                               << 0 << QSize() << QString() << 0;
        };
        const auto taken = [&](const char *row, const char *kind, const char *fileName, QSize size,
                               const QString &color, int dotsPerMeter) {
            QTest::newRow(row) << kind << fileName << ok << QString() << 1 << size << color << dotsPerMeter;
        };

        tooLarge("png 1-bit 40000 x 40000, complete", "png 1-bit whole", "bilevel.png", "40000 x 40000");
        tooLarge("png rgba declaring 40000 x 40000", "png rgba header", "rgba.png", "40000 x 40000");
        tooLarge("jpeg declaring 65000 x 65000", "jpeg", "huge.jpg", "65000 x 65000");
        tooLarge("bmp declaring 40000 x 40000", "bmp", "huge.bmp", "40000 x 40000");
        tooLarge("gif declaring 65535 x 65535", "gif", "huge.gif", "65535 x 65535");
        taken("gif of a sane size", "plain gif", "plain.gif", QSize(64, 64), QString(), 0);
        // Neither FreeImage nor Qt tell a JPEG 2000 size without decoding.
        tooLarge("j2k declaring 60000 x 60000", "j2k", "huge.j2k", "60000 x 60000");
        tooLarge("jp2 declaring 60000 x 60000", "jp2", "huge.jp2", "60000 x 60000");
        taken("j2k of a sane size", "plain j2k", "plain.j2k", QSize(64, 48), QString(), 0);
        taken("jp2 of a sane size", "plain jp2", "plain.jp2", QSize(64, 48), QString(), 0);
        QTest::newRow("tiff declaring 60000 x 60000")
            << "tiff" << "huge.tif" << load
            << "Page 1 is too large and was left out: 60000 x 60000 pixels " + limits << 0 << QSize()
            << QString() << 0;
        QTest::newRow("tiff with a huge second page")
            << "tiff huge middle page" << "middle.tif" << load
            << "Page 2 is too large and was left out: 60000 x 60000 pixels " + limits << 2 << QSize(40, 30)
            << "#3c3c3c" << 0;
        QTest::newRow("pipe named png") << "fifo" << "pipe.png" << load << notRegular << 0 << QSize() << QString() << 0;
        QTest::newRow("link to a device named png") << "device link" << "zero.png" << load << notRegular << 0
                                                    << QSize() << QString() << 0;
        QTest::newRow("folder named pdf") << "folder" << "folder.pdf" << load << notRegular << 0 << QSize()
                                          << QString() << 0;
        // The small first page comes in at 300 dpi; the huge one would need
        // 60000 (or 4166667) pixels a side at 300 dpi and is left out.
        QTest::newRow("pdf page of 14400 pt")
            << "pdf 14400" << "poster.pdf" << load
            << "Page 2 is too large and was left out: 14400 x 14400 points would be 60000 x 60000 pixels at 300 dpi "
                   + limits
            << 1 << QSize(472, 354) << QString() << 11811;
        QTest::newRow("pdf page of 1e6 pt")
            << "pdf 1000000" << "field.pdf" << load
            << "Page 2 is too large and was left out: 1000000 x 1000000 points would be 4166667 x 4166667 pixels at 300 dpi "
                   + limits
            << 1 << QSize(472, 354) << QString() << 11811;
        // A page smaller than a pixel still becomes one.
        QTest::newRow("pdf page of 0.1 pt") << "pdf 0.1" << "tiny.pdf" << ok << QString() << 2 << QSize(472, 354)
                                            << QString() << 11811;
        taken("png 16-bit rgb", "png rgb16", "rgb16.png", QSize(48, 32), "#c86432", 11811);
        taken("png 16-bit rgba", "png rgba16", "rgba16.png", QSize(48, 32), "#c86432", 11811);
        // A uniform 16-bit grey must stay that grey, not be stretched to
        // black or white.
        taken("png 16-bit grey", "png grey16", "grey16.png", QSize(48, 32), "#808080", 11811);
        taken("tiff 16-bit rgb", "tiff rgb16", "rgb16.tif", QSize(48, 32), "#c89868", 0);
        taken("tiff 16-bit grey", "tiff grey16", "grey16.tif", QSize(48, 32), "#808080", 0);
        QTest::newRow("jpeg cut short") << "cut jpeg" << "cut.jpg" << load << damaged << 1 << QSize(200, 150)
                                        << QString() << 0;
        taken("jpeg padded after its end", "padded jpeg", "padded.jpg", QSize(200, 150), QString(), 0);
        QTest::newRow("three-page tiff cut short") << "cut tiff" << "cut.tif" << load << damaged << 2 << QSize(30, 20)
                                                   << QColor(Qt::red).name() << 0;
    }

    void hostileFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        QFETCH(int, result);
        QFETCH(QString, reason);
        QFETCH(int, pages);
        QFETCH(QSize, firstSize);
        QFETCH(QString, firstColor);
        QFETCH(int, dotsPerMeter);

        const QString file = m_dir.filePath(fileName);
        QVERIFY2(make(kind, file), qPrintable(file));

        ImagesContainer container;
        QString error = QStringLiteral("untouched");
        int answer = -1;
        bool late = false;
        QStringList refused;
        MessageCapture log;
        QVERIFY(resetPeak());
        const qint64 start = statusKiB("VmRSS:") * 1024;
        {
            AddressSpaceCap cap;
            RefusedAllocations allocations;
            AnswerWatch watch(file);
            answer = container.addFiles({file}, error);
            late = watch.late();
            refused = allocations.seen();
        }
        const qint64 peak = peakBytes();
        qInfo("%s: peak %lld MB, %lld MB above the start", qPrintable(fileName), peak / MiB, (peak - start) / MiB);

        QVERIFY2(!late, "no answer within 60 s");
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char('\n'))));
        QVERIFY2(peak < peakLimit, qPrintable(QStringLiteral("peak %1 MB").arg(peak / MiB)));
        QCOMPARE(answer, result);
        if (result == ImagesContainer::NoError) {
            QCOMPARE(error, QStringLiteral("untouched"));
        } else {
            QCOMPARE(error.section(QLatin1Char('\n'), 0, 0), file);
            QCOMPARE(error.section(QLatin1Char('\n'), 1), reason);
            // The log says it as well.
            QVERIFY(log.contains(file));
            QVERIFY(reason.isEmpty() || log.contains(reason));
        }
        QCOMPARE(container.size(), pages);
        if (pages == 0)
            return;
        const QImage first = container.getImage(0);
        QCOMPARE(first.size(), firstSize);
        if (!firstColor.isEmpty())
            QCOMPARE(fixtures::colorOf(first), firstColor);
        if (dotsPerMeter > 0) {
            QCOMPARE(first.dotsPerMeterX(), dotsPerMeter);
            QCOMPARE(first.dotsPerMeterY(), dotsPerMeter);
        }
    }

    // The last good page of a TIFF after a huge one is still there, in order.
    void pagesAroundAHugeTiffPage()
    {
        const QString file = m_dir.filePath(QStringLiteral("around.tif"));
        QVERIFY(make(QStringLiteral("tiff huge middle page"), file));
        ImagesContainer container;
        QString error;
        QCOMPARE(container.addFiles({file}, error), ImagesContainer::LoadError);
        QCOMPARE(container.size(), 2);
        QCOMPARE(container.getImage(1).size(), QSize(30, 40));
        QCOMPARE(fixtures::colorOf(container.getImage(1)), QStringLiteral("#b4b4b4"));
    }

    // The reader on its own refuses the same files, so no other caller of it
    // decodes them either.
    void readerRefusesBeforeDecoding_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");

        const int tooLarge = int(FreeImageReader::Status::TooLarge);
        QTest::newRow("png") << "png rgba header" << "r-rgba.png" << tooLarge << qint64(40000) << qint64(40000);
        QTest::newRow("jpeg") << "jpeg" << "r-huge.jpg" << tooLarge << qint64(65000) << qint64(65000);
        QTest::newRow("bmp") << "bmp" << "r-huge.bmp" << tooLarge << qint64(40000) << qint64(40000);
        QTest::newRow("pipe") << "fifo" << "r-pipe.png" << int(FreeImageReader::Status::NotRegularFile)
                              << qint64(0) << qint64(0);
        QTest::newRow("cut jpeg") << "cut jpeg" << "r-cut.jpg" << int(FreeImageReader::Status::Damaged)
                                  << qint64(0) << qint64(0);
    }

    void readerRefusesBeforeDecoding()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        QFETCH(int, status);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        const QString file = m_dir.filePath(fileName);
        QVERIFY(make(kind, file));

        FreeImageReader::Problem problem;
        QVERIFY(resetPeak());
        QImage image;
        bool sameFromOldEntry = false;
        {
            AddressSpaceCap cap;
            RefusedAllocations allocations;
            AnswerWatch watch(file);
            image = FreeImageReader::readImage(file, &problem);
            sameFromOldEntry = FreeImageReader::readImageWithFreeImage(file).isNull() == image.isNull();
            QVERIFY2(!watch.late(), "no answer within 60 s");
            QVERIFY2(allocations.seen().isEmpty(), qPrintable(allocations.seen().join(QLatin1Char('\n'))));
        }
        QVERIFY(peakBytes() < peakLimit);
        QCOMPARE(int(problem.status), status);
        QCOMPARE(problem.width, width);
        QCOMPARE(problem.height, height);
        // Only a damaged file gives back what it could decode.
        QCOMPARE(image.isNull(), problem.status != FreeImageReader::Status::Damaged);
        QVERIFY(sameFromOldEntry);
    }
};

QTEST_MAIN(HostileImportTest)
#include "tst_hostileimport.moc"
