#pragma once

#include "ValueOption.h"

namespace SaneCore {

// A device option whose value is a single value of one SANE type, read and
// written as that type's traits (SaneValueTraits.h) say.
template<typename Traits>
class SaneValueOption : public ValueOption<Traits>
{
public:
    using typename ValueOption<Traits>::Value;
    using ValueOption<Traits>::ValueOption;

protected:
    bool decode(const BaseOption::RawValue &raw, Value &value) override
    {
        value = Traits::decode(raw.constData());
        return true;
    }

    bool write(const Value &value) override
    {
        BaseOption::RawValue raw;
        Traits::encode(value, this->descriptorSize(), raw);
        return this->writeValue(raw.data());
    }
};

} // namespace SaneCore
