#include "BoolOption.h"

#include <cstring>

namespace SaneCore {

BoolOption::BoolOption(SANE_Handle handle, int index, QObject *parent)
    : BaseOption(handle, index, parent)
{
    setType(Option::TypeBool);
}

void BoolOption::readValue()
{
    RawValue raw;
    if (!readRawValue(raw))
        return;
    SANE_Word word;
    std::memcpy(&word, raw.constData(), sizeof word);
    const bool newValue = word != 0;
    const bool changed = newValue != m_value;
    m_value = newValue;
    // Settable options change only through us; a change the device makes by
    // itself (a front-panel button) is news for the listeners.
    if (changed && descriptor() && !(descriptor()->cap & SANE_CAP_SOFT_SELECT))
        emit valueChanged(m_value);
}

QVariant BoolOption::value() const
{
    return state() == Option::StateHidden ? QVariant() : QVariant(m_value);
}

QString BoolOption::valueAsString() const
{
    if (state() == Option::StateHidden)
        return QString();
    return m_value ? QStringLiteral("true") : QStringLiteral("false");
}

bool BoolOption::setValue(const QVariant &value)
{
    if (state() == Option::StateHidden)
        return false;
    const bool b = value.toBool();
    if (b == m_value)
        return true;
    const bool old = m_value;
    m_value = b;
    SANE_Word word = b ? SANE_TRUE : SANE_FALSE;
    if (!writeValue(&word)) {
        // The device kept its value: show that one, and say so.
        m_value = old;
        readValue();
        return false;
    }
    emit valueChanged(m_value);
    return true;
}

} // namespace SaneCore
