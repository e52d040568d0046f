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

    // True when no other instance is running; this process then holds the
    // segment until the guard is destroyed or the process exits.
    bool tryAcquire();

private:
    bool segmentIsOrphaned() const;
    static void releaseAtExit();

    QSystemSemaphore m_semaphore;
    QSharedMemory m_memory;
};
