/*
 * Routes SDL events to the touch, mouse and key input, to the focused text field, or to the
 * application's background callbacks. Positions are scaled by the window size and world area that
 * setWindow stored, so Window::pollEvents sets these before it hands over events. Three flags
 * carry state from one event to the next: whether the left button is held as a touch, whether an
 * input method is composing, and whether the app counts as in the background.
 */
#include "engine/platform/DesktopEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/Director.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int kMouseTouch = 0;

Key keyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    default: return Key::Other;
    }
}

void compose(std::string_view text)
{
    if (TextInput::Field* field = textInput().focused())
        field->showComposition(text);
}

void paste()
{
    // SDL hands over a copy that the caller must free. It goes through type(), which strips line
    // breaks and tabs, so a copied "a", line break, "b" is inserted as "ab".
    char* text = SDL_GetClipboardText();
    textInput().type(text);
    SDL_free(text);
}

} // namespace

void DesktopEvents::setWindow(Size window, const Rect& area)
{
    window_ = window;
    area_ = area;
}

Vec2 DesktopEvents::fractionToWorld(Vec2 fraction) const
{
    // Window fractions grow downwards and the world upwards, hence 1 - y. With an area of 800 by
    // 600 at the origin, the fraction (0.25, 0.25) becomes the point (200, 450).
    return area_.origin + Vec2(fraction.x, 1 - fraction.y) * area_.size.asVec2();
}

Vec2 DesktopEvents::windowToWorld(int x, int y) const
{
    return fractionToWorld(Vec2(x, y) / window_.asVec2());
}

Vec2 DesktopEvents::worldToWindow(Vec2 point) const
{
    // The inverse of windowToWorld: with that same area and a window of 400 by 300, the point
    // (200, 450) gives the fraction (0.25, 0.25) and so the position (100, 75).
    return Vec2(point.x - area_.left(), area_.top() - point.y) / area_.size.asVec2() * window_.asVec2();
}

void DesktopEvents::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return director().end();
    case SDL_WINDOWEVENT: return windowChanged(event.window);
    case SDL_KEYDOWN: return keyDown(event.key);
    case SDL_KEYUP: return keyUp(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return mouseButton(event.button);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return finger(event.tfinger);
    case SDL_MOUSEMOTION:
        if (mouseTouching_)
            input().touch(TouchPhase::Moved, kMouseTouch, windowToWorld(event.motion.x, event.motion.y));
        return input().moveMouse(windowToWorld(event.motion.x, event.motion.y));
    case SDL_TEXTEDITING: composing_ = event.edit.text[0] != '\0'; return compose(event.edit.text);
    case SDL_TEXTINPUT:
        // A field is promised an empty composition before the finished text, so one that is still
        // showing is cleared ahead of the insertion.
        if (std::exchange(composing_, false))
            compose("");
        return textInput().type(event.text.text);
    }
}

void DesktopEvents::mouseButton(const SDL_MouseButtonEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    const Vec2 position = windowToWorld(event.x, event.y);
    if (event.button == SDL_BUTTON_LEFT) {
        // Only a change of state makes a touch, which keeps Began and Ended in pairs. A release
        // that follows a minimise finds the flag already false and sends no Ended for the
        // cancelled touch.
        if (std::exchange(mouseTouching_, down) != down)
            input().touch(down ? TouchPhase::Began : TouchPhase::Ended, kMouseTouch, position);
        input().pressMouse(MouseButton::Left, down, position);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        input().pressMouse(MouseButton::Right, down, position);
    }
}

void DesktopEvents::finger(const SDL_TouchFingerEvent& event)
{
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a touchpad already moves the mouse
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // The offset keeps fingers clear of the mouse's id, and the mask keeps the 64-bit SDL id
    // within an int: finger 0 becomes 1, and 0xFFFF becomes 65536.
    const int id = kMouseTouch + 1 + static_cast<int>(event.fingerId & 0xFFFF);
    input().touch(phase, id, fractionToWorld({event.x, event.y}));
}

void DesktopEvents::keyDown(const SDL_KeyboardEvent& event)
{
    TextInput::Field* field = textInput().focused();
    // Without a focused field the flag is dropped, so that it cannot block later keys. While
    // composing, the keys belong to the input method: Backspace edits its text and must not also
    // delete finished text from the field.
    composing_ = composing_ && field;
    if (!field || composing_)
        return;

    const Key key = keyOf(event.keysym.sym);
    // A held Backspace goes on deleting, while a held Enter submits once, because its repeats are
    // ignored.
    if (key == Key::Backspace)
        field->deleteBackward();
    else if ((key == Key::Enter || key == Key::KeypadEnter) && !event.repeat)
        field->submit();
    else if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        paste();
}

void DesktopEvents::keyUp(const SDL_KeyboardEvent& event)
{
    // As on a phone, the back key first puts the keyboard away.
    const Key key = keyOf(event.keysym.sym);
    if (key == Key::Back && textInput().focused())
        textInput().dismiss();
    else
        input().releaseKey(key);
}

void DesktopEvents::windowChanged(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        // The button may be let go while the window is away, so the flag is cleared together with
        // the touches.
        mouseTouching_ = false;
        input().cancelTouches();
        if (!std::exchange(inBackground_, true))
            application_.didEnterBackground();
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        // The flag lets each callback through only after the other, so maximising a window that
        // was not minimised calls nothing.
        if (std::exchange(inBackground_, false))
            application_.willEnterForeground();
    }
}

} // namespace engine
