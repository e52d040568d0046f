/*
 * A 10 ms timer polls for the active pop-up or modal widget. It records the widget's kind, title
 * and text in seen, then answers it with the next Answer queued by expect(), or with a default
 * that dismisses it. The answer runs from a zero-delay single shot, so it may open the next box
 * without blocking the poll. An event filter on the last box forgets it once it hides, so the same
 * dialog shown again is answered again. Answers must be queued in the order the boxes will appear.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

ModalAnswerer::ModalAnswerer()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    // Polling works while a dialog is open because exec() runs a nested event loop that still
    // fires this timer.
    m_timer.start(10);
}

void ModalAnswerer::expect(Answer answer)
{
    m_answers.push_back(std::move(answer));
}

QStringList ModalAnswerer::shown() const
{
    QStringList result;
    for (const Seen &box : seen)
        result << box.title + QStringLiteral(": ") + box.text;
    return result;
}

void ModalAnswerer::poll()
{
    // A pop-up is checked first, so a menu shown above a modal dialog is answered before the
    // dialog.
    QWidget *widget = QApplication::activePopupWidget();
    if (!widget || !widget->isVisible())
        widget = QApplication::activeModalWidget();
    // m_last keeps a box that is still showing from being recorded and answered again on every
    // tick.
    if (!widget || widget == m_last || !widget->isVisible())
        return;
    m_last = widget;
    // Shown again later (the same dialog run once more), it is a new box.
    widget->installEventFilter(this);

    Seen box;
    box.title = widget->windowTitle();
    if (auto *message = qobject_cast<QMessageBox *>(widget)) {
        box.kind = QStringLiteral("message");
        box.text = message->text();
    } else if (auto *input = qobject_cast<QInputDialog *>(widget)) {
        box.kind = QStringLiteral("input");
        box.text = input->labelText();
    } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
        box.kind = QStringLiteral("menu");
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << action->text();
        box.text = entries.join(QLatin1Char('|'));
    } else {
        // Any other widget records only its class name, with empty text.
        box.kind = QString::fromLatin1(widget->metaObject()->className());
    }
    seen << box;

    Answer answer;
    if (!m_answers.empty()) {
        answer = std::move(m_answers.front());
        m_answers.pop_front();
    } else {
        // A widget that is neither a message box, a menu nor a dialog is left open.
        answer = [](QWidget *widget) {
            if (auto *message = qobject_cast<QMessageBox *>(widget))
                message->buttons().first()->click();
            else if (auto *menu = qobject_cast<QMenu *>(widget))
                menu->close();
            else if (auto *dialog = qobject_cast<QDialog *>(widget))
                dialog->reject();
        };
    }
    // Answered from an event of its own: an answer may open the next modal
    // box, and a timer does not fire again while its own slot runs.
    QPointer<QWidget> target(widget);
    // The QPointer skips the answer if the box is destroyed before the single shot runs.
    QTimer::singleShot(0, this, [target, answer] {
        if (target)
            answer(target);
    });
}

bool ModalAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    // Forgetting the box on Hide lets a later show of the same widget pass the m_last check.
    // Returning false lets the event reach the widget.
    if (event->type() == QEvent::Hide && watched == m_last) {
        m_last = nullptr;
        watched->removeEventFilter(this);
    }
    return false;
}

ModalAnswerer::Answer ModalAnswerer::chooseMenuEntry(const QString &text)
{
    return [text](QWidget *widget) {
        auto *menu = qobject_cast<QMenu *>(widget);
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                // As the user does: the menu closes, then the entry runs.
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // No entry has that exact text, so the menu is closed without running anything.
        menu->close();
    };
}

ModalAnswerer::Answer ModalAnswerer::enterText(const QString &text)
{
    return [text](QWidget *widget) {
        // Any other widget is left untouched and stays open.
        if (auto *input = qobject_cast<QInputDialog *>(widget)) {
            input->setTextValue(text);
            input->accept();
        }
    };
}

ModalAnswerer::Answer ModalAnswerer::closeWith(int result)
{
    return [result](QWidget *widget) {
        // done() ends the dialog's exec() with this result code.
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->done(result);
    };
}
