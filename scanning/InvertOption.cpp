#include "InvertOption.h"

#include "OptionNames.h"

namespace SaneCore {

InvertOption::InvertOption(QObject *parent)
    : BaseOption(nullptr, -1, parent)
{
    setType(Option::TypeBool);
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

Option::OptionState InvertOption::state() const
{
    return Option::StateActive;
}

QVariant InvertOption::value() const
{
    return m_value;
}

QString InvertOption::valueAsString() const
{
    return m_value ? QStringLiteral("true") : QStringLiteral("false");
}

bool InvertOption::setValue(const QVariant &value)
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
