// The level's side of the HUD: what it shows, what its buttons do, and the wheels that turn the teams.
#include "battle/BattleManager.h"
#include "battleview/hud/BossCoinBar.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "data/hero/Hero.h"
#include "level/LevelManager.h"
#include "level/LevelScreens.h"
#include "level/Vitals.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSeatsWithoutWheel = 4;
constexpr float kWheelSquash = 0.95f;
// The level's speed setting, handed to every HUD it builds; the HUD keeps it with the player's battle settings.
constexpr EBoostType kSpeedSetting{2};

// Five seats give type 1 and seven give type 3; three would give -1, which std::max raises to 0.
// The size is cast to int before the subtraction, since an unsigned one would wrap to a huge
// number instead of going below zero.
ETurnTeamType turnTypeFor(std::size_t seats)
{
    return static_cast<ETurnTeamType>(std::max(static_cast<int>(seats) - kSeatsWithoutWheel, 0));
}

} // namespace

// Needs layer_ and an enrolled team 1, because the seat count and the heads come from
// team1_.members. The turn type must reach the HUD before addSwitch, which asks the HUD for it to
// size the wheel.
void LevelManager::addFightUI()
{
    if (tutorial_.isActive())
        LevelScreens::instance().activateBattleGuide();

    hud_ = UIGamePlay::create();
    layer_->addChild(hud_, BattleZ::Hud, 0);
    hud_->updateItemCount(progress_.itemCount);
    hud_->setMaxMissonCount(progress_.waveCount);
    hud_->setNowMissonID(progress_.wave);
    hud_->setTeamTurnType(turnTypeFor(team1_.members.size()));
    showTeamHeads();
    hud_->setStartingMemberIndex(team1_.startingMember);
    bindHud();
    if (type_ == BattleLevelType::PVP)
        hud_->setPVPState(true);
    hud_->setCursadeVisible(type_ == BattleLevelType::Crusade);
    hud_->setBoostType(kSpeedSetting);
    hud_->playStartAction();
    hud_->updateTime(BattleManager::GetInstance()->GetTimeLeft() / 1000);
    updateTeamBars(true);

    // The test asks whether the optional holds an answer, not whether that answer is true, so a
    // stored false is kept as well. Progress outlasts a stage's scenes, and the HUD of a later
    // wave therefore leaves the first wave's answer in place.
    if (!progress_.oneSeatOnlyAtStart)
        progress_.oneSeatOnlyAtStart = hud_->isOneSeatOnly();
    addSwitch(type_);
    setDemoEvent(ENewbieBattleEvent::HudShown);
}

// Seat 0 is the leader and has its own calls; the members' slots count from 0, so seat 3 fills
// slot 2. An empty seat is skipped without moving the others up. The casts rely on team 1 holding
// only heroes.
void LevelManager::showTeamHeads()
{
    for (int seat = 0; seat < std::ssize(team1_.members); ++seat) {
        const auto* hero = static_cast<const Hero*>(team1_.members[seat]);
        if (hero && seat == 0) {
            hud_->updateLeaderHead(hero->GetID());
            hud_->updateLeaderStepLv(hero->GetStepLv());
            hud_->updateLeaderStarLv(hero->GetStarLv());
        } else if (hero) {
            hud_->updateMemberHead(seat - 1, hero->GetID());
            hud_->updateMemberStarLv(seat - 1, hero->GetStarLv());
            hud_->updateMemberHeadGird(seat - 1, hero->GetStepLv());
        }
    }
}

// toLevel looks the level up at each press and does nothing once the level is gone or has no
// layer, so a press on a leftover HUD has no effect.
void LevelManager::bindHud()
{
    hud_->setAutoBtnTouchEvent(toLevel(&LevelManager::setAutoBattle));
    hud_->setInformationTypeEvent(toLevel(&LevelManager::setHeroHpBar)); // loads the player's settings
    hud_->setCursadeHeroHelpEvent(toLevel(&LevelManager::Reinforce));
    hud_->setLeaderBtnTouchEvent(toLevel(&LevelManager::onLeaderTouch));
    hud_->setMemberBtnTouchEvent(toLevel(&LevelManager::onMemberTouch));
    hud_->setStartMoveEvent(toLevel(&LevelManager::onMemberStartChange));
    hud_->setTurnTeamMemberEvent(toLevel(&LevelManager::onMemberChange));
    hud_->setEndMoveEvent(toLevel(&LevelManager::onMemberEndChange));
    hud_->setExitBtnTouchEvent(toLevel(&LevelManager::LevelBreak));
}

void LevelManager::updateFightUI(int shift)
{
    if (!hud_)
        return;
    const BattleManager& fight = *BattleManager::GetInstance();
    hud_->setPositionY(static_cast<float>(shift));
    updateTeamBars(false);
    if (fight.IsRunning())
        hud_->updateTime(fight.GetTimeLeft() / 1000);

    const UnitList& team = fight.GetTeam(BattleCamp::Team1);
    const bool leaderStands = !team.empty() && !team.front()->IsDead() && !team.front()->IsDisabled();
    hud_->setCanTurnMember(leaderStands && !fight.IsSuperRegionActive() && !fight.IsEnterPhase());
    if (type_ == BattleLevelType::Crusade)
        hud_->setCursadeHero(mercenariesLeft());
}

void LevelManager::updateTeamBars(bool atOnce)
{
    for (int seat = 0; seat < std::ssize(team1_.members); ++seat) {
        const auto* hero = static_cast<const Hero*>(team1_.members[seat]);
        if (!hero)
            continue;
        const Vitals vitals{static_cast<int>(hero->GetMaxHp()), static_cast<int>(hero->GetNowHp()),
                            static_cast<int>(hero->GetMaxSp()), static_cast<int>(hero->GetNowSp())};
        if (seat == 0)
            showLeaderVitals(*hud_, vitals, atOnce);
        else
            showMemberVitals(*hud_, seat - 1, vitals, atOnce);
        // Reported on each pass for as long as the bar is full, not just when it fills.
        if (vitals.sp >= kSuperSp)
            setDemoEvent(seat == 0 ? ENewbieBattleEvent::LeaderSkillReady : ENewbieBattleEvent::MemberSkillReady);
    }
}

// Enemy views are turned away first, so the seat is one of team 1's. Seat 2 goes to the HUD as
// member 1.
void LevelManager::onTeam1HpChange(Role* view, int value)
{
    if (!hud_ || view->getCamp() != ECamp::Player)
        return;
    if (const auto seat = static_cast<int>(view->getOrganizePos()); seat == 0)
        hud_->updateLeaderNowHP(value, false);
    else
        hud_->updateMemberNowHP(seat - 1, value, false);
}

void LevelManager::onTeam1SpChange(Role* view, int value)
{
    if (!hud_ || view->getCamp() != ECamp::Player)
        return;
    if (const auto seat = static_cast<int>(view->getOrganizePos()); seat == 0)
        showLeaderSp(*hud_, value, false);
    else
        hud_->updateMemberNowSKP(seat - 1, value, false);
}

void LevelManager::UpdateDropItemCount()
{
    ++progress_.itemCount;
    if (hud_)
        hud_->updateItemCount(progress_.itemCount);
}

// The bar gets the new total, not the amount: 50 and then 30 from zero show 80. Without a coin bar
// the sum still grows.
void LevelManager::setGameMoneyCount(int amount)
{
    progress_.purse.gameMoney += amount;
    if (coinBar_)
        coinBar_->setCountWord(progress_.purse.gameMoney);
}

float LevelManager::getWheelPosY() const
{
    return hud_ ? hud_->getWheelPosY() : 0;
}

// Buttons

void LevelManager::setHeroHpBar(bool show)
{
    for (Role* view : team1_.views)
        view->showHpBar(true, show, false, false, false);
    for (Role* view : team2_.views)
        view->showHpBar(true, show, type_ != BattleLevelType::PVP, false, false);
}

void LevelManager::setAutoBattle(bool on)
{
    // The arena fights automatically whatever the button says. The result is kept in progress_ so
    // that seatTeams can apply it again for the next wave or phase.
    progress_.autoBattle = on || type_ == BattleLevelType::PVP;
    BattleManager::GetInstance()->EnableAutoBattle(progress_.autoBattle);
    if (on && hud_->isShowNextStage())
        StageTransitActions();
}

// True means that the press was handed to the unit, not that its skill went off. The bounds are
// those of the fight's own team list, and the negative test must precede the cast to size_t, which
// would turn -1 into a huge index.
bool LevelManager::pressSuper(int seat)
{
    const BattleManager& fight = *BattleManager::GetInstance();
    const UnitList& team = fight.GetTeam(BattleCamp::Team1);
    if (!fight.IsRunning() || fight.IsEnterPhase() || seat < 0 || seat >= std::ssize(team))
        return false;
    team[static_cast<std::size_t>(seat)]->HandleUserPressEvent();
    return true;
}

void LevelManager::onLeaderTouch()
{
    if (pressSuper(0))
        setDemoEvent(ENewbieBattleEvent::LeaderSkillUsed);
}

void LevelManager::onMemberTouch(int member)
{
    if (pressSuper(member + 1))
        setDemoEvent(ENewbieBattleEvent::MemberSkillUsed);
}

// A fight may end in the slow motion of a turning wheel.
void LevelManager::restoreSpeed()
{
    if (hud_)
        hud_->setPlayerTimeScale(hud_->GetPlayerTimeScale());
}

void LevelManager::resetSpeed()
{
    if (hud_)
        hud_->setOriginalTimeScale(1);
}

// Wheels

void LevelManager::addSwitch(BattleLevelType type)
{
    // Takes the old wheel off the layer first, so a repeated call doesn't stack two. When
    // createWithType yields null, team.wheel stays null, which is why the switch methods test it
    // before use.
    const auto replaceWheel = [&](Team& team, ETurnTeamType size, float scaleX) {
        if (team.wheel)
            team.wheel->removeFromParent();
        team.wheel = LineupSwitch::createWithType(size);
        if (!team.wheel)
            return;
        team.wheel->setScaleX(scaleX);
        team.wheel->setScaleY(kWheelSquash);
        team.wheel->setLevelKind(static_cast<int>(type));
        layer_->addChild(team.wheel, BattleZ::Hud);
    };
    // As large as the team, like the HUD's: five seats in the arena, seven in a crusade or a raid.
    replaceWheel(team1_, hud_->getTeamTurnType(), 1);
    // In stages and raids team 2 gets no wheel. The scale of -1 flips this one left to right.
    if (isHeroFight())
        replaceWheel(team2_, ETurnTeamType::Four, -1);
}

// First of the three steps of a manual turn: this, then onMemberChange, then onMemberEndChange.
// The fight is told before the views at both ends.
void LevelManager::onMemberStartChange()
{
    BattleManager::GetInstance()->BeginManualSwitch();
    for (Role* view : team1_.views)
        view->performBeginSwitch();
}

// Keeps the choice in team1_, from where seatTeams places the team for the next wave. The fight
// takes the member counted from 0 while the wheel counts from 1: member 2 goes to the wheel as 3.
void LevelManager::onMemberChange(int member)
{
    team1_.startingMember = member;
    BattleManager::GetInstance()->SetMemberStartPoint(BattleCamp::Team1, member, type_ != BattleLevelType::PVP,
                                                      isHeroFight());
    if (team1_.wheel)
        team1_.wheel->OnLineupSwitch(team1_.battlePos, team1_.views, member + 1);
}

void LevelManager::onMemberEndChange()
{
    BattleManager::GetInstance()->EndManualSwitch();
    performTeam1EndChange();
}

void LevelManager::performTeam1EndChange()
{
    for (Role* view : team1_.views)
        view->performEndSwitch();
}

void LevelManager::performTeam2EndChange()
{
    for (Role* view : team2_.views)
        view->performEndSwitch();
}

// Here the fight has already chosen the new start and the level reads it back, the reverse of
// onMemberChange. The HUD is moved along so that it matches the field.
void LevelManager::PVPTeam1AutoSwitch()
{
    team1_.startingMember = BattleManager::GetInstance()->GetRotationStart(BattleCamp::Team1);
    if (team1_.wheel)
        team1_.wheel->doAutoSwitchByHead(team1_.battlePos, team1_.views, team1_.startingMember + 1);
    hud_->turnMoveToMember(team1_.startingMember, false);
}

void LevelManager::PVPTeam2AutoSwitch()
{
    team2_.startingMember = BattleManager::GetInstance()->GetRotationStart(BattleCamp::Team2);
    if (team2_.wheel)
        team2_.wheel->doAutoSwitchByHead(team2_.battlePos, team2_.views, team2_.startingMember + 1);
}
