#pragma once

#include "ToneCurve.h"
#include "ValueOption.h"

#include <QVector>

namespace SaneCore {

// A tone-curve vector ("gamma-table" and its per-channel variants) shown as
// brightness, contrast and gamma: the table is computed from the three when
// they are set, and the three are estimated back from a table the device
// reports on its own.
class GammaOption : public ValueOption<ToneCurve>
{
    Q_OBJECT
public:
    GammaOption(SANE_Handle handle, int index, QObject *parent = nullptr);

    QVariant maximumValue() const override;
    int valueSize() const override;

protected:
    bool decode(const RawValue &raw, ToneCurve &curve) override;
    bool write(const ToneCurve &curve) override;

private:
    int rangeMaximum() const;
    bool estimate(ToneCurve &curve);

    QVector<int> m_table;
    int m_tableMaximum = 0;
};

} // namespace SaneCore
