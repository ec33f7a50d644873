/*
 * Makes a node that hands the renderer one filled rectangle of its content size, with the colour's
 * alpha set as the node's opacity.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color, Size size)
{
    ColorLayer* layer = keepForFrame(new ColorLayer);
    layer->setColor(color);
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& world)
{
    // At alpha 0 the renderer is handed nothing.
    if (const Color color = displayedColor(); color.a > 0)
        renderer.fillRect(world, {{0, 0}, getContentSize()}, color);
}

} // namespace engine
