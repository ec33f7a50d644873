// How the four kinds of level are set up, and how a level is cleared away.
#include "level/LevelManager.h"

#include "battle/BattleManager.h"
#include "battleview/hud/BossBloodBar.h"
#include "battleview/hud/BossCoinBar.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/loot/DropItemsManager.h"
#include "battleview/skeleton/SkeletonCaches.h"
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "level/BattleScene.h"
#include "level/BattleSceneManager.h"
#include "level/scenes/BattleScenes.h"
#include "session/GameObjs.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/resources/AudioManager.h"
#include "ui/resources/LayoutCache.h"

#include <algorithm>

using namespace engine;
using uicontroler::StoryType;

namespace {

// BattlePos records.
constexpr int kStagePos = 1;
constexpr int kArenaPos = 3;
constexpr int kRivalPos = 15;
constexpr int kCrusadePos = 16;

// The first wave without a layout ends the count, even if later ones have one: layouts 11, 12, 0,
// 13 give 2. With no empty wave, find_if returns the end and all are counted.
int countWaves(const TABLES::TBattleDataType& battle)
{
    const auto isEmpty = [](const TABLES::BattleWave& wave) { return wave.npcLayout == 0; };
    return static_cast<int>(std::ranges::find_if(battle.waves, isEmpty) - battle.waves.begin());
}

void logMissingBattle()
{
    logf("Data Error : BattleData ID(%d) is wrong ! ", GameObjs::getSelectBattleData().battleId);
}

void tellStory(Node* layer, StoryType story)
{
    if (auto* scene = dynamic_cast<PVEBattleScene*>(layer))
        scene->playStory(story);
}

// An entry of item 7 with a count of 3 becomes 7, 7, 7, so the result has one element per piece.
DropItemInfo::Items oneByOne(const LootList& loot)
{
    DropItemInfo::Items items;
    for (const ItemProtocolTypes& entry : loot)
        items.insert(items.end(), entry.count, entry.itemId);
    return items;
}

} // namespace

LevelManager::LevelManager() = default;

LevelManager::~LevelManager()
{
    ClearSceneObjects(layer_, false);
    DropItemsManager::destroyInstance();
}

Action* LevelManager::step(void (LevelManager::*method)())
{
    return act::call(toLevel(method));
}

// Without a layer the call is dropped, not postponed. A step still waiting when ClearSceneObjects
// stops the layer's actions is lost with them.
void LevelManager::after(float seconds, void (LevelManager::*method)())
{
    if (layer_)
        layer_->runAction(act::sequence({act::delay(seconds), step(method)}));
}

const TABLES::TBattleDataType* LevelManager::battleData()
{
    return TABLES::BattleData::find(GameObjs::getSelectBattleData().battleId);
}

const TABLES::TNPCLayoutType* LevelManager::waveLayout() const
{
    const auto* battle = battleData();
    return battle ? TABLES::NPCLayout::find(battle->wave(progress_.wave).npcLayout) : nullptr;
}

// Belongs after ResetLevel and before the level is entered: ResetLevel clears the loot and the
// result, while enter only rewinds the loot.
void LevelManager::expectRewards(const BattleRewards& rewards, const LootList& monsterLoot, const LootList& bossLoot)
{
    result_.Clear();
    result_.rewards = rewards;
    drops_.createArray(oneByOne(monsterLoot), oneByOne(bossLoot));
    drops_.ArrangeNpcDrop(GameObjs::getSelectBattleData().battleId);
}

// The entries

void LevelManager::RunLevelPVE_upper(Node* layer)
{
    // A stage opens a fresh scene for each wave, and each calls this same entry. A level already
    // running as a stage therefore moves on to its next wave, while the other three entries refuse
    // a running level.
    if (type_ == BattleLevelType::PVE)
        return enterNextWave(layer);
    if (!enter(layer, BattleLevelType::PVE))
        return;
    PVELevelBegin();
    PVELevelContinue();
    tellStory(layer_, StoryType::Opening);
}

void LevelManager::RunLevelPVP_upper(Node* layer)
{
    if (!enter(layer, BattleLevelType::PVP))
        return;
    PVPLevelBegin();
    PVPLevelContinue();
}

void LevelManager::RunLevelCrusade_upper(Node* layer)
{
    if (!enter(layer, BattleLevelType::Crusade))
        return;
    InitMercenarySystem();
    CrusadeLevelBegin();
    CrusadeLevelContinue();
}

void LevelManager::RunLevelRaid_upper(Node* layer)
{
    if (!enter(layer, BattleLevelType::Raid))
        return;
    RaidLevelBegin();
    RaidLevelContinue();
}

// Refuses a null layer, a level that ResetLevel hasn't yet returned to None, and a stage or raid
// without battle data; nothing has been changed by then. The arena and the crusade go on without a
// data row.
bool LevelManager::enter(Node* layer, BattleLevelType type)
{
    if (!layer || type_ != BattleLevelType::None)
        return false;
    const auto* battle = battleData();
    if (!battle && (type == BattleLevelType::PVE || type == BattleLevelType::Raid)) {
        logMissingBattle();
        return false;
    }

    layer_ = layer;
    type_ = type;
    progress_ = {.wave = 1};
    if (isHeroFight())
        progress_.waveCount = type == BattleLevelType::Crusade ? kEnemyWaveCount : 1;
    else
        progress_.waveCount = countWaves(*battle);
    progress_.targetWave = battle && BattleRule{battle->battleRule} == BattleRule::Endurance ? 1 : progress_.waveCount;
    drops_.rewind();
    BattleManager::GetInstance()->ResetBattle();
    setSceneEnv();
    return true;
}

// The old scene is still fading out, and lets go of the level here rather than when it is destroyed.
void LevelManager::enterNextWave(Node* layer)
{
    // The wave before's skeletons stay through its clearing away, until this wave's teams are built.
    auto kept = std::exchange(leavingWaveSkeletons_, {});
    // ClearSceneObjects empties leavingWaveSkeletons_, so the list is taken out before the call
    // and put back after it.
    ClearSceneObjects(layer_, false);
    leavingWaveSkeletons_ = std::move(kept);
    ClearTeam2();
    layer_ = layer;
    // The number must go up before setSceneEnv, whose tutorial, rules and music depend on it.
    ++progress_.wave;
    setSceneEnv();
    // With three waves, entering the third tells the story in place of starting the fight here;
    // entering the second, or having skipped the story, starts it at once.
    if (progress_.wave == progress_.waveCount && !progress_.storySkipped)
        tellStory(layer_, StoryType::BeforeLastWave);
    else
        RunLevelPVE_button();
}

void LevelManager::setSceneEnv()
{
    const int battleId = GameObjs::getSelectBattleData().battleId;
    tutorial_ = type_ == BattleLevelType::PVE ? BattleTutorial(battleId, progress_.wave) : BattleTutorial();
    if (const auto* battle = battleData()) {
        setBattleRules(*battle);
        scheduleWaveMusic(*battle);
    }

    shakingMode_ = ESHAKINGLAYERMODE::Still;
    BattleSceneManager::getInstance()->setSceneWithParam(layer_, type_, battleId, progress_.wave, shakingMode_);
    ground_ = BattleScene::create();
    BattleManager::GetInstance()->AttachBattleGround(ground_);
    layer_->addChild(ground_);
}

void LevelManager::setBattleRules(const TABLES::TBattleDataType& battle)
{
    BattleManager& fight = *BattleManager::GetInstance();
    const BattleRule rule{battle.battleRule};
    fight.SetTimeOutLoses(rule != BattleRule::Survival && rule != BattleRule::Endurance);

    const int limit = battle.timeLimit * 1000;
    // The first wave, or any wave under Fresh, gets the whole limit; otherwise what
    // progress_.timeLimit holds is carried on. With a limit of 90, wave 1 has 90000 ms. If 35000
    // is held at wave 2, SetTimeLeft gets 35000 while SetTimeLimit still gets 90000.
    if (TimeRule{battle.timeRule} == TimeRule::Fresh || progress_.wave == 1)
        progress_.timeLimit = limit;
    fight.SetTimeLimit(limit);
    fight.SetTimeLeft(progress_.timeLimit);

    const auto& [first, second, third] = battle.stars;
    fight.SetGetStarCondition(GetStarCondition{first.condition}, first.value, GetStarCondition{second.condition},
                              second.value, GetStarCondition{third.condition}, third.value);
    if (progress_.wave == 1)
        fight.checkIsNpcLive();
    fight.SetWinCondition(MainWinCondition{battle.win.main}, MinorWinCondition{battle.win.minor},
                          battle.win.minorValue);
}

void LevelManager::scheduleWaveMusic(const TABLES::TBattleDataType& battle)
{
    const auto schedule = [this](const char* track) {
        layer_->runAction(act::call([track] { AudioManager::getInstance()->playBGM(track); }));
    };
    // 0 marks an empty seat and must not count, or it would match a special entry that is itself
    // 0.
    const auto isSpecial = [&](int npcId) {
        return npcId != 0 && (npcId == battle.specialNpcs[0] || npcId == battle.specialNpcs[1]);
    };

    if (const auto* layout = waveLayout(); layout && std::ranges::any_of(layout->npcs, isSpecial))
        schedule("bg009");
    // A last wave with a special NPC can meet both conditions, and then both tracks are scheduled,
    // this one second.
    if (const LevelType kind = GameObjs::getSelectBattleData().levelType;
        progress_.wave == progress_.waveCount && keepsProgress(kind))
        schedule(kind == LevelType::Normal ? "bg005" : "bg007");
}

// Team 1

void LevelManager::PVELevelBegin()
{
    enrollTeam1();
}

void LevelManager::PVPLevelBegin()
{
    enrollTeam1();
}

// The waves of a crusade share one scene, so the HUD is built here once; stages and the arena
// build theirs in their Continue methods.
void LevelManager::CrusadeLevelBegin()
{
    enrollTeam1();
    addFightUI();
    takeSnapshot();
}

void LevelManager::RaidLevelBegin()
{
    enrollTeam1();
    addFightUI();
}

// Team 2, for each fight

void LevelManager::PVELevelContinue()
{
    if (!battleData())
        return logMissingBattle();
    addFightUI();
    const auto* layout = waveLayout();
    if (!layout)
        return;
    // 0 is an empty seat. The boss is known by its id, so a layout that repeats the id gets a boss
    // in each such seat.
    for (const int npcId : layout->npcs)
        if (npcId != 0)
            AddTeam2Member(CreateNpcByNpcID(npcId, npcId == layout->boss ? ENpcKind::Boss : ENpcKind::Normal));
    createNpcRoles();
    seatTeams(kStagePos, layout->battlePos, &LevelManager::PVELevelWin);
    showBossBar(0);
}

void LevelManager::PVPLevelContinue()
{
    addFightUI();
    createEnemyHeroes();
    progress_.autoBattle = true;
    seatTeams(kArenaPos, kRivalPos, &LevelManager::PVPLevelWin);
}

void LevelManager::CrusadeLevelContinue()
{
    const auto canFight = [](const Hero* hero) { return hero && hero->getFarWarHP() > 0; };
    // Passes over enemy teams with nobody left to fight, counting them from index 0: if teams 0
    // and 1 of three have no HP, wave 1 becomes 3. The last wave is never passed over, even when
    // its heroes are down too.
    while (progress_.wave < progress_.waveCount &&
           std::ranges::none_of(GameObjs::player().enrollEnemyHeroes(progress_.wave - 1), canFight))
        ++progress_.wave;

    hud_->setMaxMissonCount(progress_.waveCount);
    hud_->setNowMissonID(progress_.wave);
    hud_->showCrusadePlayerInfo(true, progress_.wave);
    createEnemyHeroes();
    team2_.startingMember = 0;
    seatTeams(kCrusadePos, kRivalPos, &LevelManager::CrusadeLevelWin);
}

void LevelManager::ComingNextWave()
{
    // The beaten team's views are kept until ClearSceneObjects removes them, so they move to their
    // own list and leave team2_.views empty for the new team.
    std::ranges::move(std::exchange(team2_.views, {}), std::back_inserter(earlierWaveViews_));
    BattleManager::GetInstance()->PrepareForNextWave(true);
    ClearTeam2();
    ++progress_.wave;
    CrusadeLevelContinue();
    BattleStartActions(true, false, false);
}

void LevelManager::RaidLevelContinue()
{
    const auto* layout = waveLayout();
    if (!layout)
        return logMissingBattle();
    RaidPhases& raid = progress_.raid;
    if (raid.recordId == 0)
        raid.recordId = layout->firstPhase;
    if (!TABLES::NextPhase::find(raid.recordId))
        return logf("Data Error : Transform ID(%d) is wrong ! ", raid.recordId);

    // Members present mean a later phase, since StartingNextPhase, unlike ComingNextWave, doesn't
    // clear team 2. The boss is then transformed instead of created.
    if (!team2_.members.empty())
        transformRaidBoss();
    else if (!createRaidNpcs(*layout))
        return;
    BattleManager::GetInstance()->SetBossHpThreshold(raid.endHp);
    seatTeams(kStagePos, layout->battlePos, &LevelManager::RaidLevelWin);
    showBossBar(raid.bossId);
    hud_->setMaxMissonCount(raid.count);
    hud_->setNowMissonID(raid.phase);
}

void LevelManager::StartingNextPhase()
{
    BattleManager::GetInstance()->PrepareForNextWave(false);
    RaidLevelContinue();
    BattleStartActions(true, true, false);
}

// Call it for each wave or phase once both teams have their members: it hands the fight the seats,
// auto mode, starting members and callbacks anew. `win` is the handler for the level's own kind.
void LevelManager::seatTeams(int team1Pos, int team2Pos, void (LevelManager::*win)())
{
    BattleManager& fight = *BattleManager::GetInstance();
    team1_.battlePos = team1Pos;
    team2_.battlePos = team2Pos;
    fight.SetSeatLayout(BattleCamp::Team1, team1Pos);
    fight.SetSeatLayout(BattleCamp::Team2, team2Pos);
    fight.EnableAutoBattle(progress_.autoBattle);
    const bool steered = type_ != BattleLevelType::PVP;
    fight.SetMemberStartPoint(BattleCamp::Team1, team1_.startingMember, steered, isHeroFight());
    fight.SetMemberStartPoint(BattleCamp::Team2, team2_.startingMember, steered, isHeroFight());

    // The assignment replaces the whole set, so a callback not listed here falls back to its
    // default, and the later ones must be added after it.
    fight.callbacks = {
        .win = toLevel(win),
        .lose = toLevel(&LevelManager::LevelLose),
        .team1SwitchStarted = toLevel(&LevelManager::PVPTeam1AutoSwitch),
        .superRegionBegins = std::bind_front(toLevel(&LevelManager::PauseAll), GreyPause::kGrey),
        .superRegionEnds = std::bind_front(toLevel(&LevelManager::ResumeAll), GreyPause::kWhite),
        .unitJoinsSuperRegion = toLevel(&LevelManager::ResumeOne),
    };
    setSwitchPosition(ECamp::Player, team1Pos);
    // Stages and raids stop here: only heroes turn on the enemy side, so their team 2 gets no
    // switch callbacks.
    if (!isHeroFight()) {
        fight.callbacks.npcSuperStopped = toLevel(&LevelManager::NpcSuperHint);
        return;
    }
    fight.callbacks.team2SwitchStarted = toLevel(&LevelManager::PVPTeam2AutoSwitch);
    fight.callbacks.team1SwitchEnded = toLevel(&LevelManager::performTeam1EndChange);
    fight.callbacks.team2SwitchEnded = toLevel(&LevelManager::performTeam2EndChange);
    setSwitchPosition(ECamp::Enemy, team2Pos);
}

void LevelManager::letGoOfLeavingWave()
{
    leavingWaveSkeletons_.clear();
}

// Clearing away

void LevelManager::ClearSceneObjects(const Node* layer, bool full)
{
    // A scene fading out may report after the next wave has taken over; its layer is no longer the
    // level's, and the new scene's objects stay untouched.
    if (!runsOn(layer))
        return;
    letGoOfLeavingWave();
    BattleManager& fight = *BattleManager::GetInstance();
    if (full) {
        fight.LeaveBattle();
        LayoutCache::destroyInstance();
    }
    fight.ResetBattle();
    DropItemsManager::getInstance()->purge(false);

    // Each list is emptied first, and the exchanged temporary holds the views until its loop ends,
    // so a view taken off its parent isn't lost in mid-loop. Units are unhooked here, before the
    // callers clear the teams.
    for (RoleList* views : {&team1_.views, &team2_.views, &mercenaryViews_, &earlierWaveViews_}) {
        for (Role* view : std::exchange(*views, {})) {
            view->setUnit(nullptr);
            view->stopAllActions();
            view->removeFromParent();
        }
    }
    if (!layer_->isDying())
        layer_->stopAllActions();
    // From here runsOn is false for any layer and the callbacks made by toLevel do nothing, so
    // this waits until layer_ has had its last use.
    layer_ = nullptr;
    ground_.reset();
    hud_.reset();
    team1_.wheel.reset();
    team2_.wheel.reset();
    bloodBar_.reset();
    coinBar_.reset();
    bossBar_.reset();
    resultView_.reset();
    greyPause_.forget();
}

void LevelManager::ResetLevel()
{
    ClearSceneObjects(layer_, true);
    // ClearSceneObjects returns early when the level has no layer, and the battle is still reset
    // then.
    BattleManager::GetInstance()->ResetBattle();
    // Reads the leader out of team 1, so it must precede ClearTeam1.
    LeaveSuperFormMode();
    ClearTeam1();
    ClearTeam2();
    team1_.startingMember = team2_.startingMember = 0;
    mercenaries_.clear();
    drops_.Clear();
    result_.Clear();
    progress_ = {};
    tutorial_ = {};
    type_ = BattleLevelType::None;
    if (UIGlobalManager* registry = UIGlobalManager::existing())
        registry->shiftUI(0);
}

void LevelManager::LeaveSuperFormMode()
{
    // An empty team, an empty first seat or an actor that isn't a Hero all give null here, and
    // nothing happens.
    if (auto* leader = team1_.members.empty() ? nullptr : dynamic_cast<Hero*>(team1_.members.front()))
        leader->SetSuperFormMode(false);
}
