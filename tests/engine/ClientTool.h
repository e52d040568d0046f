#pragma once

#include <QString>
#include <QStringList>

// Runs the programs that read our files (poppler's tools, qpdf, pandoc, the
// command-line engine) and collects what they print.
class ClientTool
{
public:
    struct Output
    {
        int exitCode = -1; // -1: did not finish, or crashed
        QString out;
        QString err;
    };

    // Waits at most `timeoutMs` (-1: as long as it takes).
    static Output run(const QString& program, const QStringList& args, int timeoutMs = 60000);
};
