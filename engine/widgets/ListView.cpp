#include "engine/widgets/ListView.h"

namespace engine {

Node* ListView::getItem(int index) const
{
    return index >= 0 && index < itemCount() ? getChildren()[index].get() : nullptr;
}

void ListView::setItemsMargin(float margin)
{
    margin_ = margin;
    arrange();
}

void ListView::arrange()
{
    const bool isRow = getDirection() == Direction::Horizontal;
    const auto stride = [&](const Node* item) {
        const Size size = item->getBoundingBox().size;
        return (isRow ? size.width : size.height) + margin_;
    };
    float total = -margin_;
    for (const Node* item : getChildren())
        total += stride(item);
    setInnerContainerSize(isRow ? Size(total, 0) : Size(0, total));

    Vec2 pen(0, getInnerContainerSize().height);
    for (Node* item : getChildren()) {
        const Rect box = item->getBoundingBox();
        item->setPosition(item->getPosition() + pen - Vec2(box.left(), box.top()));
        pen += isRow ? Vec2(stride(item), 0) : Vec2(0, -stride(item));
    }
}

// Entries share one z, which keeps the children in the order of adding.
void ListView::addChild(Node* child, int, int tag)
{
    ScrollView::addChild(child, 0, tag);
    arrange();
}

void ListView::removeChild(Node* child, Cleanup cleanup)
{
    ScrollView::removeChild(child, cleanup);
    arrange();
}

void ListView::removeAllChildren(Cleanup cleanup)
{
    ScrollView::removeAllChildren(cleanup);
    selected_ = -1;
    arrange();
}

void ListView::setContentSize(Size size)
{
    ScrollView::setContentSize(size);
    arrange();
}

void ListView::setDirection(Direction direction)
{
    ScrollView::setDirection(direction);
    arrange();
}

int ListView::indexHolding(const Node& descendant) const
{
    const Node* item = &descendant;
    while (item && item->getParent() != getInnerContainer())
        item = item->getParent();
    for (int index = 0; index < itemCount(); ++index)
        if (getItem(index) == item)
            return index;
    return -1;
}

Widget::Drag ListView::followTouch(TouchPhase phase, const Touch& touch, Widget& touched)
{
    const Drag drag = ScrollView::followTouch(phase, touch, touched);
    const bool isTap = phase == TouchPhase::Ended && drag == Drag::None && touched.hitTest(touch.position);
    if (phase != TouchPhase::Began && !isTap)
        return drag;
    if (const int index = indexHolding(touched); index >= 0) {
        selected_ = index;
        if (const SelectionHandler handler = selectionHandler_)
            handler(this, isTap ? Selection::Ended : Selection::Began);
    }
    return drag;
}

void ListView::copyFrom(const Widget& original)
{
    ScrollView::copyFrom(original);
    const auto& view = static_cast<const ListView&>(original);
    selectionHandler_ = view.selectionHandler_;
    setItemsMargin(view.margin_);
}

} // namespace engine
