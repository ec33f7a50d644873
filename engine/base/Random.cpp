/*
 * Keeps the three 16-bit words that nrand48 advances, and provides one shared generator that
 * starts from seed 0.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace engine {

void Random::seed(std::uint32_t value)
{
    state_[0] = 0x330E; // as srand48 does
    // The low half goes first: 0x12345678 is stored as 0x5678, then 0x1234.
    state_[1] = static_cast<unsigned short>(value);
    state_[2] = static_cast<unsigned short>(value >> 16);
}

std::int32_t Random::next()
{
    return static_cast<std::int32_t>(nrand48(state_));
}

Random& random()
{
    static Random shared;
    return shared;
}

} // namespace engine
