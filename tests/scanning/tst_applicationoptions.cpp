// The options every device gets from the application: page size presets,
// colour inversion and batch scanning.

#include "BatchDelayOption.h"
#include "BatchModeOption.h"
#include "DoubleOption.h"
#include "IntegerOption.h"
#include "InvertOption.h"
#include "OptionNames.h"
#include "PageSizeOption.h"

#include "SaneDouble.h"

#include <QPageSize>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

using namespace SaneCore;
namespace SD = SaneDouble;

namespace {

// SANE fixed point has 16 fraction bits: 210 becomes 13762560, and 215.9 becomes 14149222 after
// truncation toward zero.
SANE_Word fixed(double value)
{
    return SANE_Word(value * 65536);
}

// The entry name the tests expect for a preset turned sideways.
QString landscape(QPageSize::PageSizeId id)
{
    return QStringLiteral("Landscape %1").arg(QPageSize::name(id));
}

// A flatbed's four geometry options plus its resolution, as device objects.
struct Flatbed
{
    // The options live on the heap, so the raw pointers below stay valid when a Flatbed is
    // returned and its vector moves.
    std::vector<std::unique_ptr<BaseOption>> owned;
    BaseOption *tlx = nullptr, *tly = nullptr, *brx = nullptr, *bry = nullptr, *resolution = nullptr;
    // Lets a test script the device's reaction to writes on br-x.
    int brxIndex = -1;

    BaseOption *add(std::unique_ptr<BaseOption> option)
    {
        // Called in this order before the option is handed out, so it starts from the double's
        // descriptor and value.
        option->reloadDescriptor();
        option->readValue();
        owned.push_back(std::move(option));
        return owned.back().get();
    }

    // Geometry in millimetres as fixed-point numbers.
    static Flatbed millimetres(double width, double height)
    {
        Flatbed f;
        const char *names[] = {"tl-x", "tl-y", "br-x", "br-y"};
        // Top-left starts at 0 and bottom-right at each maximum, so the whole bed is selected at
        // first.
        const double maxima[] = {width, height, width, height};
        BaseOption **targets[] = {&f.tlx, &f.tly, &f.brx, &f.bry};
        for (int i = 0; i < 4; ++i) {
            const int index = SD::addOption(names[i], SANE_TYPE_FIXED, 4,
                                            SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT, SANE_CONSTRAINT_RANGE,
                                            SANE_UNIT_MM);
            // A quant of 0 means the range has no step.
            SD::setRange(index, 0, fixed(maxima[i]), 0);
            SD::setWord(index, i < 2 ? 0 : fixed(maxima[i]));
            if (i == 2)
                f.brxIndex = index;
            *targets[i] = f.add(std::make_unique<DoubleOption>(SD::handle(), index));
        }
        return f;
    }

    // Geometry in whole pixels at a given resolution.
    static Flatbed pixels(int maxWidth, int maxHeight, int dpi)
    {
        Flatbed f;
        const char *names[] = {"tl-x", "tl-y", "br-x", "br-y"};
        const int maxima[] = {maxWidth, maxHeight, maxWidth, maxHeight};
        BaseOption **targets[] = {&f.tlx, &f.tly, &f.brx, &f.bry};
        for (int i = 0; i < 4; ++i) {
            const int index = SD::addOption(names[i], SANE_TYPE_INT, 4,
                                            SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT, SANE_CONSTRAINT_RANGE,
                                            SANE_UNIT_PIXEL);
            // A quant of 1 keeps the coordinates to whole pixels.
            SD::setRange(index, 0, maxima[i], 1);
            SD::setWord(index, i < 2 ? 0 : maxima[i]);
            *targets[i] = f.add(std::make_unique<IntegerOption>(SD::handle(), index));
        }
        // Uses the default capability, with no constraint.
        const int index = SD::addOption("resolution", SANE_TYPE_INT, 4);
        SD::setWord(index, dpi);
        f.resolution = f.add(std::make_unique<IntegerOption>(SD::handle(), index));
        return f;
    }
};

} // namespace

class TestApplicationOptions : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test, so every test's options start at index 1 with no writes recorded.
    void init() { SD::reset(); }

    void namesAndTypes();
    void presetsThatFit_data();
    void presetsThatFit();
    void choosingPresetSetsArea();
    void roundedAreaFallsBackToCustom();
    void editingAreaFallsBackToCustom_data();
    void editingAreaFallsBackToCustom();
    void pixelGeometryGetsPixels();
    void missingGeometryGivesNoPresets();
    void pageSizeRefusals();

    void batchDelayFromText_data();
    void batchDelayFromText();
    void batchModeAndInvertSignalChanges();
};

void TestApplicationOptions::namesAndTypes()
{
    Flatbed f = Flatbed::millimetres(215.9, 297.18);
    PageSizeOption pageSize(f.tlx, f.tly, f.brx, f.bry, nullptr);
    InvertOption invert;
    BatchModeOption batchMode;
    BatchDelayOption batchDelay;

    QCOMPARE(pageSize.name(), QString("Sane::PageSize"));
    QCOMPARE(invert.name(), QString("Sane::InvertColors"));
    QCOMPARE(batchMode.name(), QString("Sane::BatchMode"));
    QCOMPARE(batchDelay.name(), QString("Sane::BatchTimeDelay"));
    QCOMPARE(pageSize.type(), Option::TypeValueList);
    QCOMPARE(invert.type(), Option::TypeBool);
    QCOMPARE(batchMode.type(), Option::TypeBool);
    QCOMPARE(batchDelay.type(), Option::TypeInteger);
    QCOMPARE(pageSize.title(), QString("Scan area size"));
    QCOMPARE(invert.title(), QString("Invert colors"));
    QCOMPARE(batchMode.title(), QString("Batch mode with time delay"));
    QCOMPARE(batchDelay.title(), QString("Batch mode time delay"));
    QCOMPARE(invert.state(), Option::StateActive);
    QCOMPARE(batchMode.valueAsString(), QString("false"));
    QCOMPARE(batchDelay.valueAsString(), QString("10"));
    QCOMPARE(batchDelay.valueUnit(), Option::UnitSecond);
    QCOMPARE(batchDelay.minimumValue(), QVariant(0));
    QCOMPARE(batchDelay.maximumValue(), QVariant(300));
    QCOMPARE(batchDelay.stepValue(), QVariant(1));
    // The full 215.9 × 297.18 mm bed matches no preset, so the option starts at Custom.
    QCOMPARE(pageSize.valueAsString(), QPageSize::name(QPageSize::Custom));
}

void TestApplicationOptions::presetsThatFit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("offered");
    // A4 (210 × 297) and Letter (215.9 × 279.4) fit the 215.9 × 297.18 bed. Legal and A3 are too
    // tall, landscape A4 is 297 wide, and landscape A5 is 210 × 148.
    QTest::newRow("A4") << QPageSize::name(QPageSize::A4) << true;
    QTest::newRow("Letter") << QPageSize::name(QPageSize::Letter) << true;
    QTest::newRow("A5") << QPageSize::name(QPageSize::A5) << true;
    QTest::newRow("Legal") << QPageSize::name(QPageSize::Legal) << false;
    QTest::newRow("A3") << QPageSize::name(QPageSize::A3) << false;
    QTest::newRow("landscape A5") << landscape(QPageSize::A5) << true;
    QTest::newRow("landscape A4") << landscape(QPageSize::A4) << false;
}

void TestApplicationOptions::presetsThatFit()
{
    QFETCH(QString, entry);
    Flatbed f = Flatbed::millimetres(215.9, 297.18);
    PageSizeOption pageSize(f.tlx, f.tly, f.brx, f.bry, nullptr);
    const QVariantList entries = pageSize.valueList();
    // Custom comes first whatever the bed's size.
    QCOMPARE(entries.first(), QVariant(QPageSize::name(QPageSize::Custom)));
    QTEST(entries.contains(entry), "offered");
    QCOMPARE(pageSize.state(), Option::StateActive);
    // Portrait sizes come before all landscape ones.
    QVERIFY(entries.indexOf(QPageSize::name(QPageSize::JisB6)) < entries.indexOf(landscape(QPageSize::A5)));
}

void TestApplicationOptions::choosingPresetSetsArea()
{
    Flatbed f = Flatbed::millimetres(215.9, 297.18);
    // Moving tl-x makes choosing a preset write it back; clearing writes leaves only the preset's
    // own writes to count.
    f.tlx->setValue(5.0);
    SD::state().writes.clear();
    PageSizeOption pageSize(f.tlx, f.tly, f.brx, f.bry, nullptr);
    QSignalSpy spy(&pageSize, &BaseOption::valueChanged);

    QVERIFY(pageSize.setValue(QPageSize::name(QPageSize::A4)));
    QCOMPARE(pageSize.value(), QVariant(QPageSize::name(QPageSize::A4)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), QVariant(QPageSize::name(QPageSize::A4)));
    // tl-x back to 0 (tl-y already is), then the size.
    const std::vector<SD::Write> &writes = SD::state().writes;
    QCOMPARE(writes.size(), size_t(3));
    QCOMPARE(writes[0].word(), 0);
    // br-x and br-y get the preset's size itself, because the area now starts at 0.
    QCOMPARE(writes[1].word(), fixed(210));
    QCOMPARE(writes[2].word(), fixed(297));

    // Choosing the current preset again neither writes nor signals.
    QVERIFY(pageSize.setValue(QPageSize::name(QPageSize::A4))); // already chosen
    QCOMPARE(spy.count(), 1);
    QCOMPARE(writes.size(), size_t(3));
}

void TestApplicationOptions::roundedAreaFallsBackToCustom()
{
    // A 220 mm bed so that Letter fits.
    Flatbed f = Flatbed::millimetres(220, 297.18);
    // The device takes widths only in whole millimetres.
    SD::option(f.brxIndex).infoOnSet = SANE_INFO_INEXACT;
    SD::option(f.brxIndex).adjustOnSet = [](std::vector<char> &value) {
        SANE_Word w;
        std::memcpy(&w, value.data(), 4);
        // Rounds to the nearest whole millimetre: Letter's 14149222 plus 32768 divided by 65536
        // gives 216, so the width becomes 216 mm, matching no preset.
        w = (w + 32768) / 65536 * 65536;
        std::memcpy(value.data(), &w, 4);
    };
    PageSizeOption pageSize(f.tlx, f.tly, f.brx, f.bry, nullptr);
    QSignalSpy spy(&pageSize, &BaseOption::valueChanged);

    QVERIFY(pageSize.setValue(QPageSize::name(QPageSize::Letter))); // 215.9 mm wide
    QCOMPARE(pageSize.value(), QVariant(QPageSize::name(QPageSize::Custom)));
    // Only the last signal is checked, since Letter may be signalled before Custom.
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0), QVariant(QPageSize::name(QPageSize::Custom)));
}

void TestApplicationOptions::editingAreaFallsBackToCustom_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("custom");
    QTest::newRow("tl-x moved") << 0 << 3.0 << true;
    QTest::newRow("tl-y moved") << 1 << 3.0 << true;
    QTest::newRow("br-x changed") << 2 << 200.0 << true;
    QTest::newRow("br-y changed") << 3 << 280.0 << true;
    // After choosing A5 the width is already 148, so nothing changes and no signal is sent.
    QTest::newRow("br-x set to the preset width") << 2 << 148.0 << false;
}

void TestApplicationOptions::editingAreaFallsBackToCustom()
{
    QFETCH(int, which);
    QFETCH(double, value);
    Flatbed f = Flatbed::millimetres(215.9, 297.18);
    PageSizeOption pageSize(f.tlx, f.tly, f.brx, f.bry, nullptr);
    QVERIFY(pageSize.setValue(QPageSize::name(QPageSize::A5)));
    QSignalSpy spy(&pageSize, &BaseOption::valueChanged);
    BaseOption *options[] = {f.tlx, f.tly, f.brx, f.bry};
    // The change goes through the geometry option itself, not pageSize, so pageSize has to notice
    // it.
    options[which]->setValue(value);
    QFETCH(bool, custom);
    QCOMPARE(pageSize.value(), QVariant(custom ? QPageSize::name(QPageSize::Custom) : QPageSize::name(QPageSize::A5)));
    QCOMPARE(spy.count(), custom ? 1 : 0);
}

void TestApplicationOptions::pixelGeometryGetsPixels()
{
    // 8.5 x 11.7 inches at 300 dpi.
    Flatbed f = Flatbed::pixels(2550, 3510, 300);
    // With a resolution, preset sizes in millimetres are turned into pixels.
    PageSizeOption pageSize(f.tlx, f.tly, f.brx, f.bry, f.resolution);
    // 2550 × 3510 px at 300 dpi is 215.9 × 297.18 mm, the same bed as the millimetre tests.
    QVERIFY(pageSize.valueList().contains(QPageSize::name(QPageSize::A4)));
    QVERIFY(!pageSize.valueList().contains(QPageSize::name(QPageSize::A3)));
    SD::state().writes.clear();

    QVERIFY(pageSize.setValue(QPageSize::name(QPageSize::A4)));
    // 210 / 25.4 × 300 ≈ 2480.3 and 297 / 25.4 × 300 ≈ 3507.9, so the conversion rounds to the
    // nearest pixel.
    QCOMPARE(f.brx->value(), QVariant(2480)); // 210 mm at 300 dpi
    QCOMPARE(f.bry->value(), QVariant(3508)); // 297 mm
    QCOMPARE(pageSize.value(), QVariant(QPageSize::name(QPageSize::A4)));

    f.brx->setValue(2000);
    QCOMPARE(pageSize.value(), QVariant(QPageSize::name(QPageSize::Custom)));
}

void TestApplicationOptions::missingGeometryGivesNoPresets()
{
    Flatbed f = Flatbed::millimetres(215.9, 297.18);
    // Without any one of the four geometry options, no presets are offered and every value is
    // refused.
    PageSizeOption pageSize(nullptr, f.tly, f.brx, f.bry, nullptr);
    QCOMPARE(pageSize.type(), Option::TypeDetectFail);
    QVERIFY(pageSize.valueAsString().isEmpty());
    QVERIFY(!pageSize.value().isValid());
    QVERIFY(pageSize.valueList().isEmpty());
    QVERIFY(!pageSize.setValue(QPageSize::name(QPageSize::Custom)));
}

void TestApplicationOptions::pageSizeRefusals()
{
    // A6 (105 × 148) fits; landscape A6 is 148 wide, more than the 110 mm bed.
    Flatbed f = Flatbed::millimetres(110, 150); // only A6 fits
    PageSizeOption pageSize(f.tlx, f.tly, f.brx, f.bry, nullptr);
    QVERIFY(!pageSize.setValue(QPageSize::name(QPageSize::A4)));
    // Only a preset name is taken; a number is refused.
    QVERIFY(!pageSize.setValue(1));
    QVERIFY(pageSize.setValue(QPageSize::name(QPageSize::A6)));

    SD::reset();
    Flatbed tiny = Flatbed::millimetres(50, 50);
    PageSizeOption none(tiny.tlx, tiny.tly, tiny.brx, tiny.bry, nullptr);
    // A 50 × 50 mm bed fits no preset, so the option is hidden.
    QCOMPARE(none.state(), Option::StateHidden);
}

void TestApplicationOptions::batchDelayFromText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("after");
    // after is the value once setValue is done; a refused value leaves the default of 10.
    QTest::newRow("saved text") << QVariant(QString("15")) << true << 15;
    QTest::newRow("not a number") << QVariant(QString("abc")) << false << 10;
    QTest::newRow("number") << QVariant(3) << true << 3;
    QTest::newRow("longest delay") << QVariant(QString("300")) << true << 300;
    // Beyond the 0–300 range, like the negative value below.
    QTest::newRow("beyond the longest delay") << QVariant(QString("2147483647")) << false << 10;
    QTest::newRow("negative") << QVariant(QString("-5")) << false << 10;
}

void TestApplicationOptions::batchDelayFromText()
{
    QFETCH(QVariant, value);
    BatchDelayOption option;
    QTEST(option.setValue(value), "accepted");
    QTEST(option.value().toInt(), "after");
}

void TestApplicationOptions::batchModeAndInvertSignalChanges()
{
    InvertOption invert;
    QSignalSpy invertSpy(&invert, &BaseOption::valueChanged);
    QVERIFY(invert.setValue(true));
    QVERIFY(invert.setValue(false));
    QVERIFY(invert.setValue(true));
    QVERIFY(invert.setValue(true));
    // Setting true twice signals only the first time, so three changes give three signals.
    QCOMPARE(invertSpy.count(), 3);
    QCOMPARE(invert.valueAsString(), QString("true"));
    // A list is no bool; it is refused and sends no signal.
    QVERIFY(!invert.setValue(QVariantList{1, 2}));
    QCOMPARE(invertSpy.count(), 3);

    BatchModeOption batch;
    QSignalSpy batchSpy(&batch, &BaseOption::valueChanged);
    // Text is accepted as a bool value, and a repeat sends no signal.
    QVERIFY(batch.setValue(QString("true")));
    QVERIFY(batch.setValue(QString("true")));
    QCOMPARE(batchSpy.count(), 1);
    QCOMPARE(batch.value(), QVariant(true));
}

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestApplicationOptions)
#include "tst_applicationoptions.moc"
