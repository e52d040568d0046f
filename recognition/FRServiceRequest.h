#pragma once

#include <QJsonObject>
#include <QObject>

// Carries the preview check boxes' flags to the service: every change sends
// all six flags as one settings message. The window keeps the PDF
// encryption flag here in step with its password button, so a check-box
// change never switches protection off behind the user's back.
class FRServiceRequest : public QObject
{
    Q_OBJECT

public:
    explicit FRServiceRequest(QObject *parent = nullptr);

    QJsonObject settings() const;

public slots:
    void setKeepLines(bool keep);
    void setWriteLinks(bool write);
    void setWriteRunningTitles(bool write);
    void setKeepTextAndBackgroundColor(bool keep);
    void setHighlightErrors(bool highlight);
    void setPdfEncryptionRequested(bool requested);

signals:
    void signal_sendSettings(QJsonObject settings);

private:
    void send();

    bool m_keepLines = false;
    bool m_writeLinks = true;
    bool m_writeRunningTitles = true;
    bool m_keepTextAndBackgroundColor = true;
    bool m_highlightErrors = false;
    bool m_pdfEncryptionRequested = false;
};
