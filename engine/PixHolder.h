#pragma once

#include <leptonica/allheaders.h>

namespace vorlix::engine {

// Owns one Leptonica image and destroys it when it goes out of scope.
class PixHolder
{
public:
    PixHolder() = default;
    explicit PixHolder(Pix* pix) : m_pix(pix) {}
    ~PixHolder() { reset(); }
    PixHolder(const PixHolder&) = delete;
    PixHolder& operator=(const PixHolder&) = delete;

    Pix* get() const { return m_pix; }
    explicit operator bool() const { return m_pix != nullptr; }
    Pix* release()
    {
        Pix* pix = m_pix;
        m_pix = nullptr;
        return pix;
    }
    void reset(Pix* pix = nullptr)
    {
        if (m_pix)
            pixDestroy(&m_pix);
        m_pix = pix;
    }

private:
    Pix* m_pix = nullptr;
};

} // namespace vorlix::engine
