/*
 * Keeps a tree in which a parent owns its children through handles and a child points back without
 * owning. Entering, leaving, cleanup and pausing run down the tree over copies of the child lists,
 * because hooks may change it midway; methods that may lose their last owner hold a handle to
 * themselves. Changing a place or a z only marks it as stale, and toParent() and
 * childrenInDrawOrder() work out the result when asked. Actions started here are stepped by the
 * scheduler.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

constexpr std::string_view kUpdateTimer = "Node::update";

int nodesAlive = 0;
std::uint64_t arrivals = 0;

/// Calls a function, which may change the tree, for each child that is still there when its turn comes. The children
/// are a copy, taken before the first call.
void forEachChild(Node& parent, std::vector<Handle<Node>> children, auto function) // NOLINT(performance-unnecessary-*)
{
    for (Node* child : children)
        if (child->getParent() == &parent)
            function(*child);
}

} // namespace

Node::Node()
{
    ++nodesAlive;
}

Node::~Node()
{
    stopAllActions();
    removeAllListeners();
    // A child that something else holds outlives this node, and must not go on running.
    for (Node* child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        // The list being walked holds one reference itself, so a count above one means another
        // owner.
        if (child->referenceCount() > 1)
            child->exit();
    }
    --nodesAlive;
}

int Node::liveCount()
{
    return nodesAlive;
}

const Transform& Node::toParent() const
{
    if (!std::exchange(moved_, false))
        return toParent_;

    // Read from right to left, as in toWorld(): skew acts on a point first, then scale, then
    // rotation.
    Transform local{{scale_.x, 0}, {0, scale_.y}};
    if (rotation_ != 0) {
        const float sine = std::sin(toRadians(rotation_));
        const float cosine = std::cos(toRadians(rotation_));
        local = Transform{{cosine, -sine}, {sine, cosine}} * local;
    }
    if (skew_ != Vec2(0))
        local = local * Transform{{1, std::tan(toRadians(skew_.y))}, {std::tan(toRadians(skew_.x)), 1}};

    // Anchor (0.5, 0.5), size 100 x 50, scale 2 and position (200, 100) give a pivot of (50, 25),
    // which scales to (100, 50). The origin is then (100, 50), or (150, 75) by corner, so that the
    // pivot itself stays put when the scale changes.
    const Vec2 pivot = anchor_ * size_.asVec2();
    local.origin = (byCorner_ ? position_ + pivot : position_) - local.applyToVector(pivot);
    return toParent_ = local;
}

Transform Node::toWorld() const
{
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setGLProgramTraversal(Program* program)
{
    setProgram(program);
    for (Node* child : children_)
        child->setGLProgramTraversal(program);
}

Color Node::displayedColor() const
{
    // A parent that cascades neither cuts off everything above it as well: a grandparent's tint
    // arrives only through a parent that passes tint on.
    if (!parent_ || (!parent_->cascadesColor_ && !parent_->cascadesOpacity_))
        return color_;
    Color inherited = parent_->displayedColor();
    if (!parent_->cascadesColor_)
        inherited = {255, 255, 255, inherited.a};
    if (!parent_->cascadesOpacity_)
        inherited.a = 255;
    return color_ * inherited;
}

void Node::addChild(Node* child, int z, int tag)
{
    if (!child)
        return;
    // The old parent's list may hold the only reference, so this one must exist before the child
    // leaves it.
    const Handle<Node> held = child;
    child->removeFromParent(Cleanup::No);
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    // One count serves all nodes, so a child added again, even to the same parent, comes after its
    // equals in z.
    child->arrival_ = ++arrivals;
    children_.push_back(held);
    childrenUnsorted_ = true;
    if (running_)
        child->enter();
}

void Node::removeChild(Node* child, Cleanup cleanup)
{
    if (child && child->parent_ == this)
        detach(child, cleanup);
}

void Node::removeAllChildren(Cleanup cleanup)
{
    forEachChild(*this, children_, [&](Node& child) { detach(&child, cleanup); });
}

void Node::removeFromParent(Cleanup cleanup)
{
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::detach(Node* child, Cleanup cleanup)
{
    const Handle<Node> self = this;
    const Handle<Node> held = child;
    child->exit();
    if (cleanup == Cleanup::Yes)
        child->cleanup();
    // Those two run the game's hooks, which may have moved the child already.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        std::erase(children_, held);
    }
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : getChildren())
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const
{
    for (Node* child : getChildren())
        if (child->name_ == name)
            return child;
    return nullptr;
}

const std::vector<Handle<Node>>& Node::childrenInDrawOrder()
{
    if (std::exchange(childrenUnsorted_, false)) {
        const auto behind = [](const Node* a, const Node* b) {
            return std::tie(a->z_, a->arrival_) < std::tie(b->z_, b->arrival_);
        };
        // Fighters change their z in every frame, but seldom their order.
        if (!std::is_sorted(children_.begin(), children_.end(), behind))
            std::sort(children_.begin(), children_.end(), behind);
    }
    return children_;
}

void Node::setLocalZOrder(int z)
{
    // An unchanged z leaves the order valid and spares the parent a check.
    if (std::exchange(z_, z) != z && parent_)
        parent_->childrenUnsorted_ = true;
}

void Node::enter()
{
    const Handle<Node> self = this;
    // The flag is set before the hook, so that children added in onEnter() enter at once; the loop
    // below then finds them running and does not call their hook again.
    if (!std::exchange(running_, true))
        onEnter();
    forEachChild(*this, children_, [&](Node& child) {
        // A child's hook may take this node out again, and the remaining children must then stay
        // out.
        if (running_)
            child.enter();
    });
}

void Node::exit()
{
    const Handle<Node> self = this;
    const bool wasRunning = std::exchange(running_, false);
    forEachChild(*this, children_, [](Node& child) { child.exit(); });
    if (wasRunning)
        onExit();
}

void Node::cleanup()
{
    const Handle<Node> self = this;
    stopAllActions();
    timers_.cancelAll();
    forEachChild(*this, children_, [](Node& child) { child.cleanup(); });
}

void Node::pause()
{
    paused_ = true;
}

void Node::resume()
{
    paused_ = false;
}

void Node::pauseTraversal(bool spareSelf)
{
    if (pauseExempt_)
        return;
    if (!spareSelf)
        pause();
    forEachChild(*this, children_, [](Node& child) { child.pauseTraversal(); });
}

void Node::resumeTraversal(bool spareSelf)
{
    if (pauseExempt_)
        return;
    if (!spareSelf)
        resume();
    forEachChild(*this, children_, [](Node& child) { child.resumeTraversal(); });
}

Action* Node::runAction(Action* action)
{
    if (!action || isDying())
        return action;
    // An action has one target at a time; running it again on the same node stops the earlier run
    // first.
    if (Node* previous = action->target())
        previous->stopAction(action);
    actions_.emplace_back(action);
    // Filed before start(), because the scheduler records the number of the run about to begin.
    scheduler().add(action);
    action->start(this);
    return action;
}

void Node::stopAction(Action* action)
{
    // Erasing may drop the last reference, and stop() is still to be called. An action this node
    // does not have is left alone.
    const Handle<Action> held = action;
    if (std::erase(actions_, held) > 0)
        action->stop();
}

void Node::stopActionsByTag(int tag)
{
    const Handle<Node> self = this;
    for (Action* action : std::vector(actions_))
        if (action->tag() == tag)
            stopAction(action);
}

void Node::stopAllActions()
{
    const Handle<Node> self = this;
    for (Action* action : std::vector(actions_))
        stopAction(action);
}

Action* Node::getActionByTag(int tag) const
{
    const auto found = std::ranges::find(actions_, tag, &Action::tag);
    return found != actions_.end() ? found->get() : nullptr;
}

void Node::scheduleUpdate()
{
    timers_.start(kUpdateTimer, {.early = true}, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate()
{
    timers_.cancel(kUpdateTimer);
}

Listener* Node::addListener()
{
    Listener* listener = make<Listener>();
    listener->node_ = this;
    return listeners_.emplace_back(listener);
}

void Node::removeListener(Listener* listener)
{
    const Handle<Listener> held = listener;
    if (std::erase(listeners_, held) > 0)
        listener->retire();
}

void Node::removeAllListeners()
{
    for (Listener* listener : std::exchange(listeners_, {}))
        listener->retire();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (visible_)
        drawSubtree(renderer, parentToWorld * toParent());
}

void Node::drawSubtree(Renderer& renderer, const Transform& world)
{
    // Sorted first, so that the split at z 0 works: with z of -2, 0 and 3, the first is drawn,
    // then this node, then the others. Indexes and a fresh size() each round allow for a visit
    // that changes the list.
    childrenInDrawOrder();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i)
        children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world);
}

Layer::Layer()
{
    Node::setContentSize(viewport().designSize());
    Node::setAnchorPoint({0.5f, 0.5f});
    setPositionedByCorner(true);
}

} // namespace engine
