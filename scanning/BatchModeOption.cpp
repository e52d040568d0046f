#include "BatchModeOption.h"

#include "OptionNames.h"

namespace SaneCore {

BatchModeOption::BatchModeOption(QObject *parent)
    : BaseOption(nullptr, -1, parent)
{
    setType(Option::TypeBool);
}

QString BatchModeOption::name() const
{
    return BatchModeOptionName;
}

QString BatchModeOption::title() const
{
    return tr("Batch mode with time delay");
}

QString BatchModeOption::description() const
{
    return tr("Enables batch mode scanning. Continues scanning after a delay until canceled.");
}

Option::OptionState BatchModeOption::state() const
{
    return Option::StateActive;
}

QVariant BatchModeOption::value() const
{
    return m_value;
}

QString BatchModeOption::valueAsString() const
{
    return m_value ? QStringLiteral("true") : QStringLiteral("false");
}

bool BatchModeOption::setValue(const QVariant &value)
{
    const bool b = value.toBool();
    if (b != m_value) {
        m_value = b;
        emit valueChanged(m_value);
    }
    return true;
}

} // namespace SaneCore
