/*
 * Reads the system clock, or a held time while stopped is set; advance() holds the clock at its
 * current reading plus the step.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace engine::clock {
namespace {

std::atomic<bool> stopped = false;
std::atomic<std::int64_t> stoppedAt = 0;

} // namespace

std::int64_t milliseconds()
{
    if (stopped)
        return stoppedAt;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void set(std::int64_t milliseconds)
{
    // The time is stored before the flag, so a thread that sees the flag also sees the new time.
    stoppedAt = milliseconds;
    stopped = true;
}

void advance(std::int64_t milliseconds)
{
    set(clock::milliseconds() + milliseconds);
}

void followSystem()
{
    stopped = false;
}

} // namespace engine::clock
