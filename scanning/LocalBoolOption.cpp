#include "LocalBoolOption.h"

namespace SaneCore {

LocalBoolOption::LocalBoolOption(QObject *parent)
    : ValueOption(nullptr, -1, parent)
{
}

Option::OptionState LocalBoolOption::state() const
{
    return Option::StateActive;
}

bool LocalBoolOption::accepts(const QVariant &variant, bool &value) const
{
    return variant.canConvert<bool>() && ValueOption::accepts(variant, value);
}

bool LocalBoolOption::decode(const RawValue &, bool &)
{
    // Without a device nothing is ever read.
    return false;
}

bool LocalBoolOption::write(const bool &)
{
    // The value lives here only.
    return true;
}

} // namespace SaneCore
