/*
 * Holds the six export flags for the preview check boxes and turns each change into a settings
 * message. Each setter stores its flag and then emits the complete set as one JSON object, whose
 * keys are the ones slot_setupFRSevice reads.
 */
#include "FRServiceRequest.h"

FRServiceRequest::FRServiceRequest(QObject *parent)
    : QObject(parent)
{
}

QJsonObject FRServiceRequest::settings() const
{
    return QJsonObject{
        {QStringLiteral("m_keepLines"), m_keepLines},
        {QStringLiteral("m_writeLinks"), m_writeLinks},
        {QStringLiteral("m_writeRunningTitles"), m_writeRunningTitles},
        {QStringLiteral("m_keepTextAndBackgroundColor"), m_keepTextAndBackgroundColor},
        {QStringLiteral("m_highlightErrors"), m_highlightErrors},
        {QStringLiteral("m_pdfEncryptionRequested"), m_pdfEncryptionRequested},
    };
}

void FRServiceRequest::send()
{
    emit signal_sendSettings(settings());
}

void FRServiceRequest::setKeepLines(bool keep)
{
    m_keepLines = keep;
    // Each setter sends, even when the value did not change.
    send();
}

void FRServiceRequest::setWriteLinks(bool write)
{
    m_writeLinks = write;
    send();
}

void FRServiceRequest::setWriteRunningTitles(bool write)
{
    m_writeRunningTitles = write;
    send();
}

void FRServiceRequest::setKeepTextAndBackgroundColor(bool keep)
{
    m_keepTextAndBackgroundColor = keep;
    send();
}

void FRServiceRequest::setHighlightErrors(bool highlight)
{
    m_highlightErrors = highlight;
    send();
}

void FRServiceRequest::setPdfEncryptionRequested(bool requested)
{
    m_pdfEncryptionRequested = requested;
    send();
}
