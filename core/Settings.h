#pragma once

#include "GlobalSettings.h"
#include "SettingValue.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVector>

// Every setting the program keeps between runs, each declared once. The keys
// and the stored types are those of the users' existing settings files.
namespace ocr::settings {

// Where the file dialogs start and which type the save dialog preselects.
inline const SettingValue<QString> lastOpenFolder{"LastOpenFolder"};
inline const SettingValue<QString> lastSaveFolder{"LastSaveFolder"};
inline const SettingValue<QString> lastSaveMimeType{"LastSaveMimeType"};

// Scanner choices made in the scanner dialog; the preferred scanners are
// stored as a serialised QVector<QString>.
inline const SettingValue<QString> lastSelectedScanner{"LastSelectedScanner"};
inline const SettingValue<QString> lastUsedScanner{"LastUsedScanner"};
inline const SettingValue<QVector<QString>> preferredScanners{"PrefScanners"};

// The interface language, empty until the first start has chosen one.
inline const SettingValue<QString> uiLanguage{"UiLanguage", QString(), &GlobalSettings::uiLanguage,
                                              &GlobalSettings::setUiLanguage};

// Engine names of the recognition languages; the default pair applies
// whenever nothing usable was stored.
inline const SettingValue<QStringList> recognitionLanguages{
    "LastSelectedRecognitionLanguages",
    {QStringLiteral("Russian"), QStringLiteral("English")},
    &GlobalSettings::recognitionLanguages,
    &GlobalSettings::setRecognitionLanguages};

// Replaces this run's settings with those of the store: what the run
// remembered before goes, and a setting the store lacks keeps its default
// (the interface language: its current value).
void load(const QSettings &store);

// Writes every setting to the store.
void save(QSettings &store);

} // namespace ocr::settings
