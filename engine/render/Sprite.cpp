/*
 * Shows a SpriteFrame as a node that takes its size from the frame. The factories that look up a
 * file or sheet name all go through createWithFrame, which gives null for an empty frame. Drawing
 * passes the whole content rectangle to drawPart, which applies flips and colour and hands one
 * rectangle to the renderer.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create()
{
    return keepForFrame(new Sprite);
}

Sprite* Sprite::create(std::string_view file)
{
    return createWithFrame(SpriteFrame::fromFile(file));
}

Sprite* Sprite::createWithFrameName(std::string_view name)
{
    return createWithFrame(SpriteFrame::fromSheet(name));
}

Sprite* Sprite::createWithFrame(const SpriteFrame& frame)
{
    if (!frame)
        return nullptr;
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

void Sprite::setFrame(const SpriteFrame& frame)
{
    frame_ = frame;
    setContentSize(frame_.size());
}

bool Sprite::setFrameName(std::string_view name)
{
    return showIfFound(SpriteFrame::fromSheet(name));
}

bool Sprite::setFile(std::string_view file)
{
    return showIfFound(SpriteFrame::fromFile(file));
}

bool Sprite::showIfFound(const SpriteFrame& frame)
{
    // An empty frame leaves the present picture and size untouched.
    if (frame)
        setFrame(frame);
    return static_cast<bool>(frame);
}

void Sprite::setTextureRect(const Rect& rect)
{
    frame_.rect = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Transform& world)
{
    drawPart(renderer, world, {{0, 0}, getContentSize()}, frame_.rect);
}

void Sprite::drawPart(Renderer& renderer, const Transform& world, Rect rect, const Rect& source) const
{
    const Color color = displayedColor();
    if (!frame_ || color.a == 0)
        return;
    // A negative width mirrors the picture about the content's middle: in a content 100 wide, a
    // part from 10 to 40 starts at 90 and runs back to 60.
    if (flippedX_)
        rect = {getContentSize().width - rect.left(), rect.bottom(), -rect.size.width, rect.size.height};
    if (flippedY_)
        rect = {rect.left(), getContentSize().height - rect.bottom(), rect.size.width, -rect.size.height};
    renderer.drawRect({frame_.texture, program(), blend_}, world, rect, source, color);
}

} // namespace engine
