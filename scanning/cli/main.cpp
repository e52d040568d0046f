#include "Log.h"
#include "ScanTool.h"

#include <boost/log/core.hpp>
#include <boost/log/expressions.hpp>

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-scan"));
    // Standard output carries the results; of the log only problems belong
    // on the terminal.
    boost::log::core::get()->set_filter(boost::log::expressions::attr<vorlix::SeverityLevel>("Severity")
                                        >= vorlix::warning);
    ScanTool tool;
    return tool.run(QCoreApplication::arguments());
}
