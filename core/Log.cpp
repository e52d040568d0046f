/*
 * Converts severity levels to their names for log output and lets std::ostream accept a QString.
 */
#include "Log.h"

namespace vorlix {

const char *severityName(SeverityLevel level)
{
    static const char *const names[] = {"trace", "debug", "info", "warning", "error", "fatal"};
    const int index = static_cast<int>(level);
    // A value outside 0..5, which a cast could produce, prints as "unknown" rather than reading
    // past the table.
    if (index < 0 || index >= int(sizeof names / sizeof names[0]))
        return "unknown";
    return names[index];
}

std::ostream &operator<<(std::ostream &stream, SeverityLevel level)
{
    return stream << severityName(level);
}

} // namespace vorlix

std::ostream &operator<<(std::ostream &stream, const QString &text)
{
    return stream << text.toStdString();
}
