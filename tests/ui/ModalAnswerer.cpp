#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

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

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        // A shared dialog that opens again is a new question.
        m_current = nullptr;
        return;
    }
    if (modal == m_current || !modal->isVisible())
        return;
    m_current = modal;

    Seen seen{QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), QString()};
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        seen.text = box->text();
    m_seen.append(seen);

    // The action may open a nested modal window; run it outside this poll.
    Action action;
    if (!m_actions.isEmpty()) {
        action = m_actions.takeFirst();
    } else if (qobject_cast<QMessageBox *>(modal)) {
        action = pressMessageBoxButton(QMessageBox::Ok);
    } else {
        action = rejectDialog();
    }
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [action, target] {
        if (target)
            action(target);
    });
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
