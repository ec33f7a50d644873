/*
 * Turns a touch into glides of the town's node: begin resets the marks, each move adds a short
 * glide, and release may add a fling. The update of each frame keeps the node within its range.
 */
#include "shell/town/TownScroller.h"

#include "engine/actions/Actions.h"

namespace {

constexpr float kLivelyMove = 10;
constexpr int kFramesToFling = 2;
// A glide of 480 points lasts one second.
constexpr float kSecondsPerPoint = 2.5f / 1200;
constexpr int kFlingTag = 1;

} // namespace

void TownScroller::jumpTo(float y)
{
    node_->setPosition({0, std::clamp(y, kTop, 0.0f)});
}

void TownScroller::begin()
{
    framesSinceMove_ = 0;
    moved_ = false;
    wantedY_ = node_->getPositionY();
    // The marks start at the opposite ends, so the first move sets both to its own position.
    highestY_ = kTop;
    lowestY_ = 0;
}

void TownScroller::move(engine::Vec2 delta)
{
    if (engine::length(delta) >= kLivelyMove) {
        moved_ = true;
        framesSinceMove_ = 0;
    }
    const int direction = delta.y > 0 ? 1 : -1;
    const float y = std::clamp(wantedY_ + delta.y, kTop, 0.0f);
    // Steps are measured from the wanted position, because the node itself still lags behind in
    // its glides.
    const float step = y - std::exchange(wantedY_, y);
    if (std::exchange(direction_, direction) != direction || step == 0)
        node_->stopAllActions();
    if (step != 0 && !locked_)
        node_->runAction(glide(step));
    highestY_ = std::max(highestY_, y);
    lowestY_ = std::min(lowestY_, y);
}

void TownScroller::release()
{
    if (!moved_ || direction_ == 0)
        return;
    if (framesSinceMove_ > kFramesToFling) {
        direction_ = 0;
    } else if (!locked_) {
        node_->stopActionsByTag(kFlingTag);
        // The fling repeats the span of the drag: marks at -200 and -500 give 300 points more, in
        // 0.625 seconds.
        node_->runAction(glide((highestY_ - lowestY_) * static_cast<float>(direction_))->withTag(kFlingTag));
    }
}

void TownScroller::update()
{
    framesSinceMove_ += moved_;
    if (const float y = node_->getPositionY(); y > 0 || y < kTop) {
        node_->stopAllActions();
        jumpTo(y);
    }
}

engine::Action* TownScroller::glide(float distance) const
{
    return engine::act::moveBy(std::abs(distance) * kSecondsPerPoint, {0, distance});
}
