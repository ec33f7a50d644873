/*
 * Keeps the link between a screen number, its controller and the controller's one view. A
 * controller enters itself in a map when constructed, and `of` finds it there. The view is held
 * weakly and built on demand by `makeView`, so each method has to cope with its absence.
 */
#include "ui/core/ViewOwner.h"

#include "engine/actions/Actions.h"
#include "session/GameObjs.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/screen/View.h"

#include <map>

namespace uicontroler {
namespace {

std::map<eUIName, ViewOwner*>& owners()
{
    static std::map<eUIName, ViewOwner*> byScreen;
    return byScreen;
}

std::uint64_t DataVersions::*versionOf(PlayerDataKind kind)
{
    switch (kind) {
    case PlayerDataKind::Hero: return &DataVersions::hero;
    case PlayerDataKind::Bag: return &DataVersions::bag;
    case PlayerDataKind::CounterFlag: return &DataVersions::counterFlag;
    case PlayerDataKind::Player: break;
    }
    return &DataVersions::player;
}

} // namespace

ViewOwner* ViewOwner::of(eUIName name)
{
    const auto found = owners().find(name);
    return found != owners().end() ? found->second : nullptr;
}

ViewOwner::ViewOwner(eUIName screen) : screen_(screen)
{
    owners()[screen] = this;
}

ViewOwner::~ViewOwner()
{
    // A later controller for the same number overwrites the entry, and the older one must not
    // erase it.
    if (of(screen_) == this)
        owners().erase(screen_);
    // The view's handlers point here.
    if (view_)
        view_->removeFromParent();
}

bool ViewOwner::createUI()
{
    if (!showView())
        return false;
    reloadUIData();
    return true;
}

bool ViewOwner::showView()
{
    if (view_) {
        view_->setVisible(true);
        return true;
    }
    engine::Node* node = makeView();
    // A view without a layout is refused before it is stored, so `view_` stays empty and the next
    // call builds again.
    if (const auto* view = dynamic_cast<View*>(node); view && !view->hasLayout())
        return false;
    view_ = node;
    if (node && !node->getParent())
        UIGlobalManager::getInstance()->addRegister(screen_, node);
    return node != nullptr;
}

void ViewOwner::hideView()
{
    if (view_)
        view_->setVisible(false);
}

void ViewOwner::destroyUI()
{
    engine::Node* node = std::exchange(view_, {});
    if (!node)
        return;
    // At once, so that a view built in this same frame can take the number.
    UIGlobalBaseNode::withdraw(screen_, node);
    // Must come before `removeSelf` is started, or it would stop that action too.
    node->stopAllActions();
    if (node->isActive())
        node->runAction(engine::act::removeSelf());
    else
        node->removeFromParent();
}

std::vector<engine::Node*> ViewOwner::getUINodes()
{
    if (!view_)
        return {};
    return {view_.get()};
}

void ViewOwner::setUIZOrder(int z)
{
    if (view_)
        view_->setLocalZOrder(z);
}

void ViewOwner::cleanUIPointer(engine::Node* node)
{
    // Compared first, so that the end of an older view does not make the controller forget a newer
    // one.
    if (view_ == node)
        view_.reset();
}

bool ViewOwner::takeChange(PlayerDataKind kind)
{
    const auto version = versionOf(kind);
    const std::uint64_t now = GameObjs::GetPlayerInfoMgr().dataVersions().*version;
    // Asking uses up the answer: with 3 seen and 5 now it returns true and stores 5, and the next
    // call returns false.
    return std::exchange(seen_.*version, now) < now;
}

} // namespace uicontroler
