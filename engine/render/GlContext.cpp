#include "engine/render/GlContext.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <cstdlib>

namespace engine::gl {
namespace {

constexpr int kHiddenSurfaceSize = 16; // never drawn to: hidden drawing goes to render targets
constexpr int kStencilBits = 8;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

// The context ends with the process: closing it would unload the driver, whose own leaks then look like ours to a leak
// checker. Textures and programs in static objects must still keep away from a driver that is shutting down.
bool exiting = false;

bool openContext(const char* title, int width, int height, Uint32 flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context)
        std::atexit([] { exiting = true; });
    return context != nullptr;
}

bool openHiddenContext()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 &&
        openContext("", kHiddenSurfaceSize, kHiddenSurfaceSize, SDL_WINDOW_HIDDEN))
        return true;
    log("cannot draw: {}", SDL_GetError());
    return false;
}

} // namespace

bool hasContext()
{
    return context && !exiting;
}

bool requireContext()
{
    [[maybe_unused]] static const bool triedOnce = hasContext() || openHiddenContext();
    return hasContext();
}

SDL_Window* openWindow(const std::string& title, int width, int height, std::string& error)
{
    if (hasContext()) {
        error = "drawing has already begun without a window";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 &&
        openContext(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))
        return window;
    error = SDL_GetError();
    return nullptr;
}

} // namespace engine::gl
