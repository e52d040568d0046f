#pragma once

#include "Option.h"

#include <QString>
#include <QVariant>

namespace SaneCore {

// A tone curve as callers and the settings see it: brightness, contrast and
// gamma (in hundredths: 100 is the exponent 1.0). Also its own traits for
// ValueOption.
struct ToneCurve
{
    using Value = ToneCurve;
    static constexpr Option::OptionType optionType = Option::TypeGamma;

    int brightness = 0;
    int contrast = 0;
    int gamma = 0;

    // "brightness:contrast:gamma", or a list of three ints. A text of three
    // parts that are not all numbers is taken and leaves `value` as it is.
    static bool parse(const QVariant &variant, ToneCurve &value);
    static QVariant toVariant(const ToneCurve &value);
    static QString toText(const ToneCurve &value);
    static bool same(const ToneCurve &a, const ToneCurve &b);
};

} // namespace SaneCore
