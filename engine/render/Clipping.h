// Nodes that show only a part of their children: a rectangle, or the shape of another node.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Clips its subtree to the upright bounds of its content size. Renderer::pushScissor does the same for any node.
class ScissorNode : public Node {
public:
    static ScissorNode* create(Size size);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    ScissorNode() = default;
};

/// Clips its subtree to what the stencil would draw. The stencil lies in this node's space and runs its actions with
/// it, but is not one of its children. Without a visible stencil nothing shows, or everything when inverted.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* stencil() const { return stencil_.get(); }
    /// Shows the outside of the shape instead.
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    /// Below 1, only the stencil's pixels with more alpha than this belong to the shape; at 1 its whole quads do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void cleanup() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override { exit(); }

    void onEnter() override;
    void onExit() override;

private:
    Handle<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

} // namespace engine
