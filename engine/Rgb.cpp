/*
 * Spells a colour as six hex digits, each component zero-padded to two, red first.
 */
#include "engine/Rgb.h"

namespace vorlix::engine {

QString Rgb::hex() const
{
    return QStringLiteral("%1%2%3")
        .arg(m_red, 2, 16, QLatin1Char('0'))
        .arg(m_green, 2, 16, QLatin1Char('0'))
        .arg(m_blue, 2, 16, QLatin1Char('0'));
}

} // namespace vorlix::engine
