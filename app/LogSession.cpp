/*
 * Sets up Boost.Log for the process: one formatter is shared by a console sink on standard output
 * and a rotating file sink. Both sinks are held in file-level shared pointers so the destructor
 * can detach them again. The constructor should finish before records are written, since the
 * severity filter and the timestamp attribute it installs are global to the logging core.
 */
#include "LogSession.h"

#include "Log.h"

#include <QDebug>
#include <QDir>

#include <boost/core/null_deleter.hpp>
#include <boost/log/attributes.hpp>
#include <boost/log/core.hpp>
#include <boost/log/expressions.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sinks/text_file_backend.hpp>
#include <boost/log/sinks/text_ostream_backend.hpp>
#include <boost/log/utility/setup/common_attributes.hpp>
#include <boost/log/utility/setup/formatter_parser.hpp>
#include <boost/make_shared.hpp>

#include <iostream>

namespace logging = boost::log;
namespace sinks = boost::log::sinks;
namespace keywords = boost::log::keywords;
namespace expr = boost::log::expressions;

namespace vorlix {

namespace {

const char *const kRecordFormat = "[%TimeStamp%][%Severity%]:  %Message%";
const char *const kFileNamePattern = "vorlix_ocr_%Y%m%d_%H%M%S_%3N.log";
constexpr std::uintmax_t kRotationSize = 1048576;
constexpr std::uintmax_t kMaxTotalSize = 20971520;
constexpr std::uintmax_t kMaxFiles = 10;

// Keyword for the "Severity" attribute, used at the end of the constructor to filter records by
// SeverityLevel.
BOOST_LOG_ATTRIBUTE_KEYWORD(severityKeyword, "Severity", SeverityLevel)

using ConsoleSink = sinks::synchronous_sink<sinks::text_ostream_backend>;
using FileSink = sinks::synchronous_sink<sinks::text_file_backend>;

boost::shared_ptr<ConsoleSink> g_consoleSink;
boost::shared_ptr<FileSink> g_fileSink;

} // namespace

QString LogSession::logFolderForHome(const QString &homePath)
{
    return homePath + QStringLiteral("/.vorlix/logs");
}

LogSession::LogSession(const QString &logFolder)
{
    auto core = logging::core::get();
    // Lets the %Severity% placeholder in kRecordFormat print a SeverityLevel through its stream
    // operator. It must be registered before parse_formatter reads the format.
    logging::register_simple_formatter_factory<SeverityLevel, char>("Severity");
    const auto formatter = logging::parse_formatter(kRecordFormat);

    auto consoleBackend = boost::make_shared<sinks::text_ostream_backend>();
    // std::cout is not owned, so the null deleter stops the backend from deleting it when the sink
    // goes.
    consoleBackend->add_stream(boost::shared_ptr<std::ostream>(&std::cout, boost::null_deleter()));
    consoleBackend->auto_flush(true);
    g_consoleSink = boost::make_shared<ConsoleSink>(consoleBackend);
    g_consoleSink->set_formatter(formatter);
    core->add_sink(g_consoleSink);

    if (!QDir(logFolder).exists()) {
        QDir().mkpath(logFolder);
        qDebug().noquote() << QStringLiteral("Create foldier: ") + logFolder;
    }

    const std::string folder = QDir::toNativeSeparators(logFolder).toStdString();
    auto fileBackend = boost::make_shared<sinks::text_file_backend>(
        keywords::file_name = folder + "/" + kFileNamePattern,
        keywords::open_mode = std::ios_base::out | std::ios_base::app,
        keywords::rotation_size = kRotationSize,
        keywords::time_based_rotation = sinks::file::rotation_at_time_point(0, 0, 0),
        keywords::auto_flush = true,
        keywords::auto_newline_mode = sinks::insert_if_missing,
        keywords::enable_final_rotation = true);
    fileBackend->set_file_collector(sinks::file::make_collector(
        keywords::target = folder,
        keywords::max_size = kMaxTotalSize,
        keywords::min_free_space = 0,
        keywords::max_files = kMaxFiles));
    // Picks up log files from earlier runs that match the name pattern, so the size and file-count
    // limits include them and the rotation counter continues past them.
    fileBackend->scan_for_files(sinks::file::scan_matching);
    g_fileSink = boost::make_shared<FileSink>(fileBackend);
    g_fileSink->set_formatter(formatter);
    core->add_sink(g_fileSink);

    // Adds the TimeStamp attribute that %TimeStamp% in the format needs.
    logging::add_common_attributes();
    core->set_filter(severityKeyword >= warning);
}

LogSession::~LogSession()
{
    auto core = logging::core::get();
    // The sink leaves the core before the flush, so no record arrives between the flush and the
    // reset.
    if (g_fileSink) {
        core->remove_sink(g_fileSink);
        g_fileSink->flush();
        g_fileSink.reset();
    }
    if (g_consoleSink) {
        core->remove_sink(g_consoleSink);
        g_consoleSink.reset();
    }
}

} // namespace vorlix
