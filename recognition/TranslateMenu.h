#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// Display names of the engine's recognition languages, categories and data
// types in the current interface language. Built anew whenever the names
// are shown, so they follow the installed translators.
class TranslateMenu : public QObject
{
    Q_OBJECT

public:
    explicit TranslateMenu(QObject *parent = nullptr);

    const QMap<QString, QString> &categories() const { return m_categories; }
    const QMap<QString, QString> &additional() const { return m_additional; }
    const QMap<QString, QString> &constructed() const { return m_constructed; }
    const QMap<QString, QString> &core() const { return m_core; }
    const QMap<QString, QString> &formal() const { return m_formal; }
    const QMap<QString, QString> &dataTypes() const { return m_dataTypes; }

    // The display name of an engine name; the engine name itself when no
    // map knows it (a language added by a newer engine).
    QString displayName(const QString &engineName) const;

private:
    QMap<QString, QString> m_categories;
    QMap<QString, QString> m_additional;
    QMap<QString, QString> m_constructed;
    QMap<QString, QString> m_core;
    QMap<QString, QString> m_formal;
    QMap<QString, QString> m_dataTypes;
};
