/*
 * Draws nodes into a texture of its own, which is also the frame it shows as a sprite. Clearing,
 * drawing and reading back each run as a separate renderer pass, opened by beginPass() and closed
 * by endPass() before returning; if the pass does not open, nothing is done and endPass() is not
 * called.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture* RenderTexture::create(Size size)
{
    // A NaN side fails both comparisons and is refused too.
    const auto possible = [](float side) { return side >= 1 && side <= Texture::kMaxSide; };
    if (!possible(size.width) || !possible(size.height))
        return nullptr;

    RenderTexture* picture = keepForFrame(new RenderTexture);
    // Fractions round up so that nothing is cut off: 100.2 points get 101 pixels.
    picture->target_ = Texture::blank(Texture::Format::Target, static_cast<int>(std::ceil(size.width)),
                                      static_cast<int>(std::ceil(size.height)));
    picture->setFrame(SpriteFrame::whole(*picture->target_));
    return picture;
}

bool RenderTexture::beginPass()
{
    const Size size = target_->size();
    return Renderer::instance().beginPass(
        {target_, static_cast<int>(size.width), static_cast<int>(size.height), {{0, 0}, size}});
}

void RenderTexture::clear(Color color)
{
    if (!beginPass())
        return;
    Renderer::instance().clear(color);
    Renderer::instance().endPass();
}

void RenderTexture::render(Node& node)
{
    Node* const nodes[] = {&node};
    render(nodes);
}

void RenderTexture::render(std::span<Node* const> nodes)
{
    if (!beginPass())
        return;
    for (Node* node : nodes)
        node->visit(Renderer::instance(), {});
    Renderer::instance().endPass();
}

Image RenderTexture::readPixels()
{
    if (!beginPass())
        return {};
    // The pixels must be fetched while this texture's pass is still open.
    Image image = Renderer::instance().readPixels();
    Renderer::instance().endPass();
    return image;
}

} // namespace engine
