// Hands what the player does to the listeners.
#pragma once

#include "engine/input/Listener.h"

#include <vector>

namespace engine {

/// The order is: fixed priorities below 0, the notification node and then the running scene from front to back,
/// the other fixed priorities. A node's visibility is for its listener to consider. No touch begins and no key
/// is heard while the scene changes.
class Input {
public:
    /// A listener that belongs to no node, until it is removed.
    Listener* addListener(int priority);
    void removeListener(Listener* listener);

    // From the platform, in world points.
    void touch(TouchPhase phase, int id, Vec2 position);
    void releaseKey(Key key);
    void moveMouse(Vec2 position);
    void pressMouse(MouseButton button, bool down, Vec2 position);

    void cancelTouches();
    void clear();

    /// The listeners that took a touch which is still down, front to back.
    std::vector<Handle<Listener>> takersOf(int id) const;

private:
    struct Finger {
        Touch touch;
        std::vector<Handle<Listener>> takers;
    };

    static bool hears(const Listener& listener);
    std::vector<Handle<Listener>> listenersInOrder() const;
    void begin(int id, Vec2 position);
    template <class Callback, class... Arguments>
    void broadcast(Callback Listener::*member, Arguments... arguments);

    std::vector<Handle<Listener>> fixed_;
    std::vector<Finger> fingers_;
};

Input& input();

} // namespace engine
