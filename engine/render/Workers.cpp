#include "engine/render/Workers.h"

#include <algorithm>
#include <memory>
#include <pthread.h>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

// Enough to divide a picture's unpacking by four, while the renderer's own threads keep the other cores.
constexpr unsigned kMostHelpers = 3;

// The process's own, made when first needed.
std::unique_ptr<Workers> current;
// Those of the processes that forked this one, kept where they can be found.
Workers* parents = nullptr;

} // namespace

Workers& Workers::instance()
{
    if (current && current->owner_ != getpid())
        setTheParentsAside();
    if (!current)
        current.reset(new Workers);
    return *current;
}

void Workers::setTheParentsAside()
{
    if (!current || current->owner_ == getpid())
        return;
    Workers* parent = current.release();
    parent->parent_ = std::exchange(parents, parent);
}

Workers::Workers() : owner_(getpid())
{
    // Also when the child never asks for workers: it must not join the parent's threads as it ends.
    static const bool watched = pthread_atfork(nullptr, nullptr, &Workers::setTheParentsAside) == 0;
    (void)watched;
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned helpers = std::min(kMostHelpers, cores > 1 ? cores - 1 : 0);
    for (unsigned i = 0; i < helpers; ++i)
        threads_.emplace_back([this](const std::stop_token& stop) { help(stop); });
}

void Workers::forEach(int count, const std::function<void(int)>& work)
{
    std::unique_lock lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    unfinished_ = count;
    partsWaiting_.notify_all();
    while (runOne(lock)) {
    }
    allDone_.wait(lock, [this] { return unfinished_ == 0; });
    work_ = nullptr;
    count_ = next_ = 0;
}

bool Workers::runOne(std::unique_lock<std::mutex>& lock)
{
    if (next_ >= count_)
        return false;
    const int part = next_++;
    const std::function<void(int)>& work = *work_;
    lock.unlock();
    work(part);
    lock.lock();
    if (--unfinished_ == 0)
        allDone_.notify_all();
    return true;
}

void Workers::help(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    while (partsWaiting_.wait(lock, stop, [this] { return next_ < count_; }))
        runOne(lock);
}

} // namespace engine
