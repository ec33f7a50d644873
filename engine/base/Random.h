// The C library's 48-bit generator, as objects that can be seeded apart from one another.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t value = 0) { seed(value); }

    void seed(std::uint32_t value);

    /// 0 to 2^31 - 1: the sequence of lrand48.
    std::int32_t next();
    /// 0 to bound - 1, or 0 for a bound below 1.
    std::int32_t below(std::int32_t bound) { return bound > 0 ? next() % bound : 0; }
    /// At least 0 and less than 1.
    float unit() { return static_cast<float>(next() >> 7) * 0x1p-24f; }
    float between(float low, float high) { return low + (high - low) * unit(); }

private:
    unsigned short state_[3];
};

/// The generator that the game shares. Main thread only.
Random& random();

} // namespace engine
