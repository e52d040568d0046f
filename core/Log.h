#pragma once

#include <boost/log/sources/global_logger_storage.hpp>
#include <boost/log/sources/record_ostream.hpp>
#include <boost/log/sources/severity_logger.hpp>

#include <QString>

#include <ostream>

namespace vorlix {

// Severity of application log records; the values are stored in the
// "Severity" attribute and compared by the sinks' filter.
enum SeverityLevel {
    trace = 0,
    debug = 1,
    info = 2,
    warning = 3,
    error = 4,
    fatal = 5
};

const char *severityName(SeverityLevel level);
std::ostream &operator<<(std::ostream &stream, SeverityLevel level);

BOOST_LOG_INLINE_GLOBAL_LOGGER_DEFAULT(appLogger,
                                       boost::log::sources::severity_logger_mt<SeverityLevel>)

} // namespace vorlix

// Lets records take Qt strings directly: VLOG(error) << "text " << qstring;
std::ostream &operator<<(std::ostream &stream, const QString &text);

#define VLOG(level) BOOST_LOG_SEV(::vorlix::appLogger::get(), ::vorlix::level)
