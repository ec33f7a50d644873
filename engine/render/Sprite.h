// A node that shows one picture, stretched over its content size.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its middle. Setting a frame gives the sprite the frame's size.
class Sprite : public Node {
public:
    static Sprite* create();
    /// These three give null when the picture is missing.
    static Sprite* create(std::string_view file);
    static Sprite* createWithFrameName(std::string_view name);
    static Sprite* createWithFrame(const SpriteFrame& frame);

    const SpriteFrame& frame() const { return frame_; }
    virtual void setFrame(const SpriteFrame& frame);
    /// These two leave the sprite as it was, and answer false, when the picture is missing.
    bool setFrameName(std::string_view name);
    bool setFile(std::string_view file);
    /// Shows another part of the same texture, in pixels from its top-left corner.
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture alone, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode blendMode() const { return blend_; }

    void draw(Renderer& renderer, const Transform& world) override;

protected:
    Sprite();
    /// Draws a part of the picture over a part of the node, mirrored within the node when it is flipped.
    void drawPart(Renderer& renderer, const Transform& world, Rect rect, const Rect& source) const;

private:
    bool showIfFound(const SpriteFrame& frame);

    SpriteFrame frame_;
    BlendMode blend_ = BlendMode::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
