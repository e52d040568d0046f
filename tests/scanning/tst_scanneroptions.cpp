// The option objects against a scripted device: type detection, states,
// the device's answers to writes, and each value type's conversions.

#include "ActionOption.h"
#include "BaseOption.h"
#include "BoolOption.h"
#include "DoubleOption.h"
#include "IntegerOption.h"
#include "InternalOption.h"
#include "ListOption.h"
#include "OptionTypeDetection.h"
#include "StringOption.h"

#include "SaneDouble.h"

#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

using namespace SaneCore;
namespace SD = SaneDouble;

// Drives the scanner option classes against the SaneDouble device. For each option, a test can
// script the device's read and write status, the info mask it returns and a change to the stored
// value, and the device logs every write. Each test starts from a fresh device through init(),
// adds device options with SD::addOption and builds the class under test with load(). It then
// drives the option through setValue, readValue or save and restore, and checks both what the
// option reports and the device's write log. QSignalSpy counts the valueChanged, optionsNeedReload
// and valuesNeedReload emissions, so those counts are part of what is tested. The last test covers
// the InternalOption facade, including after the option it wraps has been deleted.
Q_DECLARE_METATYPE(SANE_Value_Type)
Q_DECLARE_METATYPE(SANE_Constraint_Type)

namespace {

// Capability masks from the SANE standard: SOFT_SELECT lets software set an option and SOFT_DETECT
// lets it read one. So settable is read-write and sensor is read-only, and the state and polling
// rows below depend on exactly these bits.
const SANE_Int settable = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT;
const SANE_Int sensor = SANE_CAP_SOFT_DETECT;

// Builds an option of class T for the device option at index and brings it up to date: the
// descriptor first, then the current value, the same order the tests that build options by hand
// use. The unique_ptr gives the test sole ownership, so the option is destroyed when the test
// ends.
template<typename T>
std::unique_ptr<T> load(int index)
{
    auto option = std::make_unique<T>(SD::handle(), index);
    option->reloadDescriptor();
    option->readValue();
    return option;
}

// Converts to a SANE 16.16 fixed-point word by scaling by 65536 and truncating toward zero. For
// example, 215.9 gives 14149222.4, stored as 14149222, while 1.0 gives exactly 65536. The list and
// limit tests compare against this same truncation.
SANE_Word fixed(double value)
{
    return SANE_Word(value * 65536);
}

} // namespace

class TestScannerOptions : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs init() before every test function, so resetting here keeps one test's options,
    // scripted statuses and write log from reaching the next test.
    void init() { SD::reset(); }

    void detectsType_data();
    void detectsType();
    void detectsNothingWithoutDescriptor();
    void state_data();
    void state();
    void needsPolling_data();
    void needsPolling();

    void writeAnswers_data();
    void writeAnswers();
    void refusedWriteShowsDeviceValue();
    void disabledOptionIsNotWritten();
    void saveAndRestore();
    void restoreRefusesChangedSize();

    void boolSignalsOnlyDeviceChanges();
    void boolWritesWord();
    void integerLimits_data();
    void integerLimits();
    void integerInexactWriteSignalsDeviceValue();
    void doubleLimits_data();
    void doubleLimits();
    void doubleIgnoresTinyChanges();
    void doubleWritesTruncatedFixed();
    void listChoosesNearestEntry_data();
    void listChoosesNearestEntry();
    void listOfFixedValues();
    void listOfStrings();
    void listWritesNumberTextUnchecked();
    void listWithOneEntryIsHidden();
    void stringIsCutToFitTerminator();
    void actionWritesAndReports();
    void unknownDescriptorRefusesEverything();

    void facadeForwardsAndOutlivesOption();
};

// Each row is one descriptor shape (constraint kind, value type, size in bytes and name) with the
// type detectOptionType must report. Single-word INT and FIXED map to scalar types, and wider INT
// or FIXED fails unless the row is a 256-word INT range with one of the four gamma-table names.
// The same shape named shading still fails.
void TestScannerOptions::detectsType_data()
{
    QTest::addColumn<int>("constraint");
    QTest::addColumn<int>("valueType");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");

    // Scalar options are one SANE_Word wide, so multiples of word stand for arrays of that many
    // values.
    const int word = sizeof(SANE_Word);
    QTest::newRow("word list int") << int(SANE_CONSTRAINT_WORD_LIST) << int(SANE_TYPE_INT) << word << "x" << int(Option::TypeValueList);
    QTest::newRow("word list fixed") << int(SANE_CONSTRAINT_WORD_LIST) << int(SANE_TYPE_FIXED) << word << "x" << int(Option::TypeValueList);
    QTest::newRow("string list") << int(SANE_CONSTRAINT_STRING_LIST) << int(SANE_TYPE_STRING) << 32 << "x" << int(Option::TypeValueList);
    QTest::newRow("none bool") << int(SANE_CONSTRAINT_NONE) << int(SANE_TYPE_BOOL) << word << "x" << int(Option::TypeBool);
    QTest::newRow("none int") << int(SANE_CONSTRAINT_NONE) << int(SANE_TYPE_INT) << word << "x" << int(Option::TypeInteger);
    QTest::newRow("none int array") << int(SANE_CONSTRAINT_NONE) << int(SANE_TYPE_INT) << 4 * word << "x" << int(Option::TypeDetectFail);
    QTest::newRow("none fixed") << int(SANE_CONSTRAINT_NONE) << int(SANE_TYPE_FIXED) << word << "x" << int(Option::TypeDouble);
    QTest::newRow("none fixed array") << int(SANE_CONSTRAINT_NONE) << int(SANE_TYPE_FIXED) << 2 * word << "x" << int(Option::TypeDetectFail);
    QTest::newRow("none string") << int(SANE_CONSTRAINT_NONE) << int(SANE_TYPE_STRING) << 64 << "x" << int(Option::TypeString);
    QTest::newRow("none button") << int(SANE_CONSTRAINT_NONE) << int(SANE_TYPE_BUTTON) << 0 << "x" << int(Option::TypeAction);
    QTest::newRow("none group") << int(SANE_CONSTRAINT_NONE) << int(SANE_TYPE_GROUP) << 0 << "x" << int(Option::TypeDetectFail);
    QTest::newRow("range bool") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_BOOL) << word << "x" << int(Option::TypeBool);
    QTest::newRow("range int") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_INT) << word << "x" << int(Option::TypeInteger);
    // A range, 256 INT words and one of these four names is the only array shape the table expects
    // to be detected, as TypeGamma.
    QTest::newRow("range int gamma") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_INT) << 256 * word << "gamma-table" << int(Option::TypeGamma);
    QTest::newRow("range int red gamma") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_INT) << 256 * word << "red-gamma-table" << int(Option::TypeGamma);
    QTest::newRow("range int green gamma") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_INT) << 256 * word << "green-gamma-table" << int(Option::TypeGamma);
    QTest::newRow("range int blue gamma") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_INT) << 256 * word << "blue-gamma-table" << int(Option::TypeGamma);
    QTest::newRow("range int other array") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_INT) << 256 * word << "shading" << int(Option::TypeDetectFail);
    QTest::newRow("range fixed") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_FIXED) << word << "x" << int(Option::TypeDouble);
    QTest::newRow("range fixed array") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_FIXED) << 3 * word << "gamma-table" << int(Option::TypeDetectFail);
    QTest::newRow("range string") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_STRING) << 16 << "x" << int(Option::TypeDetectFail);
    QTest::newRow("range button") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_BUTTON) << 0 << "x" << int(Option::TypeAction);
    QTest::newRow("range group") << int(SANE_CONSTRAINT_RANGE) << int(SANE_TYPE_GROUP) << 0 << "x" << int(Option::TypeDetectFail);
    // 17 and 42 lie outside the SANE enums; these rows expect TypeDetectFail for them, with or
    // without a range.
    QTest::newRow("unknown constraint") << 17 << int(SANE_TYPE_INT) << word << "x" << int(Option::TypeDetectFail);
    QTest::newRow("unknown type") << int(SANE_CONSTRAINT_NONE) << 42 << word << "x" << int(Option::TypeDetectFail);
    QTest::newRow("range, unknown type") << int(SANE_CONSTRAINT_RANGE) << 42 << word << "x" << int(Option::TypeDetectFail);
}

void TestScannerOptions::detectsType()
{
    QFETCH(int, constraint);
    QFETCH(int, valueType);
    QFETCH(int, size);
    QFETCH(QString, name);
    QFETCH(int, expected);
    const QByteArray nameBytes = name.toLatin1();
    // Value-initialised, so every field not set below, such as cap, unit and the constraint union,
    // is zero. Detection is then judged only on name, type, size and constraint kind.
    SANE_Option_Descriptor d{};
    d.name = nameBytes.constData();
    d.title = "Title";
    // Copied in as a driver's C code would leave them: also numbers beyond
    // the enums.
    std::memcpy(&d.type, &valueType, sizeof valueType);
    d.size = size;
    std::memcpy(&d.constraint_type, &constraint, sizeof constraint);
    QCOMPARE(int(detectOptionType(&d)), expected);
}

void TestScannerOptions::detectsNothingWithoutDescriptor()
{
    QCOMPARE(detectOptionType(nullptr), Option::TypeDetectFail);
}

// Maps capability bits and size to a state. An option is active when it is both soft-select and
// soft-detect, and disabled when it can only be read. It is hidden when inactive, unreadable or
// hardware-selected only, and also at size 0, except for a button, which the row expects to be
// active.
void TestScannerOptions::state_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("button");
    QTest::addColumn<int>("expected");

    QTest::newRow("settable") << settable << 4 << false << int(Option::StateActive);
    QTest::newRow("read only") << sensor << 4 << false << int(Option::StateDisabled);
    QTest::newRow("inactive") << (settable | SANE_CAP_INACTIVE) << 4 << false << int(Option::StateHidden);
    QTest::newRow("not readable") << int(SANE_CAP_SOFT_SELECT) << 4 << false << int(Option::StateHidden);
    QTest::newRow("hard select only") << int(SANE_CAP_HARD_SELECT) << 4 << false << int(Option::StateHidden);
    QTest::newRow("size 0") << settable << 0 << false << int(Option::StateHidden);
    QTest::newRow("button of size 0") << settable << 0 << true << int(Option::StateActive);
}

void TestScannerOptions::state()
{
    QFETCH(int, cap);
    QFETCH(int, size);
    QFETCH(bool, button);
    QFETCH(int, expected);
    // The device option is an INT, or a BUTTON for the button row, of the given size. The matching
    // class is loaded so that state() is read after both the descriptor and the value are in.
    const int index = SD::addOption("opt", button ? SANE_TYPE_BUTTON : SANE_TYPE_INT, size, cap);
    std::unique_ptr<BaseOption> option;
    if (button)
        option = load<ActionOption>(index);
    else
        option = load<IntegerOption>(index);
    QCOMPARE(int(option->state()), expected);
}

// Polling is expected exactly for options software can read but not set, even while inactive;
// settable, write-only and hardware-selected options are not polled.
void TestScannerOptions::needsPolling_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("expected");
    QTest::newRow("sensor") << sensor << true;
    QTest::newRow("inactive sensor") << (sensor | SANE_CAP_INACTIVE) << true;
    QTest::newRow("settable") << settable << false;
    QTest::newRow("write only") << int(SANE_CAP_SOFT_SELECT) << false;
    QTest::newRow("hard select") << int(SANE_CAP_HARD_SELECT) << false;
}

void TestScannerOptions::needsPolling()
{
    QFETCH(int, cap);
    QFETCH(bool, expected);
    auto option = load<BoolOption>(SD::addOption("button", SANE_TYPE_BOOL, 4, cap));
    QCOMPARE(option->needsPolling(), expected);
    // A BaseOption whose descriptor was never reloaded must answer false.
    BaseOption withoutDescriptor(SD::handle(), 1);
    QVERIFY(!withoutDescriptor.needsPolling());
}

// Each row gives the info mask the device returns on a write, the expected counts of
// optionsNeedReload and valuesNeedReload, and the value the option shows afterwards. Only INEXACT
// makes the option show the device's 120. When RELOAD_OPTIONS and RELOAD_PARAMS come together,
// only the options signal is expected.
void TestScannerOptions::writeAnswers_data()
{
    QTest::addColumn<int>("info");
    QTest::addColumn<int>("optionReloads");
    QTest::addColumn<int>("valueReloads");
    QTest::addColumn<int>("valueAfterWrite");

    // The device rounds to multiples of 10 and says so only when asked to.
    QTest::newRow("nothing") << 0 << 0 << 0 << 123;
    QTest::newRow("inexact") << int(SANE_INFO_INEXACT) << 0 << 0 << 120;
    QTest::newRow("reload options") << int(SANE_INFO_RELOAD_OPTIONS) << 1 << 0 << 123;
    QTest::newRow("reload params") << int(SANE_INFO_RELOAD_PARAMS) << 0 << 1 << 123;
    QTest::newRow("reload both") << int(SANE_INFO_RELOAD_OPTIONS | SANE_INFO_RELOAD_PARAMS) << 1 << 0 << 123;
    QTest::newRow("everything") << int(SANE_INFO_INEXACT | SANE_INFO_RELOAD_OPTIONS | SANE_INFO_RELOAD_PARAMS) << 1 << 0 << 120;
}

void TestScannerOptions::writeAnswers()
{
    QFETCH(int, info);
    QFETCH(int, optionReloads);
    QFETCH(int, valueReloads);
    QFETCH(int, valueAfterWrite);
    const int index = SD::addOption("brightness", SANE_TYPE_INT, 4);
    SD::option(index).infoOnSet = info;
    // Rounds the stored word down to a multiple of 10, e.g. 123 / 10 * 10 = 120. The write log
    // still records the requested 123, checked below, while the device holds 120.
    SD::option(index).adjustOnSet = [](std::vector<char> &value) {
        SANE_Word w;
        std::memcpy(&w, value.data(), 4);
        w = w / 10 * 10;
        std::memcpy(value.data(), &w, 4);
    };
    auto option = load<IntegerOption>(index);
    QSignalSpy optionsSpy(option.get(), &BaseOption::optionsNeedReload);
    QSignalSpy valuesSpy(option.get(), &BaseOption::valuesNeedReload);

    // Without INEXACT the option keeps showing 123 even though the device now holds 120.
    QVERIFY(option->setValue(123));
    QCOMPARE(SD::state().writes.size(), size_t(1));
    QCOMPARE(SD::state().writes[0].word(), 123);
    QCOMPARE(optionsSpy.count(), optionReloads);
    QCOMPARE(valuesSpy.count(), valueReloads);
    QCOMPARE(option->value().toInt(), valueAfterWrite);
}

void TestScannerOptions::refusedWriteShowsDeviceValue()
{
    const int index = SD::addOption("contrast", SANE_TYPE_INT, 4);
    SD::setWord(index, 7);
    auto option = load<IntegerOption>(index);
    SD::option(index).setStatus = SANE_STATUS_INVAL;
    QSignalSpy spy(option.get(), &BaseOption::valueChanged);

    // A refused write returns false, and the option still shows the device's 7, both as value and
    // as text.
    QVERIFY(!option->setValue(50));
    QCOMPARE(option->value().toInt(), 7);
    QCOMPARE(option->valueAsString(), QString("7"));
    for (const QList<QVariant> &emission : spy)
        QCOMPARE(emission.at(0), QVariant(7)); // never the refused value

    const int boolIndex = SD::addOption("lamp", SANE_TYPE_BOOL, 4);
    auto boolOption = load<BoolOption>(boolIndex);
    // An I/O error on a bool write is treated the same way: false is returned and the option keeps
    // the device's false.
    SD::option(boolIndex).setStatus = SANE_STATUS_IO_ERROR;
    QVERIFY(!boolOption->setValue(true));
    QCOMPARE(boolOption->value(), QVariant(false));
}

// A read-only option is disabled, so both setValue and the raw writeValue path return false,
// nothing reaches the device log, and the value stays at the device's initial 0.
void TestScannerOptions::disabledOptionIsNotWritten()
{
    auto option = load<IntegerOption>(SD::addOption("sensor", SANE_TYPE_INT, 4, sensor));
    QVERIFY(!option->setValue(5));
    QVERIFY(SD::state().writes.empty());
    QCOMPARE(option->value().toInt(), 0);
    SANE_Word word = 1;
    QVERIFY(!option->writeValue(&word));
}

// Walks through the save and restore rules. Restore fails while nothing is saved, and a successful
// restore writes the saved word back to the device. A refused restore returns false and keeps the
// current value. A failed read during save returns false and discards any earlier copy, and a
// hidden option cannot be saved.
void TestScannerOptions::saveAndRestore()
{
    const int index = SD::addOption("resolution", SANE_TYPE_INT, 4);
    SD::setWord(index, 300);
    auto option = load<IntegerOption>(index);
    QVERIFY(!option->restoreSavedValue()); // nothing saved yet

    QVERIFY(option->saveCurrentValue());
    QVERIFY(option->setValue(600));
    QVERIFY(option->restoreSavedValue());
    QCOMPARE(SD::word(index), 300);
    QCOMPARE(option->value().toInt(), 300);

    // A device that refuses the old value is not reported as restored.
    QVERIFY(option->setValue(600));
    SD::option(index).setStatus = SANE_STATUS_INVAL;
    QVERIFY(!option->restoreSavedValue());
    QCOMPARE(option->value().toInt(), 600);
    SD::option(index).setStatus = SANE_STATUS_GOOD;

    // From here on, reads from the device fail, so the save below cannot take a copy.
    SD::option(index).getStatus = SANE_STATUS_IO_ERROR;
    QVERIFY(!option->saveCurrentValue());
    QVERIFY(!option->restoreSavedValue()); // the failed save dropped the old copy

    auto hidden = load<IntegerOption>(SD::addOption("off", SANE_TYPE_INT, 4, settable | SANE_CAP_INACTIVE));
    QVERIFY(!hidden->saveCurrentValue());
}

void TestScannerOptions::restoreRefusesChangedSize()
{
    // The value is 8 bytes when saved and 64 bytes after the reload below, so the saved copy and
    // the current size differ.
    const int index = SD::addOption("mode-name", SANE_TYPE_STRING, 8);
    SD::setString(index, "Gray");
    auto option = load<StringOption>(index);
    QVERIFY(option->saveCurrentValue());
    // After an option reload the device describes a larger value; the old
    // copy must not be handed over as if it had the new size.
    SD::option(index).descriptor.size = 64;
    SD::option(index).value.resize(64);
    option->reloadDescriptor();
    // Clearing the log first means any entry found after the restore could only have come from it.
    SD::state().writes.clear();
    QVERIFY(!option->restoreSavedValue());
    QVERIFY(SD::state().writes.empty());
}

// The sensor bool emits valueChanged when a read finds a new device value, and not again on an
// unchanged repeat read. The settable preview picks up the new value on read but emits nothing.
void TestScannerOptions::boolSignalsOnlyDeviceChanges()
{
    const int button = SD::addOption("scan-button", SANE_TYPE_BOOL, 4, sensor);
    const int preview = SD::addOption("preview", SANE_TYPE_BOOL, 4, settable);
    auto buttonOption = load<BoolOption>(button);
    auto previewOption = load<BoolOption>(preview);
    QSignalSpy buttonSpy(buttonOption.get(), &BaseOption::valueChanged);
    QSignalSpy previewSpy(previewOption.get(), &BaseOption::valueChanged);

    SD::setWord(button, 1);
    SD::setWord(preview, 1);
    buttonOption->readValue();
    previewOption->readValue();
    buttonOption->readValue(); // unchanged: no second signal

    QCOMPARE(buttonSpy.count(), 1);
    QCOMPARE(buttonSpy.at(0).at(0), QVariant(true));
    QCOMPARE(previewSpy.count(), 0);
    QCOMPARE(previewOption->value(), QVariant(true));
    QCOMPARE(previewOption->valueAsString(), QString("true"));
}

void TestScannerOptions::boolWritesWord()
{
    const int index = SD::addOption("preview", SANE_TYPE_BOOL, 4);
    auto option = load<BoolOption>(index);
    QSignalSpy spy(option.get(), &BaseOption::valueChanged);
    QVERIFY(option->setValue(true));
    // Setting the current value again succeeds without a device write, which is why three calls
    // produce two writes and two signals.
    QVERIFY(option->setValue(true));
    // Text is accepted as well: "false" is written as SANE_FALSE.
    QVERIFY(option->setValue(QString("false")));
    QCOMPARE(SD::state().writes.size(), size_t(2));
    QCOMPARE(SD::state().writes[0].word(), SANE_TRUE);
    QCOMPARE(SD::state().writes[1].word(), SANE_FALSE);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(option->valueAsString(), QString("false"));

    // An inactive bool refuses writes and exposes no value: value() is an invalid QVariant and the
    // text is empty.
    auto hidden = load<BoolOption>(SD::addOption("off", SANE_TYPE_BOOL, 4, settable | SANE_CAP_INACTIVE));
    QVERIFY(!hidden->setValue(true));
    QVERIFY(!hidden->value().isValid());
    QVERIFY(hidden->valueAsString().isEmpty());
}

// Without a quant the step falls back to 1; without any range the limits span the full int range.
void TestScannerOptions::integerLimits_data()
{
    QTest::addColumn<bool>("withRange");
    QTest::addColumn<int>("quant");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::newRow("range") << true << 5 << -100 << 100 << 5;
    QTest::newRow("range without quant") << true << 0 << -100 << 100 << 1;
    QTest::newRow("no range") << false << 0 << INT_MIN << INT_MAX << 1;
}

void TestScannerOptions::integerLimits()
{
    QFETCH(bool, withRange);
    QFETCH(int, quant);
    const int index = SD::addOption("brightness", SANE_TYPE_INT, 4, settable,
                                    withRange ? SANE_CONSTRAINT_RANGE : SANE_CONSTRAINT_NONE, SANE_UNIT_PERCENT);
    if (withRange)
        SD::setRange(index, -100, 100, quant);
    auto option = load<IntegerOption>(index);
    QTEST(option->minimumValue().toInt(), "minimum");
    QTEST(option->maximumValue().toInt(), "maximum");
    QTEST(option->stepValue().toInt(), "step");
    QCOMPARE(option->valueUnit(), Option::UnitPercent);
    // For an INT option valueSize counts words, so 4 bytes give 1, while the 64-byte INT array
    // further down gives 16.
    QCOMPARE(option->valueSize(), 1);
}

// The device stores 300 whatever it is asked and reports INEXACT, so after setValue(299) both the
// last valueChanged and value() must be 300.
void TestScannerOptions::integerInexactWriteSignalsDeviceValue()
{
    const int index = SD::addOption("resolution", SANE_TYPE_INT, 4);
    SD::option(index).infoOnSet = SANE_INFO_INEXACT;
    SD::option(index).adjustOnSet = [](std::vector<char> &value) {
        const SANE_Word w = 300;
        std::memcpy(value.data(), &w, 4);
    };
    auto option = load<IntegerOption>(index);
    QSignalSpy spy(option.get(), &BaseOption::valueChanged);
    QVERIFY(option->setValue(299));
    // Listeners must end up with what the device really took.
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0), QVariant(300));
    QCOMPARE(option->value(), QVariant(300));
}

// Without a quant the expected step is 0.1. Without a range, the limits are those of a signed
// 16.16 word, -32768 to just under 32768, with a step of 0.0001.
void TestScannerOptions::doubleLimits_data()
{
    QTest::addColumn<bool>("withRange");
    QTest::addColumn<double>("quant");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::newRow("range") << true << 0.5 << 0.0 << 215.9 << 0.5;
    QTest::newRow("range without quant") << true << 0.0 << 0.0 << 215.9 << 0.1;
    QTest::newRow("no range") << false << 0.0 << -32768.0 << 32767.9999 << 0.0001;
}

void TestScannerOptions::doubleLimits()
{
    QFETCH(bool, withRange);
    QFETCH(double, quant);
    const int index = SD::addOption("br-x", SANE_TYPE_FIXED, 4, settable,
                                    withRange ? SANE_CONSTRAINT_RANGE : SANE_CONSTRAINT_NONE, SANE_UNIT_MM);
    if (withRange)
        SD::setRange(index, 0, fixed(215.9), fixed(quant));
    auto option = load<DoubleOption>(index);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    // The limits are checked within 1e-4, which absorbs the truncation in fixed(): 14149222 /
    // 65536 is about 215.899994. The step is checked within 1e-6.
    QVERIFY(qAbs(option->minimumValue().toDouble() - minimum) < 1e-4);
    QVERIFY(qAbs(option->maximumValue().toDouble() - maximum) < 1e-4);
    QVERIFY(qAbs(option->stepValue().toDouble() - step) < 1e-6);
    QCOMPARE(option->valueUnit(), Option::UnitMilliMeter);
}

void TestScannerOptions::doubleIgnoresTinyChanges()
{
    const int index = SD::addOption("tl-x", SANE_TYPE_FIXED, 4, settable, SANE_CONSTRAINT_RANGE);
    SD::setRange(index, 0, fixed(200), 0); // quant 0: smallest change 0.0001
    SD::setWord(index, fixed(10));
    auto option = load<DoubleOption>(index);
    QSignalSpy spy(option.get(), &BaseOption::valueChanged);
    // 10.00005 is 0.00005 from the current 10, under the threshold, so the call reports success
    // without writing or signalling. 10.0002 is 0.0002 away, so it is written and signalled.
    QVERIFY(option->setValue(10.00005));
    QVERIFY(SD::state().writes.empty());
    QCOMPARE(spy.count(), 0);
    QVERIFY(option->setValue(10.0002));
    QCOMPARE(SD::state().writes.size(), size_t(1));
    QCOMPARE(spy.count(), 1);
}

void TestScannerOptions::doubleWritesTruncatedFixed()
{
    const int index = SD::addOption("gamma", SANE_TYPE_FIXED, 4);
    auto option = load<DoubleOption>(index);
    QVERIFY(option->setValue(1.8));
    QCOMPARE(SD::state().writes.at(0).word(), SANE_Word(117964)); // 1.8 * 65536 = 117964.8
    // -2.5 * 65536 is exactly -163840, so no truncation shows here; the text form uses six
    // decimals.
    QVERIFY(option->setValue(-2.5));
    QCOMPARE(SD::state().writes.at(1).word(), SANE_Word(-163840));
    QCOMPARE(option->valueAsString(), QString("-2.500000"));
    // Text that does not parse as a number is refused and nothing is written.
    QVERIFY(!option->setValue(QString("abc")));
    QCOMPARE(SD::state().writes.size(), size_t(2));
}

// Each request is written as the nearest list entry. setValue returns true only when the request
// was close to that entry, so 300.4 is accepted while 290, 10 away, is not. 225 is 75 from both
// 150 and 300, and the earlier 150 wins. Requests outside the list go to the end entries.
void TestScannerOptions::listChoosesNearestEntry_data()
{
    QTest::addColumn<QVariant>("request");
    QTest::addColumn<int>("written");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("near 300") << QVariant(300.4) << 300 << true;
    QTest::newRow("10 away from 300") << QVariant(290.0) << 300 << false;
    QTest::newRow("tie takes earlier") << QVariant(225) << 150 << false;
    QTest::newRow("below all") << QVariant(-5) << 75 << false;
    QTest::newRow("above all") << QVariant(1200) << 600 << false;
}

void TestScannerOptions::listChoosesNearestEntry()
{
    QFETCH(QVariant, request);
    const int index = SD::addOption("resolution", SANE_TYPE_INT, 4, settable, SANE_CONSTRAINT_WORD_LIST, SANE_UNIT_DPI);
    SD::setWordList(index, {75, 150, 300, 600});
    SD::setWord(index, 75);
    auto option = load<ListOption>(index);
    QTEST(option->setValue(request), "accepted");
    QCOMPARE(SD::state().writes.size(), size_t(1));
    QTEST(int(SD::state().writes[0].word()), "written");
    QTEST(option->value().toInt(), "written");
    // valueList keeps the device's order.
    QCOMPARE(option->valueList(), QVariantList({75, 150, 300, 600}));
    QCOMPARE(option->minimumValue(), QVariant(75));
}

void TestScannerOptions::listOfFixedValues()
{
    const int index = SD::addOption("gamma", SANE_TYPE_FIXED, 4, settable, SANE_CONSTRAINT_WORD_LIST);
    SD::setWordList(index, {fixed(2.2), fixed(1.0), fixed(1.8)});
    SD::setWord(index, fixed(1.0));
    auto option = load<ListOption>(index);
    QCOMPARE(option->value(), QVariant(1.0));
    // 1.7 is 0.1 from 1.8 and 0.7 from 1.0, so 1.8 is written, and this call is expected to return
    // true.
    QVERIFY(option->setValue(1.7));
    QCOMPARE(SD::state().writes[0].word(), fixed(1.8));
    // The minimum is the smallest entry, 1.0, even though the list starts with 2.2.
    QVERIFY(qAbs(option->minimumValue().toDouble() - 1.0) < 1e-9);
    QVERIFY(option->setValue(QString("2.2")));
    QCOMPARE(SD::state().writes[1].word(), fixed(2.2));
}

void TestScannerOptions::listOfStrings()
{
    const int index = SD::addOption("mode", SANE_TYPE_STRING, 16, settable, SANE_CONSTRAINT_STRING_LIST);
    // The last entry holds non-ASCII UTF-8 bytes, to check how the option encodes and decodes
    // text.
    SD::setStringList(index, {"Lineart", "Gray", "Color", "Gr\xc3\xa4u"});
    SD::setString(index, "Lineart");
    auto option = load<ListOption>(index);
    QSignalSpy spy(option.get(), &BaseOption::valueChanged);

    QVERIFY(option->setValue(QString("Color")));
    QCOMPARE(SD::state().writes.size(), size_t(1));
    QCOMPARE(SD::state().writes[0].bytes.size(), size_t(16)); // the option's full size
    QCOMPARE(QString::fromStdString(SD::state().writes[0].text()), QString("Color"));
    QCOMPARE(option->valueAsString(), QString("Color"));
    QCOMPARE(spy.count(), 1);

    QVERIFY(option->setValue(QString::fromUtf8("Gr\xc3\xa4u")));
    // The device receives those UTF-8 bytes unchanged.
    QCOMPARE(SD::state().writes[1].text(), std::string("Gr\xc3\xa4u"));
    // valueList decodes the entries as UTF-8, while internalValueList keeps each raw byte as one
    // Latin-1 character, so the two lists differ at this entry.
    QCOMPARE(option->valueList().at(3), QVariant(QString::fromUtf8("Gr\xc3\xa4u")));
    QCOMPARE(option->internalValueList().at(3), QVariant(QString::fromLatin1("Gr\xc3\xa4u")));

    // A name not in the list is refused, as is a number.
    QVERIFY(!option->setValue(QString("Halftone")));
    QVERIFY(!option->setValue(3)); // a number means nothing to a string list
    QCOMPARE(SD::state().writes.size(), size_t(2));
    // A string list has no minimum.
    QVERIFY(!option->minimumValue().isValid());
}

void TestScannerOptions::listWritesNumberTextUnchecked()
{
    const int index = SD::addOption("depth", SANE_TYPE_INT, 4, settable, SANE_CONSTRAINT_WORD_LIST);
    SD::setWordList(index, {1, 8, 16});
    auto option = load<ListOption>(index);
    // Numeric text is converted and written even though 12 is not among 1, 8 and 16; text that
    // does not parse as a number is refused and nothing is written.
    QVERIFY(option->setValue(QString("12")));
    QCOMPARE(SD::state().writes[0].word(), 12);
    QVERIFY(!option->setValue(QString("twelve")));
    QCOMPARE(SD::state().writes.size(), size_t(1));
}

// A list with a single choice leaves nothing to pick, so the option is hidden and exposes neither
// a value nor text.
void TestScannerOptions::listWithOneEntryIsHidden()
{
    const int index = SD::addOption("source", SANE_TYPE_STRING, 32, settable, SANE_CONSTRAINT_STRING_LIST);
    SD::setStringList(index, {"Flatbed"});
    SD::setString(index, "Flatbed");
    auto option = load<ListOption>(index);
    QCOMPARE(option->state(), Option::StateHidden);
    QVERIFY(option->valueAsString().isEmpty());
    QVERIFY(!option->value().isValid());
}

void TestScannerOptions::stringIsCutToFitTerminator()
{
    const int index = SD::addOption("label", SANE_TYPE_STRING, 8);
    auto option = load<StringOption>(index);
    QSignalSpy spy(option.get(), &BaseOption::valueChanged);
    // 8 bytes hold at most 7 characters plus the terminator, so the 10-character text is cut to
    // ABCDEFG, both on the device and in the option.
    QVERIFY(option->setValue(QString("ABCDEFGHIJ")));
    QCOMPARE(option->value(), QVariant(QString("ABCDEFG")));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), QVariant(QString("ABCDEFG")));
    const SD::Write &write = SD::state().writes.at(0);
    QCOMPARE(write.bytes.size(), size_t(8));
    QCOMPARE(write.bytes[7], '\0'); // the device gets a terminated string
    QCOMPARE(write.text(), std::string("ABCDEFG"));
    // For a string, valueSize is the size in bytes, 8.
    QCOMPARE(option->valueSize(), 8);

    QVERIFY(option->setValue(QString("ABCDEFG"))); // same text: nothing written
    QCOMPARE(SD::state().writes.size(), size_t(1));

    // A device value without terminator is read no further than its size.
    SD::option(index).value.assign({'1', '2', '3', '4', '5', '6', '7', '8'});
    option->readValue();
    QCOMPARE(option->valueAsString(), QString("12345678"));
}

// A button carries no value. setValue with an empty QVariant writes once, and a busy status from
// the device makes the next press return false.
void TestScannerOptions::actionWritesAndReports()
{
    const int index = SD::addOption("calibrate", SANE_TYPE_BUTTON, 0);
    auto option = load<ActionOption>(index);
    QCOMPARE(option->type(), Option::TypeAction);
    QVERIFY(option->setValue(QVariant()));
    QCOMPARE(SD::state().writes.size(), size_t(1));
    SD::option(index).setStatus = SANE_STATUS_DEVICE_BUSY;
    QVERIFY(!option->setValue(QVariant()));
}

// A 64-byte INT option without a range is not a known type, so a plain BaseOption is used. It
// still reports its name, its title, an active state and 16 words, but it has no value and refuses
// writes without touching the device.
void TestScannerOptions::unknownDescriptorRefusesEverything()
{
    const int index = SD::addOption("shading", SANE_TYPE_INT, 64, settable, SANE_CONSTRAINT_NONE,
                                    SANE_UNIT_NONE, "Shading data");
    BaseOption option(SD::handle(), index);
    option.reloadDescriptor();
    option.readValue();
    QCOMPARE(option.type(), Option::TypeDetectFail);
    QCOMPARE(option.state(), Option::StateActive);
    QCOMPARE(option.name(), QString("shading"));
    QCOMPARE(option.title(), QString("Shading data"));
    QCOMPARE(option.valueSize(), 16);
    QVERIFY(!option.value().isValid());
    QVERIFY(option.valueAsString().isEmpty());
    QVERIFY(!option.setValue(1));
    QVERIFY(SD::state().writes.empty());
}

// The facade wraps a raw IntegerOption: reads, writes, and save and restore go through the wrapped
// option, and the option's reload and value changes appear as the facade's optionReloaded and
// valueChanged.
void TestScannerOptions::facadeForwardsAndOutlivesOption()
{
    const int index = SD::addOption("brightness", SANE_TYPE_INT, 4, settable, SANE_CONSTRAINT_RANGE);
    SD::setRange(index, 0, 10, 1);
    auto *option = new IntegerOption(SD::handle(), index);
    InternalOption facade(option);
    // The spies are attached before the reload, so the single optionReloaded caused by
    // reloadDescriptor is counted.
    QSignalSpy reloaded(&facade, &Option::optionReloaded);
    QSignalSpy changed(&facade, &Option::valueChanged);
    option->reloadDescriptor();
    option->readValue();

    QCOMPARE(facade.name(), QString("brightness"));
    QCOMPARE(facade.type(), Option::TypeInteger);
    QCOMPARE(facade.state(), Option::StateActive);
    QCOMPARE(facade.maximumValue(), QVariant(10));
    QVERIFY(facade.setValue(4));
    QCOMPARE(facade.value(), QVariant(4));
    QVERIFY(facade.storeCurrentData());
    QVERIFY(facade.setValue(6));
    QVERIFY(facade.restoreSavedData());
    QCOMPARE(facade.value(), QVariant(4));
    QCOMPARE(reloaded.count(), 1);
    // Setting 4, setting 6 and restoring each change the value; the test only requires at least
    // two emissions.
    QVERIFY(changed.count() >= 2);

    // Once the option is deleted the facade still answers, with empty defaults: no name,
    // TypeDetectFail, disabled, no unit, size 0 and no value or list. Every call that would act
    // returns false.
    delete option;
    QVERIFY(facade.name().isEmpty());
    QCOMPARE(facade.type(), Option::TypeDetectFail);
    QCOMPARE(facade.state(), Option::StateDisabled);
    QCOMPARE(facade.valueUnit(), Option::UnitNone);
    QCOMPARE(facade.valueSize(), 0);
    QVERIFY(!facade.value().isValid());
    QVERIFY(facade.valueList().isEmpty());
    QVERIFY(!facade.setValue(1));
    QVERIFY(!facade.storeCurrentData());
    QVERIFY(!facade.restoreSavedData());
}

// Runs the tests with a QCoreApplication, since no widgets are needed.
QTEST_GUILESS_MAIN(TestScannerOptions)
#include "tst_scanneroptions.moc"
