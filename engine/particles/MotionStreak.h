// A fading ribbon along the way that something has come.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// The node stays at its parent's origin: setting its position moves the ribbon's head.
class MotionStreak : public Node {
public:
    MotionStreak();

    /// False when the picture is missing. A segment below 0 is a fifth of the width.
    bool initialize(float fadeSeconds, float minimumSegment, float width, Color color, std::string_view picture);

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    void setPosition(Vec2 position) override { head_ = position; }
    std::size_t pointCount() const { return points_.size(); }

    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    /// The ribbon's two edges at a point.
    std::array<Vertex, 2> edgesAt(std::size_t index) const;

    Handle<Texture> texture_;
    BlendMode blend_ = BlendMode::Normal;
    float fadeSeconds_ = 0;
    float minimumSegment_ = 0;
    float width_ = 0;
    std::optional<Vec2> head_;
    std::vector<Point> points_; // oldest first
};

} // namespace engine
