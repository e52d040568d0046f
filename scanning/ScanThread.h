#pragma once

#include "ImageBuilder.h"

#include <QImage>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <sane/sane.h>

#include <atomic>

namespace SaneCore {

enum ReadStatus {
    ReadOngoing = 0,
    ReadError = 1,
    ReadCancel = 2,
    ReadReady = 3
};

// Runs one SANE scan cycle per start() and assembles the page image. The
// owner calls prepareScan() before every start() and reads the outcome
// (read status, last SANE status, image) after the thread has finished.
class ScanThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int ReadBufferSize = 100000;

    explicit ScanThread(SANE_Handle handle, QObject *parent = nullptr);
    ~ScanThread() override;

    // On the owner's thread, before start(): from here on a stop is kept.
    void prepareScan();
    // A stop from any thread. A scan still under way ends as ReadCancel; if
    // the thread waits in sane_start or sane_read, sane_cancel (the one call
    // SANE allows from another thread) ends the wait now.
    void cancelScan();
    // Pairs the last sane_start with its sane_cancel, once; the owner calls
    // it when the job ends or before closing, with the thread finished.
    void cancelDevice();
    ReadStatus readStatus() const;
    // A driver's status as it came, also one beyond the SANE_Status values.
    int saneStatus() const;
    QImage *scanImage();
    void lockScanImage();
    void unlockScanImage();

public Q_SLOTS:
    void setImageInverted(const QVariant &value);
    void setImageResolution(const QVariant &value);

Q_SIGNALS:
    void scanProgressUpdated(int progress);

protected:
    void run() override;

private Q_SLOTS:
    void updateProgress();

private:
    void scanPage();
    void readData();
    void copyToScanData(int count);
    void finishWith(ReadStatus status);
    // sane_start and sane_read with the bookkeeping a concurrent stop needs.
    int startDevice();
    int readDevice(SANE_Int *count);
    void setInBlockingCall(bool inCall);

    unsigned char m_buffer[ReadBufferSize];
    SANE_Handle m_handle;
    // Shared with the progress timer on the GUI thread.
    std::atomic<int> m_frameSize{0};
    std::atomic<int> m_bytesRead{0};
    std::atomic<int> m_frameNumber{0};
    std::atomic<int> m_totalSize{0};
    std::atomic<int> m_resolution{0};
    SANE_Parameters m_params{};
    std::atomic<int> m_saneStatus{SANE_STATUS_GOOD};
    std::atomic<int> m_readStatus{ReadReady};
    // Whether the thread waits in sane_start or sane_read, and whether a
    // sane_start still lacks its sane_cancel; a stop and the thread decide
    // together under the mutex who calls sane_cancel, so it is called once
    // and never twice at the same time.
    QMutex m_cancelMutex;
    bool m_inBlockingCall = false;
    bool m_cancelOwed = false;
    bool m_announceFirstRead = true;
    std::atomic<bool> m_invert{false};
    ImageBuilder m_builder;
    QImage m_image;
    QMutex m_imageMutex;
    QTimer m_progressTimer;
};

} // namespace SaneCore
