#include "engine/widgets/Menu.h"

namespace engine {

MenuItem::MenuItem(Node* normal, Node* selected, std::function<void()> onChosen)
    : normal_(normal), selected_(selected), onChosen_(std::move(onChosen))
{
    setTouchEnabled(true);
    setPlaysReleaseSound(true);
    if (normal)
        Widget::setContentSize(normal->getContentSize());
    for (Node* look : {normal, selected}) {
        if (!look)
            continue;
        look->setAnchorPoint({0, 0});
        look->setPosition({0, 0});
        addChild(look);
    }
    showLook();
}

MenuItem* MenuItem::create(Node* normal, Node* selected, std::function<void()> onChosen)
{
    return make<MenuItem>(normal, selected, std::move(onChosen));
}

void MenuItem::showLook()
{
    if (!normal_ || !selected_)
        return;
    normal_->setVisible(!isHighlighted());
    selected_->setVisible(isHighlighted());
}

void MenuItem::visit(Renderer& renderer, const Transform& parentToWorld)
{
    showLook();
    Widget::visit(renderer, parentToWorld);
}

void MenuItem::onTouch(TouchPhase phase, const Touch&)
{
    showLook();
    if (phase == TouchPhase::Ended && onChosen_)
        onChosen_();
}

} // namespace engine
