/*
 * Provides the pause of a batch job as an integer option held in this object rather than on a
 * device. The limits of 0 to 300 seconds in steps of 1 are fixed here, and setValue checks each
 * new value against minimumValue and maximumValue before storing it.
 */
#include "BatchDelayOption.h"

#include "OptionNames.h"

namespace SaneCore {

// Passes no device handle and index -1; the value is kept in m_value.
BatchDelayOption::BatchDelayOption(QObject *parent)
    : BaseOption(nullptr, -1, parent)
{
    setType(Option::TypeInteger);
}

QString BatchDelayOption::name() const
{
    return BatchTimeDelayOptionName;
}

QString BatchDelayOption::title() const
{
    return tr("Batch mode time delay");
}

QString BatchDelayOption::description() const
{
    return tr("Specify the time delay between each scan when batch mode is enabled.");
}

Option::OptionState BatchDelayOption::state() const
{
    return Option::StateActive;
}

QVariant BatchDelayOption::minimumValue() const
{
    return 0;
}

QVariant BatchDelayOption::maximumValue() const
{
    return 300;
}

QVariant BatchDelayOption::stepValue() const
{
    return 1;
}

QVariant BatchDelayOption::value() const
{
    return m_value;
}

Option::OptionUnit BatchDelayOption::valueUnit() const
{
    return Option::UnitSecond;
}

QString BatchDelayOption::valueAsString() const
{
    return QString::number(m_value);
}

bool BatchDelayOption::setValue(const QVariant &value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    // Stored settings may carry any number; a delay outside the range
    // would count down for years.
    if (!ok || n < minimumValue().toInt() || n > maximumValue().toInt())
        return false;
    // Setting the current value again succeeds without a valueChanged signal. After 10,
    // setValue(45) emits 45, and setValue(301) returns false.
    if (n != m_value) {
        m_value = n;
        emit valueChanged(m_value);
    }
    return true;
}

} // namespace SaneCore
