/*
 * Declares the boolean SANE option, taking SaneValueOption's constructors as they are and
 * overriding only read announcements.
 */
#pragma once

#include "SaneValueOption.h"
#include "SaneValueTraits.h"

namespace SaneCore {

class BoolOption : public SaneValueOption<SaneBool>
{
    Q_OBJECT
public:
    using SaneValueOption::SaneValueOption;

protected:
    bool announcesRead(bool changed) const override;
};

} // namespace SaneCore
