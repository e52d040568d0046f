#include "IntegerOption.h"

#include "SaneValues.h"

#include <climits>
#include <cstring>

namespace SaneCore {

IntegerOption::IntegerOption(SANE_Handle handle, int index, QObject *parent)
    : BaseOption(handle, index, parent)
{
    setType(Option::TypeInteger);
}

const SANE_Range *IntegerOption::range() const
{
    const SANE_Option_Descriptor *d = descriptor();
    if (d && saneInt(d->constraint_type) == SANE_CONSTRAINT_RANGE)
        return d->constraint.range;
    return nullptr;
}

void IntegerOption::readValue()
{
    RawValue raw;
    if (!readRawValue(raw))
        return;
    SANE_Word word;
    std::memcpy(&word, raw.constData(), sizeof word);
    if (word != m_value) {
        m_value = word;
        emit valueChanged(m_value);
    }
}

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
    return (r && r->quant != 0) ? r->quant : 1;
}

QVariant IntegerOption::value() const
{
    return state() == Option::StateHidden ? QVariant() : QVariant(m_value);
}

QString IntegerOption::valueAsString() const
{
    return state() == Option::StateHidden ? QString() : QString::number(m_value);
}

bool IntegerOption::setValue(const QVariant &value)
{
    bool ok = false;
    SANE_Word n = value.toInt(&ok);
    if (!ok || n == m_value)
        return ok;
    const int old = m_value;
    m_value = n;
    if (!writeValue(&n)) {
        m_value = old;
        readValue();
        return false;
    }
    // An inexact write has already re-read the device's own value.
    emit valueChanged(m_value);
    return true;
}

} // namespace SaneCore
