// The one instance of a class: made on first use, gone at the game's reset.
#pragma once

#include <utility>

template <class Self>
class Singleton {
public:
    static Self* getInstance()
    {
        if (!instance_)
            instance_ = new Self();
        return instance_;
    }
    /// Null when there is none. For destructors and anything else that must not bring the instance back.
    static Self* existing() { return instance_; }
    static void destroyInstance() { delete std::exchange(instance_, nullptr); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline Self* instance_ = nullptr;
};
