// The measures of the battle field, and the rule by which things on it are drawn in front of one another.
#pragma once

namespace field {

inline constexpr float kWidth = 640;
inline constexpr float kHeight = 1136;

/// The z-order on the battle layer of something that stands at this y: the lower, the further in front.
constexpr int depthAt(float y)
{
    return static_cast<int>(kHeight - y);
}

/// In front of everything that stands on the field.
inline constexpr int kFrontDepth = depthAt(0);

/// The tables give times in milliseconds and factors in thousandths.
constexpr float thousandths(int value)
{
    return static_cast<float>(value) / 1000;
}

} // namespace field
