#pragma once

#include "Singleton.h"

#include <QJsonObject>
#include <QScopedPointer>
#include <QString>
#include <QStringList>

namespace ocr {

class GlobalSettingsPrivate;

// The user's current choices shared by all windows: UI language, recognition
// languages and a few remembered values. Used from the GUI thread only. What
// of this is kept between runs is declared in Settings.h.
class GlobalSettings : public Singleton<GlobalSettings>
{
    friend class Singleton<GlobalSettings>;

public:
    ~GlobalSettings() override;

    const QStringList &recognitionLanguages() const;
    void setRecognitionLanguages(const QStringList &languages);
    void clearRecognitionLanguages();

    const QStringList &recognitionLanguageNames() const;
    void setRecognitionLanguageNames(const QStringList &names);

    const QString &uiLanguage() const;
    void setUiLanguage(const QString &code);

    const QJsonObject &rememberedValues() const;
    void setRememberedValues(const QJsonObject &values);

    void setDebugTrace(bool enabled);
    void trace(const QString &prefix, const QString &text) const;

    // enText when the UI language is English ("en" anywhere in the code),
    // ruText otherwise, including while no language is set.
    QString textForUiLanguage(const QString &ruText, const QString &enText) const;

private:
    GlobalSettings();

    QScopedPointer<GlobalSettingsPrivate> d;
};

} // namespace ocr
