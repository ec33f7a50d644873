/*
 * Draws a background colour, then a picture, then its children, optionally cut to its bounds.
 */
#include "engine/widgets/Layout.h"

namespace engine {

Layout* Layout::create(Size size)
{
    auto* layout = make<Layout>();
    layout->setContentSize(size);
    return layout;
}

void Layout::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!isVisible())
        return;
    const Transform world = parentToWorld * toParent();
    // Without clipping, children may reach into view from a layout that is itself outside it, so
    // this shortcut is for clipping layouts alone.
    if (clips_ && !renderer.isInView(world, bounds()))
        return;

    // The background lies behind even the children with a negative z.
    if (backgroundColor_.a > 0)
        renderer.fillRect(world, bounds(), backgroundColor_ * displayedColor());
    if (background_)
        background_.draw(renderer, world, *this, bounds(), style());

    // The scissor surrounds the whole subtree and must be popped under the same condition, or it
    // would go on cutting what is drawn next.
    if (clips_)
        renderer.pushScissor(world, bounds());
    drawSubtree(renderer, world);
    if (clips_)
        renderer.popScissor();
}

void Layout::copyFrom(const Widget& original)
{
    PictureWidget::copyFrom(original);
    const auto& layout = static_cast<const Layout&>(original);
    background_ = layout.background_;
    backgroundColor_ = layout.backgroundColor_;
    clips_ = layout.clips_;
}

} // namespace engine
