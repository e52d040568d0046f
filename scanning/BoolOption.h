#pragma once

#include "BaseOption.h"

namespace SaneCore {

class BoolOption : public BaseOption
{
    Q_OBJECT
public:
    BoolOption(SANE_Handle handle, int index, QObject *parent = nullptr);

    void readValue() override;
    QVariant value() const override;
    QString valueAsString() const override;

public Q_SLOTS:
    bool setValue(const QVariant &value) override;

private:
    bool m_value = false;
};

} // namespace SaneCore
