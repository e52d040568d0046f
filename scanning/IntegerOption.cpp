/*
 * Reports an integer option's bounds and step from the device's range constraint, and falls back
 * to the full int range and a step of 1 when there is none. Incoming values are parsed as
 * integers.
 */
#include "IntegerOption.h"

#include <climits>

namespace SaneCore {

QVariant IntegerOption::minimumValue() const
{
    const SANE_Range *r = range();
    return r ? r->min : INT_MIN;
}

QVariant IntegerOption::maximumValue() const
{
    const SANE_Range *r = range();
    return r ? r->max : INT_MAX;
}

QVariant IntegerOption::stepValue() const
{
    const SANE_Range *r = range();
    // SANE treats a quant of 0 as no quantisation, so a step of 1 is reported instead.
    return (r && r->quant != 0) ? r->quant : 1;
}

bool IntegerOption::accepts(const QVariant &variant, int &value) const
{
    // Whatever the state: writeValue itself refuses a disabled option.
    return SaneInt::parse(variant, value);
}

} // namespace SaneCore
