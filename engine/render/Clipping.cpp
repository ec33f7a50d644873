/*
 * Brackets the drawing of a subtree between opening and closing a scissor or a stencil; an
 * invisible node returns before opening either, which keeps the calls paired. ClippingNode's
 * stencil is not in the child list, so the node itself passes enter, exit, cleanup and visit on to
 * it.
 */
#include "engine/render/Clipping.h"

#include "engine/render/Renderer.h"

namespace engine {

ScissorNode* ScissorNode::create(Size size)
{
    ScissorNode* node = keepForFrame(new ScissorNode);
    node->setContentSize(size);
    return node;
}

void ScissorNode::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!isVisible())
        return;
    const Transform world = parentToWorld * toParent();
    renderer.pushScissor(world, {{0, 0}, getContentSize()});
    drawSubtree(renderer, world);
    renderer.popScissor();
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    ClippingNode* node = keepForFrame(new ClippingNode);
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil)
{
    // onEnter has already passed on a running node, so the swap must exit the old stencil, while
    // the handle still holds it, and enter the new one.
    if (stencil_ && isRunning())
        stencil_->exit();
    stencil_ = stencil;
    if (stencil_ && isRunning())
        stencil_->enter();
}

void ClippingNode::onEnter()
{
    if (stencil_)
        stencil_->enter();
}

void ClippingNode::onExit()
{
    if (stencil_)
        stencil_->exit();
}

void ClippingNode::cleanup()
{
    if (stencil_)
        stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!isVisible())
        return;
    const Transform world = parentToWorld * toParent();
    // The order matters: what is drawn before useStencil forms the shape, and what follows is cut
    // by it until endStencil. With no stencil the shape stays empty.
    renderer.beginStencil(inverted_, alphaThreshold_);
    if (stencil_)
        stencil_->visit(renderer, world);
    renderer.useStencil();
    drawSubtree(renderer, world);
    renderer.endStencil();
}

} // namespace engine
