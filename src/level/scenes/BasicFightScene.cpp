/*
 * Sets up a battle ground with two lists of roles and a HUD, and passes scene-wide orders on to
 * those roles. The constructor builds the ground and the HUD; roles then join through addTeammate
 * and addEnemy, and onEnter sends both teams in before it marks the game as ready. The HUD's move
 * events go to both teams, while its touches go to hooks that a derived class can fill. The level
 * type given at construction decides how, or whether, an enemy is placed.
 */
#include "level/scenes/BasicFightScene.h"

#include "battleview/Field.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/loot/DropItemsManager.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "level/BattleScene.h"
#include "session/GameLogic.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/StandaloneCUI.h"
#include "ui/resources/LayoutCache.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kLeaveSeconds = 1.5f;

// Arguments is deduced from both the method pointer and the values, so the types must match
// exactly: a float parameter accepts 1.5f, while 1.5 would not compile.
template <class... Arguments>
void tellAll(const BasicFightScene::RoleList& team, void (Role::*perform)(Arguments...), Arguments... arguments)
{
    for (Role* role : team)
        (role->*perform)(arguments...);
}

bool allDead(const BasicFightScene::RoleList& team)
{
    // An empty team counts as all dead, because all_of is true for an empty range.
    return std::ranges::all_of(team, [](const Role* role) { return role->isDead(); });
}

} // namespace

void setColorTraversal(Node* node, Color colour, bool spareRoot)
{
    if (!node)
        return;
    if (!spareRoot)
        node->setColor(colour);
    // The flag holds for the root alone, so each child is called with false.
    for (Node* child : node->getChildren())
        setColorTraversal(child, colour, false);
}

BasicFightScene::BasicFightScene(BattleLevelType type) : levelType_(type), ground_(BattleScene::create())
{
    addChild(ground_);
    scheduleUpdate();
    addFightUI();
}

BasicFightScene::~BasicFightScene()
{
    teammates_.clear();
    enemies_.clear();
    LayoutCache::destroyInstance();
    DropItemsManager::getInstance()->purge(false);
    DropItemsManager::destroyInstance();
    unscheduleUpdate();
}

void BasicFightScene::addFightUI()
{
    hud_ = UIGamePlay::create();
    addChild(hud_, BattleZ::Hud, 0);
    if (auto* ticker = ScreenRegistry::instance().controller<uicontroler::StandaloneCUI>(eUIName::TalkMessage))
        ticker->openUI();
    hud_->setTeamTurnType(ETurnTeamType::Six);
    // The callbacks capture this, so the HUD must not raise them once the scene is gone.
    hud_->setLeaderBtnTouchEvent([this] { onLeaderTouch(); });
    hud_->setMemberBtnTouchEvent([this](int member) { onMemberTouch(member); });
    hud_->setStartMoveEvent([this] { onGamePlayBeginMove(); });
    hud_->setEndMoveEvent([this] { onGamePlayEndMove(); });
    hud_->playStartAction();
}

void BasicFightScene::onEnter()
{
    teammateEnterScene();
    enemyEnterScene();
    GameLogic::Instance().SetGameState(E_GameState::Ready);
}

void BasicFightScene::addTeammate(Role* role, int battlePosId, ELineupPos position)
{
    if (!role)
        return;
    role->setCamp(ECamp::Player);
    // The idle position must be set before join, which reads its y to choose the drawing depth.
    role->setIdlePos(battlePosId, position);
    role->setOrganizePos(position);
    join(teammates_, role);
}

void BasicFightScene::addEnemy(Role* role, int battlePosId, ELineupPos position)
{
    if (!role)
        return;
    role->setCamp(ECamp::Enemy);
    if (levelType_ == BattleLevelType::PVP) {
        role->setIdlePos(battlePosId, position);
        role->setOrganizePos(position);
        join(enemies_, role);
        return;
    }
    const auto* formation = TABLES::BattlePos::find(battlePosId);
    const auto index = static_cast<std::size_t>(position);
    // The unsigned index needs only an upper bound: with five places, position 4 passes and 5 is
    // refused, as is a negative one, which turns into a huge index. A refused role has already
    // been given the enemy camp but is not added.
    if (levelType_ != BattleLevelType::PVE || !formation || index >= formation->places.size())
        return;
    role->setIdlePos(battlePosId, position);
    role->setIdlePos(Vec2(formation->places[index].x, formation->places[index].y));
    join(enemies_, role);
}

void BasicFightScene::join(RoleList& team, Role* role)
{
    team.emplace_back(role);
    addChild(role, field::depthAt(role->getIdlePos().y));
}

bool BasicFightScene::isTeammateAllDead() const
{
    return allDead(teammates_);
}

bool BasicFightScene::isEnemyAllDead() const
{
    return allDead(enemies_);
}

void BasicFightScene::teammateEnterScene()
{
    tellAll(teammates_, &Role::performEnterScene);
}

void BasicFightScene::enemyEnterScene()
{
    tellAll(enemies_, &Role::performEnterScene);
}

void BasicFightScene::teammateLeaveScene()
{
    tellAll(teammates_, &Role::performLeaveScene, kLeaveSeconds);
}

void BasicFightScene::enemyLeaveScene()
{
    tellAll(enemies_, &Role::performLeaveScene, kLeaveSeconds);
}

void BasicFightScene::onGamePlayBeginMove()
{
    tellAll(teammates_, &Role::performBeginSwitch);
    tellAll(enemies_, &Role::performBeginSwitch);
}

void BasicFightScene::onGamePlayEndMove()
{
    tellAll(teammates_, &Role::performEndSwitch);
    tellAll(enemies_, &Role::performEndSwitch);
}
