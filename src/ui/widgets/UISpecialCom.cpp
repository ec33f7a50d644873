/*
 * Places the pictures of a component in the nearest ancestor that is not itself a component, and
 * keeps a record of each with its offset and its own visible flag. As the node tree does not carry
 * these pictures along, every move, showing, hiding or removal is repeated on them here and passed
 * on to inner components. initEx comes first, since it sets the base node that later additions go
 * to.
 */
#include "ui/widgets/UISpecialCom.h"

#include <algorithm>

using namespace engine;

namespace {

// The z-orders that one level of components has for its pictures.
constexpr int kZSpan = 30;

void forEachInnerComponent(const Node& node, auto function)
{
    // Walks a copy of the children, because purge takes each inner component out of the list
    // during the loop.
    for (Node* child : std::vector(node.getChildren()))
        if (auto* component = dynamic_cast<UISpecialCom*>(child))
            function(*component);
}

} // namespace

UISpecialComData UISpecialCom::getBaseComAddData(Node* node, int zOffset)
{
    int zBase = 0;
    // Climbs out of the components and multiplies the base by the span at each level: 0 under a
    // plain node, 30 inside one component, 900 inside two. With zOffset 2 inside one component the
    // result is 30 + 2 * 30 = 90.
    for (; dynamic_cast<UISpecialCom*>(node); node = node->getParent())
        zBase = std::max(zBase, 1) * kZSpan;
    return {node, zBase + zOffset * kZSpan};
}

UISpecialCom::~UISpecialCom()
{
    // Their handlers point here.
    for (const UISpecialComData2& picture : pictures_)
        picture.node->removeFromParent();
}

void UISpecialCom::initEx(Node* parent, int zOffset)
{
    parent->addChild(this, (parent->getLocalZOrder() + zOffset + 1) * kZSpan);
    base_ = getBaseComAddData(parent, zOffset);
    touch_->setAnchorPoint({0, 0});
    touch_->addTouchEventListener([this](Widget*, TouchPhase phase) { onTouchCom(phase); });
    // Grouped only now, because group needs base_ to know where the area goes.
    group(touch_, {0, 0}, 0);
}

void UISpecialCom::purge()
{
    // Removal from the parent may drop the last other reference, so this one lasts until the
    // method ends.
    const Handle<Node> self = this;
    // Inner components are purged on their own, since their pictures hang from the base node and
    // do not leave with this one.
    forEachInnerComponent(*this, [](UISpecialCom& inner) { inner.purge(); });
    for (const UISpecialComData2& picture : pictures_)
        picture.node->removeFromParent();
    removeFromParent();
}

void UISpecialCom::group(Node* node, Vec2 offset, int z)
{
    // The base is added to the picture's own z: z 4 over a base of 30 gives 34.
    if (base_.baseNode)
        base_.baseNode->addChild(node, z + base_.zBase);
    setMyChildrenPos(pictures_.emplace_back(UISpecialComData2{node, offset, true}), offset);
    // A picture that comes to a hidden component waits for it to show.
    if (!isVisible())
        node->setVisible(false);
}

Widget* UISpecialCom::addTouchCom(Vec2 position, Size size, int z)
{
    Widget* area = Widget::create();
    area->setAnchorPoint({0, 0});
    area->setContentSize(size);
    area->setTouchEnabled(true);
    area->setPlaysReleaseSound(true);
    return addMyChildren(area, position, z);
}

UISpecialComData2* UISpecialCom::recordOf(const Node* node)
{
    const auto found = std::ranges::find_if(pictures_, [node](const auto& picture) { return picture.node == node; });
    return found != pictures_.end() ? &*found : nullptr;
}

void UISpecialCom::setMyChildrenPos(UISpecialComData2& picture, Vec2 offset)
{
    picture.offset = offset;
    // Up the components rather than through the world, which a screen that opens from scale 0 would flatten.
    Vec2 origin = getPosition();
    // Each outer component maps the point into its own parent, ending in the base node's space. A
    // cell at (10, 20) in an unscaled component at (100, 0), anchored at its corner, has its
    // origin at (110, 20), and a picture with offset (5, 5) lands at (115, 25).
    for (Node* outer = getParent(); dynamic_cast<UISpecialCom*>(outer); outer = outer->getParent())
        origin = outer->toParent().apply(origin);
    picture.node->setPosition(origin + offset);
}

void UISpecialCom::setMyChildrenPosByNode(const Node* node, Vec2 offset)
{
    if (UISpecialComData2* picture = recordOf(node))
        setMyChildrenPos(*picture, offset);
}

void UISpecialCom::setChildVisible(const Node* node, bool visible)
{
    if (UISpecialComData2* picture = recordOf(node)) {
        // The wish is kept even while the component is hidden, and setVisibleEX applies it when
        // the component shows again. A node without a record is ignored.
        picture->visible = visible;
        picture->node->setVisible(visible && isVisible());
    }
}

void UISpecialCom::setPosition(Vec2 position)
{
    // The node moves first, because the pictures' places are worked out from its position.
    Node::setPosition(position);
    resetPosition();
}

void UISpecialCom::resetPosition()
{
    for (UISpecialComData2& picture : pictures_)
        setMyChildrenPos(picture, picture.offset);
    // The origin of an inner component runs through this one, so its pictures have to be placed
    // again too.
    forEachInnerComponent(*this, [](UISpecialCom& inner) { inner.resetPosition(); });
}

void UISpecialCom::setVisibleEX(bool visible)
{
    setVisible(visible);
    // Showing brings back just the pictures whose own flag is set, while hiding hides them all.
    for (const UISpecialComData2& picture : pictures_)
        picture.node->setVisible(visible && picture.visible);
    forEachInnerComponent(*this, [visible](UISpecialCom& inner) { inner.setVisibleEX(visible); });
}

void UISpecialCom::setContentSize(Size size)
{
    Node::setContentSize(size);
    touch_->setContentSize(size);
}

void UISpecialCom::onTouchCom(TouchPhase phase)
{
    // Both the component and a copy of the handler are held, so the handler may remove the one or
    // replace the other.
    const Handle<Node> self = this;
    if (const TouchHandler handler = touched_)
        handler(this, phase);
}
