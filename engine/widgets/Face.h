// One picture of a widget, and how it is stretched over a rectangle.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <optional>

namespace engine {

class Node;

enum class PictureSource { File = 0, Sheet = 1 };

/// How a widget's pictures are drawn, whichever of them is showing.
struct FaceStyle {
    bool nineSlice = false;
    Rect capInsets; // the part that stretches, from the picture's top-left corner; empty for its middle third
    bool flippedX = false;
    bool flippedY = false;
    BlendMode blend = BlendMode::Normal;
};

class Face {
public:
    /// An empty name takes the picture away. A missing picture is reported, answers false and changes nothing.
    bool load(std::string_view name, PictureSource source);
    /// Shows only this part, counted from the picture's top-left corner, until the next picture is loaded.
    void crop(const std::optional<Rect>& part) { crop_ = part; }

    explicit operator bool() const { return static_cast<bool>(frame_); }
    const std::string& name() const { return frame_.name; }
    Size size() const { return crop_ ? crop_->size : frame_.size(); }

    /// In the colour and with the program of the node.
    void draw(Renderer& renderer, const Transform& world, const Node& node, const Rect& rect,
              const FaceStyle& style = {}) const;

private:
    SpriteFrame frame_;
    std::optional<Rect> crop_;
};

} // namespace engine
