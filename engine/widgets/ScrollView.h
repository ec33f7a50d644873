// A window on a larger panel that the player drags.
#pragma once

#include "engine/widgets/Layout.h"

namespace engine {

/// Its children are those of the inner container, whose position is that of its bottom-left corner: y runs from
/// (view height - inner height) at the top to 0 at the bottom. Vertical, touchable, clipping and with inertia at first.
/// With its own touch off it can still be dragged by a touchable child.
class ScrollView : public Layout {
public:
    enum class Direction { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };
    enum class Event { ReachedTop = 0, ReachedBottom = 1, ReachedLeft = 2, ReachedRight = 3, Scrolling = 4 };
    /// Hears drags, coasting and timed scrolls, but not jumps. A jump from inside it does not stop the motion.
    using Handler = std::function<void(ScrollView* sender, Event event)>;

    ScrollView();
    static ScrollView* create() { return make<ScrollView>(); }

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool bounces) { bounces_ = bounces; }
    void setInertiaEnabled(bool coasts) { coasts_ = coasts; }
    bool isInertiaEnabled() const { return coasts_; }
    void addEventListener(Handler handler) { handler_ = std::move(handler); }

    Layout* getInnerContainer() const { return inner_; }
    /// The new container takes over the old one's size, place and children.
    void setInnerContainer(Layout* container);
    /// Never smaller than the view. The top-left corner stays where it is, as far as the new size allows.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    void setInnerContainerPosition(Vec2 position) { inner_->setPosition(position); }
    void setContentSize(Size size) override;

    // Percents count from the top and from the left, and are kept within 0 to 100.

    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    void jumpToPercentVertical(float percent) { jumpTo(positionAtPercent(1, percent)); }
    void jumpToPercentHorizontal(float percent) { jumpTo(positionAtPercent(0, percent)); }

    void scrollToTop(float seconds, bool slowing = true) { scrollToPercentVertical(0, seconds, slowing); }
    void scrollToBottom(float seconds, bool slowing = true) { scrollToPercentVertical(100, seconds, slowing); }
    void scrollToLeft(float seconds, bool slowing = true) { scrollToPercentHorizontal(0, seconds, slowing); }
    void scrollToRight(float seconds, bool slowing = true) { scrollToPercentHorizontal(100, seconds, slowing); }
    void scrollToPercentVertical(float percent, float seconds, bool slowing = true);
    void scrollToPercentHorizontal(float percent, float seconds, bool slowing = true);

    /// Jumps as little as brings a descendant into the view.
    void reveal(const Node& descendant);
    /// Whether it is being dragged or still on its way.
    bool isMoving() const;

    using Node::addChild;
    void addChild(Node* child, int z, int tag) override { inner_->addChild(child, z, tag); }
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes) override { inner_->removeChild(child, cleanup); }
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes) override { inner_->removeAllChildren(cleanup); }
    const std::vector<Handle<Node>>& getChildren() const override { return inner_->getChildren(); }

    std::string_view kind() const override { return "scrollView"; }

protected:
    Widget* newOfSameKind() const override { return create(); }
    void copyFrom(const Widget& original) override;
    Drag followTouch(TouchPhase phase, const Touch& touch, Widget& touched) override;

    void jumpTo(Vec2 position);
    void glideTo(Vec2 position, float seconds, bool slowing);
    /// The finger has left. The view coasts or springs back unless this starts a glide.
    virtual void onRelease() {}
    virtual void onGlideEnded() {}

private:
    struct Glide {
        Vec2 from, to;
        float seconds;
        bool slowing;
        float elapsed = 0;
    };

    /// 1 along the axes that scroll, 0 along the others.
    Vec2 freeAxes() const;
    Vec2 lowestPosition() const;
    Vec2 withinLimits(Vec2 position) const;
    Vec2 positionAtPercent(int axis, float percent) const;

    Drag drag(const Touch& touch);
    void startMoving();
    void advance(float seconds);
    void glide(float seconds);
    void coast(float seconds);
    void moveTo(Vec2 position);
    void notify(Event event);

    Handle<Layout> inner_;
    Handler handler_;
    Direction direction_ = Direction::Vertical;
    bool bounces_ = false;
    bool coasts_ = true;

    std::optional<int> finger_;
    bool dragging_ = false;
    bool notifying_ = false;
    Vec2 draggedThisFrame_{0, 0};
    Vec2 velocity_{0, 0};
    std::optional<Glide> glide_;
    Timers motion_{this}; // apart from the node's own, which a screen may cancel
};

} // namespace engine
