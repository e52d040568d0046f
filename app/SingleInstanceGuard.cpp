#include "SingleInstanceGuard.h"

#include <QFile>

#include <sys/ipc.h>
#include <sys/shm.h>

SingleInstanceGuard::SingleInstanceGuard(const QString &semaphoreKey, const QString &memoryKey)
    : m_semaphore(semaphoreKey, 1)
    , m_memory(memoryKey)
{
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::tryAcquire()
{
    m_semaphore.acquire();
    bool running = m_memory.attach(QSharedMemory::ReadWrite);
    if (running && segmentIsOrphaned()) {
        // A System V segment outlives a process that crashed or was killed.
        // Nobody but us is attached, so no instance is running: detaching as
        // the last user removes the segment, and we start afresh.
        m_memory.detach();
        running = false;
    }
    if (!running)
        m_memory.create(1, QSharedMemory::ReadWrite);
    m_semaphore.release();
    return !running;
}

bool SingleInstanceGuard::segmentIsOrphaned() const
{
    const key_t key = ::ftok(QFile::encodeName(m_memory.nativeKey()).constData(), 'Q');
    if (key == -1)
        return false;
    const int id = ::shmget(key, 0, 0400);
    if (id == -1)
        return false;
    struct shmid_ds info {};
    if (::shmctl(id, IPC_STAT, &info) == -1)
        return false;
    return info.shm_nattch <= 1;
}
