#pragma once

// Process-wide single object of T, created on first use (thread-safe static
// initialisation) and deliberately never destroyed, so that it outlives every
// window and static that may still read it during shut-down.
template <typename T>
class Singleton
{
public:
    static T *instance()
    {
        static T *const object = new T();
        return object;
    }

    Singleton(const Singleton &) = delete;
    Singleton &operator=(const Singleton &) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
};
