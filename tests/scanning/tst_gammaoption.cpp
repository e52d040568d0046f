// Tone-curve vectors shown as brightness, contrast and gamma.

#include "GammaOption.h"

#include "SaneDouble.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace SaneCore;
namespace SD = SaneDouble;

// Tests GammaOption against the fake device in SaneDouble, which records every write in its state.
// init resets that state so that options and writes do not carry over from one test to the next.
class TestGammaOption : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void writesTableFromText();
    void textForms_data();
    void textForms();
    void listForms_data();
    void listForms();
    void flatTableIsReplacedByLinearOne();
    void linearTableEstimatesNeutral_data();
    void linearTableEstimatesNeutral();
    void estimatesWhatWasWritten();
    void identicalTableIsNotEstimatedAgain();
    void ownTableReadBackDoesNotDrift();
    void degenerateTableGivesDefinedValues();
    void hiddenOptionHasNoValue();
    void refusedTableIsNotTakenAsSet();
    void tableFillsTheWholeOption();

private:
    // Registers an integer vector option sized to the table, with range 0..maximum and step 1,
    // stores the table as its value, and then reads the descriptor and the value as a front end
    // would. m_index keeps the option's index so tests can change the fake device afterwards.
    std::unique_ptr<GammaOption> load(const std::vector<SANE_Word> &table, SANE_Word maximum = 255,
                                      SANE_Int cap = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT);
    int m_index = -1;
};

void TestGammaOption::init()
{
    SD::reset();
}

std::unique_ptr<GammaOption> TestGammaOption::load(const std::vector<SANE_Word> &table, SANE_Word maximum,
                                                   SANE_Int cap)
{
    // The size is given in bytes, so a 256-entry table gives 256 * sizeof(SANE_Word).
    m_index = SD::addOption("gamma-table", SANE_TYPE_INT, SANE_Int(table.size() * sizeof(SANE_Word)), cap,
                            SANE_CONSTRAINT_RANGE);
    SD::setRange(m_index, 0, maximum, 1);
    SD::setWords(m_index, table);
    auto option = std::make_unique<GammaOption>(SD::handle(), m_index);
    option->reloadDescriptor();
    option->readValue();
    return option;
}

// Builds an identity ramp where entry i is round(i * maximum / (n - 1)). With n = 256 and maximum
// = 255, every entry equals its index. n must be at least 2 because the formula divides by n - 1.
static std::vector<SANE_Word> linearTable(int n, int maximum)
{
    std::vector<SANE_Word> table(size_t(n), 0);
    for (int i = 0; i < n; ++i)
        table[size_t(i)] = SANE_Word(std::lround(double(i) * maximum / (n - 1)));
    return table;
}

void TestGammaOption::writesTableFromText()
{
    auto option = load(linearTable(256, 255));
    // Drops any writes made while loading, so the count below covers setValue alone.
    SD::state().writes.clear();
    QSignalSpy spy(option.get(), &BaseOption::valueChanged);

    QVERIFY(option->setValue(QString("10:20:150")));
    // The whole table goes to the device in a single write.
    QCOMPARE(SD::state().writes.size(), size_t(1));
    const std::vector<SANE_Word> table = SD::state().writes[0].words();
    QCOMPARE(table.size(), size_t(256));
    QCOMPARE(table[0], 0);     // the formula gives -37.75
    QCOMPARE(table[1], 0);
    QCOMPARE(table[64], 114);
    QCOMPARE(table[128], 203);
    QCOMPARE(table[200], 255); // clamped
    QCOMPARE(table[255], 255); // the formula gives about 343.8
    // Exactly one valueChanged is emitted, and it carries the three numbers as a list of ints.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), QVariant(QVariantList{10, 20, 150}));
    QCOMPARE(option->valueAsString(), QString("10:20:150"));
    QCOMPARE(option->valueSize(), 3);
    // The maximum comes from the option's range and is reported as a float.
    QCOMPARE(option->maximumValue(), QVariant(255.0f));
}

void TestGammaOption::textForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("writes");
    QTest::newRow("numbers") << "5:-10:80" << true << "5:-10:80" << 1;
    QTest::newRow("not numbers") << "a:b:c" << true << "0:0:100" << 0;
    QTest::newRow("one not a number") << "5:x:80" << true << "0:0:100" << 0;
    QTest::newRow("empty parts") << "::" << true << "0:0:100" << 0;
    QTest::newRow("two parts") << "1:2" << false << "0:0:100" << 0;
    QTest::newRow("four parts") << "1:2:3:4" << false << "0:0:100" << 0;
    QTest::newRow("unchanged") << "0:0:100" << true << "0:0:100" << 0;
}

void TestGammaOption::textForms()
{
    QFETCH(QString, text);
    auto option = load(linearTable(256, 255));
    // A linear table reads back as exactly 0:0:100.
    QCOMPARE(option->valueAsString(), QString("0:0:100"));
    SD::state().writes.clear();
    QTEST(option->setValue(text), "accepted");
    QTEST(option->valueAsString(), "after");
    QTEST(int(SD::state().writes.size()), "writes");
}

void TestGammaOption::listForms_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("writes");
    QTest::newRow("three ints") << QVariant(QVariantList{1, 2, 90}) << true << 1;
    QTest::newRow("same three ints") << QVariant(QVariantList{0, 0, 100}) << true << 0;
    QTest::newRow("a double among them") << QVariant(QVariantList{1, 2.0, 90}) << false << 0;
    QTest::newRow("two ints") << QVariant(QVariantList{1, 2}) << false << 0;
    QTest::newRow("a number") << QVariant(5) << false << 0;
}

void TestGammaOption::listForms()
{
    QFETCH(QVariant, value);
    auto option = load(linearTable(256, 255));
    SD::state().writes.clear();
    QTEST(option->setValue(value), "accepted");
    QTEST(int(SD::state().writes.size()), "writes");
}

void TestGammaOption::flatTableIsReplacedByLinearOne()
{
    // A table with no slope cannot be estimated. Loading it leads to a single write of a linear
    // replacement whose last entry is 254, not 255 as in linearTable.
    auto option = load(std::vector<SANE_Word>(256, 77));
    QCOMPARE(option->valueAsString(), QString("0:0:100"));
    QCOMPARE(SD::state().writes.size(), size_t(1));
    const std::vector<SANE_Word> table = SD::state().writes[0].words();
    QCOMPARE(table[0], 0);
    QCOMPARE(table[1], 1);
    QCOMPARE(table[100], 100);
    QCOMPARE(table[255], 254);
}

void TestGammaOption::linearTableEstimatesNeutral_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("maximum");
    QTest::newRow("256 entries, sampled") << 256 << 255;
    QTest::newRow("4096 entries of 12 bits") << 4096 << 4095;
    QTest::newRow("20 entries, few samples") << 20 << 255;
}

void TestGammaOption::linearTableEstimatesNeutral()
{
    QFETCH(int, entries);
    QFETCH(int, maximum);
    auto option = load(linearTable(entries, maximum), maximum);
    const QVariantList values = option->value().toList();
    QCOMPARE(values.size(), 3);
    // The estimate is approximate, so the test only requires it to be within 3, 5 and 3 of the
    // neutral 0:0:100.
    QVERIFY2(qAbs(values[0].toInt()) <= 3, qPrintable(option->valueAsString()));
    QVERIFY2(qAbs(values[1].toInt()) <= 5, qPrintable(option->valueAsString()));
    QVERIFY2(qAbs(values[2].toInt() - 100) <= 3, qPrintable(option->valueAsString()));
    QVERIFY(SD::state().writes.empty()); // estimating never writes
}

void TestGammaOption::estimatesWhatWasWritten()
{
    // A table the device made from 10:20:150 reads back as about that.
    auto writer = load(linearTable(256, 255));
    QVERIFY(writer->setValue(QString("10:20:150")));
    const std::vector<SANE_Word> table = SD::state().writes.back().words();
    // Reset between writer and reader so the reader meets the written table as the device's own,
    // with no writes recorded.
    SD::reset();
    auto reader = load(table);
    const QVariantList values = reader->value().toList();
    // The tolerances are 5, 5 and 10: the estimate recovers the settings only roughly from the
    // table.
    QVERIFY2(qAbs(values[0].toInt() - 10) <= 5, qPrintable(reader->valueAsString()));
    QVERIFY2(qAbs(values[1].toInt() - 20) <= 5, qPrintable(reader->valueAsString()));
    QVERIFY2(qAbs(values[2].toInt() - 150) <= 10, qPrintable(reader->valueAsString()));
}

void TestGammaOption::identicalTableIsNotEstimatedAgain()
{
    auto option = load(linearTable(256, 255));
    QSignalSpy spy(option.get(), &BaseOption::valueChanged);
    // Reading the same table again emits nothing. Only the changed table below leads to a new
    // estimate and one valueChanged.
    option->readValue();
    QCOMPARE(spy.count(), 0);
    std::vector<SANE_Word> changed = linearTable(256, 255);
    for (SANE_Word &w : changed)
        w = SANE_Word(std::lround(255.0 * std::pow(w / 255.0, 0.5)));
    SD::setWords(m_index, changed);
    option->readValue();
    QCOMPARE(spy.count(), 1);
}

void TestGammaOption::ownTableReadBackDoesNotDrift()
{
    auto option = load(linearTable(256, 255));
    QVERIFY(option->setValue(QString("10:20:150")));
    // The device now returns exactly the table the option wrote. The text must stay 10:20:150
    // instead of drifting to the approximate estimate.
    option->readValue(); // the device holds exactly what we wrote
    QCOMPARE(option->valueAsString(), QString("10:20:150"));
}

void TestGammaOption::degenerateTableGivesDefinedValues()
{
    // Steps without slope where the estimator samples: the gamma sum stays
    // 0, the contrast and brightness become infinite.
    auto option = load({0, 0, 0, 10, 10, 10, 10, 10, 10, 20, 30, 30});
    // Even with the infinite intermediate values, the value comes out as three plain integers.
    QCOMPARE(option->valueAsString(), QString("0:100:100"));
}

void TestGammaOption::hiddenOptionHasNoValue()
{
    // With SANE_CAP_INACTIVE the option has no value and no text, and it refuses to be set without
    // writing anything.
    auto option = load(linearTable(256, 255), 255,
                       SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT | SANE_CAP_INACTIVE);
    QVERIFY(!option->value().isValid());
    QVERIFY(option->valueAsString().isEmpty());
    QVERIFY(!option->setValue(QString("1:2:3")));
    QVERIFY(SD::state().writes.empty());
}

void TestGammaOption::refusedTableIsNotTakenAsSet()
{
    auto option = load(linearTable(256, 255));
    // The fake device rejects writes to this option with SANE_STATUS_INVAL.
    SD::option(m_index).setStatus = SANE_STATUS_INVAL;
    QSignalSpy spy(option.get(), &BaseOption::valueChanged);
    QVERIFY(!option->setValue(QString("10:20:150")));
    // The device still holds its linear table.
    QCOMPARE(option->valueAsString(), QString("0:0:100"));
    // valueChanged may still be emitted, but never with the refused value.
    for (const QList<QVariant> &emission : spy)
        QVERIFY(emission.at(0) != QVariant(QVariantList{10, 20, 150}));
}

void TestGammaOption::tableFillsTheWholeOption()
{
    // A driver may give the vector a size that is no whole number of words;
    // the backend reads all of it.
    m_index = SD::addOption("gamma-table", SANE_TYPE_INT, 10, SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT,
                            SANE_CONSTRAINT_RANGE);
    SD::setRange(m_index, 0, 255, 1);
    // Built directly rather than through load: the fake device holds no value and the option is
    // never read before setValue.
    GammaOption option(SD::handle(), m_index);
    option.reloadDescriptor();
    QVERIFY(option.setValue(QString("0:0:100")));
    QCOMPARE(SD::state().writes.size(), size_t(1));
    const std::vector<char> &bytes = SD::state().writes[0].bytes;
    // The write covers all 10 bytes. The two whole words hold 0 and 128, and the two trailing
    // bytes are zero.
    QCOMPARE(bytes.size(), size_t(10));
    QCOMPARE(SD::state().writes[0].words(), (std::vector<SANE_Word>{0, 128}));
    QCOMPARE(bytes[8], '\0');
    QCOMPARE(bytes[9], '\0');
}

QTEST_GUILESS_MAIN(TestGammaOption)
#include "tst_gammaoption.moc"
