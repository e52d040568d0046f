#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>

class QWidget;

// Answers the modal windows and pop-up menus that open while it lives, so
// that code under test which asks the user never blocks a test, and records
// what each one showed. Each gets the next queued action; with the queue
// empty a message box is answered with OK (or its escape button), a menu is
// closed and any other dialog is rejected. A window shown again later (the
// same dialog run once more) is a new one.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget *modal)>;

    struct Seen
    {
        QString kind;  // "message", "input", "menu" or the dialog's class name
        QString title;
        QString text;  // message text, input label or the menu's entries joined by '|'
    };

    explicit ModalAnswerer(QObject *parent = nullptr);

    void enqueue(const Action &action) { m_actions.append(action); }
    const QVector<Seen> &seen() const { return m_seen; }
    // The windows seen so far, forgetting them.
    QVector<Seen> take();
    // Seen windows as "title: text" for short comparisons.
    QStringList shown() const;

    // Ready-made actions.
    static Action pressMessageBoxButton(int standardButton);
    static Action acceptDialog();
    static Action rejectDialog();
    // Types a file name into a non-native file dialog, optionally picks a
    // MIME type filter first, and accepts.
    static Action chooseFile(const QString &path, const QString &mimeType = QString());
    // Picks a menu entry by its text the way a user does; closes the menu
    // when no entry has it.
    static Action chooseMenuEntry(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    QTimer m_timer;
    QVector<Action> m_actions;
    QVector<Seen> m_seen;
    QPointer<QWidget> m_current;
};
