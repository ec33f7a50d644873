#include "engine/widgets/Widget.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

Widget::SoundHook soundHook;

} // namespace

Widget::Widget()
{
    Node::setAnchorPoint({0.5f, 0.5f});
    setCascadeColor(true);
    setCascadeOpacity(true);
}

Widget* Widget::clone() const
{
    Widget* copy = newOfSameKind();
    for (Node* child : getChildren())
        if (const auto* widget = dynamic_cast<const Widget*>(child))
            copy->addChild(widget->clone());
    copy->copyFrom(*this);
    return copy;
}

void Widget::copyFrom(const Widget& original)
{
    setName(original.getName());
    setTag(original.getTag());
    setLocalZOrder(original.getLocalZOrder());
    setPosition(original.getPosition());
    setAnchorPoint(original.getAnchorPoint());
    Node::setContentSize(original.getContentSize());
    setScaleX(original.getScaleX());
    setScaleY(original.getScaleY());
    setRotation(original.getRotation());
    setSkew(original.getSkew());
    setVisible(original.isVisible());
    setColor(original.getColor());
    setOpacity(original.getOpacity());
    setCascadeColor(original.cascadesColor());
    setCascadeOpacity(original.cascadesOpacity());

    setTouchEnabled(original.isTouchEnabled());
    touchHandler_ = original.touchHandler_;
    releaseSound_ = original.releaseSound_;
    playsReleaseSound_ = original.playsReleaseSound_;
    givenSize_ = original.givenSize_;
    ignoresGivenSize_ = original.ignoresGivenSize_;
    enabled_ = original.enabled_;
}

void Widget::setContentSize(Size size)
{
    givenSize_ = size;
    if (naturalSize())
        ignoresGivenSize_ = false;
    Node::setContentSize(size);
}

void Widget::ignoreContentAdaptWithSize(bool ignore)
{
    if (!ignore && ignoresGivenSize_ && givenSize_ == Size())
        givenSize_ = getContentSize();
    ignoresGivenSize_ = ignore;
    fitToContent();
}

void Widget::fitToContent()
{
    Node::setContentSize(ignoresGivenSize_ ? naturalSize().value_or(givenSize_) : givenSize_);
}

void Widget::setReleaseSound(std::string_view name)
{
    releaseSound_ = name;
    playsReleaseSound_ = true;
}

void Widget::setSoundHook(SoundHook hook)
{
    soundHook = std::move(hook);
}

void Widget::setTouchEnabled(bool touchable)
{
    if (touchable && !listener_) {
        listener_ = addListener();
        listener_->swallowsTouches = true;
        listener_->onTouchBegan = [this](const Touch& touch) { return beginTouch(touch); };
        listener_->onTouchMoved = [this](const Touch& touch) { continueTouch(TouchPhase::Moved, touch); };
        listener_->onTouchEnded = [this](const Touch& touch) { continueTouch(TouchPhase::Ended, touch); };
        listener_->onTouchCancelled = [this](const Touch& touch) { continueTouch(TouchPhase::Cancelled, touch); };
    }
    if (listener_)
        listener_->enabled = touchable;
}

bool Widget::hitTest(Vec2 worldPoint) const
{
    const Size size = getContentSize();
    return size.width > 0 && size.height > 0 && Rect({0, 0}, size).contains(worldToLocal(worldPoint));
}

bool Widget::canBeTouchedAt(Vec2 worldPoint) const
{
    if (!enabled_ || !isShown() || !hitTest(worldPoint))
        return false;
    for (const Node* above = getParent(); above; above = above->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(above);
        if (widget && (!widget->enabled_ || (widget->clipsChildren() && !widget->hitTest(worldPoint))))
            return false;
    }
    return true;
}

void Widget::sendTouchEvent(TouchPhase phase)
{
    const Handle<Widget> self = this;
    if (phase == TouchPhase::Ended && playsReleaseSound_ && soundHook)
        soundHook(releaseSound_);
    relayTouchEvent(phase);
}

void Widget::relayTouchEvent(TouchPhase phase)
{
    const Handle<Widget> self = this;
    // A copy, since a handler may replace itself.
    if (const TouchHandler handler = touchHandler_)
        handler(this, phase);
}

bool Widget::isHeld() const
{
    return finger_ && std::ranges::count(input().takersOf(*finger_), listener_) > 0;
}

bool Widget::beginTouch(const Touch& touch)
{
    if (!canBeTouchedAt(touch.position))
        return false;
    if (isHeld())
        return true; // a second finger is swallowed and does nothing

    finger_ = touch.id;
    touchBegan_ = touchMoved_ = touch.position;
    pressed_ = true;
    dragged_ = false;
    followers_.clear();
    for (Node* node = this; node; node = node->getParent())
        if (auto* widget = dynamic_cast<Widget*>(node))
            followers_.emplace_back(widget);

    tellFollowers(TouchPhase::Began, touch);
    onTouch(TouchPhase::Began, touch);
    sendTouchEvent(TouchPhase::Began);
    return true;
}

void Widget::continueTouch(TouchPhase phase, const Touch& touch)
{
    if (finger_ != touch.id)
        return;
    const bool isOver = phase != TouchPhase::Moved;
    (isOver ? touchEnded_ : touchMoved_) = touch.position;
    if (isOver)
        finger_.reset();

    tellFollowers(phase, touch);
    const bool isOn = !dragged_ && enabled_ && hitTest(touch.position);
    pressed_ = isOn && !isOver;
    if (phase == TouchPhase::Ended && !isOn)
        phase = TouchPhase::Cancelled;
    onTouch(phase, touch);
    if (phase != TouchPhase::Moved || reportsMove(touch))
        sendTouchEvent(phase);
}

void Widget::tellFollowers(TouchPhase phase, const Touch& touch)
{
    const std::vector<Weak<Widget>> followers = followers_;
    for (const Weak<Widget>& weak : followers) {
        const Handle<Widget> follower = weak.get();
        if (!follower || follower->followTouch(phase, touch, *this) == Drag::None)
            continue;
        dragged_ = follower != this;
        followers_ = {follower.get()};
        for (Widget* other : followers)
            if (other && other != follower)
                other->followTouch(TouchPhase::Cancelled, touch, *this);
        return;
    }
}

} // namespace engine
