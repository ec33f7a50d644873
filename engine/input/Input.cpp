/*
 * Routes touches, keys and mouse events to listeners, which either stand in a fixed list sorted by
 * priority or belong to nodes of the scene. A touch is offered to the listeners in order when it
 * begins, and those that accept it are stored with the finger; later phases go to these takers
 * alone. Keys and mouse events build the order afresh each time. Callbacks may change listeners,
 * nodes and fingers, so the loops run over copies and check again before each call.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

// Reverses the drawing order: children at zero or above lie in front of their parent, negative
// ones behind it. Children with z orders -1, 0 and 2 are visited as 2, 0, the node itself, then
// -1.
void collectFrontToBack(Node* node, std::vector<Handle<Listener>>& listeners)
{
    if (!node)
        return;
    const std::vector<Handle<Node>>& children = node->childrenInDrawOrder();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child)
        collectFrontToBack(*child, listeners);
    listeners.insert(listeners.end(), node->listeners().begin(), node->listeners().end());
    for (; child != children.rend(); ++child)
        collectFrontToBack(*child, listeners);
}

// Began is not expected here, as touch() sends it to begin().
auto callbackFor(TouchPhase phase)
{
    if (phase == TouchPhase::Moved)
        return &Listener::onTouchMoved;
    return phase == TouchPhase::Ended ? &Listener::onTouchEnded : &Listener::onTouchCancelled;
}

constexpr auto idOf = [](const auto& finger) { return finger.touch.id; };

} // namespace

Listener* Input::addListener(int priority)
{
    Listener* listener = make<Listener>();
    listener->priority_ = priority;
    // upper_bound puts a listener after those of equal priority, so they are asked in the order
    // they were added.
    fixed_.emplace(std::ranges::upper_bound(fixed_, priority, {}, &Listener::priority_), listener);
    return listener;
}

void Input::removeListener(Listener* listener)
{
    // Keeps the listener alive past the erase, which may drop the last other handle, so that it
    // can still be retired.
    const Handle<Listener> held = listener;
    if (std::erase(fixed_, held) > 0)
        listener->retire();
}

bool Input::hears(const Listener& listener)
{
    // A listener without a node depends on its own flags alone.
    return listener.enabled && !listener.retired_ && (!listener.node_ || listener.node_->isListening());
}

std::vector<Handle<Listener>> Input::listenersInOrder() const
{
    if (director().isChangingScene())
        return {};
    // Splits the fixed list at priority 0: with -1, 0 and 5, the order is -1, the notification
    // node, the scene, 0, 5.
    const auto behindScene = std::ranges::lower_bound(fixed_, 0, {}, &Listener::priority_);
    std::vector<Handle<Listener>> listeners(fixed_.begin(), behindScene);
    collectFrontToBack(director().notificationNode(), listeners);
    collectFrontToBack(director().runningScene(), listeners);
    listeners.insert(listeners.end(), behindScene, fixed_.end());
    return listeners;
}

// Callbacks are copied and their nodes held throughout: any of them may replace itself or remove its node.

void Input::begin(int id, Vec2 position)
{
    // Ends an earlier touch that still has this id, so that no two fingers share one; it does
    // nothing when the id is free.
    touch(TouchPhase::Cancelled, id, position);
    Finger finger{{id, position, position, position}};
    for (Listener* listener : listenersInOrder()) {
        if (!listener->onTouchBegan || !hears(*listener))
            continue;
        const Handle<Node> held = listener->node_;
        // Runs a copy, so that a callback which replaces itself does not destroy the function
        // being run.
        if (!std::function(listener->onTouchBegan)(finger.touch))
            continue;
        finger.takers.emplace_back(listener);
        // Listeners further back are not offered a swallowed touch.
        if (listener->swallowsTouches)
            break;
    }
    // Stored even when nobody took it; its later phases then reach no one.
    fingers_.push_back(std::move(finger));
}

void Input::touch(TouchPhase phase, int id, Vec2 position)
{
    if (phase == TouchPhase::Began)
        return begin(id, position);

    const auto down = std::ranges::find(fingers_, id, idOf);
    if (down == fingers_.end())
        return;
    down->touch.previous = std::exchange(down->touch.position, position);
    // Copied and, for a final phase, erased before any callback runs, since callbacks may start or
    // cancel touches and so change fingers_.
    const Finger finger = *down;
    if (phase != TouchPhase::Moved)
        fingers_.erase(down);

    for (Listener* listener : finger.takers) {
        // One that has stopped hearing since the touch began is told only that the touch is lost.
        const bool hearing = hears(*listener);
        // A retired listener gets nothing more. One that is merely deaf misses moves, but has its
        // touch ended by a cancellation, even where the finger was lifted normally.
        if (listener->retired_ || (!hearing && phase == TouchPhase::Moved))
            continue;
        const Handle<Node> held = listener->node_;
        if (const auto callback = listener->*callbackFor(hearing ? phase : TouchPhase::Cancelled))
            callback(finger.touch);
    }
}

template <class Callback, class... Arguments>
void Input::broadcast(Callback Listener::*member, Arguments... arguments)
{
    for (Listener* listener : listenersInOrder()) {
        const Handle<Node> held = listener->node_;
        // hears() is asked at each turn, because an earlier callback may have disabled or retired
        // this listener.
        if (const Callback callback = listener->*member; callback && hears(*listener))
            callback(arguments...);
    }
}

void Input::releaseKey(Key key)
{
    for (Listener* listener : listenersInOrder()) {
        const Handle<Node> held = listener->node_;
        if (!listener->onKeyReleased || !hears(*listener))
            continue;
        // Read before the callback, which may change the flag.
        const bool swallows = listener->swallowsKeys;
        const auto callback = listener->onKeyReleased; // a listener may be removed by its own callback
        callback(key);
        if (swallows)
            return;
    }
}

void Input::moveMouse(Vec2 position)
{
    broadcast(&Listener::onMouseMoved, position);
}

void Input::pressMouse(MouseButton button, bool down, Vec2 position)
{
    broadcast(&Listener::onMouseButton, button, down, position);
}

void Input::cancelTouches()
{
    // touch() erases the finger before telling its takers, so the list shrinks with each round.
    while (!fingers_.empty())
        touch(TouchPhase::Cancelled, fingers_.back().touch.id, fingers_.back().touch.position);
}

void Input::clear()
{
    // Fingers are dropped without a cancellation, so their takers hear nothing.
    fingers_.clear();
    // The list is emptied before any listener is retired, so the loop runs over a detached copy.
    for (Listener* listener : std::exchange(fixed_, {}))
        listener->retire();
}

std::vector<Handle<Listener>> Input::takersOf(int id) const
{
    const auto down = std::ranges::find(fingers_, id, idOf);
    // An unknown id gives an empty list.
    return down != fingers_.end() ? down->takers : std::vector<Handle<Listener>>{};
}

Input& input()
{
    static auto& instance = *new Input;
    return instance;
}

} // namespace engine
