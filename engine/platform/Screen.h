// Draws what the director shows, to the window or to a picture.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// The viewport's visible area, as large as fits a surface and centred on it. Screens lay themselves out against that
/// area once, so a window that changes shape gets black bars rather than another area.
Canvas screenCanvas(int width, int height);

/// Within a pass: what the nodes that it draws prepare first, then black, the scene, its fade and the notification
/// node, cut to the design's bounds.
void drawScreen(Renderer& renderer);

/// The screen at the viewport's frame size; it needs no window. Empty on a system that cannot draw.
Image takeScreenshot();

/// Empties the picture caches and silences the audio, once the game has ended or before it starts anew.
void releaseResources();

} // namespace engine
