// The process's one OpenGL ES 2 context: the window's if there is one, else a hidden one made when first needed.
#pragma once

#include <string>

struct SDL_Window;

namespace engine::gl {

bool hasContext();

/// Makes the hidden context unless one exists. False, with a log line, on a system that cannot draw.
bool requireContext();

/// Opens the window that the context draws to; it must come before any drawing and stays until the process ends.
/// On failure the result is null and `error` says why.
SDL_Window* openWindow(const std::string& title, int width, int height, std::string& error);

} // namespace engine::gl
