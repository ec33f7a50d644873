// Points, sizes, rectangles, transforms and colours. The origin is bottom-left and y points up.
#pragma once

#include <glm/vec2.hpp>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;

inline float length(Vec2 v)
{
    return std::hypot(v.x, v.y);
}
constexpr float toRadians(float degrees)
{
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float toDegrees(float radians)
{
    return radians * (180 / std::numbers::pi_v<float>);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    /// Takes any kind of number, as Vec2 does.
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    Vec2 asVec2() const { return {width, height}; }
    Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin{0, 0};
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(auto x, auto y, auto width, auto height) : origin(x, y), size(width, height) {}

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Vec2 centre() const { return origin + size.centre(); }

    bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    bool intersects(const Rect& other) const;
    /// The common part; of zero size when there is none.
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// A transform that flattens the plane has no inverse: the result then maps every point to infinity.
    Transform inverse() const;

    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const
    {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255)
    {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
    }

    /// "RRGGBB" or "RRGGBBAA"; any other text gives the fallback.
    static Color parse(std::string_view digits, Color fallback);

    /// Tints one colour with another, channel by channel.
    constexpr Color operator*(Color other) const
    {
        const auto tint = [](int x, int y) { return std::uint8_t(x * y / 255); };
        return {tint(r, other.r), tint(g, other.g), tint(b, other.b), tint(a, other.a)};
    }
    bool operator==(const Color&) const = default;
};

/// `from` at 0, `to` at 1.
Color mix(Color from, Color to, float t);

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

} // namespace engine
