// Reference-counted objects and the two ways to hold one: Handle keeps it alive, Weak notices its end.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Main thread only. Made with make<T>(), an object lives to the end of the frame and for as long as anything holds it.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    void retain() const { ++references_; }
    void release() const;
    int referenceCount() const { return references_; }

    /// True from the moment the last holder lets go, so inside every destructor.
    bool isDying() const { return references_ > kDying / 2; }

protected:
    Counted() = default;
    virtual ~Counted() = default;

private:
    template <class T>
    friend class Weak;

    // So far from zero that holding the object briefly during its destruction cannot destroy it again.
    static constexpr int kDying = 1 << 30;

    std::shared_ptr<const bool> aliveFlag() const;

    mutable int references_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object), counted_(object) { retain(); }
    Handle(const Handle& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Handle(Handle&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr))
    {}
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.get())
    {}
    ~Handle()
    {
        if (counted_)
            counted_->release();
    }

    Handle& operator=(Handle other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }
    void reset() { *this = Handle(); }

private:
    void retain() const
    {
        if (counted_)
            counted_->retain();
    }

    T* object_ = nullptr;
    const Counted* counted_ = nullptr; // lets a member Handle<T> make do with a declaration of T
};

/// Reads as null once the object is gone. For anything that runs later: timers, queued tasks, delayed actions.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object ? object->Counted::aliveFlag() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
    void reset() { *this = Weak(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Holds new objects until the frame ends.
namespace framePool {

/// Takes over one reference.
void adopt(const Counted* object);
void drain();
bool isDraining();

} // namespace framePool

/// For factories of classes whose constructor is private: `return keepForFrame(new Role(id));`.
template <std::derived_from<Counted> T>
T* keepForFrame(T* fresh)
{
    framePool::adopt(fresh);
    return fresh;
}

template <std::derived_from<Counted> T, class... Arguments>
T* make(Arguments&&... arguments)
{
    return keepForFrame(new T(std::forward<Arguments>(arguments)...));
}

} // namespace engine
