#pragma once

#include "Interface.h"

#include <QString>

// Short text of a job status, for comparing recorded events.
inline QString statusKey(SaneCore::Interface::ScanStatus status)
{
    switch (status) {
    case SaneCore::Interface::ScanOk:
        return QStringLiteral("ok");
    case SaneCore::Interface::ScanError:
        return QStringLiteral("error");
    case SaneCore::Interface::ScanInformation:
        return QStringLiteral("info");
    }
    return QString();
}
