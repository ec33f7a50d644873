#include "engine/widgets/ScrollView.h"

#include "engine/input/Input.h"

#include <glm/common.hpp>

#include <utility>

namespace engine {
namespace {

constexpr std::string_view kMotionTimer = "motion";

constexpr float kDragThreshold = 8;    // points that a finger may slip and still tap
constexpr float kOverdragShare = 0.4f; // how far the panel follows a finger beyond an end
constexpr float kFriction = 3.5f;      // these three are rates of decay, per second
constexpr float kOverrunFriction = 30;
constexpr float kSpring = 12;
constexpr float kRestingSpeed = 15; // points a second
constexpr float kTopSpeed = 5000;
constexpr float kRestingDistance = 0.5f;

bool isDown(std::optional<int> finger)
{
    return finger && !input().takersOf(*finger).empty();
}

} // namespace

ScrollView::ScrollView() : inner_(Layout::create())
{
    Node::addChild(inner_, 0, kNoTag);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::setInnerContainer(Layout* container)
{
    if (!container || container == inner_)
        return;
    container->setContentSize(inner_->getContentSize());
    container->setPosition(inner_->getPosition());
    for (Node* child : std::vector(inner_->getChildren()))
        container->addChild(child);
    Node::removeChild(inner_);
    inner_ = container;
    Node::addChild(inner_, 0, kNoTag);
}

void ScrollView::setInnerContainerSize(Size size)
{
    const Vec2 fitted = glm::max(size.asVec2(), getContentSize().asVec2());
    const Vec2 growth(0, fitted.y - inner_->getContentSize().height);
    inner_->setContentSize({fitted.x, fitted.y});
    inner_->setPosition(withinLimits(inner_->getPosition() - growth));
}

void ScrollView::setContentSize(Size size)
{
    inner_->setPositionY(inner_->getPositionY() + size.height - getContentSize().height);
    Layout::setContentSize(size);
    setInnerContainerSize(inner_->getContentSize());
}

Vec2 ScrollView::freeAxes() const
{
    return {direction_ == Direction::Horizontal || direction_ == Direction::Both,
            direction_ == Direction::Vertical || direction_ == Direction::Both};
}

Vec2 ScrollView::lowestPosition() const
{
    return glm::min(getContentSize().asVec2() - inner_->getContentSize().asVec2(), Vec2(0));
}

Vec2 ScrollView::withinLimits(Vec2 position) const
{
    return glm::clamp(position, lowestPosition(), Vec2(0));
}

Vec2 ScrollView::positionAtPercent(int axis, float percent) const
{
    const float share = percent > 0 ? std::min(percent / 100, 1.f) : 0;
    Vec2 position = inner_->getPosition();
    position[axis] = lowestPosition()[axis] * (axis == 0 ? share : 1 - share);
    return position;
}

void ScrollView::jumpTo(Vec2 position)
{
    if (!notifying_)
        velocity_ = {0, 0};
    glide_.reset();
    inner_->setPosition(withinLimits(position));
}

void ScrollView::reveal(const Node& descendant)
{
    const Rect box = toWorld().inverse().apply(descendant.getWorldBox());
    const Vec2 beyond = glm::max(Vec2(box.right(), box.top()) - getContentSize().asVec2(), Vec2(0));
    jumpTo(inner_->getPosition() - (beyond + glm::min(box.origin, Vec2(0))) * freeAxes());
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool slowing)
{
    glideTo(positionAtPercent(1, percent), seconds, slowing);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool slowing)
{
    glideTo(positionAtPercent(0, percent), seconds, slowing);
}

void ScrollView::glideTo(Vec2 position, float seconds, bool slowing)
{
    velocity_ = {0, 0};
    glide_ = Glide{inner_->getPosition(), position, seconds, slowing};
    startMoving();
}

bool ScrollView::isMoving() const
{
    return motion_.isScheduled(kMotionTimer);
}

Widget::Drag ScrollView::followTouch(TouchPhase phase, const Touch& touch, Widget&)
{
    if (phase == TouchPhase::Began && !isDown(finger_)) {
        finger_ = touch.id;
        dragging_ = false;
        velocity_ = {0, 0};
    }
    if (finger_ != touch.id || phase == TouchPhase::Began)
        return Drag::None;
    if (phase == TouchPhase::Moved)
        return drag(touch);

    finger_.reset();
    if (!std::exchange(dragging_, false))
        return Drag::None;
    if (!coasts_ || phase == TouchPhase::Cancelled)
        velocity_ = {0, 0};
    onRelease();
    return Drag::Taken;
}

Widget::Drag ScrollView::drag(const Touch& touch)
{
    const Vec2 from = dragging_ ? touch.previous : touch.start;
    Vec2 step = toWorld().inverse().applyToVector(touch.position - from) * freeAxes();
    if (!dragging_) {
        if (length((touch.position - touch.start) * freeAxes()) < kDragThreshold)
            return Drag::None;
        dragging_ = true;
        glide_.reset();
        draggedThisFrame_ = {0, 0};
        startMoving();
    }
    draggedThisFrame_ += step;

    // Beyond an end the panel follows only a share of the finger's way.
    const Vec2 position = inner_->getPosition();
    const Vec2 inside = withinLimits(position);
    const Vec2 pulled = inside + (position - inside) / kOverdragShare + step;
    const Vec2 limited = withinLimits(pulled);
    moveTo(bounces_ ? limited + (pulled - limited) * kOverdragShare : limited);
    return Drag::Taken;
}

void ScrollView::startMoving()
{
    motion_.every(kMotionTimer, 0, [this](float seconds) { advance(seconds); });
}

void ScrollView::advance(float seconds)
{
    if (seconds <= 0)
        return;
    // A row that was removed under the finger cannot pass the release on.
    if (dragging_ && !isDown(finger_)) {
        finger_.reset();
        dragging_ = false;
        velocity_ = {0, 0};
        onRelease();
    }
    if (dragging_) {
        const Vec2 latest = std::exchange(draggedThisFrame_, Vec2(0)) / seconds;
        velocity_ = glm::clamp((velocity_ + latest) / 2.f, -kTopSpeed, kTopSpeed);
    } else if (glide_) {
        glide(seconds);
    } else {
        coast(seconds);
    }
}

void ScrollView::glide(float seconds)
{
    glide_->elapsed += seconds;
    const Glide now = *glide_;
    const bool arrives = now.elapsed >= now.seconds;
    if (arrives)
        glide_.reset();

    const float time = arrives ? 1 : now.elapsed / now.seconds;
    const float share = now.slowing ? 1 - (1 - time) * (1 - time) * (1 - time) : time;
    moveTo(glm::mix(now.from, withinLimits(now.to), share));
    if (arrives)
        onGlideEnded();
}

void ScrollView::coast(float seconds)
{
    Vec2 position = inner_->getPosition() + velocity_ * seconds;
    const Vec2 limited = withinLimits(position);
    for (const int axis : {0, 1}) {
        const float overrun = position[axis] - limited[axis];
        velocity_[axis] *= std::exp(-(overrun == 0 ? kFriction : kOverrunFriction) * seconds);
        if (std::abs(velocity_[axis]) < kRestingSpeed)
            velocity_[axis] = 0;
        const float left = bounces_ ? overrun * std::exp(-kSpring * seconds) : 0;
        position[axis] = limited[axis] + (std::abs(left) < kRestingDistance ? 0 : left);
    }
    if (position != inner_->getPosition())
        moveTo(position);
    else
        motion_.cancel(kMotionTimer);
}

void ScrollView::moveTo(Vec2 position)
{
    const Vec2 before = inner_->getPosition();
    const Vec2 lowest = lowestPosition();
    inner_->setPosition(position);
    if (position == before)
        return;

    notify(Event::Scrolling);
    // An end is reported on arriving at it, and on pulling away from rest beyond it.
    const auto passes = [](float from, float to, float end) { return from < to && from <= end && to >= end; };
    if (passes(-before.y, -position.y, -lowest.y))
        notify(Event::ReachedTop);
    if (passes(before.y, position.y, 0))
        notify(Event::ReachedBottom);
    if (passes(before.x, position.x, 0))
        notify(Event::ReachedLeft);
    if (passes(-before.x, -position.x, -lowest.x))
        notify(Event::ReachedRight);
}

void ScrollView::notify(Event event)
{
    if (const Handler handler = handler_) {
        const bool wasNotifying = std::exchange(notifying_, true);
        handler(this, event);
        notifying_ = wasNotifying;
    }
}

void ScrollView::copyFrom(const Widget& original)
{
    Layout::copyFrom(original);
    const auto& view = static_cast<const ScrollView&>(original);
    inner_->setContentSize(view.getInnerContainerSize());
    inner_->setPosition(view.getInnerContainerPosition());
    handler_ = view.handler_;
    direction_ = view.direction_;
    bounces_ = view.bounces_;
    coasts_ = view.coasts_;
}

} // namespace engine
