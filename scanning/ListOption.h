/*
 * Declares the list option. m_entryCount, set by reloadDescriptor, bounds each list walk and
 * decides whether the option is hidden.
 */
#pragma once

#include "BaseOption.h"

namespace SaneCore {

// An option whose values come from a word list (int, fixed) or a string list.
class ListOption : public BaseOption
{
    Q_OBJECT
public:
    ListOption(SANE_Handle handle, int index, QObject *parent = nullptr);

    void reloadDescriptor() override;
    void readValue() override;
    Option::OptionState state() const override;
    QVariant minimumValue() const override;
    QVariant value() const override;
    QVariantList valueList() const override;
    QVariantList internalValueList() const override;
    QString valueAsString() const override;

public Q_SLOTS:
    bool setValue(const QVariant &value) override;

private:
    // Shared by valueList and internalValueList; the flag picks Latin-1 or UTF-8 decoding of
    // string entries.
    QVariantList entries(bool latin1Strings) const;
    bool hasWordList() const;
    bool hasStringList() const;
    bool writeString(const char *entry);
    bool writeWord(SANE_Word word);
    void logUnhandledType() const;

    // Last value read from the device; value() and valueAsString() hide it while the option is
    // hidden.
    QVariant m_value;
    int m_entryCount = 0;
};

} // namespace SaneCore
