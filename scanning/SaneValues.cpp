/*
 * Helpers that move SANE words and C strings between raw option buffers and C++ values, convert
 * SANE fixed point, and turn statuses into text.
 */
#include "SaneValues.h"

#include <climits>
#include <cmath>

namespace SaneCore {

QString saneStatusText(int status)
{
    const char *text = sane_strstatus(static_cast<SANE_Status>(status));
    return text ? QString::fromUtf8(text) : QString::number(status);
}

SANE_Word saneWord(const char *raw, int index)
{
    SANE_Word word;
    // memcpy reads the word whatever the alignment of raw; index counts words, not bytes.
    std::memcpy(&word, raw + size_t(index) * sizeof word, sizeof word);
    return word;
}

void setSaneWord(char *raw, int index, SANE_Word word)
{
    std::memcpy(raw + size_t(index) * sizeof word, &word, sizeof word);
}

void fillSaneWord(SANE_Word word, SaneBuffer &out)
{
    out.resize(int(sizeof word));
    setSaneWord(out.data(), 0, word);
}

void fillSaneString(const char *text, int size, SaneBuffer &out)
{
    const int bytes = qMax(size, 1);
    out.resize(bytes);
    std::memset(out.data(), 0, size_t(bytes));
    // At most bytes - 1 characters go into the zeroed buffer, so the last byte stays a terminator;
    // a size of 0 gives one zero byte.
    std::strncpy(out.data(), text, size_t(bytes - 1));
}

double fromFixed(SANE_Word word)
{
    return word / 65536.0;
}

SANE_Word toFixed(double value)
{
    // 1.5 gives 98304; NaN gives INT_MIN.
    return saturatedInt(value * 65536.0, INT_MIN);
}

int saturatedInt(double value, int ifNaN)
{
    if (std::isnan(value))
        return ifNaN;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

} // namespace SaneCore
