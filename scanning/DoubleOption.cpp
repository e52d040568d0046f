/*
 * Derives the limits and step of a fixed-point option from the device's range, and skips writes
 * smaller than that range's quantization.
 */
#include "DoubleOption.h"

#include <QtMath>

namespace SaneCore {

void DoubleOption::reloadDescriptor()
{
    BaseOption::reloadDescriptor();
    const SANE_Range *r = range();
    // A quant of 0 means no step, so the floor of 0.0001 applies; a quant of 0.5 gives 0.5.
    m_minimumChange = r ? qMax(0.0001, fromFixed(r->quant)) : 0.0001;
}

QVariant DoubleOption::minimumValue() const
{
    const SANE_Range *r = range();
    return r ? fromFixed(r->min) : -32768.0;
}

QVariant DoubleOption::maximumValue() const
{
    const SANE_Range *r = range();
    return r ? fromFixed(r->max) : 32767.9999;
}

QVariant DoubleOption::stepValue() const
{
    const SANE_Range *r = range();
    if (!r)
        return 0.0001;
    // A range without quantization steps by 0.1.
    return r->quant != 0 ? fromFixed(r->quant) : 0.1;
}

bool DoubleOption::unchanged(const double &wanted) const
{
    // Less than a step of the device's range is not worth a write.
    return qAbs(wanted - current()) < m_minimumChange;
}

} // namespace SaneCore
