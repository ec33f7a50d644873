// What the widgets that stretch a picture over their size have in common.
#pragma once

#include "engine/widgets/Face.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// These settings outlast a change of picture.
class PictureWidget : public Widget {
public:
    void setScale9Enabled(bool enabled) { style_.nineSlice = enabled; }
    bool isScale9Enabled() const { return style_.nineSlice; }
    /// The part of the picture that stretches, from its top-left corner. Also switches nine-slicing on.
    void setCapInsets(const Rect& middle)
    {
        style_.capInsets = middle;
        style_.nineSlice = true;
    }
    const Rect& getCapInsets() const { return style_.capInsets; }

    /// These two mirror the picture alone, not the children.
    void setFlippedX(bool flipped) { style_.flippedX = flipped; }
    void setFlippedY(bool flipped) { style_.flippedY = flipped; }
    bool isFlippedX() const { return style_.flippedX; }
    bool isFlippedY() const { return style_.flippedY; }
    void setBlendMode(BlendMode blend) { style_.blend = blend; }

protected:
    const FaceStyle& style() const { return style_; }
    Rect bounds() const { return {{0, 0}, getContentSize()}; }

    bool loadAndFit(Face& face, std::string_view name, PictureSource source)
    {
        const bool loaded = face.load(name, source);
        fitToContent();
        return loaded;
    }

    void copyFrom(const Widget& original) override
    {
        Widget::copyFrom(original);
        style_ = static_cast<const PictureWidget&>(original).style_;
    }

private:
    FaceStyle style_;
};

} // namespace engine
