#pragma once

#include "Option.h"
#include "SaneValues.h"

#include <QString>
#include <QVariant>
#include <QtMath>

#include <sane/sane.h>

namespace SaneCore {

// How a value of one SANE type is read from the device (decode, from the raw
// value with at least one spare zero byte), written to it (encode, into a
// buffer of the option's size), taken from a caller (parse: false for a
// value that means nothing to the type; `value` holds the current value on
// entry), shown to callers (toVariant), kept in the settings (toText) and
// compared (same). One specialisation per type.
template<SANE_Value_Type Type>
struct SaneValueTraits;

// What the four have in common.
template<typename T, Option::OptionType Type>
struct SaneValueTraitsBase
{
    using Value = T;
    static constexpr Option::OptionType optionType = Type;
    static QVariant toVariant(const T &value) { return value; }
    static bool same(const T &a, const T &b) { return a == b; }

protected:
    template<typename Number>
    static bool parseNumber(const QVariant &variant, Number (QVariant::*convert)(bool *) const, Number &value)
    {
        bool ok = false;
        const Number number = (variant.*convert)(&ok);
        if (ok)
            value = number;
        return ok;
    }
};

template<>
struct SaneValueTraits<SANE_TYPE_BOOL> : SaneValueTraitsBase<bool, Option::TypeBool>
{
    static bool decode(const char *raw) { return saneWord(raw) != 0; }
    static void encode(bool value, int, SaneBuffer &out) { fillSaneWord(value ? SANE_TRUE : SANE_FALSE, out); }
    // Anything converts, as QVariant::toBool() sees it.
    static bool parse(const QVariant &variant, bool &value)
    {
        value = variant.toBool();
        return true;
    }
    static QString toText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
};

template<>
struct SaneValueTraits<SANE_TYPE_INT> : SaneValueTraitsBase<int, Option::TypeInteger>
{
    static int decode(const char *raw) { return saneWord(raw); }
    static void encode(int value, int, SaneBuffer &out) { fillSaneWord(value, out); }
    static bool parse(const QVariant &variant, int &value) { return parseNumber(variant, &QVariant::toInt, value); }
    static QString toText(int value) { return QString::number(value); }
};

template<>
struct SaneValueTraits<SANE_TYPE_FIXED> : SaneValueTraitsBase<double, Option::TypeDouble>
{
    static double decode(const char *raw) { return fromFixed(saneWord(raw)); }
    static void encode(double value, int, SaneBuffer &out) { fillSaneWord(toFixed(value), out); }
    static bool parse(const QVariant &variant, double &value)
    {
        return parseNumber(variant, &QVariant::toDouble, value);
    }
    static QString toText(double value) { return QString::number(value, 'f', 6); }
    // Closer than one step of the fixed-point form is the same number.
    static bool same(double a, double b) { return qAbs(a - b) < 1.0 / 65536.0; }
};

template<>
struct SaneValueTraits<SANE_TYPE_STRING> : SaneValueTraitsBase<QString, Option::TypeString>
{
    static QString decode(const char *raw) { return QString::fromUtf8(raw); }
    static void encode(const QString &value, int size, SaneBuffer &out)
    {
        fillSaneString(value.toLatin1().constData(), size, out);
    }
    static bool parse(const QVariant &variant, QString &value)
    {
        value = variant.toString();
        return true;
    }
    static QString toText(const QString &value) { return value; }
};

using SaneBool = SaneValueTraits<SANE_TYPE_BOOL>;
using SaneInt = SaneValueTraits<SANE_TYPE_INT>;
using SaneFixed = SaneValueTraits<SANE_TYPE_FIXED>;
using SaneString = SaneValueTraits<SANE_TYPE_STRING>;

} // namespace SaneCore
