/*
 * Works out the scale and the visible part of the world from three sizes, which may be set in any
 * order since each setter calls fit().
 */
#include "engine/scene/Viewport.h"

#include <algorithm>

namespace engine {

void Viewport::setFrameSize(Size pixels)
{
    frame_ = pixels;
    fit();
}

void Viewport::setCriticalSize(Size points)
{
    critical_ = points;
    fit();
}

void Viewport::setDesignResolution(Size points, ResolutionPolicy)
{
    design_ = points;
    fit();
}

void Viewport::fit()
{
    // Guards the divisions; until all three sizes are positive, the earlier result stands.
    for (const Size size : {frame_, design_, critical_})
        if (size.width <= 0 || size.height <= 0)
            return;
    // A frame of 1200x900 over a critical 600x300 gives min(2, 3) = 2 and shows 600x450 points.
    scale_ = std::min(frame_.width / critical_.width, frame_.height / critical_.height);
    const Size shown(frame_.width / scale_, frame_.height / scale_);
    visible_ = {design_.centre() - shown.centre(), shown};
}

Viewport& viewport()
{
    static Viewport instance;
    return instance;
}

} // namespace engine
