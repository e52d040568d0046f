#pragma once

#include <QString>
#include <QVarLengthArray>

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

// A raw option value as it goes to and comes from the device: small values
// stay on the stack, and the storage is aligned for SANE words.
using SaneBuffer = QVarLengthArray<char, 256>;

// The word at `index` of a raw value, and the other way round.
SANE_Word saneWord(const char *raw, int index = 0);
void setSaneWord(char *raw, int index, SANE_Word word);

// A buffer holding just `word`.
void fillSaneWord(SANE_Word word, SaneBuffer &out);
// A zero-filled buffer of `size` bytes (at least one) holding as much of the
// C string `text` as fits before its terminator: the backend reads the
// option's full size, not just the string.
void fillSaneString(const char *text, int size, SaneBuffer &out);

// SANE fixed point: value = word / 65536.
double fromFixed(SANE_Word word);
// Truncated like SANE_FIX; out-of-range numbers saturate instead of
// overflowing.
SANE_Word toFixed(double value);

// `value` truncated towards zero and held to the range of int; NaN, which
// has no place in it, gives `ifNaN`.
int saturatedInt(double value, int ifNaN);

} // namespace SaneCore
