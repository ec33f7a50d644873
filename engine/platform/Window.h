// The desktop window and the main loop that runs an application in it.
#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

class Application;
class DesktopEvents;

class Window {
public:
    /// The game sees a screen of `frame` pixels whatever size the window takes; that starts as the frame's, or smaller
    /// if the desktop is. Also opens the sound card and takes over the platform message box. Once per process.
    static std::optional<Window> open(const std::string& title, Size frame, std::string& error);

    /// Launches the application, runs frames until the director ends, and tears everything down.
    /// False when the launch fails.
    bool run(std::unique_ptr<Application> application);

private:
    explicit Window(SDL_Window* window) : window_(window) {}

    void loop(Application& application);
    void pollEvents(DesktopEvents& events);
    void followTextFocus(const DesktopEvents& events);
    void draw();

    SDL_Window* window_;
};

} // namespace engine
