#include "MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

MessageBoxAnswerer::MessageBoxAnswerer(QObject *parent)
    : QObject(parent)
{
    // Polling keeps working inside the box's own event loop; the interval
    // only spares the CPU and never decides a result.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::answer);
    m_timer.start();
}

QVector<MessageBoxAnswerer::Box> MessageBoxAnswerer::take()
{
    QVector<Box> seen;
    seen.swap(m_boxes);
    return seen;
}

void MessageBoxAnswerer::answer()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible())
            continue;
        m_boxes.append(Box{box->windowTitle(), box->text()});
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(0);
    }
}
