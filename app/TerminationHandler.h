#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into an orderly close: an open modal
// dialog is dismissed as if its default button was pressed, windows are
// closed (so their destructors save the settings) and the event loop ends.
// The signal handler only writes to a pipe; the work happens on the GUI
// thread once events are processed.
class TerminationHandler : public QObject
{
    Q_OBJECT

public:
    // Installs the signal handlers; call before the application object exists
    // so that an early signal is not lost.
    static void installSignalHandlers();

    explicit TerminationHandler(QObject *parent = nullptr);
    ~TerminationHandler() override;

    // A termination was asked for before the event loop could act on it.
    bool isTerminationRequested() const;

private slots:
    void onSignal();

private:
    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};
