// Scrolls the town under a finger: it catches up a moment later, and a quick release flings it further.
#pragma once

#include "engine/scene/Node.h"

class TownScroller {
public:
    /// The node's y when the top of the town shows; at 0 the bottom does.
    static constexpr float kTop = -980;

    explicit TownScroller(engine::Node* node) : node_(node) {}

    void setLocked(bool locked) { locked_ = locked; }
    void jumpTo(float y);

    void begin();
    void move(engine::Vec2 delta);
    void release();
    /// Once a frame; cuts off a move that has overshot.
    void update();

    /// Whether the current touch has been too lively for a tap.
    bool hasMoved() const { return moved_; }

private:
    engine::Action* glide(float distance) const;

    engine::Node* node_;
    int framesSinceMove_ = 0;
    int direction_ = 0;
    // The drag marks' starts; the first touch starts them from the node's own position.
    static constexpr float kFirstWantedY = -180;
    static constexpr float kFirstLowestY = -1125;

    float wantedY_ = kFirstWantedY;
    float highestY_ = kFirstWantedY;
    float lowestY_ = kFirstLowestY;
    bool moved_ = false;
    bool locked_ = false;
};
