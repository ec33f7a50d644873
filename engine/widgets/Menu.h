// A group of items that each swap one node for another while pressed.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// As large as its normal node. A look that is itself touchable hears the touch in the item's place.
class MenuItem : public Widget {
public:
    MenuItem(Node* normal, Node* selected, std::function<void()> onChosen);
    static MenuItem* create(Node* normal, Node* selected = nullptr, std::function<void()> onChosen = {});

    std::string_view kind() const override { return "menuItem"; }
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    void showLook();

    Handle<Node> normal_;
    Handle<Node> selected_;
    std::function<void()> onChosen_;
};

/// Has no size, so its items are placed from its position. Hiding or disabling it does the same to them.
class Menu : public Widget {
public:
    static Menu* create() { return make<Menu>(); }

    std::string_view kind() const override { return "menu"; }
};

} // namespace engine
