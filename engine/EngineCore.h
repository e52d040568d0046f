#pragma once

#include "engine/LanguageCatalog.h"
#include "engine/Recognizer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace vorlix::engine {

// State an engine shares with its documents: the data folder, whether the
// engine is still running, and idle recognisers kept for the next
// processing (loading recognition data costs a noticeable part of a page).
class EngineCore
{
public:
    explicit EngineCore(const QString& dataPath);

    QString dataPath() const { return m_dataPath; }
    const LanguageCatalog& catalog() const { return m_catalog; }
    bool isAlive() const { return m_alive.load(); }
    void shutdown();

    // Thread-safe. A recogniser for the data codes, ready to use; null with
    // the error set (on this thread) when its data cannot be loaded.
    std::unique_ptr<Recognizer> acquire(const QString& dataCodes, Result& code);
    void release(std::unique_ptr<Recognizer> recognizer);

private:
    const QString m_dataPath;
    const LanguageCatalog m_catalog;
    std::atomic<bool> m_alive{true};
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Recognizer>> m_idle;
};

} // namespace vorlix::engine
