/*
 * Only m_writeLinks, m_writeRunningTitles and m_keepTextAndBackgroundColor start true. Tests copy
 * the object and flip single keys.
 */
#include "SettingsMessage.h"

QJsonObject defaultSettingsMessage()
{
    return QJsonObject{{"m_keepLines", false},
                       {"m_writeLinks", true},
                       {"m_writeRunningTitles", true},
                       {"m_keepTextAndBackgroundColor", true},
                       {"m_highlightErrors", false},
                       {"m_pdfEncryptionRequested", false}};
}
