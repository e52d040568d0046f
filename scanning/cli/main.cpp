/*
 * Entry point of the command-line scanner. It creates the Qt application, sends log output to the
 * error stream and hands the arguments to ScanTool, whose answer becomes the process exit code.
 */
#include "Log.h"
#include "ScanTool.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <boost/core/null_deleter.hpp>
#include <boost/log/core.hpp>
#include <boost/log/expressions.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sinks/text_ostream_backend.hpp>
#include <boost/make_shared.hpp>

#include <iostream>

namespace {

// Standard output carries the results; of the log only problems belong on
// the terminal, and on its error stream.
void setUpLogging()
{
    namespace sinks = boost::log::sinks;
    namespace expr = boost::log::expressions;
    auto backend = boost::make_shared<sinks::text_ostream_backend>();
    // The null deleter keeps the shared pointer from ever deleting std::cerr.
    backend->add_stream(boost::shared_ptr<std::ostream>(&std::cerr, boost::null_deleter()));
    backend->auto_flush(true);
    auto sink = boost::make_shared<sinks::synchronous_sink<sinks::text_ostream_backend>>(backend);
    // Only records of warning severity and above pass.
    sink->set_filter(expr::attr<vorlix::SeverityLevel>("Severity") >= vorlix::warning);
    sink->set_formatter(expr::stream << "vorlix-scan: " << expr::smessage);
    boost::log::core::get()->add_sink(sink);
    // Qt's own debug messages are switched off too.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-scan"));
    setUpLogging();
    ScanTool tool;
    return tool.run(QCoreApplication::arguments());
}
