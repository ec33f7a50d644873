// How the design's points are laid over the window's pixels.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    /// As large as lets the critical area, centred in the design, show whole; the rest may be cut off.
    FitCriticalArea = 5,
};

class Viewport {
public:
    void setFrameSize(Size pixels);
    void setCriticalSize(Size points);
    void setDesignResolution(Size points, ResolutionPolicy policy);

    Size frameSize() const { return frame_; }
    Size designSize() const { return design_; }
    Size criticalSize() const { return critical_; }
    Vec2 criticalOrigin() const { return design_.centre() - critical_.centre(); }

    /// Pixels per point.
    float scale() const { return scale_; }
    /// What the window shows of the world; it may reach beyond the design.
    const Rect& visibleRect() const { return visible_; }
    Size visibleSize() const { return visible_.size; }
    Vec2 visibleOrigin() const { return visible_.origin; }
    /// How much of the design's height is lost at the top, and as much at the bottom. A taller window loses nothing,
    /// and nothing is drawn in its spare rows.
    float cutOff() const { return visible_.bottom() > 0 ? visible_.bottom() : 0; }

    /// Pixels count from the window's top-left corner.
    Vec2 pixelToWorld(Vec2 pixel) const
    {
        return {visible_.left() + pixel.x / scale_, visible_.top() - pixel.y / scale_};
    }
    Vec2 worldToPixel(Vec2 point) const { return Vec2(point.x - visible_.left(), visible_.top() - point.y) * scale_; }

private:
    void fit();

    Size frame_;
    Size design_;
    Size critical_;
    Rect visible_;
    float scale_ = 1;
};

Viewport& viewport();

} // namespace engine
