// Turns a desktop's events into a phone's: the mouse is a finger, Esc the back key, and minimising the background.
#pragma once

#include "engine/base/Geometry.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

class Application;

class DesktopEvents {
public:
    explicit DesktopEvents(Application& application) : application_(application) {}

    /// The window, in the units of its mouse events, shows this area of the world.
    void setWindow(Size window, const Rect& area);
    Vec2 worldToWindow(Vec2 point) const;

    void handle(const SDL_Event& event);

private:
    /// Takes fractions of the window, from its top-left corner.
    Vec2 fractionToWorld(Vec2 fraction) const;
    Vec2 windowToWorld(int x, int y) const;

    void mouseButton(const SDL_MouseButtonEvent& event);
    void finger(const SDL_TouchFingerEvent& event);
    void keyDown(const SDL_KeyboardEvent& event);
    void keyUp(const SDL_KeyboardEvent& event);
    void windowChanged(const SDL_WindowEvent& event);

    Application& application_;
    Size window_{1, 1};
    Rect area_;
    bool mouseTouching_ = false;
    bool composing_ = false;
    bool inBackground_ = false;
};

} // namespace engine
