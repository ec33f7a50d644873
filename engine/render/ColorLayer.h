// A node filled with its colour and opacity.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ColorLayer : public Node {
public:
    /// Anchored at its bottom-left corner.
    static ColorLayer* create(Color color, Size size);

    void draw(Renderer& renderer, const Transform& world) override;

protected:
    ColorLayer() = default;
};

} // namespace engine
