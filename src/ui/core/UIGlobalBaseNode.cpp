/*
 * Keeps weak references to views by screen number beside the child list that holds them, so a view
 * that dies or changes parent is no longer found.
 */
#include "ui/core/UIGlobalBaseNode.h"

UIGlobalBaseNode* UIGlobalBaseNode::in(const engine::Node* mainLayer)
{
    return mainLayer ? dynamic_cast<UIGlobalBaseNode*>(mainLayer->getChildByName(kSceneNodeName)) : nullptr;
}

void UIGlobalBaseNode::withdraw(eUIName name, const engine::Node* view)
{
    auto* holder = dynamic_cast<UIGlobalBaseNode*>(view->getParent());
    if (holder && holder->view(name) == view)
        holder->views_.erase(name);
}

void UIGlobalBaseNode::add(eUIName name, engine::Node* view, int z)
{
    // A second view of a number becomes a child without being indexed; withdraw() has to free the
    // number before a new view can take it.
    if (!this->view(name))
        views_[name] = view;
    addChild(view, z);
}

engine::Node* UIGlobalBaseNode::view(eUIName name) const
{
    const auto found = views_.find(name);
    engine::Node* node = found != views_.end() ? found->second.get() : nullptr;
    // The parent check lets add() reuse a number whose old view is alive but has moved to another
    // node.
    return node && node->getParent() == this ? node : nullptr;
}

std::vector<std::pair<eUIName, engine::Node*>> UIGlobalBaseNode::views() const
{
    std::vector<std::pair<eUIName, engine::Node*>> present;
    for (const auto& entry : views_)
        if (engine::Node* node = view(entry.first))
            present.emplace_back(entry.first, node);
    return present;
}
