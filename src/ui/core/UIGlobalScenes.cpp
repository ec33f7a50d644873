// The change from one scene to the next, and the scenes that are built ahead of time.
#include "data/player/Player.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "session/GameObjs.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIControler.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/core/UINotificationNode.h"

using namespace engine;
using GameConst::GameStage;

namespace {

constexpr float kFadeSeconds = 1;
constexpr int kReplaceMode = 1; // a scene that was not built ahead is otherwise pushed

// The events page comes up by itself once the player is past the first chapter, or at its step 18.
constexpr int kEventsChapter = 1;
constexpr int kEventsStep = 18;

bool isDueForTheEventsPage(const LevelProgress& progress)
{
    return progress.chapterId > kEventsChapter ||
           (progress.chapterId == kEventsChapter && progress.step == kEventsStep);
}

// Like `takesGlobalLayer`, this depends on the order of SceneTag: a value inserted between the two
// ends joins the range.
bool isBattle(SceneTag tag)
{
    return tag >= SceneTag::CampaignBattle && tag <= SceneTag::OpeningBattle;
}

// The result becomes `globalZ_`. After the fade `setNodeZorder` gives it to the global node and
// one less to the scene's own node: 1146 and 1145 in a battle, 1 and 0 in a plain scene.
int globalZOf(SceneTag tag)
{
    constexpr int kOverBattle = 1146;
    return isBattle(tag) ? kOverBattle : tag == SceneTag::Logo ? -1 : 1;
}

/// In the other scenes the global layer stays on the heartbeat node.
bool takesGlobalLayer(SceneTag tag)
{
    return (tag >= SceneTag::Plain && tag <= SceneTag::Logo) ||
           (tag >= SceneTag::CharacterChoice && tag <= SceneTag::TownFlyOver) || isBattle(tag);
}

void attach(UIGlobalBaseNode* node, Scene* scene, int z)
{
    node->setName(UIGlobalBaseNode::kSceneNodeName);
    if (Node* layer = SceneLayer::of(scene))
        layer->addChild(node, z);
}

void tellFadedIn(Scene* scene)
{
    if (auto* layer = dynamic_cast<SceneLayer*>(SceneLayer::of(scene)))
        layer->onFadedIn();
}

} // namespace

void UIGlobalManager::cleanCurrentNodeUIPointer()
{
    if (currentNode_)
        for (const auto& [name, view] : currentNode_->views())
            cleanUIPointer(name, view);
}

// A scene from `setPreloadScene` already carries its node. That node becomes the next one and its
// views are handed back to their controllers; if none is found, `nextNode_` stays as it was.
void UIGlobalManager::preloadNextNodeUIPointer(Scene* scene)
{
    UIGlobalBaseNode* node = UIGlobalBaseNode::in(SceneLayer::of(scene));
    if (!node)
        return;
    nextNode_ = node;
    for (const auto& [name, view] : node->views())
        restoreUIPointer(name, view);
}

void UIGlobalManager::CreateUISceneNode()
{
    nextNode_ = UIGlobalBaseNode::create();
}

void UIGlobalManager::changeScene(Scene* scene, int mode, bool first, GameStage stage)
{
    if (!scene || !heartbeat_)
        return;
    if (TownLayer* town = TownLayer::running(); town && !globalNode_->getChildren().empty())
        town->setVisible(false);

    // Erasing the slot may drop a counted hold on the scene before the director has taken it, so
    // this handle lasts for the whole call. The slot is erased only when it holds this very scene.
    const Handle<Scene> held = scene;
    if (const auto slot = preloadedScenes_.find(stage); slot != preloadedScenes_.end() && slot->second == scene)
        preloadedScenes_.erase(slot);

    // The first scene comes without a fade or completion steps: the global node is not moved, and
    // `currentScene_` and `globalZ_` keep their values.
    if (first) {
        director().pushScene(scene);
    } else {
        showScene(scene, mode, stage);
        currentScene_ = scene;
        prepareChangeScene();
        globalZ_ = globalZOf(SceneLayer::tagOf(scene));
        // The steps run on the heartbeat, outside every scene, so they do not end with the scene
        // being left. `currentScene_` must be set before they run, as `completeChangeScene` puts
        // the global node on that scene's layer.
        heartbeat_->runAction(completionSteps(scene, mode));
    }
    // Comes after the branch because it places the next node at the `globalZ_` chosen there.
    registerNodeAsCurrentScene(scene);
}

// Going home with a nonzero mode pops to the scene below. The director is not given `scene` then,
// so the caller must pass the one that lies there, since the later steps act on it. With nothing
// below, or with mode 0, the town replaces the running scene.
void UIGlobalManager::showScene(Scene* scene, int mode, GameStage stage)
{
    if (stage == GameStage::HomeTown && mode != 0 && director().sceneBelow())
        director().popScene(kFadeSeconds);
    else if (stage == GameStage::None && mode != kReplaceMode)
        director().pushScene(scene, kFadeSeconds);
    else
        director().replaceScene(scene, kFadeSeconds);
}

// The times add up: a battle gets the global layer after 1 second, while the home town queues its
// preloading at 1 second and waits until 2 before any later step. `changeToMainMenuScene` is no
// step; it runs while the list is being built. The lambdas hold the scene weakly, so a waiting
// step does not keep it alive.
Action* UIGlobalManager::completionSteps(Scene* scene, int mode)
{
    const SceneTag tag = SceneLayer::tagOf(scene);
    const Weak<Scene> later = scene;
    std::vector<Action*> steps{act::delay(kFadeSeconds)};
    if (tag == SceneTag::HomeTown) {
        changeToMainMenuScene(scene, mode);
        steps.push_back(act::call([this] { preLoadUI({}, {}); }));
        steps.push_back(act::delay(1));
    }
    if (takesGlobalLayer(tag))
        steps.push_back(act::call([this] { heartbeat_->sceneTransitionFadeEnd(); }));
    if (tag == SceneTag::TownFlyOver)
        steps.push_back(act::call([this, later] { changeToMainMenuDemo(later); }));
    if (tag == SceneTag::OpeningBattle)
        steps.push_back(act::call([later] { tellFadedIn(later); }));
    return act::sequence(steps);
}

void UIGlobalManager::registerNodeAsCurrentScene(Scene* scene)
{
    if (!nextNode_)
        return;
    if (nextNode_->getParent())
        nextNode_->setLocalZOrder(globalZ_);
    else
        attach(nextNode_, scene, globalZ_);
    // The old node passes from a counted handle to a weak one, so from here on it lives only as
    // long as something else, such as its scene, holds it. The move empties `nextNode_`, which
    // makes a second call do nothing.
    previousNode_ = currentNode_.get();
    currentNode_ = std::move(nextNode_);
}

bool UIGlobalManager::isGlobalNodeParked() const
{
    return globalNode_ && globalNode_->getParent() == heartbeat_;
}

void UIGlobalManager::prepareChangeScene()
{
    ScreenRegistry::instance().hooks().chatChangesScene();
    addUIGlobalNodeToRegisterNode();
}

void UIGlobalManager::addUIGlobalNodeToRegisterNode()
{
    if (heartbeat_ && !isGlobalNodeParked())
        heartbeat_->addChild(globalNode_);
}

// Acts only while the node is parked on the heartbeat, so a repeated call changes nothing.
void UIGlobalManager::addUIGlobalNodeToRunningLayer()
{
    Node* layer = SceneLayer::of(currentScene_);
    if (!layer || !isGlobalNodeParked())
        return;
    layer->addChild(globalNode_, globalZ_);
    setNodeZorder(globalZ_);
}

void UIGlobalManager::completeChangeScene()
{
    addUIGlobalNodeToRunningLayer();
    if (auto* tip = dynamic_cast<uicontroler::StandaloneCUI*>(uicontroler::ViewOwner::of(eUIName::Tip)))
        tip->closeUI();
}

void UIGlobalManager::setNodeZorder(int z)
{
    if (globalNode_)
        globalNode_->setLocalZOrder(z);
    if (currentNode_)
        currentNode_->setLocalZOrder(z - 1);
}

void UIGlobalManager::openUIwhenChangeSceneCompleted()
{
    if (eventsPageShown_ || SceneLayer::tagOf(currentScene_) != SceneTag::HomeTown)
        return;
    const LevelProgress progress = GameObjs::player().levelInfo().getLevelProgress(LevelType::Normal);
    if (!isDueForTheEventsPage(progress))
        return;
    // The flag takes the result of `openUI`, so a page that failed to open is tried again on the
    // next arrival in town, and one that opened does not come up by itself again.
    if (auto* page = ScreenRegistry::instance().controller<uicontroler::ReturnBaseCUI>(eUIName::Event))
        eventsPageShown_ = page->openUI();
}

void UIGlobalManager::changeToMainMenuScene(Scene* scene, int)
{
    if (auto* town = dynamic_cast<TownLayer*>(SceneLayer::of(scene)))
        town->initSetting();
}

void UIGlobalManager::changeToMainMenuDemo(Scene* scene)
{
    if (SceneLayer::tagOf(scene) == SceneTag::TownFlyOver)
        tellFadedIn(scene);
}

// By the time an old scene's layer is destroyed, the new scene's node is usually current already.
// Comparing the nodes makes sure that only the pointer to this layer's own node is cleared.
void UIGlobalManager::PurgeUISceneNode(Node* mainLayer)
{
    UIGlobalBaseNode* node = UIGlobalBaseNode::in(mainLayer);
    if (!node)
        return;
    if (node == previousNode_)
        previousNode_.reset();
    else if (node == currentNode_)
        currentNode_.reset();
    node->removeFromParent();
}

// While parked, the node is put at 0 whatever `y` says.
void UIGlobalManager::shiftUI(double y)
{
    if (globalNode_)
        globalNode_->setPosition({0, isGlobalNodeParked() ? 0 : y});
}

void UIGlobalManager::setPreloadScene(GameStage stage, Scene* scene)
{
    if (!scene || stage < GameStage::OpeningStory || stage > GameStage::HomeTown)
        return;
    // The node is attached now so that `preloadNextNodeUIPointer` can find it later. Its z-order
    // of 0 is provisional: `registerNodeAsCurrentScene` sets the real one.
    attach(UIGlobalBaseNode::create(), scene, 0);
    preloadedScenes_[stage] = scene;
    if (stage == GameStage::HomeTown)
        townScene_ = scene;
}

// The town is looked up through its weak pointer because `changeScene` erases its slot on showing
// it. The other stages give null once shown.
Scene* UIGlobalManager::getPreloadScene(GameStage stage) const
{
    if (stage == GameStage::HomeTown)
        return townScene_;
    const auto slot = preloadedScenes_.find(stage);
    return slot != preloadedScenes_.end() ? slot->second.get() : nullptr;
}

void UIGlobalManager::purgePreloadScene()
{
    // The map is emptied before the scenes are taken apart, so code that runs during the teardown
    // finds no slot for them.
    for (const auto& [stage, scene] : std::exchange(preloadedScenes_, {})) {
        scene->stopAllActions();
        scene->removeAllChildren();
    }
}
