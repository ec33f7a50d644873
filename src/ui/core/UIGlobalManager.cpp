/*
 * Puts views under the node their layer names and takes them away again when scenes change. Global
 * views hang under globalNode_, a child of heartbeat_, which is the director's notification node
 * and so outlives scenes; scene views go to the holder that getGlobalBaseNode picks. Views are
 * removed in bulk by the rules in the screen table, through their controllers. destroyInstance
 * ends it all in a fixed order: the stack, the controllers, then the manager with its nodes.
 */
#include "ui/core/UIGlobalManager.h"

#include "engine/scene/Director.h"
#include "ui/common/UICommon.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIControler.h"
#include "ui/core/UINotificationNode.h"
#include "ui/resources/LayoutCache.h"
#include "ui/screen/Toast.h"

#include <fmt/format.h>

using GameConst::GameStage;
using uicontroler::ViewOwner;

UIGlobalManager::UIGlobalManager() : heartbeat_(UINotificationNode::create()), globalNode_(UIGlobalBaseNode::create())
{
    heartbeat_->addChild(globalNode_);
    registerAsGlobal(heartbeat_);
    initRedPointSystem();
}

UIGlobalManager::~UIGlobalManager()
{
    for (const auto listener : redPointListeners_)
        engine::events().unsubscribe(listener);
    purgePreloadScene();
    disposeGlobalNode();
    // Null when unRegister has already taken the heartbeat and its global node down.
    if (heartbeat_)
        unregisterFromGlobal(heartbeat_);
}

void UIGlobalManager::destroyInstance()
{
    // Goes first, so that a stand-alone controller destroyed later finds UIControler::existing()
    // null and skips taking itself off the list.
    uicontroler::UIControler::destroyInstance();
    for (const ScreenRow& row : screenTable())
        if (ViewOwner* controller = ViewOwner::of(row.name))
            controller->dismiss();
    // The class name is needed: this method hides the inherited one, and a bare call would be to
    // itself.
    Singleton::destroyInstance();
}

void UIGlobalManager::addRegister(eUIName name, engine::Node* view)
{
    if (const ScreenRow* row = findScreenRow(name))
        addRegister(name, view, row->layer, row->z);
}

void UIGlobalManager::addRegister(eUIName name, engine::Node* view, eUIGlobalNodeType layer, int z)
{
    if (UIGlobalBaseNode* holder = getGlobalBaseNode(layer); holder && view)
        holder->add(name, view, z);
}

void UIGlobalManager::unRegister(eUIName name, engine::Node* view, eUIGlobalNodeType layer)
{
    if (!view)
        return;
    // Told before the view is emptied, while its children are still in place.
    if (layer == eUIGlobalNodeType::Global)
        cleanUIPointer(name, view);
    view->stopAllActions();
    view->removeAllChildren();
    view->exit();
    UIGlobalBaseNode::withdraw(name, view);
    if (view == heartbeat_) {
        heartbeat_ = nullptr;
        purgePreloadScene();
        disposeGlobalNode();
    }
}

void UIGlobalManager::disposeGlobalNode()
{
    if (const engine::Handle<UIGlobalBaseNode> node = std::move(globalNode_)) {
        node->stopAllActions();
        node->removeAllChildren();
        node->removeFromParent();
    }
    LayoutCache::destroyInstance();
}

UIGlobalBaseNode* UIGlobalManager::getGlobalBaseNode(eUIGlobalNodeType layer) const
{
    switch (layer) {
    case eUIGlobalNodeType::Global: return globalNode_;
    case eUIGlobalNodeType::CurrentScene:
        // While the town is being preloaded, new scene views go to its holder, not to the scene on
        // screen. If the town has no holder, the choice falls to the next scene's and then to the
        // current one's.
        if (preloading_ && preloadedScenes_.contains(GameStage::HomeTown))
            if (UIGlobalBaseNode* town = UIGlobalBaseNode::in(SceneLayer::of(townScene_)))
                return town;
        return nextNode_ ? nextNode_ : currentNode_;
    case eUIGlobalNodeType::PreviousScene: return previousNode_ ? previousNode_.get() : currentNode_.get();
    }
    return nullptr;
}

void UIGlobalManager::cleanUIPointer(eUIName name, engine::Node* view)
{
    if (ViewOwner* controller = ViewOwner::of(name))
        controller->cleanUIPointer(view);
}

void UIGlobalManager::restoreUIPointer(eUIName name, engine::Node* view)
{
    if (ViewOwner* controller = ViewOwner::of(name))
        controller->restoreUIPointer(view);
}

void UIGlobalManager::destroyViews(ViewRemoval besidesBoth)
{
    for (const ScreenRow& row : screenTable()) {
        ViewOwner* controller = ViewOwner::of(row.name);
        // besidesBoth adds one rule to Both: with WithTownOnly, ItemDetail and HeroList are told
        // to destroy their views, while HeroCard (BeforeBattleOnly) and BagList (Never) are not.
        if (controller && (row.removal == ViewRemoval::Both || row.removal == besidesBoth))
            controller->destroyUI();
    }
}

void UIGlobalManager::destroyUIBeforeChangeScene()
{
    destroyViews(ViewRemoval::BeforeBattleOnly);
}

void UIGlobalManager::destroyMainMenuSceneUI()
{
    destroyViews(ViewRemoval::WithTownOnly);
}

void UIGlobalManager::destroySceneUI(engine::Scene* scene)
{
    const SceneTag tag = SceneLayer::tagOf(scene);
    // A range test, so it depends on the order of SceneTag: a new battle tag counts only if it
    // lies between these two.
    if (tag >= SceneTag::CampaignBattle && tag <= SceneTag::CrusadeBattle)
        destroyMainMenuSceneUI();
}

void UIGlobalManager::showCurrentNodeChildrenCount() const
{
    showToast(fmt::format("CurrentSceneChildCount :{}",
                          currentNode_ ? uicommon::UICommon::getAllNodeCount(currentNode_) : 0));
}

void UIGlobalManager::registerAsGlobal(engine::Node* node)
{
    engine::director().setNotificationNode(node);
}

void UIGlobalManager::unregisterFromGlobal(engine::Node* node)
{
    const engine::Node* installed = engine::director().notificationNode();
    // Leaves another node's place alone. With none installed, the node only exits and keeps its
    // children.
    if (!node || (installed && installed != node))
        return;
    node->exit();
    if (installed) {
        node->removeAllChildren();
        engine::director().setNotificationNode(nullptr);
    }
}
