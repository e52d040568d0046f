#pragma once

#include "BaseOption.h"

namespace SaneCore {

class IntegerOption : public BaseOption
{
    Q_OBJECT
public:
    IntegerOption(SANE_Handle handle, int index, QObject *parent = nullptr);

    void readValue() override;
    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant stepValue() const override;
    QVariant value() const override;
    QString valueAsString() const override;

public Q_SLOTS:
    bool setValue(const QVariant &value) override;

private:
    const SANE_Range *range() const;

    int m_value = 0;
};

} // namespace SaneCore
