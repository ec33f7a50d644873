// The wall clock, which a test can set and step.
#pragma once

#include <cstdint>

namespace engine::clock {

/// Since 1970, UTC.
std::int64_t milliseconds();
inline std::int64_t seconds()
{
    return milliseconds() / 1000;
}

/// Stops the clock at a time; from then on only advance() moves it.
void set(std::int64_t milliseconds);
void advance(std::int64_t milliseconds);
void followSystem();

} // namespace engine::clock
