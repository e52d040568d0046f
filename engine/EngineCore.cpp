#include "engine/EngineCore.h"

#include "engine/RecognizerModule.h"

#include <thread>

namespace vorlix::engine {

EngineCore::EngineCore(const QString& dataPath) : m_dataPath(dataPath), m_catalog(dataPath) {}

void EngineCore::shutdown()
{
    m_alive = false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idle.clear();
}

std::unique_ptr<Recognizer> EngineCore::acquire(const QString& dataCodes, Result& code)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_idle.begin(); it != m_idle.end(); ++it)
            if ((*it)->dataCodes() == dataCodes) {
                auto r = std::move(*it);
                m_idle.erase(it);
                code = result::Ok;
                return r;
            }
    }
    auto r = RecognizerModule::create(m_dataPath, dataCodes, code);
    if (!r)
        return nullptr;
    code = r->init();
    if (failed(code))
        return nullptr;
    return r;
}

void EngineCore::release(std::unique_ptr<Recognizer> recognizer)
{
    if (!recognizer || !m_alive)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // One idle recogniser per core is what the next processing can use;
    // recognisers for other languages make room for the newest.
    const size_t cap = std::max(1u, std::thread::hardware_concurrency());
    m_idle.push_back(std::move(recognizer));
    while (m_idle.size() > cap)
        m_idle.erase(m_idle.begin());
}

} // namespace vorlix::engine
