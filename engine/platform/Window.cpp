/*
 * Opens the desktop window, runs the frame loop and tears the program down in a fixed order. Each
 * turn of the loop polls events, advances the director by the time since the last frame, matches
 * SDL's text input to the focused field, draws, and sleeps until the next frame is due. While the
 * director is not animating, the loop does no more than handle events. The window's size is read
 * afresh for events and for drawing, so resizing needs no handler of its own.
 */
#include "engine/platform/Window.h"

#include "engine/audio/Audio.h"
#include "engine/base/MessageBox.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopEvents.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TextInput.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr float kDesktopShare = 0.92f; // leaves room for the title bar
constexpr int kSmallestSide = 160;
constexpr int kStoppedPollMilliseconds = 100;

Size fitDesktop(Size frame)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return frame;
    // The smaller ratio keeps the frame's shape, and the 1 keeps it from growing. A frame of 1000
    // by 2000 on a usable 1920 by 1000 has ratios of about 1.77 and 0.46, so the window becomes
    // 460 by 920.
    const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / frame.asVec2();
    const float scale = std::min({room.x, room.y, 1.0f});
    return {std::round(frame.width * scale), std::round(frame.height * scale)};
}

// With no display SDL falls back to a surface that nobody can see or close, which is only right when asked for.
bool lacksDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

Canvas canvasOf(SDL_Window* window)
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // screenCanvas divides by both sides, so neither may be 0.
    return screenCanvas(std::max(width, 1), std::max(height, 1));
}

} // namespace

std::optional<Window> Window::open(const std::string& title, Size frame, std::string& error)
{
    // DesktopEvents handles fingers itself; mouse events made from touches would report each of
    // them twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The driver's name is null until SDL's video has started, so a failed start must be ruled out
    // before lacksDisplay reads it.
    if (!started || lacksDisplay()) {
        error = started ? "there is no display" : SDL_GetError();
        return std::nullopt;
    }

    const Size size = fitDesktop(frame);
    SDL_Window* window = gl::openWindow(title, static_cast<int>(size.width), static_cast<int>(size.height), error);
    if (!window)
        return std::nullopt;
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    // SDL can begin with text input on; it stays off until followTextFocus finds a focused field.
    SDL_StopTextInput();

    viewport().setFrameSize(frame);
    Audio::instance().setOutput(openSoundCard());
    setMessageBoxHandler([window](std::string_view text, std::string_view caption) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, std::string(caption).c_str(), std::string(text).c_str(),
                                 window);
    });
    return Window(window);
}

bool Window::run(std::unique_ptr<Application> application)
{
    const bool launched = application->didFinishLaunching();
    // A failed launch skips the loop but still goes through the whole teardown.
    if (launched)
        loop(*application);

    // The scenes go first: their nodes still call on the game's managers as they leave.
    director().shutDown();
    application.reset();
    framePool::drain();
    releaseResources();
    // Comes after releaseResources, which ends the audio that uses this output.
    Audio::instance().setOutput(nullptr);
    return launched;
}

void Window::loop(Application& application)
{
    DesktopEvents events(application);
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;

    for (pollEvents(events); !director().isEnding(); pollEvents(events)) {
        if (!director().isAnimating()) {
            // The null leaves the event in the queue for pollEvents. The time limit lets the loop
            // notice within about 100 ms that the director is animating again, even if no event
            // arrives.
            SDL_WaitEventTimeout(nullptr, kStoppedPollMilliseconds);
            lastFrame = Clock::now(); // time spent stopped is no part of any frame
            continue;
        }

        const Clock::time_point now = Clock::now();
        director().advance(Seconds(now - std::exchange(lastFrame, now)).count());
        followTextFocus(events);
        draw();

        // Keeps to the beat, but does not hurry to make up for a slow frame.
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frameInterval()));
        // With an interval of 20 ms, a turn that takes 5 ms sleeps for 15; one that takes 50 ms
        // sleeps not at all, and the beat starts again from now.
        nextFrame = std::max(nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::pollEvents(DesktopEvents& events)
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // On a high-density display the drawable has more pixels than the window has units. Mouse
    // events use the units, so the size comes from the window and only the world area from the
    // canvas.
    events.setWindow({width, height}, canvasOf(window_).area);

    for (SDL_Event event; SDL_PollEvent(&event);)
        events.handle(event);
}

void Window::followTextFocus(const DesktopEvents& events)
{
    const TextInput::Field* field = textInput().focused();
    // Acts only on a mismatch, so SDL's text input is not started anew in every frame.
    if (static_cast<bool>(field) != static_cast<bool>(SDL_IsTextInputActive()))
        field ? SDL_StartTextInput() : SDL_StopTextInput();
    if (!field)
        return;

    const Rect area = field->typingArea();
    // World y grows upwards and window y downwards, so the area's top gives the smaller y and the
    // rectangle's height comes out positive.
    const glm::ivec2 topLeft = events.worldToWindow({area.left(), area.top()});
    const glm::ivec2 bottomRight = events.worldToWindow({area.right(), area.bottom()});
    const SDL_Rect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_SetTextInputRect(&rect);
}

void Window::draw()
{
    Renderer& renderer = Renderer::instance();
    if (!renderer.beginPass(canvasOf(window_)))
        return;
    drawScreen(renderer);
    renderer.endPass();
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
