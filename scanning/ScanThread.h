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
// owner reads the outcome (read status, last SANE status, image) after the
// thread has finished.
class ScanThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int ReadBufferSize = 100000;

    explicit ScanThread(SANE_Handle handle, QObject *parent = nullptr);
    ~ScanThread() override;

    void cancelScan();
    ReadStatus readStatus() const;
    SANE_Status saneStatus() const;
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
    void readData();
    void copyToScanData(int count);
    void finishWith(ReadStatus status);
    static QString statusText(SANE_Status status);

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
    bool m_announceFirstRead = true;
    std::atomic<bool> m_invert{false};
    ImageBuilder m_builder;
    QImage m_image;
    QMutex m_imageMutex;
    QTimer m_progressTimer;
};

} // namespace SaneCore
