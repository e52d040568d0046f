#pragma once

#include "FRUserPrompt.h"

#include <QString>
#include <QVector>

// Installed for its lifetime, records what the recognition service puts in
// front of the user and acknowledges each message at once, so that service
// tests need no windows.
class PromptRecorder : public FRUserPrompt
{
public:
    struct Message
    {
        QString title;
        QString text;
    };

    PromptRecorder();

    void error(const QString &title, const QString &text) override;

    // The messages so far, forgetting them.
    QVector<Message> take();

private:
    QVector<Message> m_messages;
};
