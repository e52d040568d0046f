/*
 * Runs a program within a timeout and returns its exit code and its UTF-8 standard output and
 * error; a timeout leaves the defaults.
 */
#include "ClientTool.h"

#include <QProcess>

ClientTool::Output ClientTool::run(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    Output o;
    if (!p.waitForFinished(timeoutMs))
        return o;
    o.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = QString::fromUtf8(p.readAllStandardOutput());
    o.err = QString::fromUtf8(p.readAllStandardError());
    return o;
}
