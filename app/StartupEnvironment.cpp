/*
 * Static helpers that set process environment variables read by Qt.
 */
#include "StartupEnvironment.h"

#include <QString>
#include <QtGlobal>

#include <unistd.h>

namespace vorlix {

void StartupEnvironment::disableWebEngineSandboxForRoot()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void StartupEnvironment::applyQtLoggingVariables()
{
    qputenv("QT_ASSUME_STDERR_HAS_CONSOLE", "0");
    qputenv("QT_LOGGING_RULES", "*.debug=false;qt.*=false;default.debug=false");
    qputenv("QT_LOGGING_DEBUG", "0");
}

QByteArray StartupEnvironment::scaleFactorForScreenWidth(int width)
{
    // For example, a 2560 pixel wide screen gives 2560 / 1920.0 = 1.333333, written as "1.333333";
    // a 1920 pixel screen gives "1.000000".
    return QString::asprintf("%f", width / 1920.0).toLatin1();
}

} // namespace vorlix
