#include "ui/widgets/UITypesettingScrollView.h"

using namespace engine;

namespace {

void shiftChildren(const Node& parent, Vec2 distance)
{
    for (Node* child : parent.getChildren())
        child->setPosition(child->getPosition() + distance);
}

} // namespace

void UITypesettingLayout::typesetChildren()
{
    const int along = flow_ == Flow::Rows ? 0 : 1;
    const int across = 1 - along;
    Vec2 size = getContentSize().asVec2();
    Vec2 used{0, 0};
    float lineThickness = 0;

    for (Node* child : getChildren()) {
        const Vec2 extent = child->getContentSize().asVec2();
        if (used[along] + extent[along] > size[along]) {
            used[along] = 0;
            used[across] += std::exchange(lineThickness, 0.0f);
        }
        lineThickness = std::max(lineThickness, extent[across]);
        child->setPosition(-used - extent * (1.0f - child->getAnchorPoint()));
        used[along] += extent[along];
    }

    if (isIgnoreContentAdaptWithSize()) {
        size[across] = used[across] + lineThickness;
        setContentSize({size.x, size.y});
    }
    shiftChildren(*this, size * (1.0f - getAnchorPoint()));
}

void UITypesettingScrollView::setDirection(Direction direction)
{
    ScrollView::setDirection(direction);
    if (direction == Direction::Vertical || direction == Direction::Horizontal)
        layout_->setFlow(static_cast<UITypesettingLayout::Flow>(direction));
}

void UITypesettingScrollView::typesetChildren()
{
    const Size before = getInnerContainerSize();
    layout_->typesetChildren();
    const Size filled = layout_->getContentSize();

    // Through the view, which keeps the container's top edge in place and never lets it be smaller than itself.
    layout_->setContentSize(before);
    setInnerContainerSize(filled);
    // A layout lower than the view starts at its top, and only then one narrower ends at its right edge.
    Vec2 shift = getInnerContainerSize().asVec2() - filled.asVec2();
    if (shift.y > 0)
        shift.x = 0;
    shiftChildren(*layout_, shift);
}
