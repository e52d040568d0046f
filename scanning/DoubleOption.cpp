#include "DoubleOption.h"

#include "SaneValues.h"

#include <QtMath>

#include <climits>
#include <cstring>

namespace SaneCore {

namespace {

SANE_Word toFixed(double value)
{
    // Truncated like SANE_FIX; out-of-range numbers saturate instead of
    // overflowing.
    const double scaled = value * 65536.0;
    if (!(scaled > double(INT_MIN)))
        return INT_MIN;
    if (!(scaled < double(INT_MAX)))
        return INT_MAX;
    return SANE_Word(scaled);
}

} // namespace

DoubleOption::DoubleOption(SANE_Handle handle, int index, QObject *parent)
    : BaseOption(handle, index, parent)
{
    setType(Option::TypeDouble);
}

const SANE_Range *DoubleOption::range() const
{
    const SANE_Option_Descriptor *d = descriptor();
    if (d && saneInt(d->constraint_type) == SANE_CONSTRAINT_RANGE)
        return d->constraint.range;
    return nullptr;
}

void DoubleOption::reloadDescriptor()
{
    BaseOption::reloadDescriptor();
    const SANE_Range *r = range();
    m_minimumChange = r ? qMax(0.0001, r->quant / 65536.0) : 0.0001;
}

void DoubleOption::readValue()
{
    RawValue raw;
    if (!readRawValue(raw))
        return;
    SANE_Word word;
    std::memcpy(&word, raw.constData(), sizeof word);
    const double d = word / 65536.0;
    if (qAbs(d - m_value) >= 1.0 / 65536.0) {
        m_value = d;
        emit valueChanged(m_value);
    }
}

QVariant DoubleOption::minimumValue() const
{
    const SANE_Range *r = range();
    return r ? r->min / 65536.0 : -32768.0;
}

QVariant DoubleOption::maximumValue() const
{
    const SANE_Range *r = range();
    return r ? r->max / 65536.0 : 32767.9999;
}

QVariant DoubleOption::stepValue() const
{
    const SANE_Range *r = range();
    if (!r)
        return 0.0001;
    return r->quant != 0 ? r->quant / 65536.0 : 0.1;
}

QVariant DoubleOption::value() const
{
    return state() == Option::StateHidden ? QVariant() : QVariant(m_value);
}

QString DoubleOption::valueAsString() const
{
    return state() == Option::StateHidden ? QString() : QString::number(m_value, 'f', 6);
}

bool DoubleOption::setValue(const QVariant &value)
{
    if (state() == Option::StateHidden)
        return false;
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || qAbs(d - m_value) < m_minimumChange)
        return ok;
    const double old = m_value;
    m_value = d;
    SANE_Word word = toFixed(d);
    if (!writeValue(&word)) {
        m_value = old;
        readValue();
        return false;
    }
    emit valueChanged(m_value);
    return true;
}

} // namespace SaneCore
