#pragma once

#include "BaseOption.h"

namespace SaneCore {

class StringOption : public BaseOption
{
    Q_OBJECT
public:
    StringOption(SANE_Handle handle, int index, QObject *parent = nullptr);

    void readValue() override;
    QVariant value() const override;
    int valueSize() const override;
    QString valueAsString() const override;

public Q_SLOTS:
    bool setValue(const QVariant &value) override;

private:
    QString m_value;
};

} // namespace SaneCore
