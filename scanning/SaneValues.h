#pragma once

#include <QString>

#include <sane/sane.h>

#include <cstring>
#include <type_traits>

namespace SaneCore {

// A driver may put any number into the enum-typed fields and results of the
// SANE interface, also ones beyond the values SANE defines; loading such a
// value as the enum type is undefined, so it is read as an integer and
// compared with the known values.
template<typename Enum>
int saneInt(const Enum &field)
{
    static_assert(std::is_enum<Enum>::value && sizeof(Enum) == sizeof(int), "a SANE enum field");
    int value;
    std::memcpy(&value, &field, sizeof value);
    return value;
}

// The library's text for a status, also for one it does not know.
QString saneStatusText(int status);

} // namespace SaneCore
