#include "StringOption.h"

#include <QByteArray>

#include <cstring>

namespace SaneCore {

StringOption::StringOption(SANE_Handle handle, int index, QObject *parent)
    : BaseOption(handle, index, parent)
{
    setType(Option::TypeString);
}

void StringOption::readValue()
{
    RawValue raw;
    if (!readRawValue(raw))
        return;
    m_value = QString::fromUtf8(raw.constData());
    emit valueChanged(m_value);
}

QVariant StringOption::value() const
{
    return m_value;
}

int StringOption::valueSize() const
{
    return descriptorSize();
}

QString StringOption::valueAsString() const
{
    return state() == Option::StateHidden ? QString() : m_value;
}

bool StringOption::setValue(const QVariant &value)
{
    if (state() == Option::StateHidden)
        return false;
    const int size = descriptorSize();
    // The option size counts the terminating zero, so one character less
    // than the size is all that fits.
    const QString text = value.toString().left(qMax(0, size - 1));
    if (text == m_value)
        return true;
    const QString old = m_value;
    m_value = text;
    QByteArray buffer = text.toLatin1();
    buffer.append('\0');
    if (buffer.size() < size)
        buffer.append(QByteArray(size - buffer.size(), '\0'));
    if (!writeValue(buffer.data())) {
        m_value = old;
        readValue();
        return false;
    }
    emit valueChanged(m_value);
    return true;
}

} // namespace SaneCore
