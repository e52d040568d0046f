#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <deque>

// Answers the modal boxes, dialogs and pop-up menus that a test provokes, so
// that none of them blocks the test, and records what each one showed. The
// answers given to expect() are used in order; without one the box is
// closed (a message box by its first button, a dialog by reject()).
class ModalAnswerer : public QObject
{
public:
    struct Seen
    {
        QString kind;   // "message", "input", "menu" or the dialog's class name
        QString title;
        QString text;   // message text, input label or the menu's entries
    };
    using Answer = std::function<void(QWidget *)>;

    ModalAnswerer();

    void expect(Answer answer);
    // Seen boxes as "title: text" for short comparisons.
    QStringList shown() const;

    QList<Seen> seen;

    // Common answers.
    static Answer chooseMenuEntry(const QString &text);
    static Answer enterText(const QString &text);
    static Answer closeWith(int result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void poll();

    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::deque<Answer> m_answers;
};
