#pragma once

#include "BaseOption.h"

namespace SaneCore {

// A SANE fixed-point option (value = word / 65536).
class DoubleOption : public BaseOption
{
    Q_OBJECT
public:
    DoubleOption(SANE_Handle handle, int index, QObject *parent = nullptr);

    void reloadDescriptor() override;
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

    double m_value = 0.0;
    double m_minimumChange = 0.0001;
};

} // namespace SaneCore
