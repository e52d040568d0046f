/*
 * Binds the facade to one BaseOption: its reload and value signals are relayed as the facade's
 * own, and its destruction clears the pointer so later calls get the defaults.
 */
#include "InternalOption.h"

#include "BaseOption.h"
#include "OptionPrivate.h"

namespace SaneCore {

InternalOption::InternalOption(BaseOption *option, QObject *parent)
    : Option(parent)
{
    d->option = option;
    if (!option)
        return;
    connect(option, &BaseOption::optionReloaded, this, &Option::optionReloaded);
    connect(option, &BaseOption::valueChanged, this, &Option::valueChanged);
    connect(option, &QObject::destroyed, this, &InternalOption::optionDestroyed);
}

void InternalOption::optionDestroyed()
{
    d->option = nullptr;
}

} // namespace SaneCore
