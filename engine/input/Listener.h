// Touches, keys and the mouse, and the object that hears them.
#pragma once

#include "engine/base/Counted.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

class Node;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// One finger, in world points.
struct Touch {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 previous{0, 0};
    Vec2 start{0, 0};

    Vec2 delta() const { return position - previous; }
};

enum class Key { Other = 0, Back = 6, Backspace, Enter, KeypadEnter };

enum class MouseButton { Left, Right };

/// Made by Node::addListener or Input::addListener; set the callbacks that you need.
class Listener final : public Counted {
public:
    /// Answers whether it wants this touch; only then do the other three hear of it.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    /// Whether a touch that it wants is hidden from the listeners behind it.
    bool swallowsTouches = false;

    std::function<void(Key)> onKeyReleased;
    /// Whether a key that it hears is hidden from the listeners behind it, as a window over the game takes the keys.
    bool swallowsKeys = false;
    std::function<void(Vec2 position)> onMouseMoved;
    std::function<void(MouseButton, bool down, Vec2 position)> onMouseButton;

    bool enabled = true;

    /// Null for a listener of fixed priority.
    Node* node() const { return node_; }

private:
    friend class Input;
    friend class Node;

    void retire()
    {
        node_ = nullptr;
        retired_ = true;
    }

    Node* node_ = nullptr;
    int priority_ = 0;
    bool retired_ = false;
};

} // namespace engine
