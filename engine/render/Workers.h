// A few threads beside the main one, which share out work that falls into independent parts, such as the bands of a
// picture being unpacked.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

class Workers {
public:
    /// The calling process's.
    static Workers& instance();

    /// Calls `work` with each number below `count`, on the calling thread and the workers at once, and returns when
    /// every call has. One thread at a time may call it.
    void forEach(int count, const std::function<void(int)>& work);

private:
    Workers();
    /// In a forked child, which has none of the parent's threads and whose copy of their lock may be held: sets the
    /// parent's aside, never to be joined, so that the child starts its own when it first needs them.
    static void setTheParentsAside();
    void help(const std::stop_token& stop);
    /// Takes the next part under the lock and runs it outside; false when none is left.
    bool runOne(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any partsWaiting_;
    std::condition_variable allDone_;
    const std::function<void(int)>* work_ = nullptr;
    int count_ = 0;
    int next_ = 0;
    int unfinished_ = 0;
    int owner_;                 // the process whose threads they are
    Workers* parent_ = nullptr; // those of the process that forked this one, which it keeps but cannot use
    std::vector<std::jthread> threads_;
};

} // namespace engine
