/*
 * Keeps each error prompt in memory instead of showing it, installing itself when constructed.
 * take hands the list over and empties it.
 */
#include "PromptRecorder.h"

PromptRecorder::PromptRecorder()
{
    install(this);
}

void PromptRecorder::error(const QString &title, const QString &text)
{
    m_messages.append(Message{title, text});
}

QVector<PromptRecorder::Message> PromptRecorder::take()
{
    QVector<Message> messages;
    messages.swap(m_messages);
    return messages;
}
