#include "SingleInstanceGuard.h"

#include <QFile>

#include <cstdlib>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

QSharedMemory *g_heldMemory = nullptr;

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &semaphoreKey, const QString &memoryKey)
    : m_semaphore(semaphoreKey, 1)
    , m_memory(memoryKey)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (g_heldMemory == &m_memory)
        g_heldMemory = nullptr;
}

bool SingleInstanceGuard::tryAcquire()
{
    m_semaphore.acquire();
    bool running = false;
    // A System V segment outlives a process that crashed, was killed or left
    // through exit(); its key file may even be gone while the segment stays.
    // Only a segment that another living process holds means "running".
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (m_memory.attach(QSharedMemory::ReadWrite)) {
            if (!segmentIsOrphaned()) {
                running = true;
                break;
            }
            m_memory.detach(); // as the last user this removes the segment
            continue;
        }
        if (m_memory.create(1, QSharedMemory::ReadWrite))
            break;
        if (m_memory.error() != QSharedMemory::AlreadyExists)
            break; // cannot guard at all: do not lock the user out for it
    }
    m_semaphore.release();

    if (!running && m_memory.isAttached()) {
        g_heldMemory = &m_memory;
        static const bool registered = (std::atexit(&SingleInstanceGuard::releaseAtExit) == 0);
        Q_UNUSED(registered);
    }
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

// exit() (the command-line parser's way out after help or an error) skips
// destructors; detach so that the segment is removed with this process.
void SingleInstanceGuard::releaseAtExit()
{
    if (g_heldMemory)
        g_heldMemory->detach();
    g_heldMemory = nullptr;
}
