/*
 * Parses, shows, writes out and compares tone curves, the brightness, contrast and gamma triple
 * that is also its own option traits.
 */
#include "ToneCurve.h"

#include <QStringList>

namespace SaneCore {

bool ToneCurve::parse(const QVariant &variant, ToneCurve &value)
{
    if (variant.userType() == QMetaType::QString) {
        const QStringList parts = variant.toString().split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // Empty parts are kept, so "1::3" counts three parts; its empty middle fails toInt, and
        // the text is still taken with value left as it was.
        if (parts.size() != 3)
            return false;
        bool ok1 = false, ok2 = false, ok3 = false;
        const ToneCurve parsed{parts[0].toInt(&ok1, 10), parts[1].toInt(&ok2, 10), parts[2].toInt(&ok3, 10)};
        if (ok1 && ok2 && ok3)
            value = parsed;
        return true;
    }
    if (!variant.canConvert<QVariantList>())
        return false;
    const QVariantList list = variant.toList();
    if (list.size() != 3)
        return false;
    for (const QVariant &element : list) {
        // Only elements stored as int pass; a list such as 1, 2.0, 3 is refused rather than
        // converted.
        if (element.userType() != QMetaType::Int)
            return false;
    }
    value = ToneCurve{list[0].toInt(), list[1].toInt(), list[2].toInt()};
    return true;
}

QVariant ToneCurve::toVariant(const ToneCurve &value)
{
    return QVariantList{value.brightness, value.contrast, value.gamma};
}

QString ToneCurve::toText(const ToneCurve &value)
{
    return QString::asprintf("%d:%d:%d", value.brightness, value.contrast, value.gamma);
}

bool ToneCurve::same(const ToneCurve &a, const ToneCurve &b)
{
    return a.brightness == b.brightness && a.contrast == b.contrast && a.gamma == b.gamma;
}

} // namespace SaneCore
