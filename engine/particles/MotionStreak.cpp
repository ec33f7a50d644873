/*
 * Keeps a trail of aging points behind a moving head and draws it as a strip of quads.
 * `setPosition` only records the head; `update` turns it into points and drops old ones, and
 * `draw` joins each neighbouring pair through `edgesAt`.
 */
#include "engine/particles/MotionStreak.h"

namespace engine {

MotionStreak::MotionStreak()
{
    scheduleUpdate();
}

bool MotionStreak::initialize(float fadeSeconds, float minimumSegment, float width, Color color,
                              std::string_view picture)
{
    texture_ = TextureCache::instance().load(picture);
    fadeSeconds_ = fadeSeconds;
    minimumSegment_ = minimumSegment < 0 ? width / 5 : minimumSegment;
    width_ = width;
    setColor(color);
    return texture_;
}

void MotionStreak::update(float seconds)
{
    // Existing points age before the head is added, so a new point starts at 0.
    for (Point& point : points_)
        point.age += seconds;
    if (head_ && (points_.empty() || length(*head_ - points_.back().position) > minimumSegment_))
        points_.push_back({*head_});
    // Leaves only ages below the fade time, which keeps the alpha in `edgesAt` above 0 and its
    // divisor from being 0.
    std::erase_if(points_, [this](const Point& point) { return point.age >= fadeSeconds_; });
}

std::array<Vertex, 2> MotionStreak::edgesAt(std::size_t index) const
{
    // Needs two points or more, as `last` is a divisor; the loop in `draw` sees to that.
    const std::size_t last = points_.size() - 1;
    const Point& point = points_[index];
    // The direction runs between both neighbours, or to the only one at an end. For (10, 0) and a
    // width of 20 the side is (0, 10). The floor of 0.001 covers neighbours that coincide.
    const Vec2 along = points_[std::min(index + 1, last)].position - points_[index > 0 ? index - 1 : 0].position;
    const Vec2 side = Vec2(-along.y, along.x) * (width_ / 2 / std::max(length(along), 0.001f));

    Color color = displayedColor();
    color.a = static_cast<std::uint8_t>(color.a * (1 - point.age / fadeSeconds_));
    const Size picture = texture_->size();
    const float row = picture.height * static_cast<float>(index) / static_cast<float>(last);
    return {{{point.position + side, texture_->texCoord({0, row}), color},
             {point.position - side, texture_->texCoord({picture.width, row}), color}}};
}

void MotionStreak::draw(Renderer& renderer, const Transform& world)
{
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto behind = edgesAt(i - 1);
        const auto ahead = edgesAt(i);
        // The second pair is swapped so that the corners go round the quad.
        renderer.drawQuads({texture_, program(), blend_}, world, std::array{behind[0], behind[1], ahead[1], ahead[0]});
    }
}

} // namespace engine
