#pragma once

#include "Interface.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

// Everything a scan job of an interface reports, in order, as short texts
// ("image 4x2", "message info: ...", "finished ok: ...", "countdown 3"),
// and the pages it delivered.
class JobRecorder : public QObject
{
public:
    // How a page shows among the events: with its size, or as "image" where
    // the size is checked on the page itself.
    enum class Pages { WithSize, Plain };

    explicit JobRecorder(SaneCore::Interface *iface, Pages pages = Pages::WithSize);

    // The job has finished, or does within a minute.
    bool waitFinished();

    QStringList events;
    QList<QImage> images;

private:
    QSignalSpy m_finished;
};
