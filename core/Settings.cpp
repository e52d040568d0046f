#include "Settings.h"

#include "MetaTypes.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace ocr::settings {

namespace {

// The dialogs' folders and types and the last selected scanner are among the
// remembered values even when unstored, as empty strings.
const SettingValue<QString> *const kAlwaysRemembered[] = {&lastOpenFolder, &lastSaveFolder,
                                                          &lastSaveMimeType, &lastSelectedScanner};

} // namespace

void load(const QSettings &store)
{
    // The preferred scanners only read back once their type's stream
    // operators are known.
    registerMetaTypes();
    GlobalSettings *global = GlobalSettings::instance();
    global->setRememberedValues({});

    for (const SettingValue<QString> *setting : kAlwaysRemembered)
        setting->load(store);

    if (uiLanguage.isStored(store)) {
        uiLanguage.load(store);
        // The run's copy of the stored language, under its old name.
        QJsonObject values = global->rememberedValues();
        values.insert(QStringLiteral("m_currLang"), uiLanguage.value());
        global->setRememberedValues(values);
    }

    const QStringList languages =
        recognitionLanguages.read(store).filter(QRegularExpression(QStringLiteral("\\S+")));
    recognitionLanguages.setValue(languages.isEmpty() ? recognitionLanguages.defaultValue()
                                                      : languages);

    if (lastUsedScanner.isStored(store))
        lastUsedScanner.load(store);
    if (preferredScanners.isStored(store))
        preferredScanners.load(store);
}

void save(QSettings &store)
{
    for (const SettingValue<QString> *setting : kAlwaysRemembered)
        setting->save(store);
    recognitionLanguages.save(store);
    uiLanguage.save(store);
    lastUsedScanner.save(store);
    preferredScanners.save(store);
}

} // namespace ocr::settings
