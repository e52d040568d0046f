#pragma once

#include <ctime>

namespace vorlix::engine {

// The time an export stamps into its files (PDF dates, ZIP entry times).
// SOURCE_DATE_EPOCH, when set, stands for the current time, so that a
// document exports to the same bytes on every run.
class ExportClock
{
public:
    static std::time_t now();
};

} // namespace vorlix::engine
