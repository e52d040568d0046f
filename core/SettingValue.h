#pragma once

#include "GlobalSettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <utility>

namespace ocr {

namespace detail {

// A run keeps its remembered values as JSON: strings, and lists as arrays.
inline QJsonValue toJson(const QString &value) { return value; }
inline QJsonValue toJson(const QStringList &value) { return QJsonArray::fromStringList(value); }
inline QJsonValue toJson(const QVector<QString> &value)
{
    return QJsonArray::fromStringList(QStringList(value.cbegin(), value.cend()));
}

inline void fromJson(const QJsonValue &json, QString &value) { value = json.toString(); }
inline void fromJson(const QJsonValue &json, QStringList &value)
{
    value.clear();
    const QJsonArray array = json.toArray();
    for (const QJsonValue &item : array)
        value << item.toString();
}
inline void fromJson(const QJsonValue &json, QVector<QString> &value)
{
    QStringList list;
    fromJson(json, list);
    value = QVector<QString>(list.cbegin(), list.cend());
}

} // namespace detail

// One setting kept between runs, declared once: its key in the settings
// store, its type and its default. The store holds T as QSettings writes a
// QVariant of T, so a user's existing file reads back unchanged.
//
// A run keeps the value either among GlobalSettings' remembered values under
// the same key, or in a GlobalSettings field reached through a getter and a
// setter. Used from the GUI thread only, like GlobalSettings.
template <typename T>
class SettingValue
{
public:
    using Getter = std::function<T(const GlobalSettings &)>;
    using Setter = std::function<void(GlobalSettings &, const T &)>;

    explicit SettingValue(const char *key, T defaultValue = T())
        : m_key(QLatin1String(key))
        , m_default(std::move(defaultValue))
    {
    }

    SettingValue(const char *key, T defaultValue, Getter get, Setter set)
        : m_key(QLatin1String(key))
        , m_default(std::move(defaultValue))
        , m_get(std::move(get))
        , m_set(std::move(set))
    {
    }

    const QString &key() const { return m_key; }
    const T &defaultValue() const { return m_default; }

    // This run's value; the default while the run has none.
    T value() const
    {
        const GlobalSettings &settings = *GlobalSettings::instance();
        if (m_get)
            return m_get(settings);
        const QJsonObject &values = settings.rememberedValues();
        const auto found = values.constFind(m_key);
        if (found == values.constEnd())
            return m_default;
        T value;
        detail::fromJson(*found, value);
        return value;
    }

    void setValue(const T &value) const
    {
        GlobalSettings &settings = *GlobalSettings::instance();
        if (m_set) {
            m_set(settings, value);
            return;
        }
        QJsonObject values = settings.rememberedValues();
        values.insert(m_key, detail::toJson(value));
        settings.setRememberedValues(values);
    }

    bool isStored(const QSettings &store) const { return store.contains(m_key); }

    // The stored value, or the default when the store has none. A stored
    // value of another type converts as QVariant converts it, to an empty
    // T when it cannot.
    T read(const QSettings &store) const
    {
        return isStored(store) ? store.value(m_key).template value<T>() : m_default;
    }

    void load(const QSettings &store) const { setValue(read(store)); }
    void save(QSettings &store) const { store.setValue(m_key, QVariant::fromValue(value())); }

private:
    QString m_key;
    T m_default;
    Getter m_get;
    Setter m_set;
};

} // namespace ocr
