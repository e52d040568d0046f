/*
 * Maps each FontClass to a font name, the generic family used by the word-processor font tables
 * and the CSS generic family, all read from one table row.
 */
#include "engine/FontFamily.h"

#include <iterator>

namespace vorlix::engine {

namespace {

struct Names
{
    const char* name;
    const char* generic;
    const char* css;
};

// Indexed by FontClass.
const Names Families[] = {{"DejaVu Serif", "roman", "serif"},
                          {"DejaVu Sans", "swiss", "sans-serif"},
                          {"DejaVu Sans Mono", "modern", "monospace"}};

const Names& of(FontClass font)
{
    const size_t i = size_t(font);
    // A value past the table falls back to the first row, the serif fonts.
    return Families[i < std::size(Families) ? i : 0];
}

} // namespace

QString FontFamily::name(FontClass font)
{
    return QLatin1String(of(font).name);
}

QString FontFamily::generic(FontClass font)
{
    return QLatin1String(of(font).generic);
}

QString FontFamily::css(FontClass font)
{
    return QLatin1String(of(font).css);
}

} // namespace vorlix::engine
