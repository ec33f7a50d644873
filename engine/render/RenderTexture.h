// A picture that nodes are drawn into, to be shown as a sprite or read back.
#pragma once

#include "engine/render/Sprite.h"

#include <span>

namespace engine {

/// It is itself the sprite of its picture, the right way up. Drawing into it happens at once, also with no window.
class RenderTexture : public Sprite {
public:
    /// Transparent, one pixel to the point. Null for a size that no texture can have.
    static RenderTexture* create(Size size);

    void clear(Color color = {0, 0, 0, 0});
    /// Draws the node and its subtree over what is there, as if the picture's bottom-left corner were its parent's
    /// origin.
    void render(Node& node);
    /// Draws the nodes in turn, in one pass: what lies apart and shares a material is drawn together.
    void render(std::span<Node* const> nodes);
    /// Colours come premultiplied by their alpha. Empty on a system that cannot draw.
    Image readPixels();

    /// Another sprite of the same picture, which outlives this one.
    Sprite* newSprite() const { return Sprite::createWithFrame(frame()); }

protected:
    RenderTexture() = default;

private:
    bool beginPass();

    Handle<Texture> target_;
};

} // namespace engine
