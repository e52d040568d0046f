/*
 * Wraps one SANE option. reloadDescriptor fetches the descriptor and every query reads it, so
 * before the first reload the option is hidden and reports empty values. writeValue sends a value
 * and turns the backend's info bits into a reread or a reload signal. saveCurrentValue and
 * restoreSavedValue keep a raw copy of the value to write back later. Value-conversion methods
 * return empty results here and are overridden by typed options.
 */
#include "BaseOption.h"

#include "Log.h"
#include "SaneValues.h"

#include <cstdlib>
#include <cstring>

namespace SaneCore {

BaseOption::BaseOption(SANE_Handle handle, int index, QObject *parent)
    : QObject(parent)
    , m_handle(handle)
    , m_index(index)
{
}

BaseOption::~BaseOption()
{
    std::free(m_savedValue);
}

void BaseOption::reloadDescriptor()
{
    // The pointer is fetched again on each reload, since an options reload may change the
    // descriptor; optionReloaded is emitted even without a handle.
    if (m_handle)
        m_descriptor = sane_get_option_descriptor(m_handle, m_index);
    emit optionReloaded();
}

void BaseOption::readValue()
{
}

QString BaseOption::name() const
{
    return m_descriptor && m_descriptor->name ? QString::fromUtf8(m_descriptor->name) : QString();
}

QString BaseOption::title() const
{
    return m_descriptor && m_descriptor->title ? QString::fromUtf8(m_descriptor->title) : QString();
}

QString BaseOption::description() const
{
    return m_descriptor && m_descriptor->desc ? QString::fromUtf8(m_descriptor->desc) : QString();
}

Option::OptionType BaseOption::type() const
{
    return m_type;
}

Option::OptionState BaseOption::state() const
{
    if (!m_descriptor)
        return Option::StateHidden;
    const SANE_Int cap = m_descriptor->cap;
    // Hidden unless the backend can report the value and the option is active.
    if (!(cap & SANE_CAP_SOFT_DETECT) || (cap & SANE_CAP_INACTIVE))
        return Option::StateHidden;
    // Action options are exempt, so a zero-size button is still shown.
    if (m_descriptor->size == 0 && type() != Option::TypeAction)
        return Option::StateHidden;
    // Visible options the software may set are active; read-only ones are disabled.
    return (cap & SANE_CAP_SOFT_SELECT) ? Option::StateActive : Option::StateDisabled;
}

QVariant BaseOption::minimumValue() const
{
    return QVariant();
}

QVariant BaseOption::maximumValue() const
{
    return QVariant();
}

QVariant BaseOption::stepValue() const
{
    return QVariant();
}

QVariant BaseOption::value() const
{
    return QVariant();
}

QVariantList BaseOption::valueList() const
{
    return QVariantList();
}

QVariantList BaseOption::internalValueList() const
{
    return QVariantList();
}

Option::OptionUnit BaseOption::valueUnit() const
{
    const int unit = m_descriptor ? saneInt(m_descriptor->unit) : SANE_UNIT_NONE;
    // Unit values outside the pixel-to-microsecond span of the SANE unit enum are reported as no
    // unit.
    if (unit >= SANE_UNIT_PIXEL && unit <= SANE_UNIT_MICROSECOND)
        return static_cast<Option::OptionUnit>(unit);
    return Option::UnitNone;
}

int BaseOption::valueSize() const
{
    // Counts whole words; for example, a size of 12 with a 4-byte SANE_Word gives 3.
    return m_descriptor ? m_descriptor->size / int(sizeof(SANE_Word)) : 0;
}

QString BaseOption::valueAsString() const
{
    return QString();
}

bool BaseOption::setValue(const QVariant &)
{
    return false;
}

bool BaseOption::needsPolling() const
{
    if (!m_descriptor)
        return false;
    const SANE_Int cap = m_descriptor->cap;
    // Values the backend reports but the software cannot set are taken to change by themselves, so
    // they are polled.
    if ((cap & SANE_CAP_SOFT_DETECT) && !(cap & SANE_CAP_SOFT_SELECT)) {
        VLOG(info) << name() << " optDesc->cap = " << cap;
        return true;
    }
    return false;
}

bool BaseOption::writeValue(void *data)
{
    // Application-defined options have no device to write to.
    if (!m_handle || !m_descriptor)
        return false;
    // Only the disabled state blocks the write; a hidden option is still sent to the backend.
    if (state() == Option::StateDisabled)
        return false;
    SANE_Int info = 0;
    const int status = sane_control_option(m_handle, m_index, SANE_ACTION_SET_VALUE, data, &info);
    if (status == SANE_STATUS_GOOD) {
        // The backend adjusted the value it was given, so the stored copy is read again.
        if (info & SANE_INFO_INEXACT)
            readValue();
        // An options reload outranks a values reload, so at most one of the two signals is
        // emitted.
        if (info & SANE_INFO_RELOAD_OPTIONS)
            emit optionsNeedReload();
        else if (info & SANE_INFO_RELOAD_PARAMS)
            emit valuesNeedReload();
        return true;
    }
    VLOG(error) << name() << " sane_control_option returned: " << saneStatusText(status);
    // After a failed write, the value is read again so the stored one matches the device.
    readValue();
    return false;
}

bool BaseOption::saveCurrentValue()
{
    if (state() == Option::StateHidden || !m_handle)
        return false;
    // The old copy is freed first, so a failed save leaves no saved value and a later restore
    // returns false.
    std::free(m_savedValue);
    m_savedValue = nullptr;
    m_savedSize = 0;
    const int size = descriptorSize();
    // At least one byte is allocated, so a zero size still yields a buffer.
    char *copy = static_cast<char *>(std::calloc(size_t(size > 0 ? size : 1), 1));
    if (!copy)
        return false;
    const int status = sane_control_option(m_handle, m_index, SANE_ACTION_GET_VALUE, copy, nullptr);
    if (status != SANE_STATUS_GOOD) {
        std::free(copy);
        VLOG(error) << name() << " sane_control_option returned " << saneStatusText(status);
        return false;
    }
    m_savedValue = copy;
    m_savedSize = size;
    return true;
}

bool BaseOption::restoreSavedValue()
{
    if (!m_savedValue)
        return false;
    const Option::OptionState current = state();
    if (current == Option::StateHidden || current == Option::StateDisabled)
        return false;
    // The descriptor may have been reloaded since the copy was taken; the
    // backend would read its new size from our old buffer.
    if (descriptorSize() != m_savedSize) {
        VLOG(error) << name() << " saved value no longer matches the option size";
        return false;
    }
    const bool written = writeValue(m_savedValue);
    // The value is read again whether or not the write succeeded.
    readValue();
    return written;
}

int BaseOption::descriptorSize() const
{
    return m_descriptor && m_descriptor->size > 0 ? m_descriptor->size : 0;
}

const SANE_Range *BaseOption::range() const
{
    if (m_descriptor && saneInt(m_descriptor->constraint_type) == SANE_CONSTRAINT_RANGE)
        return m_descriptor->constraint.range;
    return nullptr;
}

bool BaseOption::readRawValue(RawValue &buffer) const
{
    if (!m_handle || state() == Option::StateHidden)
        return false;
    const int size = descriptorSize();
    // One spare zero byte so a string the backend did not terminate still ends.
    buffer.resize(qMax(size, int(sizeof(SANE_Word))) + 1);
    std::memset(buffer.data(), 0, size_t(buffer.size()));
    return sane_control_option(m_handle, m_index, SANE_ACTION_GET_VALUE, buffer.data(), nullptr)
           == SANE_STATUS_GOOD;
}

} // namespace SaneCore
