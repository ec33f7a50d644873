// Integer steps that stay defined whatever numbers the tables hold; a raid boss alone has billions of HP.
#pragma once

#include "battle/BattleTypes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

/// The nearest int whose negation is an int too.
constexpr int saturate(std::int64_t value)
{
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

/// Truncates toward zero.
constexpr int truncated(double value)
{
    constexpr double kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

constexpr int saturatingAdd(int a, int b)
{
    return saturate(std::int64_t{a} + b);
}

/// `amount * thousandths / 1000`, truncated toward zero.
constexpr int perMilleOf(std::int64_t amount, int thousandths)
{
    return saturate(amount * thousandths / kPerMille);
}
