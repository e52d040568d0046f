/*
 * Declares the integer kind of value option. It inherits the base constructors and overrides only
 * range reporting and value parsing.
 */
#pragma once

#include "SaneValueOption.h"
#include "SaneValueTraits.h"

namespace SaneCore {

class IntegerOption : public SaneValueOption<SaneInt>
{
    Q_OBJECT
public:
    using SaneValueOption::SaneValueOption;

    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant stepValue() const override;

protected:
    bool accepts(const QVariant &variant, int &value) const override;
};

} // namespace SaneCore
