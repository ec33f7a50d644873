// The measures of the battle field, the rule by which things on it overlap, and how the tables speak of both.
#pragma once

#include "data/tables/Tables.h"
#include "engine/base/Geometry.h"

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
constexpr float thousandths(std::int64_t value)
{
    return static_cast<float>(value) / 1000;
}

/// A record's text, or an empty one where the field holds the mark for "nothing".
constexpr std::string_view textOf(std::string_view text)
{
    return TABLES::EmptyStrField(text) ? std::string_view() : text;
}

/// Of any record part that has an x and a y.
engine::Vec2 pointOf(const auto& place)
{
    return {static_cast<int>(place.x), static_cast<int>(place.y)};
}

/// The counter-clockwise angle, in radians, from straight ahead to a direction. Unmirrored things face left.
inline float angleFromAhead(engine::Vec2 direction, bool mirrored)
{
    const engine::Vec2 relative = mirrored ? direction : -direction;
    return std::atan2(relative.y, relative.x);
}

} // namespace field
