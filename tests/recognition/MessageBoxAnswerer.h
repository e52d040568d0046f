#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

// Answers every modal message box that opens while it lives (OK / default
// button) and records its title and text, so code under test that reports
// failures through QMessageBox does not block the test.
class MessageBoxAnswerer : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString title;
        QString text;
    };

    explicit MessageBoxAnswerer(QObject *parent = nullptr);

    const QVector<Box> &boxes() const { return m_boxes; }
    // The boxes seen so far, forgetting them.
    QVector<Box> take();

private:
    void answer();

    QTimer m_timer;
    QVector<Box> m_boxes;
};
