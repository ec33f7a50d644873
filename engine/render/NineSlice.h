// A sprite whose corners keep their size while its edges and middle stretch to the content size.
#pragma once

#include "engine/render/Sprite.h"

#include <optional>

namespace engine {

/// The widths of a picture's four borders, in pixels.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A part of a picture, in pixels from its top-left corner, and the rectangle that it fills.
struct Slice {
    Rect rect;
    Rect source;

    bool isEmpty() const { return rect.size.width <= 0 || rect.size.height <= 0; }
};

std::array<Slice, 9> nineSlices(const Rect& picture, const Insets& border, Size size);

/// Like any sprite it takes a new frame's size, so set the content size after the frame. Borders that do not fit the
/// content size shrink in proportion.
class NineSlice : public Sprite {
public:
    static NineSlice* create();

    /// Without insets each border is a third of the picture. Insets of 0 stretch it whole, as a plain sprite does.
    void setInsets(std::optional<Insets> insets) { insets_ = insets; }
    Insets insets() const;

    void draw(Renderer& renderer, const Transform& world) override;

protected:
    NineSlice() = default;

private:
    std::optional<Insets> insets_;
};

} // namespace engine
