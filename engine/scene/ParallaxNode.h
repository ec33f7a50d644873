// A node whose children follow its movement each at a pace of its own.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ParallaxNode : public Node {
public:
    /// The child is seen at ratio x this node's position + offset. It is put there whenever this node is drawn.
    void addLayer(Node* child, int z, Vec2 ratio, Vec2 offset);

    /// For callers that need the children in place before the next drawing.
    void placeLayers();

    void setPosition(Vec2 position) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    struct Follower {
        Weak<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };

    std::vector<Follower> followers_;
};

} // namespace engine
