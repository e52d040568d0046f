/*
 * Declares the fixed-point option, which reports its range from the descriptor and compares wanted
 * values against a minimum change cached by reloadDescriptor.
 */
#pragma once

#include "SaneValueOption.h"
#include "SaneValueTraits.h"

namespace SaneCore {

// A SANE fixed-point option (value = word / 65536).
class DoubleOption : public SaneValueOption<SaneFixed>
{
    Q_OBJECT
public:
    using SaneValueOption::SaneValueOption;

    void reloadDescriptor() override;
    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant stepValue() const override;

protected:
    bool unchanged(const double &wanted) const override;

private:
    double m_minimumChange = 0.0001;
};

} // namespace SaneCore
