/*
 * Keeps the current settings in a private object owned through d. The getters return references to
 * its fields, so a later setter changes what a held reference shows. Trace prints only while debug
 * tracing is enabled, and textForUiLanguage chooses between two strings by the UI language code.
 */
#include "GlobalSettings.h"

#include <QDebug>

namespace ocr {

class GlobalSettingsPrivate
{
public:
    QStringList recognitionLanguages;
    QStringList recognitionLanguageNames;
    QString uiLanguage;
    QJsonObject rememberedValues;
    bool debugTrace = false;
};

GlobalSettings::GlobalSettings()
    : d(new GlobalSettingsPrivate)
{
}

GlobalSettings::~GlobalSettings() = default;

const QStringList &GlobalSettings::recognitionLanguages() const
{
    return d->recognitionLanguages;
}

void GlobalSettings::setRecognitionLanguages(const QStringList &languages)
{
    // A list that already shares the same data would change nothing, so the assignment is skipped.
    if (languages.isSharedWith(d->recognitionLanguages))
        return;
    d->recognitionLanguages = languages;
}

void GlobalSettings::clearRecognitionLanguages()
{
    d->recognitionLanguages.clear();
}

const QStringList &GlobalSettings::recognitionLanguageNames() const
{
    return d->recognitionLanguageNames;
}

void GlobalSettings::setRecognitionLanguageNames(const QStringList &names)
{
    if (names.isSharedWith(d->recognitionLanguageNames))
        return;
    d->recognitionLanguageNames = names;
}

const QString &GlobalSettings::uiLanguage() const
{
    return d->uiLanguage;
}

void GlobalSettings::setUiLanguage(const QString &code)
{
    d->uiLanguage = code;
}

const QJsonObject &GlobalSettings::rememberedValues() const
{
    return d->rememberedValues;
}

void GlobalSettings::setRememberedValues(const QJsonObject &values)
{
    d->rememberedValues = values;
}

void GlobalSettings::setDebugTrace(bool enabled)
{
    d->debugTrace = enabled;
}

void GlobalSettings::trace(const QString &prefix, const QString &text) const
{
    // Nothing is formatted while tracing is off; the output is written unquoted as
    // "[prefix][text]".
    if (d->debugTrace)
        qDebug().noquote() << QStringLiteral("[%1][%2]").arg(prefix, text);
}

QString GlobalSettings::textForUiLanguage(const QString &ruText, const QString &enText) const
{
    // The test is a case-sensitive substring check: "en" or "en_US" picks enText, while "EN" or an
    // empty code picks ruText.
    return d->uiLanguage.contains(QLatin1String("en"), Qt::CaseSensitive) ? enText : ruText;
}

} // namespace ocr
