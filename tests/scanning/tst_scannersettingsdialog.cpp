// The scan settings form: what a settings map enables and shows, what the
// form gives back, and the Russian catalogue of the scanning dialogs.

#include "ScannerSettingsDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

using Settings = QMap<QString, QString>;

namespace {

// A complete map for every control plus the four Sane:: options. The device's six-decimal geometry
// values test how the form rounds them: "215.899994" is shown as "215.900 mm" and comes back as
// "215.9".
const Settings Defaults = {
    {"Sane::BatchMode", "false"}, {"Sane::BatchTimeDelay", "10"}, {"Sane::InvertColors", "false"},
    {"Sane::PageSize", QStringLiteral("Custom")}, {"tl-x", "0.000000"}, {"tl-y", "0.000000"},
    {"br-x", "215.899994"}, {"br-y", "296.925995"}, {"resolution", "300"}, {"brightness", "0"},
    {"contrast", "0"}, {"compression", "JPEG"}, {"mode", "Color"}, {"source", "Flatbed"}};

// The four Sane:: entries with the values that every expected values() map in this file carries.
// That holds even in the row whose input sets them to true, 3, true and A4.
const Settings Fixed = {{"Sane::BatchMode", "false"},
                        {"Sane::BatchTimeDelay", "10"},
                        {"Sane::InvertColors", "false"},
                        {"Sane::PageSize", QStringLiteral("Custom")}};

// Takes the map by value and adds or overwrites the Fixed entries, so an expected values() map
// only has to list device keys. For example, {{"mode","Gray"}} becomes a five-entry map.
Settings withFixed(Settings settings)
{
    for (auto it = Fixed.cbegin(); it != Fixed.cend(); ++it)
        settings.insert(it.key(), it.value());
    return settings;
}

// Object names looked up with findChild. Both shown() and the check that everything starts
// disabled walk this list. Because shown() stores results in a map, the order here does not
// matter.
const QStringList ControlNames = {"ColorModeCB", "PermissionCB", "ScanSourceCB", "BrightnesSB", "ContrastSB",
                                  "CompressionCB", "tlXSB", "tlYSB", "brXSB", "brYSB"};

// What each control shows, by object name; disabled ones as "-".
QMap<QString, QString> shown(const ScannerSettingsDialog &dialog)
{
    // Keyed by object name, so QTEST compares it with the row's map regardless of insertion order.
    QMap<QString, QString> result;
    for (const QString &name : ControlNames) {
        const QWidget *widget = dialog.findChild<QWidget *>(name);
        QString text = QStringLiteral("-");
        // A control that cannot be found also yields "-", the same as a disabled one.
        if (widget && widget->isEnabled()) {
            // Combo boxes are checked first. QAbstractSpinBox covers both QSpinBox and
            // QDoubleSpinBox, and its text() includes any suffix such as " mm". A combo with no
            // current entry gives "", which is distinct from the "-" of a disabled control.
            if (auto *combo = qobject_cast<const QComboBox *>(widget))
                text = combo->currentText();
            else if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
                text = spin->text();
        }
        result.insert(name, text);
    }
    return result;
}

} // namespace

class TestScannerSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void shownAndReturned_data();
    void shownAndReturned();
    void entriesCarryTheDeviceValues();
    void geometryLimits();
    void buttons_data();
    void buttons();
    void russianCatalogueIsComplete();
};

// Each row gives the input map, the text each control should show, and what values() must return
// without any user change. In the defaults row, "296.925995" shows as "296.926 mm" and returns as
// "296.926".
void TestScannerSettingsDialog::shownAndReturned_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QMap<QString, QString>>("shown");
    QTest::addColumn<Settings>("values");

    QTest::newRow("defaults")
        << Defaults
        << QMap<QString, QString>{{"ColorModeCB", "color"}, {"PermissionCB", "300 DPI"}, {"ScanSourceCB", "Flatbed"},
                                  {"BrightnesSB", "0"}, {"ContrastSB", "0"}, {"CompressionCB", "JPEG"},
                                  {"tlXSB", "0.000 mm"}, {"tlYSB", "0.000 mm"}, {"brXSB", "215.900 mm"},
                                  {"brYSB", "296.926 mm"}}
        << withFixed({{"tl-x", "0"}, {"tl-y", "0"}, {"br-x", "215.9"}, {"br-y", "296.926"}, {"resolution", "300"},
                      {"brightness", "0"}, {"contrast", "0"}, {"compression", "JPEG"}, {"mode", "Color"},
                      {"source", "Flatbed"}});

    // Removing one key disables only that control and drops that key from values(): CompressionCB
    // shows "-" and valuesWithout has no "compression".
    Settings noCompression = Defaults;
    noCompression.remove("compression");
    QMap<QString, QString> shownWithout = {{"ColorModeCB", "color"}, {"PermissionCB", "300 DPI"},
                                           {"ScanSourceCB", "Flatbed"}, {"BrightnesSB", "0"}, {"ContrastSB", "0"},
                                           {"CompressionCB", "-"}, {"tlXSB", "0.000 mm"}, {"tlYSB", "0.000 mm"},
                                           {"brXSB", "215.900 mm"}, {"brYSB", "296.926 mm"}};
    Settings valuesWithout = withFixed({{"tl-x", "0"}, {"tl-y", "0"}, {"br-x", "215.9"}, {"br-y", "296.926"},
                                        {"resolution", "300"}, {"brightness", "0"}, {"contrast", "0"},
                                        {"mode", "Color"}, {"source", "Flatbed"}});
    QTest::newRow("without compression") << noCompression << shownWithout << valuesWithout;

    // Values the lists do not offer leave no current entry and come back
    // empty; our own options are always reset.
    QTest::newRow("unknown entries, our options set")
        << Settings{{"resolution", "400"}, {"mode", "Halftone"}, {"brightness", "-250"}, {"br-y", "100.123456"},
                    {"Sane::BatchMode", "true"}, {"Sane::BatchTimeDelay", "3"}, {"Sane::InvertColors", "true"},
                    {"Sane::PageSize", "A4"}}
        << QMap<QString, QString>{{"ColorModeCB", ""}, {"PermissionCB", ""}, {"ScanSourceCB", "-"},
                                  {"BrightnesSB", "-250"}, {"ContrastSB", "-"}, {"CompressionCB", "-"},
                                  {"tlXSB", "-"}, {"tlYSB", "-"}, {"brXSB", "-"}, {"brYSB", "100.123 mm"}}
        << withFixed({{"resolution", ""}, {"mode", ""}, {"brightness", "-250"}, {"br-y", "100.123"}});

    // Settings that hold a device's own words for our choices show those
    // choices, and hand our words back.
    QTest::newRow("device words")
        << Settings{{"source", "Automatic Document Feeder"}, {"mode", "Grey"}}
        << QMap<QString, QString>{{"ColorModeCB", "grey"}, {"PermissionCB", "-"}, {"ScanSourceCB", "ADF"},
                                  {"BrightnesSB", "-"}, {"ContrastSB", "-"}, {"CompressionCB", "-"},
                                  {"tlXSB", "-"}, {"tlYSB", "-"}, {"brXSB", "-"}, {"brYSB", "-"}}
        << withFixed({{"source", "ADF"}, {"mode", "Gray"}});

    // A map holding only a key the form does not know leaves every control disabled, and values()
    // gives back only the Fixed entries.
    QTest::newRow("nothing known") << Settings{{"depth", "8"}}
                                   << QMap<QString, QString>{{"ColorModeCB", "-"}, {"PermissionCB", "-"},
                                                             {"ScanSourceCB", "-"}, {"BrightnesSB", "-"},
                                                             {"ContrastSB", "-"}, {"CompressionCB", "-"},
                                                             {"tlXSB", "-"}, {"tlYSB", "-"}, {"brXSB", "-"},
                                                             {"brYSB", "-"}}
                                   << Fixed;
}

// A fresh dialog per row means no state from an earlier row can leak into the next.
void TestScannerSettingsDialog::shownAndReturned()
{
    QFETCH(Settings, settings);
    ScannerSettingsDialog dialog;
    // Nothing is usable before a map says so.
    for (const QString &name : ControlNames)
        QVERIFY2(!dialog.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    dialog.setValues(settings);
    // Compared before values() is read, so the display is checked without any user edit.
    QTEST(shown(dialog), "shown");
    QTEST(dialog.values(), "values");
}

// Each combo entry pairs visible text with item data. The lambda joins them as "text=data", so a
// wrong device value shows up in the failing list.
void TestScannerSettingsDialog::entriesCarryTheDeviceValues()
{
    ScannerSettingsDialog dialog;
    auto entries = [&dialog](const char *name) {
        QStringList result;
        const auto *combo = dialog.findChild<QComboBox *>(name);
        for (int i = 0; i < combo->count(); ++i)
            result << combo->itemText(i) + "=" + combo->itemData(i).toString();
        return result;
    };
    QCOMPARE(entries("ScanSourceCB"), (QStringList{"Flatbed=Flatbed", "ADF=ADF"}));
    // The visible words differ from the device values here: "grey" maps to "Gray" and "black and
    // white" to "Lineart".
    QCOMPARE(entries("ColorModeCB"), (QStringList{"black and white=Lineart", "grey=Gray", "color=Color"}));
    QCOMPARE(entries("PermissionCB"), (QStringList{"75 DPI=75", "100 DPI=100", "150 DPI=150", "200 DPI=200",
                                                   "300 DPI=300", "600 DPI=600", "1200 DPI=1200"}));
    QCOMPARE(entries("CompressionCB"), (QStringList{"None=None", "JPEG=JPEG"}));

    // A choice made in the form comes back as the device's value.
    dialog.setValues(Defaults);
    // Index 1 is the "ADF" entry listed above.
    auto *source = dialog.findChild<QComboBox *>("ScanSourceCB");
    source->setCurrentIndex(1);
    auto *mode = dialog.findChild<QComboBox *>("ColorModeCB");
    // Index 0 is "black and white", whose item data is "Lineart".
    mode->setCurrentIndex(0);
    // values() reports the current item's data, not its displayed text.
    QCOMPARE(dialog.values().value("source"), QString("ADF"));
    QCOMPARE(dialog.values().value("mode"), QString("Lineart"));
}

// Out-of-range inputs are clamped to the spin boxes' limits: br-x 500 becomes 215.9, tl-x -3
// becomes 0, and brightness 5000 becomes 1000.
void TestScannerSettingsDialog::geometryLimits()
{
    ScannerSettingsDialog dialog;
    dialog.setValues({{"br-x", "500"}, {"br-y", "0"}, {"tl-x", "-3"}, {"brightness", "5000"}});
    auto *brY = dialog.findChild<QDoubleSpinBox *>("brYSB");
    // A value typed by the user is clamped the same way: 300 exceeds the br-y maximum of 296.93.
    brY->setValue(300);
    QCOMPARE(brY->value(), 296.93);
    const Settings values = dialog.values();
    // Returned numbers carry no trailing zeros.
    QCOMPARE(values.value("br-x"), QString("215.9"));
    QCOMPARE(values.value("br-y"), QString("296.93"));
    QCOMPARE(values.value("tl-x"), QString("0"));
    QCOMPARE(values.value("brightness"), QString("1000"));
}

// Maps a tool button's object name to the QDialog result its click must produce.
void TestScannerSettingsDialog::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("scan") << "scanTB" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "cancelTB" << int(QDialog::Rejected);
}

void TestScannerSettingsDialog::buttons()
{
    QFETCH(QString, button);
    ScannerSettingsDialog dialog;
    // The dialog is shown first so the click acts on an open dialog and finished() can fire.
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.findChild<QToolButton *>(button)->click();
    // finished() must be emitted exactly once per click.
    QCOMPARE(finished.count(), 1);
    QTEST(dialog.result(), "result");
}

// Reads the Qt Linguist XML catalogue from the source tree, whose path comes from the
// build-defined VORLIX_TEST_SOURCE_DIR, and lists every message lacking a usable Russian
// translation.
void TestScannerSettingsDialog::russianCatalogueIsComplete()
{
    QFile ts(QStringLiteral(VORLIX_TEST_SOURCE_DIR "/../../scanning/ui/translations/scannerselectdialog_ru_RU.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context, source;
    QStringList untranslated;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A name element sets the context that later messages are reported under.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // The source text is kept so an untranslated message can be reported as "context:
            // source".
            source = xml.readElementText();
            ++messages;
        } else if (xml.name() == QLatin1String("translation")) {
            // Any non-empty type attribute on a translation counts as not finished, whatever its
            // value.
            const bool unfinished = !xml.attributes().value("type").isEmpty();
            if (xml.readElementText().trimmed().isEmpty() || unfinished)
                untranslated << context + ": " + source;
        }
    }
    // Checked after the loop because atEnd() also turns true on a parse error.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Guards against a file that parses but holds no messages, which would otherwise pass with an
    // empty list.
    QVERIFY(messages > 0);
    QCOMPARE(untranslated, QStringList());
}

QTEST_MAIN(TestScannerSettingsDialog)
#include "tst_scannersettingsdialog.moc"
