#include "VorlixOCRMainWindow.h"

#include "GlobalSettings.h"
#include "Log.h"
#include "MetaTypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QVariant>
#include <QVector>

namespace {

const char *const kStringKeys[] = {"LastOpenFolder", "LastSaveFolder", "LastSaveMimeType",
                                   "LastSelectedScanner"};

} // namespace

VorlixOCRMainWindow::VorlixOCRMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Vorlix OCR"));
    // Size used where no window manager maximises the window.
    resize(1024, 768);
    loadSettings();
}

VorlixOCRMainWindow::~VorlixOCRMainWindow()
{
    saveSettings();
}

void VorlixOCRMainWindow::openFile(const QString &path)
{
    Q_UNUSED(path);
}

void VorlixOCRMainWindow::loadSettings()
{
    // The store keeps "PrefScanners" as a serialised QVector<QString>, which
    // only reads back once the type's stream operators are known.
    ocr::registerMetaTypes();
    ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    QSettings store;
    QJsonObject values;

    for (const char *key : kStringKeys)
        values.insert(QLatin1String(key), store.value(QLatin1String(key)).toString());

    if (store.contains(QStringLiteral("UiLanguage"))) {
        const QString language = store.value(QStringLiteral("UiLanguage")).toString();
        values.insert(QStringLiteral("m_currLang"), language);
        settings->setUiLanguage(language);
        settings->trace(QStringLiteral("[VorlixOCRMainWindow][loadSettings]"), language);
    }

    // A saved choice of recognition languages is restored; the default pair
    // applies only when nothing usable was saved.
    const QStringList saved =
        store.value(QStringLiteral("LastSelectedRecognitionLanguages")).toStringList()
            .filter(QRegularExpression(QStringLiteral("\\S+")));
    settings->setRecognitionLanguages(saved);
    if (settings->recognitionLanguages().isEmpty())
        settings->setRecognitionLanguages({QStringLiteral("Russian"), QStringLiteral("English")});

    if (store.contains(QStringLiteral("LastUsedScanner")))
        values.insert(QStringLiteral("LastUsedScanner"),
                      store.value(QStringLiteral("LastUsedScanner")).toString());

    if (store.contains(QStringLiteral("PrefScanners"))) {
        const QVariant stored = store.value(QStringLiteral("PrefScanners"));
        // value<>() converts other stored types and gives an empty vector
        // when that fails.
        const QVector<QString> scanners = stored.value<QVector<QString>>();
        QJsonArray array;
        for (const QString &scanner : scanners) {
            VLOG(info) << "void VorlixOCRMainWindow::loadSettings()" << " [PrefScanners] " << scanner;
            array.append(scanner);
        }
        values.insert(QStringLiteral("PrefScanners"), array);
    }

    settings->setRememberedValues(values);
    VLOG(info) << "void VorlixOCRMainWindow::loadSettings()" << " [LastUsedScanner] "
               << values.value(QStringLiteral("LastUsedScanner")).toString();
}

void VorlixOCRMainWindow::saveSettings()
{
    const ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    QSettings store;
    const QJsonObject values = settings->rememberedValues();

    for (const char *key : kStringKeys)
        store.setValue(QLatin1String(key), values.value(QLatin1String(key)).toString());

    store.setValue(QStringLiteral("LastSelectedRecognitionLanguages"),
                   settings->recognitionLanguages());
    store.setValue(QStringLiteral("UiLanguage"), settings->uiLanguage());
    store.setValue(QStringLiteral("LastUsedScanner"),
                   values.value(QStringLiteral("LastUsedScanner")).toString());

    QVector<QString> scanners;
    const QJsonArray array = values.value(QStringLiteral("PrefScanners")).toArray();
    for (const QJsonValue &scanner : array)
        scanners.append(scanner.toString());
    store.setValue(QStringLiteral("PrefScanners"), QVariant::fromValue(scanners));

    VLOG(info) << "[VorlixOCRMainWindow][saveSettings]";
}

void VorlixOCRMainWindow::slot_sendLastUseScanener(QString pref_scan)
{
    ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    QJsonObject values = settings->rememberedValues();
    values.insert(QStringLiteral("LastUsedScanner"), pref_scan);
    settings->setRememberedValues(values);
}

void VorlixOCRMainWindow::slot_resiveScannerPref(std::vector<QString> _scanners)
{
    ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    QJsonObject values = settings->rememberedValues();
    QJsonArray array;
    for (const QString &scanner : _scanners)
        array.append(scanner);
    values.insert(QStringLiteral("PrefScanners"), array);
    settings->setRememberedValues(values);
}
