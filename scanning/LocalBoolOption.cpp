#include "LocalBoolOption.h"

namespace SaneCore {

LocalBoolOption::LocalBoolOption(QObject *parent)
    : BaseOption(nullptr, -1, parent)
{
    setType(Option::TypeBool);
}

Option::OptionState LocalBoolOption::state() const
{
    return Option::StateActive;
}

QVariant LocalBoolOption::value() const
{
    return m_value;
}

QString LocalBoolOption::valueAsString() const
{
    return m_value ? QStringLiteral("true") : QStringLiteral("false");
}

bool LocalBoolOption::setValue(const QVariant &value)
{
    if (!value.canConvert<bool>())
        return false;
    const bool b = value.toBool();
    if (b != m_value) {
        m_value = b;
        emit valueChanged(m_value);
    }
    return true;
}

} // namespace SaneCore
