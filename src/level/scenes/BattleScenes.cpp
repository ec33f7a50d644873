/*
 * Connects the engine's callbacks to the level manager, or to the demo manager for the opening
 * battle. Creating a layer lets the manager fill it, entering starts the scene's part of the
 * battle, updates pass frames on, and the destructor clears views before level objects. A manager
 * can end or move to another layer while a scene still exists, so the callbacks first check that
 * it still runs on this one. A PVE scene also holds frames back while a story plays.
 */
#include "level/scenes/BattleScenes.h"

#include "battleview/skeleton/SkeletonCaches.h"
#include "engine/render/Texture.h"
#include "level/LevelManager.h"
#include "level/LevelScreens.h"
#include "level/opening/DemoManager.h"
#include "session/GameLogic.h"
#include "ui/core/GuidePort.h"
#include "ui/core/UIGlobalManager.h"

using namespace engine;
using uicontroler::StoryType;

namespace {

template <class Layer>
Layer* makeLevelLayer(void (LevelManager::*entry)(Node*))
{
    auto* layer = make<Layer>();
    (LevelManager::getInstance()->*entry)(layer);
    // After the entry call the level may not be running on this layer; the caller then gets null
    // instead of a scene that no level drives.
    return LevelManager::getInstance()->runsOn(layer) ? layer : nullptr;
}

/// The scene's views go before the level or the opening battle lets go of what it built.
void purgeViews(Node* layer)
{
    if (UIGlobalManager* registry = UIGlobalManager::existing())
        registry->PurgeUISceneNode(layer);
}

} // namespace

LevelScene::LevelScene()
{
    scheduleUpdate();
}

LevelScene::~LevelScene()
{
    purgeViews(this);
    // Takes any existing manager, not level(): by now the level may run on the next scene, and
    // this layer's objects must still be cleared.
    if (LevelManager* level = LevelManager::existing())
        level->ClearSceneObjects(this, true);
}

LevelManager* LevelScene::level() const
{
    LevelManager* level = LevelManager::existing();
    return level && level->runsOn(this) ? level : nullptr;
}

void LevelScene::onEnter()
{
    AtlasCache::getInstance()->removeUnusedAtlasCache();
    TextureCache::instance().removeUnused();
    if (LevelManager* running = level())
        begin(*running);
    GameLogic::Instance().SetGameState(E_GameState::BattleScene);
}

void LevelScene::update(float seconds)
{
    if (LevelManager* running = level())
        running->Update(seconds);
}

void LevelScene::listenForBackKey(std::function<bool()> isHeard)
{
    addListener()->onKeyReleased = [this, isHeard = std::move(isHeard)](Key key) {
        // level() is tested first, so isHeard is not asked once the level has left this scene.
        if (key == Key::Back && level() && isHeard())
            level()->backFunc();
    };
}

Scene* PVEBattleScene::createScene()
{
    return sceneWith(create(), SceneTag::CampaignBattle);
}

PVEBattleScene* PVEBattleScene::create()
{
    return makeLevelLayer<PVEBattleScene>(&LevelManager::RunLevelPVE_upper);
}

void PVEBattleScene::begin(LevelManager&)
{
    listenForBackKey([this] { return !storyPause_ && !uicontroler::guide().isVisible(); });
}

void PVEBattleScene::playStory(StoryType story)
{
    // Both fields are set before the story starts: if it ended at once, endStory would run inside
    // this call, and setting the pause afterwards would leave the battle held.
    storyPause_ = true;
    pendingStory_ = story;
    // The weak reference lets the story outlast the scene; the callback then does nothing.
    LevelScreens::instance().playStory(story, [scene = Weak<PVEBattleScene>(this)] {
        if (scene)
            scene->endStory();
    });
}

void PVEBattleScene::update(float seconds)
{
    LevelManager* running = level();
    if (!running || storyPause_)
        return;
    // pendingStory_ is reset before the level is called, so a story started from inside that call
    // is kept. After an Opening story, the first free frame calls RunLevelPVE_button and, with no
    // new story, the next one reaches Update.
    switch (pendingStory_) {
    case StoryType::None: return running->Update(seconds);
    case StoryType::Opening:
    case StoryType::BeforeLastWave: pendingStory_ = StoryType::None; return running->RunLevelPVE_button();
    case StoryType::AfterVictory: pendingStory_ = StoryType::None; return running->ShowResult();
    case StoryType::Given: return; // not a battle's story, so nothing here ends it
    }
}

Scene* PVPBattleScene::createScene()
{
    return sceneWith(create(), SceneTag::ArenaBattle);
}

PVPBattleScene* PVPBattleScene::create()
{
    return makeLevelLayer<PVPBattleScene>(&LevelManager::RunLevelPVP_upper);
}

void PVPBattleScene::begin(LevelManager& level)
{
    listenForBackKey([] { return true; });
    level.RunLevelPVP_button();
}

Scene* CrusadeBattleScene::createScene()
{
    return sceneWith(create(), SceneTag::CrusadeBattle);
}

CrusadeBattleScene* CrusadeBattleScene::create()
{
    return makeLevelLayer<CrusadeBattleScene>(&LevelManager::RunLevelCrusade_upper);
}

void CrusadeBattleScene::begin(LevelManager& level)
{
    level.RunLevelCrusade_button();
}

Scene* RaidBattleScene::createScene()
{
    return sceneWith(create(), SceneTag::RaidBattle);
}

RaidBattleScene* RaidBattleScene::create()
{
    return makeLevelLayer<RaidBattleScene>(&LevelManager::RunLevelRaid_upper);
}

void RaidBattleScene::begin(LevelManager& level)
{
    level.RunLevelRaid_button();
}

Scene* OPBattleScene::createScene()
{
    return sceneWith(create(), SceneTag::OpeningBattle);
}

OPBattleScene* OPBattleScene::create()
{
    auto* layer = make<OPBattleScene>();
    DemoManager::getInstance()->RunDemoOP(layer);
    layer->scheduleUpdate();
    return layer;
}

OPBattleScene::~OPBattleScene()
{
    purgeViews(this);
    // Only a demo that runs on this layer is destroyed; one already started for another layer
    // stays.
    if (DemoManager::runningOn(this))
        DemoManager::destroyInstance();
}

void OPBattleScene::onEnter()
{
    GameLogic::Instance().SetGameState(E_GameState::OpeningStory);
    if (DemoManager* demo = DemoManager::runningOn(this))
        demo->DemoOPBegin();
}

void OPBattleScene::onFadedIn()
{
    if (DemoManager* demo = DemoManager::runningOn(this))
        demo->showSkipButton(getParent());
}

void OPBattleScene::update(float)
{
    if (DemoManager* demo = DemoManager::runningOn(this))
        demo->Update();
}
