/*
 * A string option whose text shows even while hidden, whose caller text is cut to fit the option's
 * size, and whose every read is announced.
 */
#pragma once

#include "SaneValueOption.h"
#include "SaneValueTraits.h"

namespace SaneCore {

class StringOption : public SaneValueOption<SaneString>
{
    Q_OBJECT
public:
    using SaneValueOption::SaneValueOption;

    QVariant value() const override;
    int valueSize() const override;

protected:
    bool accepts(const QVariant &variant, QString &value) const override;
    bool announcesRead(bool changed) const override;
};

} // namespace SaneCore
