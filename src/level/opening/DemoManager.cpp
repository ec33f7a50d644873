/*
 * Sets up the scripted opening battle, keeps its numbers and passes control from step to step.
 * RunDemoOP has to set the layer before DemoOPBegin starts the chain; each step then hands over
 * through nextAfter, talk or cue. All three go through resumeAt, which drops the step once the
 * manager or its layer has gone or the battle has ended. OPDataChange alters the stats of both
 * sides, and updateFightUI shows those of the players. The skip button and the last talk both end
 * in DemoEnd.
 */
#include "level/opening/DemoManager.h"

#include "battleview/hud/UIGamePlay.h"
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widgets.h"
#include "level/CourseLog.h"
#include "level/LevelScreens.h"
#include "level/opening/CUIBattleTalk.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/UIGlobalBaseNode.h"
#include "ui/resources/LayoutCache.h"
#include "ui/screen/Controls.h"

#include <algorithm>

using namespace engine;

namespace {

enum class Word { Skip = 59 };

struct EnemyPart {
    int heroId;
    Vec2 home;
    float startX;
};

struct PlayerPart {
    int heroId;
    ELineupPos place;
};

// The order gives the index by which the script names an enemy. The first one starts at its home,
// 550, and is in place from the beginning; the others start at 790 and walk in.
constexpr EnemyPart kEnemies[] = {
    {1030, {550, 571}, 550}, {9, {530, 470}, 790}, {42, {426, 398}, 790}, {20, {527, 354}, 790}};

// The order is the player index too, and playerStats_ follows it. The leader has to stay first,
// since the HUD code treats index 0 apart from the rest.
constexpr PlayerPart kPlayers[] = {
    {2, ELineupPos::Leader},   {37, ELineupPos::Reserve1}, {22, ELineupPos::Reserve2}, {12, ELineupPos::Reserve3},
    {45, ELineupPos::Member1}, {11, ELineupPos::Member2},  {27, ELineupPos::Member3},
};

constexpr float kOffLeft = -200;
constexpr float kWheelSquash = 0.7f;
constexpr int kRank = 5; // every hero's step and stars
constexpr int kClockSeconds = 90;

// The HUD numbers its members without the leader, so this is not meant for the leader's own part.
int memberSlotOf(const PlayerPart& part)
{
    return static_cast<int>(part.place) - 1;
}

Role* addUnit(Node& layer, int heroId, ECamp camp, int hp)
{
    Role* unit = Role::createWithRoleID(heroId, GameConst::EActor::Hero);
    unit->setCamp(camp);
    unit->setHp(hp, hp);
    unit->showHpBar(true, true, false, false, false);
    layer.addChild(unit);
    return unit;
}

bool isGuideView(const Node& node)
{
    const auto* holder = dynamic_cast<const UIGlobalBaseNode*>(node.getParent());
    // The holder has to name this very node as its guide, so its other views are still paused.
    return holder && holder->view(eUIName::NewbieGuide) == &node;
}

} // namespace

DemoManager::DemoManager()
    : pause_([](const Node& node) { return dynamic_cast<const UIGamePlay*>(&node) || isGuideView(node); })
{}

DemoManager::~DemoManager()
{
    // Actions queued on the layer and its units hold a bare pointer to this manager, so they must
    // not run after it has gone.
    if (layer_ && !layer_->isDying())
        layer_->cleanup();
    LayoutCache::destroyInstance();
}

DemoManager* DemoManager::runningOn(const Node* layer)
{
    DemoManager* demo = existing();
    // A manager whose layer is not set, or has gone, answers for any layer.
    return demo && (demo->layer_ == layer || !demo->layer_) ? demo : nullptr;
}

LineupSwitch* DemoManager::wheel() const
{
    return wheel_;
}

// Beginning and ending

void DemoManager::DemoOPBegin()
{
    // The first step makes the container, so its presence tells that the show has begun and a
    // second call does nothing.
    if (!layer_ || container_)
        return;
    opshowAction1();
    logCourseOnce(Course::OpeningBegun);
}

void DemoManager::createUnits()
{
    for (const EnemyPart& part : kEnemies) {
        Role* unit = enemies_.emplace_back(addUnit(*layer_, part.heroId, ECamp::Enemy, OPROLE_MAXHP));
        unit->setIdlePos(part.home);
        unit->setPosition({part.startX, part.home.y});
    }
    for (const PlayerPart& part : kPlayers) {
        // addFightUI has to use the same HP, since the HUD shows its numbers and not the unit's.
        const int hp = part.place == ELineupPos::Leader ? kLeaderMaxHp : OPROLE_MAXHP;
        Role* unit = players_.emplace_back(addUnit(*layer_, part.heroId, ECamp::Player, hp));
        unit->setOrganizePos(part.place);
        unit->setIdlePos(kPlayerBattlePos, part.place);
        unit->setPosition({kOffLeft, unit->getIdlePos().y});
        if (part.place >= ELineupPos::Reserve1)
            unit->doRest();
    }

    wheel_ = LineupSwitch::createWithType(ETurnTeamType::Six);
    // The battle goes on without the wheel; the other places that use it test for it as well.
    if (!wheel_)
        return;
    wheel_->setScaleY(kWheelSquash);
    layer_->addChild(wheel_, BattleZ::Hud);
    if (const auto* formation = TABLES::BattlePos::find(kPlayerBattlePos))
        wheel_->setPosition(Vec2(formation->switchWheel.x, formation->switchWheel.y));
}

void DemoManager::showSkipButton(Node* scene)
{
    constexpr int kZ = 39;
    const Vec2 place(575, 1090 - viewport().cutOff());

    auto* button = make<Button>();
    button->setName("Skip");
    setPicture(button, "FrameBtn_054.pkm");
    button->setScale9Enabled(true);
    button->setCapInsets(Rect({50, 40}, {1, 1}));
    button->setContentSize({120, 80});
    button->setPosition(place);
    // Through resumeAt, a tap that comes after the end is ignored.
    onTap(button, resumeAt(&DemoManager::onTouchSkipBtn));
    skipButton_ = button;

    Text* caption = Text::create(ToWordString(Word::Skip), "BernardMTCondensed.ttf", 20);
    caption->setPosition(place);

    auto* layout = make<Layout>();
    layout->addChild(button);
    layout->addChild(caption);
    scene->addChild(layout, kZ);
}

void DemoManager::onTouchSkipBtn()
{
    logCourseOnce(Course::OpeningSkipped);
    // False drops the talk's next step, which would otherwise run here, before DemoEnd has marked
    // the end.
    uicontroler::CUIBattleTalk::getInstance()->closeUI(false);
    DemoEnd();
}

void DemoManager::DemoEnd()
{
    // Stopping the layer's actions ends the timed steps, but a cue still waiting in the HUD keeps
    // its callback; this flag makes that one do nothing.
    ended_ = true;
    layer_->stopAllActions();
    if (GameObjs::player().GetNewbieGuideStep() == GameFlag::FirstGuideStep &&
        SceneLayer::tagOf(director().runningScene()) == SceneTag::OpeningBattle) {
        LevelScreens::instance().closeGuide();
        BATCH_COMMAND(RequestSetSpecFlag, GameFlag::FirstGuideStep, true); // its reply goes on to the fly-over
        return;
    }
    GameLogic::Instance().SetGameState(E_GameState::InPlay);
    GameLogic::Instance().SetGameStage(GameConst::GameStage::TownFlyOver, 0, true);
}

// Handing over

std::function<void()> DemoManager::resumeAt(Step step)
{
    return [step] {
        // The manager is looked up when the callback runs and not captured, as it may have been
        // destroyed by then.
        if (DemoManager* demo = existing(); demo && demo->layer_ && !demo->ended_)
            (demo->*step)();
    };
}

void DemoManager::nextAfter(float seconds, Step step)
{
    // The layer is not paused with the field, so these seconds run on during a grey pause and have
    // to cover it.
    layer_->runAction(act::sequence({act::delay(seconds), act::call(resumeAt(step))}));
}

void DemoManager::talk(int talkId, Step next)
{
    uicontroler::CUIBattleTalk::getInstance()->openUI(talkId, resumeAt(next));
}

void DemoManager::cue(int memberSlot, Step next)
{
    hud_->setGamePlayNewbieUseSkill(memberSlot, resumeAt(next));
}

// The HUD

void DemoManager::addFightUI()
{
    const Vitals fresh{OPROLE_MAXHP, OPROLE_MAXHP, OPROLE_MAXSP, OPROLE_NOWSP};
    enemyStats_.fill(fresh);
    playerStats_.fill(fresh);
    playerStats_[0].maxHp = playerStats_[0].hp = kLeaderMaxHp;

    hud_ = UIGamePlay::create();
    hud_->updateItemCount(0);
    hud_->setAutoBtnStatus(false);
    hud_->setMaxMissonCount(1);
    hud_->setNowMissonID(1);
    layer_->addChild(hud_, BattleZ::Hud, 0);
    hud_->setTeamTurnType(ETurnTeamType::Six);
    hud_->updateLeaderHead(kPlayers[0].heroId);
    hud_->updateLeaderStepLv(kRank);
    hud_->updateLeaderStarLv(kRank);
    for (const PlayerPart& part : std::span(kPlayers).subspan(1)) {
        hud_->updateMemberHead(memberSlotOf(part), part.heroId);
        hud_->updateMemberStarLv(memberSlotOf(part), kRank);
        hud_->updateMemberHeadGird(memberSlotOf(part), kRank);
    }
    hud_->setSettingBtnVisible(false);
    hud_->playStartAction();
    hud_->updateTime(kClockSeconds);
    hud_->setStartingMemberIndex(0);
    hud_->setDemoState(true);
    updateFightUI();
}

void DemoManager::Update()
{
    updateFightUI();
    if (wheel_)
        wheel_->updateSwitch(hud_.get());
}

void DemoManager::updateFightUI()
{
    // Until the talks are over there is no HUD, though Update may already be called.
    if (!hud_)
        return;
    showLeaderVitals(*hud_, playerStats_[0], false);
    for (std::size_t unit = 1; unit < playerStats_.size(); ++unit)
        showMemberVitals(*hud_, memberSlotOf(kPlayers[unit]), playerStats_[unit], false);
}

void DemoManager::OPDataChange(const OPDataChangeFormat& change)
{
    using enum OPDataChangeFormat::Kind;
    // Turns away a change whose kind was left at its default, 0. The comparison relies on the
    // kinds running from 1 to 5 without a gap.
    if (change.kind < PlayerAttacks || change.kind > PlayerRefilled)
        return;
    const bool onEnemies = change.kind == PlayerAttacks || change.kind == EnemyHealed;
    // The script gives HP as a positive amount, and the kind decides whether it is lost or gained.
    const int hp = change.kind == PlayerAttacks || change.kind == PlayerHurt ? -change.hp : change.hp;
    const auto gainSp = [&](Vitals& stats) { stats.sp = std::min(stats.sp + change.sp, OPROLE_MAXSP); };

    for (const int target : change.targets) {
        Role* unit = onEnemies ? enemy(target) : player(target);
        Vitals& stats = onEnemies ? enemyStats_[target] : playerStats_[target];
        unit->performHPChange(hp, AgainstResistance::None, false);
        // A member at 50000 who takes 38157 keeps 11843; a larger blow stops at 0, and a heal at
        // the maximum.
        stats.hp = std::clamp(stats.hp + hp, 0, stats.maxHp);
        if (change.kind == PlayerRefilled)
            unit->performSPChange(change.sp);
        if (change.kind == PlayerHurt || change.kind == PlayerRefilled)
            gainSp(stats);
    }
    // The actor earns SP once for a change, however many it hits: 100 for a blow on four enemies
    // is 100 in all. A hurt or refilled unit gets its SP in the loop above, for each target, and
    // there the actor is not read.
    if (change.kind == PlayerAttacks || change.kind == PlayerHealed)
        gainSp(playerStats_[change.actor]);
}

// The grey pause

void DemoManager::PauseAll()
{
    // Emptied first, or a speed changed since the last pause would later be set back to the older
    // one. For the same reason the field must not be paused already: its zero speeds and its grey
    // would be remembered as the normal state.
    pause_.forget();
    pauseWithColor(layer_, kGrey);
}

void DemoManager::ResumeAll()
{
    resumeWithColor(layer_, kGrey);
}

void DemoManager::ResumeOne(Role* unit)
{
    // The unit leaves the grey while the rest of the field stays in it. The colour passed here
    // reaches its effects; the skeleton fades back to its remembered one.
    resumeWithColor(unit, kWhite);
}
