/*
 * Gives the local invert switch its settings key and translated texts; its storage and state come
 * from LocalBoolOption.
 */
#include "InvertOption.h"

#include "OptionNames.h"

namespace SaneCore {

InvertOption::InvertOption(QObject *parent)
    : LocalBoolOption(parent)
{
}

QString InvertOption::name() const
{
    return InvertColorsOptionName;
}

QString InvertOption::title() const
{
    return tr("Invert colors");
}

QString InvertOption::description() const
{
    return tr("Invert the colors of the scanned image.");
}

} // namespace SaneCore
