/*
 * Sets each layer's position against this node's own, whenever it moves or is visited, after
 * dropping followers that died or left.
 */
#include "engine/scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addLayer(Node* child, int z, Vec2 ratio, Vec2 offset)
{
    addChild(child, z);
    followers_.push_back({child, ratio, offset});
    placeLayers();
}

void ParallaxNode::placeLayers()
{
    std::erase_if(followers_, [this](const Follower& layer) { return !layer.node || layer.node->getParent() != this; });
    // At x 100 with ratio 0.5 and offset 10 the child goes to -40, which is seen at 60, or 0.5 x
    // 100 + 10, while this node is unscaled.
    for (const Follower& layer : followers_)
        layer.node->setPosition(getPosition() * (layer.ratio - 1.0f) + layer.offset);
}

void ParallaxNode::setPosition(Vec2 position)
{
    Node::setPosition(position);
    // Touches must find the children in frames that nobody draws, too.
    placeLayers();
}

void ParallaxNode::visit(Renderer& renderer, const Transform& parentToWorld)
{
    placeLayers();
    Node::visit(renderer, parentToWorld);
}

} // namespace engine
