// The parent of the views of one scene, or of those that outlive every scene, which knows them by screen number.
#pragma once

#include "engine/scene/Node.h"
#include "ui/core/ScreenTable.h"

#include <map>

class UIGlobalBaseNode : public engine::Node {
public:
    static constexpr std::string_view kSceneNodeName = "UICURRENTSCENE";

    static UIGlobalBaseNode* create() { return engine::make<UIGlobalBaseNode>(); }
    /// The one in a scene's main layer, or null.
    static UIGlobalBaseNode* in(const engine::Node* mainLayer);
    /// Makes the node that holds the view forget its number. The view stays a child.
    static void withdraw(eUIName name, const engine::Node* view);

    /// The first view of a number keeps the number for as long as it is here.
    void add(eUIName name, engine::Node* view, int z);
    engine::Node* view(eUIName name) const;
    /// By ascending number.
    std::vector<std::pair<eUIName, engine::Node*>> views() const;

private:
    std::map<eUIName, engine::Weak<engine::Node>> views_;
};
