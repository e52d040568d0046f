#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>

class QWidget;

// Answers the modal windows that open while it lives, so code under test
// that asks the user never blocks a test. Each modal window gets the next
// queued action; with the queue empty a message box is answered with OK (or
// its escape button) and any other dialog is rejected. Titles and texts are
// recorded.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget *modal)>;

    struct Seen
    {
        QString className;
        QString title;
        QString text;
    };

    explicit ModalAnswerer(QObject *parent = nullptr);

    void enqueue(const Action &action) { m_actions.append(action); }
    const QVector<Seen> &seen() const { return m_seen; }
    QVector<Seen> take();

    // Ready-made actions.
    static Action pressMessageBoxButton(int standardButton);
    static Action acceptDialog();
    static Action rejectDialog();
    // Types a file name into a non-native file dialog, optionally picks a
    // MIME type filter first, and accepts.
    static Action chooseFile(const QString &path, const QString &mimeType = QString());

private:
    void poll();

    QTimer m_timer;
    QVector<Action> m_actions;
    QVector<Seen> m_seen;
    QPointer<QWidget> m_current;
};
