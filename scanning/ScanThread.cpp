#include "ScanThread.h"

#include "Log.h"
#include "SaneValues.h"

#include <pthread.h>
#include <signal.h>

namespace SaneCore {

ScanThread::ScanThread(SANE_Handle handle, QObject *parent)
    : QThread(parent)
    , m_handle(handle)
    , m_builder(&m_image, &m_resolution)
{
    m_progressTimer.setInterval(500);
    m_progressTimer.setSingleShot(false);
    connect(&m_progressTimer, &QTimer::timeout, this, &ScanThread::updateProgress);
    connect(this, &QThread::started, &m_progressTimer, QOverload<>::of(&QTimer::start));
    connect(this, &QThread::finished, &m_progressTimer, &QTimer::stop);
}

ScanThread::~ScanThread()
{
    // Never destroy a running thread: stop it and wait for it.
    cancelScan();
    wait();
}

void ScanThread::prepareScan()
{
    m_readStatus = ReadOngoing;
}

void ScanThread::cancelScan()
{
    QMutexLocker locker(&m_cancelMutex);
    // Only a scan under way is cancelled; a page already finished stays.
    int expected = ReadOngoing;
    m_readStatus.compare_exchange_strong(expected, ReadCancel);
    if (m_inBlockingCall && m_cancelOwed) {
        m_cancelOwed = false;
        sane_cancel(m_handle);
    }
}

void ScanThread::cancelDevice()
{
    QMutexLocker locker(&m_cancelMutex);
    if (!m_cancelOwed)
        return;
    m_cancelOwed = false;
    sane_cancel(m_handle);
}

void ScanThread::setInBlockingCall(bool inCall)
{
    QMutexLocker locker(&m_cancelMutex);
    m_inBlockingCall = inCall;
}

int ScanThread::startDevice()
{
    {
        QMutexLocker locker(&m_cancelMutex);
        m_cancelOwed = true;
        m_inBlockingCall = true;
    }
    const int status = sane_start(m_handle);
    setInBlockingCall(false);
    m_saneStatus = status;
    return status;
}

int ScanThread::readDevice(SANE_Int *count)
{
    setInBlockingCall(true);
    const int status = sane_read(m_handle, m_buffer, ReadBufferSize, count);
    setInBlockingCall(false);
    m_saneStatus = status;
    return status;
}

ReadStatus ScanThread::readStatus() const
{
    return static_cast<ReadStatus>(m_readStatus.load());
}

int ScanThread::saneStatus() const
{
    return m_saneStatus;
}

QImage *ScanThread::scanImage()
{
    return &m_image;
}

void ScanThread::lockScanImage()
{
    m_imageMutex.lock();
}

void ScanThread::unlockScanImage()
{
    m_imageMutex.unlock();
}

void ScanThread::setImageInverted(const QVariant &value)
{
    const bool invert = value.toBool();
    // Flag and held image change together under the image mutex, so a chunk
    // of the stream is never inverted twice or not at all.
    QMutexLocker locker(&m_imageMutex);
    if (invert == m_invert)
        return;
    m_invert = invert;
    m_image.invertPixels();
}

void ScanThread::setImageResolution(const QVariant &value)
{
    bool ok = false;
    const int resolution = value.toInt(&ok);
    if (ok && resolution != m_resolution)
        m_resolution = resolution;
}

void ScanThread::finishWith(ReadStatus status)
{
    // Only an ongoing read ends here; a cancel that arrived meanwhile stays.
    int expected = ReadOngoing;
    m_readStatus.compare_exchange_strong(expected, status);
}

void ScanThread::run()
{
    // Backends start their reader threads from sane_start, and those threads
    // take this thread's signal mask. A reader that writes one more block
    // after sane_cancel closed its pipe would otherwise end the whole program
    // with SIGPIPE; blocked, the write just fails with EPIPE.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    m_announceFirstRead = true;
    m_totalSize = 0;
    // A stop that came before the thread got here: the device is not started.
    if (readStatus() != ReadOngoing) {
        if (readStatus() != ReadCancel)
            VLOG(error) << "Scan thread started without prepareScan()";
        return;
    }
    scanPage();
    // Stopped between two SANE calls: the stop left sane_cancel to us.
    if (readStatus() == ReadCancel)
        cancelDevice();
}

void ScanThread::scanPage()
{
    int status = startDevice();
    if (readStatus() == ReadCancel)
        return;
    if (status != SANE_STATUS_GOOD) {
        VLOG(error) << "sane_start= " << saneStatusText(status);
        cancelDevice();
        finishWith(ReadError);
        return;
    }

    status = sane_get_parameters(m_handle, &m_params);
    m_saneStatus = status;
    if (status != SANE_STATUS_GOOD) {
        VLOG(error) << "sane_get_parameters= " << saneStatusText(status);
        cancelDevice();
        finishWith(ReadError);
        return;
    }

    QString reason;
    bool started = ImageBuilder::checkParameters(m_params, &reason);
    if (started) {
        m_frameSize = m_params.lines * m_params.bytes_per_line;
        const int format = saneInt(m_params.format);
        const bool separateFrames = format == SANE_FRAME_RED || format == SANE_FRAME_GREEN || format == SANE_FRAME_BLUE;
        m_totalSize = separateFrames ? 3 * m_frameSize : int(m_frameSize);
        QMutexLocker locker(&m_imageMutex);
        started = m_builder.start(m_params);
    } else {
        VLOG(error) << "sane_get_parameters returned unusable parameters: " << reason;
    }
    if (!started) {
        m_frameSize = 0;
        m_totalSize = 0;
        cancelDevice();
        finishWith(ReadError);
        return;
    }
    m_bytesRead = 0;
    m_frameNumber = 0;

    while (readStatus() == ReadOngoing)
        readData();
}

void ScanThread::readData()
{
    SANE_Int count = 0;
    int status = readDevice(&count);

    if (count < 0 || count > ReadBufferSize) {
        VLOG(error) << "sane_read= " << status << " reported " << count << " bytes for a buffer of "
                    << ReadBufferSize;
        finishWith(ReadError);
        cancelDevice();
        return;
    }

    if (count > 0 && m_announceFirstRead) {
        emit scanProgressUpdated(0);
        m_announceFirstRead = false;
    }

    if (status == SANE_STATUS_GOOD) {
        copyToScanData(count);
        return;
    }
    if (status != SANE_STATUS_EOF) {
        VLOG(error) << "sane_read= " << status << " = " << saneStatusText(status);
        finishWith(ReadError);
        cancelDevice();
        return;
    }

    if (m_bytesRead < m_frameSize) {
        VLOG(error) << "frameRead = " << m_bytesRead.load() << ", frameSize = " << m_frameSize.load()
                    << " readBytes = " << count;
        if (count > 0 && qint64(m_bytesRead) + count <= m_frameSize) {
            VLOG(error) << "This is not a standard compliant backend";
            copyToScanData(count);
        }
        if (m_params.depth == 1 && m_params.lines > 0
            && qint64(m_bytesRead) * 8 >= qint64(m_params.lines) * m_params.pixels_per_line) {
            VLOG(warning) << "Warning!! This backend seems to return wrong bytes_per_line for line-art images!";
            VLOG(warning) << "Warning!! Trying to correct the value!";
        }
        finishWith(ReadReady);
        return;
    }

    if (m_params.last_frame) {
        {
            QMutexLocker locker(&m_imageMutex);
            m_builder.cropToRealHeight();
        }
        finishWith(ReadReady);
        return;
    }

    // Three-pass colour: the next frame follows its own sane_start, unless
    // the scan was stopped meanwhile.
    if (readStatus() != ReadOngoing)
        return;
    status = startDevice();
    if (status != SANE_STATUS_GOOD) {
        VLOG(error) << "sane_start = " << saneStatusText(status);
        finishWith(ReadError);
        return;
    }
    status = sane_get_parameters(m_handle, &m_params);
    m_saneStatus = status;
    if (status != SANE_STATUS_GOOD) {
        VLOG(error) << "sane_get_parameters = " << saneStatusText(status);
        finishWith(ReadError);
        cancelDevice();
        return;
    }
    QString reason;
    if (!ImageBuilder::checkParameters(m_params, &reason)) {
        VLOG(error) << "sane_get_parameters returned unusable parameters: " << reason;
        finishWith(ReadError);
        cancelDevice();
        return;
    }
    {
        QMutexLocker locker(&m_imageMutex);
        m_builder.beginFrame(m_params);
    }
    m_frameNumber = m_frameNumber + 1;
    m_bytesRead = 0;
    copyToScanData(count);
}

void ScanThread::copyToScanData(int count)
{
    QMutexLocker locker(&m_imageMutex);
    if (m_invert) {
        // Complementing every byte complements 16-bit samples as well, and
        // also the half of a sample that a read may end with.
        if (m_params.depth == 16 || m_params.depth == 8 || m_params.depth == 1) {
            for (int i = 0; i < count; ++i)
                m_buffer[i] = static_cast<unsigned char>(~m_buffer[i]);
        }
    }
    if (m_builder.copyToImage(m_buffer, count))
        m_bytesRead = m_bytesRead + count;
    else
        finishWith(ReadError);
}

void ScanThread::updateProgress()
{
    const int total = m_totalSize;
    if (total <= 0)
        return;
    qint64 bytes = m_bytesRead;
    const int frameSize = m_frameSize;
    if (frameSize < total)
        bytes += qint64(frameSize) * m_frameNumber;
    if (bytes > 0)
        emit scanProgressUpdated(int(float(bytes) * 100.0 / total));
}

} // namespace SaneCore
