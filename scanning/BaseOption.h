#pragma once

#include "Option.h"
#include "SaneValues.h"

#include <QObject>
#include <QVariant>

#include <sane/sane.h>

namespace SaneCore {

// One option of an open device, bound to its SANE descriptor, or (without
// handle and index) an option the application adds itself. Subclasses know
// how to convert their value type; this base refuses everything, which is
// what a descriptor we cannot handle should do.
class BaseOption : public QObject
{
    Q_OBJECT
public:
    BaseOption(SANE_Handle handle, int index, QObject *parent = nullptr);
    ~BaseOption() override;

    virtual void reloadDescriptor();
    virtual void readValue();
    virtual QString name() const;
    virtual QString title() const;
    virtual QString description() const;
    virtual Option::OptionType type() const;
    virtual Option::OptionState state() const;
    virtual QVariant minimumValue() const;
    virtual QVariant maximumValue() const;
    virtual QVariant stepValue() const;
    virtual QVariant value() const;
    virtual QVariantList valueList() const;
    virtual QVariantList internalValueList() const;
    virtual Option::OptionUnit valueUnit() const;
    virtual int valueSize() const;
    virtual QString valueAsString() const;

    bool needsPolling() const;
    bool writeValue(void *data);
    bool saveCurrentValue();
    bool restoreSavedValue();

public Q_SLOTS:
    virtual bool setValue(const QVariant &value);

Q_SIGNALS:
    void optionsNeedReload();
    void valuesNeedReload();
    void optionReloaded();
    void valueChanged(const QVariant &value);

protected:
    using RawValue = SaneBuffer;

    const SANE_Option_Descriptor *descriptor() const { return m_descriptor; }
    SANE_Handle handle() const { return m_handle; }
    int index() const { return m_index; }
    void setType(Option::OptionType type) { m_type = type; }
    int descriptorSize() const;
    // The descriptor's range constraint; null without one.
    const SANE_Range *range() const;
    // Reads the device's current value (descriptor size bytes, zero padded
    // for a terminator); false when hidden or when the device refuses.
    bool readRawValue(RawValue &buffer) const;

private:
    SANE_Handle m_handle;
    int m_index;
    const SANE_Option_Descriptor *m_descriptor = nullptr;
    char *m_savedValue = nullptr;
    Option::OptionType m_type = Option::TypeDetectFail;
    int m_savedSize = 0;
};

} // namespace SaneCore
