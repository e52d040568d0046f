#pragma once

#include "BaseOption.h"

namespace SaneCore {

// An option that holds one value of its own, and the one way such a value
// is read and written; the traits say how it converts (Value, optionType,
// parse, toVariant, toText, same), subclasses where it lives and whatever
// else differs.
//  - Reading: the device's value replaces ours when the traits do not find
//    it the same; announcesRead() decides whether listeners hear of it.
//  - Writing: a value the option accepts and that is not unchanged is
//    stored and written. A refused write shows the device's value again and
//    answers false; a taken one is announced (an inexact one after the
//    device's own value has been read back).
//  - A hidden option has no value and no text.
template<typename Traits>
class ValueOption : public BaseOption
{
public:
    using Value = typename Traits::Value;

    ValueOption(SANE_Handle handle, int index, QObject *parent = nullptr)
        : BaseOption(handle, index, parent)
    {
        setType(Traits::optionType);
    }

    void readValue() override
    {
        RawValue raw;
        Value fresh = m_value;
        if (!readRawValue(raw) || !decode(raw, fresh))
            return;
        const bool changed = !Traits::same(fresh, m_value);
        if (changed)
            m_value = fresh;
        if (announcesRead(changed))
            emit valueChanged(Traits::toVariant(m_value));
    }

    QVariant value() const override
    {
        return state() == Option::StateHidden ? QVariant() : Traits::toVariant(m_value);
    }

    QString valueAsString() const override
    {
        return state() == Option::StateHidden ? QString() : Traits::toText(m_value);
    }

    bool setValue(const QVariant &value) override
    {
        Value wanted = m_value;
        if (!accepts(value, wanted))
            return false;
        if (unchanged(wanted))
            return true;
        const Value old = m_value;
        m_value = wanted;
        if (!write(wanted)) {
            // The device kept its value: show that one, and say so.
            m_value = old;
            readValue();
            return false;
        }
        emit valueChanged(Traits::toVariant(m_value));
        return true;
    }

protected:
    const Value &current() const { return m_value; }

    // Whether a caller's value is one for this option, converted into
    // `value` (which holds the current value on entry).
    virtual bool accepts(const QVariant &variant, Value &value) const
    {
        return state() != Option::StateHidden && Traits::parse(variant, value);
    }
    // Whether a caller's value leaves nothing to write.
    virtual bool unchanged(const Value &wanted) const { return Traits::same(wanted, m_value); }
    // Whether a read tells the listeners, given whether it changed the value.
    virtual bool announcesRead(bool changed) const { return changed; }
    // The device's raw value as ours; false when it brings nothing new.
    virtual bool decode(const RawValue &raw, Value &value) = 0;
    // Hands the value to wherever it lives; false when it was not taken.
    virtual bool write(const Value &value) = 0;

private:
    Value m_value{};
};

} // namespace SaneCore
