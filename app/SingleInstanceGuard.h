#pragma once

#include <QSharedMemory>
#include <QString>
#include <QSystemSemaphore>

// One running instance per user. The semaphore makes attach-or-create atomic
// between processes starting together; the shared memory segment exists for
// as long as the running instance holds it.
class SingleInstanceGuard
{
public:
    SingleInstanceGuard(const QString &semaphoreKey, const QString &memoryKey);
    ~SingleInstanceGuard();

    // True when this process is the only instance; it then holds the segment
    // until the guard is destroyed.
    bool tryAcquire();

private:
    bool segmentIsOrphaned() const;

    QSystemSemaphore m_semaphore;
    QSharedMemory m_memory;
};
