#pragma once

#include "BaseOption.h"

#include <QVector>

namespace SaneCore {

// A tone-curve vector ("gamma-table" and its per-channel variants) shown as
// brightness, contrast and gamma: the table is computed from the three when
// they are set, and the three are estimated back from a table the device
// reports on its own.
class GammaOption : public BaseOption
{
    Q_OBJECT
public:
    GammaOption(SANE_Handle handle, int index, QObject *parent = nullptr);

    void readValue() override;
    QVariant maximumValue() const override;
    QVariant value() const override;
    int valueSize() const override;
    QString valueAsString() const override;

public Q_SLOTS:
    bool setValue(const QVariant &value) override;

private:
    int rangeMaximum() const;
    bool applyValues(int brightness, int contrast, int gamma);
    void writeTable();
    void estimateValues();

    int m_brightness = 0;
    int m_contrast = 0;
    int m_gamma = 0;
    QVector<int> m_table;
    int m_tableMaximum = 0;
};

} // namespace SaneCore
