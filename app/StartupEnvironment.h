#pragma once

#include <QByteArray>

namespace vorlix {

// Process environment the program sets up for itself and the programs it
// starts.
class StartupEnvironment
{
public:
    // Qt WebEngine refuses to start as root with its sandbox on; switch it
    // off for a root process only. Must run before the application object.
    static void disableWebEngineSandboxForRoot();

    // Quiet Qt's own diagnostics.
    static void applyQtLoggingVariables();

    // "QT_SCALE_FACTOR" relative to a 1920 pixel wide screen, as "%f".
    static QByteArray scaleFactorForScreenWidth(int width);
};

} // namespace vorlix
