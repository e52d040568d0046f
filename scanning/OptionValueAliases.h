#pragma once

#include <QString>
#include <QStringList>

namespace SaneCore {

// Drivers name the same choice differently ("ADF", "Automatic Document
// Feeder", "ADF Front"; "Gray", "Grey"). Settings written by our dialogs use
// one short name per choice; this finds the device's own entry for it.
class OptionValueAliases
{
public:
    // Index in `offered` of the entry that means `wanted`: the exact text
    // first, then the same text in another case, then an entry of the same
    // kind (feeder, flatbed, colour, grey, line art). -1 when none does.
    static int match(const QString &wanted, const QStringList &offered);

    // Whether the two texts name the same choice.
    static bool sameMeaning(const QString &a, const QString &b);
};

} // namespace SaneCore
