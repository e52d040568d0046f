#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    // Polling keeps working inside the modal window's own event loop; the
    // interval only spares the CPU and never decides a result.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

QVector<ModalAnswerer::Seen> ModalAnswerer::take()
{
    QVector<Seen> seen;
    seen.swap(m_seen);
    return seen;
}

QStringList ModalAnswerer::shown() const
{
    QStringList result;
    for (const Seen &box : m_seen)
        result << box.title + QStringLiteral(": ") + box.text;
    return result;
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activePopupWidget();
    if (!modal || !modal->isVisible())
        modal = QApplication::activeModalWidget();
    if (!modal) {
        // A shared dialog that opens again is a new question.
        m_current = nullptr;
        return;
    }
    if (modal == m_current || !modal->isVisible())
        return;
    m_current = modal;
    // Hidden and shown again between two polls, it is a new one too.
    modal->installEventFilter(this);

    Seen seen{QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), QString()};
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        seen.kind = QStringLiteral("message");
        seen.text = box->text();
    } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        seen.kind = QStringLiteral("input");
        seen.text = input->labelText();
    } else if (auto *menu = qobject_cast<QMenu *>(modal)) {
        seen.kind = QStringLiteral("menu");
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << action->text();
        seen.text = entries.join(QLatin1Char('|'));
    }
    m_seen.append(seen);

    Action action;
    if (!m_actions.isEmpty()) {
        action = m_actions.takeFirst();
    } else if (qobject_cast<QMessageBox *>(modal)) {
        action = pressMessageBoxButton(QMessageBox::Ok);
    } else if (qobject_cast<QMenu *>(modal)) {
        action = [](QWidget *popup) { popup->close(); };
    } else {
        action = rejectDialog();
    }
    // Answered from an event of its own: an action may open the next modal
    // window, and a timer does not fire again while its own slot runs.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [action, target] {
        if (target)
            action(target);
    });
}

bool ModalAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == m_current) {
        m_current = nullptr;
        watched->removeEventFilter(this);
    }
    return false;
}

ModalAnswerer::Action ModalAnswerer::pressMessageBoxButton(int standardButton)
{
    return [standardButton](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        QAbstractButton *button = box->button(QMessageBox::StandardButton(standardButton));
        if (!button)
            button = box->escapeButton();
        if (button)
            button->click();
        else
            box->done(0);
    };
}

ModalAnswerer::Action ModalAnswerer::acceptDialog()
{
    return [](QWidget *modal) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->accept();
    };
}

ModalAnswerer::Action ModalAnswerer::rejectDialog()
{
    return [](QWidget *modal) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    };
}

ModalAnswerer::Action ModalAnswerer::chooseFile(const QString &path, const QString &mimeType)
{
    return [path, mimeType](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        if (!mimeType.isEmpty())
            dialog->selectMimeTypeFilter(mimeType);
        const QFileInfo info(path);
        dialog->setDirectory(info.absolutePath());
        // selectFile() leaves a focused name field alone; type the name the
        // way a user would instead.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(info.fileName());
        else
            dialog->selectFile(path);
        // accept() of a non-native dialog reads the typed name like a click
        // on its Save/Open button; QFileDialog hides it, QDialog does not.
        static_cast<QDialog *>(dialog)->accept();
    };
}

ModalAnswerer::Action ModalAnswerer::chooseMenuEntry(const QString &text)
{
    return [text](QWidget *modal) {
        auto *menu = qobject_cast<QMenu *>(modal);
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
        menu->close();
    };
}
