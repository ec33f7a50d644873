/*
 * Loads layouts into panels and carries out a panel's work, mostly by finding the part and passing
 * it to the free function of the same name. Lookups that miss end in keepStandIn, which hangs the
 * replacement widget in the panel's own tree.
 */
#include "ui/screen/Panel.h"

#include "engine/base/Log.h"
#include "ui/resources/LayoutCache.h"

#include <fmt/format.h>

using namespace engine;

namespace {

Panel placed(Widget* root, Node* parent)
{
    if (!root)
        root = Layout::create();
    if (parent)
        parent->addChild(root);
    return Panel(root);
}

} // namespace

Panel Panel::load(std::string_view file, Node* parent)
{
    return placed(LayoutCache::getInstance()->getLayoutByName(file), parent);
}

Panel Panel::read(std::string_view file, Node* parent)
{
    return placed(LayoutRoot::read(file), parent);
}

// Starts at the root itself and climbs, so a panel made for a part deep inside a layout still
// finds its file and animations. The nearest layout wins when they are nested.
LayoutRoot* Panel::layoutRoot() const
{
    for (Node* node = root_; node; node = node->getParent())
        if (auto* layout = dynamic_cast<LayoutRoot*>(node))
            return layout;
    return nullptr;
}

void Panel::keepStandIn(std::string_view path, Node* widget) const
{
    const LayoutRoot* layout = layoutRoot();
    reportMissing("widget", layout ? fmt::format("{} in {}", path, layout->file()) : std::string(path));

    constexpr std::string_view kHolderName = "(stand-ins)";
    Node* holder = root_->getChildByName(kHolderName);
    if (!holder) {
        holder = make<Node>();
        holder->setName(kHolderName);
        holder->setVisible(false);
        root_->addChild(holder);
    }
    holder->addChild(widget);
}

void Panel::setCaptions(std::span<const Caption> captions) const
{
    for (const auto& [path, word] : captions)
        setWord(path, word);
}

void Panel::loadPictures(std::initializer_list<Part> parts) const
{
    for (const Part part : parts)
        manager::MyPicManager::loadByOwnName(find(part));
}

void Panel::setPicture(Part part, manager::EPicType kind, int number) const
{
    setPicture(part, manager::MyPicManager::frameName(kind, number));
}

void Panel::setShown(std::initializer_list<Part> parts, bool shown) const
{
    for (const Part part : parts)
        setShown(part, shown);
}

Widget* Panel::onTap(Part part, std::function<void()> tapped) const
{
    Widget* widget = find(part);
    ::onTap(widget, std::move(tapped));
    return widget;
}

Widget* Panel::onTouchPhase(Part part, std::function<void(TouchPhase)> handler) const
{
    Widget* widget = find(part);
    ::onTouchPhase(widget, std::move(handler));
    return widget;
}

Widget* Panel::onLongPress(Part part, PressHandlers handlers) const
{
    Widget* widget = find(part);
    ::onLongPress(widget, std::move(handlers));
    return widget;
}

LayoutAnimation* Panel::animation(std::string_view name) const
{
    if (const LayoutRoot* layout = layoutRoot())
        return layout->animation(name);
    reportMissing("animation", name);
    return nullptr;
}

// Without such an animation `onEnd` is dropped and not called, so a caller that waits for it has
// to check for null.
LayoutAnimation* Panel::playAnimation(std::string_view name, std::function<void()> onEnd) const
{
    LayoutAnimation* found = animation(name);
    if (found)
        found->play(std::move(onEnd));
    return found;
}
