/*
 * installSignalHandlers creates the socket pair and the handlers once per process. Each
 * TerminationHandler then watches the read end, so one built before installation, or after a
 * failed one, stays inert.
 */
#include "TerminationHandler.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void onPosixSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    (void)written;
}

} // namespace

void TerminationHandler::installSignalHandlers()
{
    if (g_signalPipe[0] != -1)
        return;
    // Close-on-exec keeps the pair out of processes the program starts. If creation fails, the
    // handlers are never installed and the signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    // With both ends non-blocking, the handler's write cannot hang when the buffer is full, and
    // the drain loop in onSignal stops once the buffer is empty.
    for (int fd : g_signalPipe)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);

    struct sigaction action {};
    action.sa_handler = onPosixSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    // A network scanner that goes away mid-call leaves its backend writing to
    // a closed socket: that write must fail, not end the program.
    ::signal(SIGPIPE, SIG_IGN);
}

TerminationHandler::TerminationHandler(QObject *parent)
    : QObject(parent)
{
    if (g_signalPipe[0] == -1)
        return;
    m_notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationHandler::onSignal);
}

TerminationHandler::~TerminationHandler() = default;

bool TerminationHandler::isTerminationRequested() const
{
    return m_requested;
}

void TerminationHandler::onSignal()
{
    char buffer[16];
    // Reads every pending byte, so several signals arriving together lead to a single close.
    while (::read(g_signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    m_requested = true;

    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible())
            window->close();
    }
    QCoreApplication::quit();
}
