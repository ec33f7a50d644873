/*
 * Wraps a loaded layout in a widget of the same size and offers helpers to register it, block
 * touches and move its parts.
 */
#include "ui/screen/View.h"

#include "ui/core/UIGlobalManager.h"

View::View(std::string_view layoutFile, Reading reading)
    : Panel(reading == Reading::Fresh ? read(layoutFile) : load(layoutFile))
{
    setAnchorPoint({0, 0});
    setContentSize(root()->getContentSize());
    addChild(root());
}

void View::registerAs(eUIName name)
{
    UIGlobalManager::getInstance()->addRegister(name, this);
}

void View::blockTouches()
{
    // The view itself, not the layout root, is to take the touches.
    root()->setTouchEnabled(false);
    setTouchEnabled(true);
}

void View::moveUp(Part part, float height) const
{
    engine::Node* node = find<engine::Node>(part);
    node->setPositionY(node->getPositionY() + height);
}
