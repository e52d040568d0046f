#include "engine/ExportClock.h"

#include <QString>

namespace vorlix::engine {

std::time_t ExportClock::now()
{
    bool ok = false;
    const qlonglong epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok && epoch >= 0)
        return std::time_t(epoch);
    return std::time(nullptr);
}

} // namespace vorlix::engine
