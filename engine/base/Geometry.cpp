/*
 * Finds overlaps of rectangles, boxes around mapped ones, inverse transforms, and colours read
 * from hex digits or blended. Nothing here keeps state, and a case without an answer shows in the
 * result: a zero size, an infinite origin or the caller's fallback.
 */
#include "engine/base/Geometry.h"

#include <glm/common.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {

bool Rect::intersects(const Rect& other) const
{
    // Shared edges count, so rectangles that merely touch intersect with a common part of zero
    // size.
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
}

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low = glm::max(origin, other.origin);
    const Vec2 high = glm::min(origin + size.asVec2(), other.origin + other.size.asVec2());
    const Vec2 extent = glm::max(high - low, 0.0f);
    return {low, {extent.x, extent.y}};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // With xAxis (0, 1), yAxis (-1, 0) and size 4 by 2, across is (0, 4) and up is (-2, 0): the
    // box is 2 by 4 and starts 2 to the left of the mapped origin.
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    return {apply(rect.origin) + glm::min(across, 0.0f) + glm::min(up, 0.0f), {extent.x, extent.y}};
}

Transform Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{0, 0}, {0, 0}, Vec2(std::numeric_limits<float>::infinity())};
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Has to follow the axes, because the old origin is mapped back through them.
    result.origin = -result.applyToVector(origin);
    return result;
}

Color Color::parse(std::string_view digits, Color fallback)
{
    std::uint32_t value = 0;
    if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end())
        return fallback;
    if (digits.size() == 8)
        return hex(value >> 8, static_cast<std::uint8_t>(value));
    return digits.size() == 6 ? hex(value) : fallback;
}

Color mix(Color from, Color to, float t)
{
    // The clamp holds a t outside 0 to 1 within a byte, and the cast drops the fraction: 0 to 255
    // at 0.5 gives 127.
    const auto channel = [t](float x, float y) { return std::uint8_t(std::clamp(x + (y - x) * t, 0.0f, 255.0f)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
