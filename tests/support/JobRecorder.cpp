/*
 * Collects what a scan interface reports into a readable log and a list of pages, and lets a test
 * wait for the end of the job. The constructor connects the interface's image, message, finish and
 * countdown signals to lambdas that append to the public events and images in the order the
 * signals arrive. A separate signal spy counts only the finish signal so that waitFinished() can
 * block on it.
 */
#include "JobRecorder.h"

using SaneCore::Interface;

namespace {

QString statusKey(Interface::ScanStatus status)
{
    switch (status) {
    case Interface::ScanOk:
        return QStringLiteral("ok");
    case Interface::ScanError:
        return QStringLiteral("error");
    case Interface::ScanInformation:
        return QStringLiteral("info");
    }
    // Reached only for a status outside the three cases, which makes the key empty, as in
    // "finished : text".
    return QString();
}

} // namespace

JobRecorder::JobRecorder(Interface *iface, Pages pages)
    : m_finished(iface, &Interface::scanFinished)
{
    connect(iface, &Interface::scannedImageReady, this, [this, pages](const QImage &image) {
        images << image;
        // A 4x2 page logs "image 4x2" under WithSize. Under Plain it logs only "image", and the
        // page is still kept in images either way.
        events << (pages == Pages::WithSize ? QStringLiteral("image %1x%2").arg(image.width()).arg(image.height())
                                            : QStringLiteral("image"));
    });
    connect(iface, &Interface::userMessage, this, [this](Interface::ScanStatus status, const QString &text) {
        events << QStringLiteral("message %1: %2").arg(statusKey(status), text);
    });
    connect(iface, &Interface::scanFinished, this, [this](Interface::ScanStatus status, const QString &text) {
        events << QStringLiteral("finished %1: %2").arg(statusKey(status), text);
    });
    connect(iface, &Interface::batchModeCountDown, this,
            [this](int seconds) { events << QStringLiteral("countdown %1").arg(seconds); });
}

bool JobRecorder::waitFinished()
{
    // The spy is checked first because wait() only counts a signal that arrives during the wait. A
    // job that already finished would otherwise cost the full 60 s and report false.
    return !m_finished.isEmpty() || m_finished.wait(60000);
}
