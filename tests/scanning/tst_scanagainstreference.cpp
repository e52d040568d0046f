// Scans from SANE's own test backend through the real library: the image
// the scan thread assembles must equal, pixel for pixel, the one the
// reference front end (scanimage) writes for the same device and options.

#include "ActionOption.h"
#include "BaseOption.h"
#include "BoolOption.h"
#include "DoubleOption.h"
#include "GammaOption.h"
#include "IntegerOption.h"
#include "ListOption.h"
#include "OptionTypeDetection.h"
#include "ScanThread.h"
#include "StringOption.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sane/sane.h>

#include <memory>
#include <vector>

using namespace SaneCore;

namespace {

// The reference picture as samples, read from a PBM, PGM or PPM file.
struct Reference
{
    // width and height are in pixels, channels is 1 or 3, and maximum is the file's maximum
    // sample, set to 1 for PBM.
    int width = 0;
    int height = 0;
    int channels = 0;
    int maximum = 0;
    std::vector<quint16> samples; // 1-bit pictures: 1 means black

    // Widens a sample to 16 bits per channel to compare with QImage::pixelColor().rgba64(). A
    // 1-bit 1 becomes black 0 and a 0 becomes white 0xffff. 8-bit samples are scaled by 257 (255 *
    // 257 = 65535), and samples above 255 are used as they are.
    QRgba64 pixel(int x, int y) const
    {
        if (maximum == 1) {
            const quint16 v = samples[size_t(y * width + x)] ? 0 : 0xffff;
            return QRgba64::fromRgba64(v, v, v, 0xffff);
        }
        const size_t at = size_t(y * width + x) * size_t(channels);
        auto wide = [this](quint16 v) { return quint16(maximum > 255 ? v : v * 257); };
        if (channels == 1)
            return QRgba64::fromRgba64(wide(samples[at]), wide(samples[at]), wide(samples[at]), 0xffff);
        return QRgba64::fromRgba64(wide(samples[at]), wide(samples[at + 1]), wide(samples[at + 2]), 0xffff);
    }
};

// Reads the header tokens, then the raster for P4 (bit-packed), P5 (gray) or P6 (RGB) with one or
// two bytes per sample. Any other magic or too little data returns false with a message. Samples
// are appended, so out should start empty.
bool parsePnm(const QByteArray &data, Reference &out, QString &error)
{
    int pos = 0;
    // Skips white space and '#' comment lines, then returns the next run of non-space bytes. At
    // the end of the data it returns an empty array.
    auto token = [&]() {
        for (;;) {
            while (pos < data.size() && QChar(data[pos]).isSpace())
                ++pos;
            if (pos < data.size() && data[pos] == '#') {
                while (pos < data.size() && data[pos] != '\n')
                    ++pos;
                continue;
            }
            break;
        }
        const int start = pos;
        while (pos < data.size() && !QChar(data[pos]).isSpace())
            ++pos;
        return data.mid(start, pos - start);
    };
    const QByteArray magic = token();
    out.width = token().toInt();
    out.height = token().toInt();
    if (magic == "P4") {
        out.maximum = 1;
        out.channels = 1;
    } else if (magic == "P5" || magic == "P6") {
        out.maximum = token().toInt();
        out.channels = magic == "P5" ? 1 : 3;
    } else {
        error = QStringLiteral("not a binary PNM file: %1").arg(QString::fromLatin1(magic));
        return false;
    }
    // Exactly one white-space byte separates the header from the raster. Skipping more could
    // swallow data bytes that happen to look like white space.
    ++pos; // the single white space before the data
    const int pixels = out.width * out.height;
    if (out.maximum == 1) {
        // PBM rows are padded to whole bytes, so a width of 101 gives 13 bytes per row. Bits run
        // from the most significant, so x = 0 is bit 7.
        const int rowBytes = (out.width + 7) / 8;
        if (data.size() - pos < rowBytes * out.height) {
            error = QStringLiteral("short PBM data");
            return false;
        }
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.samples.push_back((uchar(data[pos + y * rowBytes + x / 8]) >> (7 - x % 8)) & 1);
        return true;
    }
    // A maximum above 255 means two bytes per sample, most significant first: bytes 0x12 0x34 give
    // 0x1234.
    const int bytesPerSample = out.maximum > 255 ? 2 : 1;
    const int count = pixels * out.channels;
    if (data.size() - pos < count * bytesPerSample) {
        error = QStringLiteral("short PNM data");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const uchar *p = reinterpret_cast<const uchar *>(data.constData()) + pos + i * bytesPerSample;
        out.samples.push_back(bytesPerSample == 2 ? quint16(p[0] << 8 | p[1]) : p[0]); // big-endian
    }
    return true;
}

// Maps the type detected from the descriptor to its option class. Any other type, including
// TypeDetectFail, gets a plain BaseOption. The caller still has to call reloadDescriptor and
// readValue.
std::unique_ptr<BaseOption> createOption(SANE_Handle handle, int index)
{
    switch (detectOptionType(sane_get_option_descriptor(handle, index))) {
    case Option::TypeBool:
        return std::make_unique<BoolOption>(handle, index);
    case Option::TypeInteger:
        return std::make_unique<IntegerOption>(handle, index);
    case Option::TypeDouble:
        return std::make_unique<DoubleOption>(handle, index);
    case Option::TypeValueList:
        return std::make_unique<ListOption>(handle, index);
    case Option::TypeString:
        return std::make_unique<StringOption>(handle, index);
    case Option::TypeGamma:
        return std::make_unique<GammaOption>(handle, index);
    case Option::TypeAction:
        return std::make_unique<ActionOption>(handle, index);
    default:
        return std::make_unique<BaseOption>(handle, index);
    }
}

} // namespace

// Every test function gets its own sane_init and sane_open in init and full teardown in cleanup.
// m_options[i] holds SANE option i + 1.
class TestScanAgainstReference : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameImageAsReference_data();
    void sameImageAsReference();
    void optionTypesOfTheTestDevice();
    void valuesGoThroughTheDevice_data();
    void valuesGoThroughTheDevice();

private:
    void loadOptions();
    void reloadOptions();
    BaseOption *option(const QString &name) const;
    int indexOf(const BaseOption *option) const;
    bool set(const QString &name, const QVariant &value);
    QByteArray referenceScan(const QStringList &arguments, QString &error);

    QTemporaryDir m_config;
    SANE_Handle m_handle = nullptr;
    std::vector<std::unique_ptr<BaseOption>> m_options;
};

void TestScanAgainstReference::initTestCase()
{
    // dll.conf lists only the test backend, so test:0 is the only device.
    QVERIFY(m_config.isValid());
    QFile dll(m_config.filePath("dll.conf"));
    QVERIFY(dll.open(QIODevice::WriteOnly));
    dll.write("test\n");
    dll.close();
    // Read by the library when it loads its backends, so before sane_init.
    qputenv("SANE_CONFIG_DIR", m_config.path().toLocal8Bit());
    // SCANIMAGE must name the reference program, since referenceScan runs it.
    QVERIFY2(!qgetenv("SCANIMAGE").isEmpty(), "SCANIMAGE must name the reference front end");
}

void TestScanAgainstReference::init()
{
    // The backend keeps the values of its devices until the library exits:
    // each test starts from the device's defaults.
    QCOMPARE(sane_init(nullptr, nullptr), SANE_STATUS_GOOD);
    QCOMPARE(sane_open("test:0", &m_handle), SANE_STATUS_GOOD);
    loadOptions();
}

void TestScanAgainstReference::cleanup()
{
    // The option objects were built with the handle, so they are cleared before the handle is
    // closed.
    m_options.clear();
    if (m_handle)
        sane_close(m_handle);
    m_handle = nullptr;
    sane_exit();
}

void TestScanAgainstReference::loadOptions()
{
    // Option 0 holds the number of options, counting itself, so the loop starts at 1.
    SANE_Word count = 0;
    QCOMPARE(sane_control_option(m_handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr), SANE_STATUS_GOOD);
    for (int i = 1; i < count; ++i) {
        m_options.push_back(createOption(m_handle, i));
        m_options.back()->reloadDescriptor();
        m_options.back()->readValue();
    }
}

void TestScanAgainstReference::reloadOptions()
{
    // Setting one option can change other options' state, ranges or values, so every option
    // re-reads both its descriptor and its value.
    for (const auto &o : m_options) {
        o->reloadDescriptor();
        o->readValue();
    }
}

// A linear search by name that returns nullptr when no option has that name.
BaseOption *TestScanAgainstReference::option(const QString &name) const
{
    for (const auto &o : m_options) {
        if (o->name() == name)
            return o.get();
    }
    return nullptr;
}

int TestScanAgainstReference::indexOf(const BaseOption *o) const
{
    // Options were created for indexes 1, 2, ... in order.
    for (size_t i = 0; i < m_options.size(); ++i) {
        if (m_options[i].get() == o)
            return int(i) + 1;
    }
    return -1;
}

bool TestScanAgainstReference::set(const QString &name, const QVariant &value)
{
    BaseOption *o = option(name);
    if (!o)
        return false;
    // The reload runs even when the value was refused, so every option still mirrors the device.
    const bool accepted = o->setValue(value);
    // The test backend asks for an option reload after mode changes.
    reloadOptions();
    return accepted;
}

QByteArray TestScanAgainstReference::referenceScan(const QStringList &arguments, QString &error)
{
    QProcess process;
    process.setProgram(QString::fromLocal8Bit(qgetenv("SCANIMAGE")));
    // scanimage opens the same device with PNM output plus the same options, and the image arrives
    // on standard output.
    process.setArguments(QStringList{"-d", "test:0", "--format=pnm"} + arguments);
    process.start();
    // A timeout after 120 seconds or a nonzero exit gives an empty result, with standard error as
    // the message.
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        error = QString::fromLocal8Bit(process.readAllStandardError());
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

void TestScanAgainstReference::sameImageAsReference_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("threePass");
    QTest::addColumn<bool>("handScanner");
    QTest::addColumn<int>("imageFormat");

    // Each mode and depth maps to a QImage format. The three-pass and hand-scanner rows check that
    // those ways of reading the device give the same format and pixels.
    QTest::newRow("gray 1") << "Gray" << 1 << false << false << int(QImage::Format_Mono);
    QTest::newRow("gray 8") << "Gray" << 8 << false << false << int(QImage::Format_Grayscale8);
    QTest::newRow("gray 16") << "Gray" << 16 << false << false << int(QImage::Format_Grayscale16);
    QTest::newRow("color 8") << "Color" << 8 << false << false << int(QImage::Format_RGB32);
    QTest::newRow("color 16") << "Color" << 16 << false << false << int(QImage::Format_RGBX64);
    QTest::newRow("three-pass color 8") << "Color" << 8 << true << false << int(QImage::Format_RGB32);
    QTest::newRow("hand-scanner gray 8") << "Gray" << 8 << false << true << int(QImage::Format_Grayscale8);
}

void TestScanAgainstReference::sameImageAsReference()
{
    QFETCH(QString, mode);
    QFETCH(int, depth);
    QFETCH(bool, threePass);
    QFETCH(bool, handScanner);

    QVERIFY(set("mode", mode));
    QVERIFY(set("depth", depth));
    QVERIFY(set("resolution", 50.0));
    QVERIFY(set("test-picture", QString("Color pattern")));
    QStringList arguments{"--mode", mode, "--depth", QString::number(depth), "--resolution", "50",
                          "--test-picture", "Color pattern"};
    if (threePass) {
        QVERIFY(set("three-pass", true));
        arguments << "--three-pass=yes";
    }
    if (handScanner) {
        QVERIFY(set("hand-scanner", true));
        arguments << "--hand-scanner=yes";
    }

    ScanThread thread(m_handle);
    thread.setImageResolution(option("resolution")->value());
    thread.prepareScan();
    thread.start();
    thread.wait();
    thread.cancelDevice();
    QCOMPARE(thread.readStatus(), ReadReady);
    const QImage &image = *thread.scanImage();
    QTEST(int(image.format()), "imageFormat");
    // 50 dpi is 50 / 0.0254 ≈ 1968.5 dots per metre, which the image holds as 1968.
    QCOMPARE(image.dotsPerMeterX(), 1968);

    QString error;
    const QByteArray pnm = referenceScan(arguments, error);
    QVERIFY2(!pnm.isEmpty(), qPrintable(error));
    Reference reference;
    QVERIFY2(parsePnm(pnm, reference, error), qPrintable(error));
    QCOMPARE(image.size(), QSize(reference.width, reference.height));
    // Matching sizes alone would also pass for empty images; this requires a real picture.
    QVERIFY(image.width() > 100 && image.height() > 100);

    int differences = 0;
    QString first;
    // Only colour is compared, not alpha. Every difference is counted, but only the first is
    // described in the failure message.
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            const QRgba64 want = reference.pixel(x, y);
            const QRgba64 got = image.pixelColor(x, y).rgba64();
            if (got.red() != want.red() || got.green() != want.green() || got.blue() != want.blue()) {
                if (differences++ == 0)
                    first = QStringLiteral("pixel %1,%2: %3 %4 %5, reference %6 %7 %8")
                                .arg(x).arg(y).arg(got.red()).arg(got.green()).arg(got.blue())
                                .arg(want.red()).arg(want.green()).arg(want.blue());
            }
        }
    }
    QVERIFY2(differences == 0, qPrintable(QString("%1 pixels differ; first %2").arg(differences).arg(first)));
}

void TestScanAgainstReference::optionTypesOfTheTestDevice()
{
    // Every kind of descriptor the backend's test options offer becomes
    // the matching object and answers with the device's own values.
    QVERIFY(set("enable-test-options", true));
    struct Expected
    {
        const char *name;
        Option::OptionType type;
    } expected[] = {
        {"mode", Option::TypeValueList},
        {"depth", Option::TypeValueList},
        {"hand-scanner", Option::TypeBool},
        {"resolution", Option::TypeDouble},
        {"tl-x", Option::TypeDouble},
        {"int", Option::TypeInteger},
        {"int-constraint-range", Option::TypeInteger},
        {"int-constraint-word-list", Option::TypeValueList},
        {"int-constraint-array", Option::TypeDetectFail},
        {"int-constraint-array-constraint-range", Option::TypeDetectFail},
        {"red-gamma-table", Option::TypeGamma},
        {"fixed", Option::TypeDouble},
        {"fixed-constraint-range", Option::TypeDouble},
        {"fixed-constraint-word-list", Option::TypeValueList},
        {"string", Option::TypeString},
        {"string-constraint-string-list", Option::TypeValueList},
        {"button", Option::TypeAction},
    };
    // Integer arrays with several elements, with or without a range, are expected as
    // TypeDetectFail, which createOption turns into a plain BaseOption.
    for (const Expected &e : expected) {
        BaseOption *o = option(e.name);
        QVERIFY2(o, e.name);
        QCOMPARE(o->type(), e.type);
    }

    BaseOption *range = option("int-constraint-range");
    QCOMPARE(range->state(), Option::StateActive);
    // The range is 4..192 in steps of 2, so 101 comes back as 102.
    QCOMPARE(range->minimumValue(), QVariant(4));
    QCOMPARE(range->maximumValue(), QVariant(192));
    QCOMPARE(range->stepValue(), QVariant(2));
    QVERIFY(range->setValue(101));
    QCOMPARE(range->value(), QVariant(102)); // the backend rounds to its quant and says so

    // The backend changes this value and says so; the object must then
    // show what the device holds, as a fresh read does.
    BaseOption *inexact = option("int-inexact");
    QVERIFY(inexact->setValue(77));
    // Reads the device directly, bypassing the object, to compare with what the object reports.
    SANE_Word deviceValue = 0;
    QCOMPARE(sane_control_option(m_handle, indexOf(inexact), SANE_ACTION_GET_VALUE, &deviceValue, nullptr),
             SANE_STATUS_GOOD);
    QVERIFY(deviceValue != 77);
    QCOMPARE(inexact->value(), QVariant(int(deviceValue)));

    BaseOption *words = option("int-constraint-word-list");
    // A word-list option given 42.4 holds the integer word 42.
    QVERIFY(words->setValue(42.4));
    QCOMPARE(words->value(), QVariant(42));

    BaseOption *strings = option("string-constraint-string-list");
    QVERIFY(strings->setValue(QString("Second entry")));
    QCOMPARE(strings->valueAsString(), QString("Second entry"));

    BaseOption *text = option("string");
    QVERIFY(text->setValue(QString("Hello")));
    // readValue after the set shows the device kept the value, not just the object.
    text->readValue();
    QCOMPARE(text->valueAsString(), QString("Hello"));

    BaseOption *gamma = option("red-gamma-table");
    QVERIFY(gamma->setValue(QString("10:20:150")));
    // The gamma text survives a fresh read from the real device, as ownTableReadBackDoesNotDrift
    // checks with the fake one.
    gamma->readValue();
    QCOMPARE(gamma->valueAsString(), QString("10:20:150"));
}

void TestScanAgainstReference::valuesGoThroughTheDevice_data()
{
    // The columns are the option name, the requested value, the value the device holds afterwards,
    // its text, and the counts of optionsNeedReload and valuesNeedReload. For example, 10.0 on
    // fixed-constraint-range becomes -2763653 + 26 * 131072 = 644219, and 644219 / 65536 ≈
    // 9.830002.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("request");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("optionReloads");
    QTest::addColumn<int>("valueReloads");

    // Requests as text are what the settings file hands back.
    QTest::newRow("bool") << "bool-soft-select-soft-detect" << QVariant(true) << QVariant(true) << "true" << 0 << 0;
    QTest::newRow("bool from text, options reload") << "hand-scanner" << QVariant("true") << QVariant(true) << "true"
                                                    << 1 << 0;
    QTest::newRow("bool, parameters reload") << "fuzzy-parameters" << QVariant(true) << QVariant(true) << "true" << 0
                                             << 1;
    QTest::newRow("int from text") << "int" << QVariant("-17") << QVariant(-17) << "-17" << 0 << 0;
    // Fixed values are shown with six decimals.
    QTest::newRow("fixed from text") << "fixed" << QVariant("-2.25") << QVariant(-2.25) << "-2.250000" << 0 << 0;
    // The range starts at -42.17 (the word -2763653) and goes in steps of 2;
    // the device rounds to the nearest step and says so.
    QTest::newRow("fixed, rounded by the device") << "fixed-constraint-range" << QVariant(10.0)
                                                  << QVariant((-2763653 + 26 * 131072) / 65536.0) << "9.830002"
                                                  << 0 << 0;
    QTest::newRow("fixed, rounded, parameters reload") << "resolution" << QVariant(299.6) << QVariant(300.0)
                                                       << "300.000000" << 0 << 1;
}

void TestScanAgainstReference::valuesGoThroughTheDevice()
{
    QFETCH(QString, name);
    QFETCH(QVariant, request);
    QFETCH(QVariant, expected);
    QFETCH(QString, text);
    // Set on every row because init restores the device's defaults, where the test options are
    // off.
    QVERIFY(set("enable-test-options", true));
    BaseOption *o = option(name);
    QVERIFY2(o, qPrintable(name));
    // Inactive options refuse values, so the option must be active for the set to mean anything.
    QCOMPARE(o->state(), Option::StateActive);
    QSignalSpy optionReloads(o, &BaseOption::optionsNeedReload);
    QSignalSpy valueReloads(o, &BaseOption::valuesNeedReload);
    QSignalSpy changes(o, &BaseOption::valueChanged);

    QVERIFY(o->setValue(request));
    QTEST(int(optionReloads.count()), "optionReloads");
    QTEST(int(valueReloads.count()), "valueReloads");
    // The object and its listeners hold what the device took.
    QCOMPARE(o->value(), expected);
    QVERIFY(!changes.isEmpty());
    // The last valueChanged carries the value the device took, not the one requested.
    QCOMPARE(changes.last().at(0), expected);
    QCOMPARE(o->valueAsString(), text);

    // The same after the reload the device may have asked for, and for an
    // object that only reads the device.
    reloadOptions();
    QCOMPARE(o->value(), expected);
    // A new object built from the device alone must agree in type, value and text.
    std::unique_ptr<BaseOption> reader = createOption(m_handle, indexOf(o));
    reader->reloadDescriptor();
    reader->readValue();
    QCOMPARE(reader->type(), o->type());
    QCOMPARE(reader->value(), expected);
    QCOMPARE(reader->valueAsString(), text);
}

QTEST_GUILESS_MAIN(TestScanAgainstReference)
#include "tst_scanagainstreference.moc"
