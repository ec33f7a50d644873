// The running level: the start of each fight, its frames, and the way from one wave to the next.
#include "battle/BattleManager.h"
#include "battle/units/NpcAI.h"
#include "battleview/Field.h"
#include "battleview/hud/BossBloodBar.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/loot/DropItemsManager.h"
#include "battleview/skeleton/SkeletonCaches.h"
#include "battleview/units/LineupSwitch.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "level/CourseLog.h"
#include "level/LevelManager.h"
#include "level/LevelScreens.h"
#include "level/scenes/BattleScenes.h"
#include "session/GameObjs.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/dialogs/CUITeamLvUp.h"
#include "ui/resources/AudioManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kEnterSeconds = 2;
constexpr float kBossEnterSeconds = 4;
constexpr float kLeaveSeconds = 1.5f;

/// A monster that speaks a number of rounds before one of its skills.
struct RoundTalk {
    // Compared with the talkCondition of the monster's record.
    int condition;
    EGameTalkKind kind;
    int (NpcAI::*roundsLeft)() const;
};

// In the order of the record's skills.
constexpr RoundTalk kRoundTalks[] = {
    {5, EGameTalkKind::SuperRound, &NpcAI::RoundsForSuper1},
    {6, EGameTalkKind::Skill1Round, &NpcAI::RoundsForSkill1},
    {7, EGameTalkKind::Skill2Round, &NpcAI::RoundsForSkill2},
};

} // namespace

// The start of a fight

void LevelManager::RunLevelPVE_button()
{
    if (!layer_)
        return;
    if (progress_.wave == 1) {
        playBattleBeginMusic();
    } else {
        // The teams are rebuilt first and the leaving wave let go last, because that wave's held
        // skeletons are to serve the new teams.
        RecreateTeam1Role();
        PVELevelContinue();
        letGoOfLeavingWave();
    }
    BattleStartActions(false, false, false);
}

// Lines up the entrances on the layer. The teams' steps take no time of their own, so both teams
// walk in together during the two seconds that follow. With a boss's entrance the fight starts
// after 2 + 4 = 6 seconds.
void LevelManager::BattleStartActions(bool keepTeam1, bool keepTeam2, bool bossIntro)
{
    if (!layer_)
        return;
    std::vector<Action*> steps;
    if (!keepTeam1)
        steps.insert(steps.end(), {step(&LevelManager::SetTeam1Position), step(&LevelManager::Team1EnterAnimation)});
    if (!keepTeam2)
        steps.insert(steps.end(), {step(&LevelManager::SetTeam2Position), step(&LevelManager::Team2EnterAnimation)});
    steps.push_back(act::delay(kEnterSeconds));
    // The boss is looked for now, not when the step runs, so its view must already exist.
    if (bossIntro && bossView())
        steps.insert(steps.end(), {step(&LevelManager::BossEnterAnimation), act::delay(kBossEnterSeconds)});
    steps.push_back(step(&LevelManager::RunBattleAI));
    layer_->runAction(act::sequence(steps));
}

void LevelManager::Team1EnterAnimation()
{
    for (Role* view : team1_.views)
        view->performEnterScene();
}

void LevelManager::Team2EnterAnimation()
{
    for (Role* view : team2_.views)
        view->performEnterScene();
}

void LevelManager::BossEnterAnimation()
{
    // Looked up again, since this step runs seconds after the sequence was put together.
    if (Role* boss = bossView())
        boss->performBossEnter();
}

// StartBattle is told whether this is the level's first fight. A level begun at wave 3 passes true
// there, as hasFought was still false, and false at wave 4; wave 1 passes true in any case.
void LevelManager::RunBattleAI()
{
    BattleManager& fight = *BattleManager::GetInstance();
    // Spends the time up to the first event in one go, so that the fight does not open with a
    // wait.
    fight.Update(fight.TimetoFirstEvent(), true);
    if (progress_.wave == 1 && !isHeroFight())
        fight.RecoverPlayer1LeaderHPSKP();
    // A crusade may begin at a later wave.
    fight.StartBattle(!std::exchange(progress_.hasFought, true) || progress_.wave == 1);
}

void LevelManager::playBattleBeginMusic()
{
    const LevelType kind = GameObjs::getSelectBattleData().levelType;
    AudioManager::getInstance()->playBGM(kind == LevelType::Normal     ? "bg004"
                                         : keepsProgress(kind)         ? "bg006"
                                         : kind == LevelType::ArenaNpc ? "bg003"
                                                                       : "bg010");
}

void LevelManager::playEndStoryMusic()
{
    AudioManager::getInstance()->playBGMbg001();
}

// Every frame

void LevelManager::Update(float seconds)
{
    if (!layer_)
        return;
    BattleManager& fight = *BattleManager::GetInstance();
    // A lesson's hold stops the fight's clock, except during a super skill, which can thus run to
    // its end. The clock takes whole milliseconds: a frame of 1/60 second counts as 16.
    if (!tutorial_.holdsBattle || fight.IsSuperRegionActive())
        fight.Update(static_cast<int>(seconds * 1000), false);

    ShakingLayer(seconds, true);
    // Needs this frame's offset, so it follows ShakingLayer; the minus sign cancels the layer's
    // movement.
    updateFightUI(-shakeOffset_);
    for (const ECamp camp : {ECamp::Player, ECamp::Enemy})
        if (LineupSwitch* wheel = wheelOf(camp))
            wheel->updateSwitch(hud_.get());
    // This and the checks below come after the fight's update, so they see the state it has just
    // reached.
    UpdateBossBar();
    checkDemoMode();
    checkGameTalk();
}

// While shaking, the angle runs on; while held, the last offset stays; in any other mode both
// return to 0.
void LevelManager::ShakingLayer(float seconds, bool advance)
{
    constexpr float kDegreesPerSecond = 33;
    constexpr double kPi = 3.14159265;
    constexpr double kSwell = 30;

    if (shakingMode_ == ESHAKINGLAYERMODE::Shaking) {
        if (advance)
            shakeDegrees_ += seconds * kDegreesPerSecond;
        if (shakeDegrees_ >= 360)
            shakeDegrees_ = 0;
        // Adding 1 to the sine keeps the offset between 0 and 60: 30 at 0 degrees, 60 at 90 and 0
        // at 270.
        shakeOffset_ = static_cast<int>((std::sin(shakeDegrees_ * kPi / 180) + 1) * kSwell);
    } else if (shakingMode_ != ESHAKINGLAYERMODE::Held) {
        shakeDegrees_ = 0;
        shakeOffset_ = 0;
    }

    // What belongs to the screen rather than to the ground is moved back.
    const auto offset = static_cast<float>(shakeOffset_);
    layer_->setPosition({0, offset});
    // The bar is a child of the layer and moves with it. At a height of 800 and an offset of 30 it
    // is set to 770, which shows as 800.
    if (bossBar_)
        bossBar_->setPositionY(bossBarY_ - offset);
    if (resultView_)
        resultView_->setPositionY(-offset);
    UIGlobalManager::getInstance()->shiftUI(-offset);
}

void LevelManager::checkGameTalk()
{
    if (type_ != BattleLevelType::PVE)
        return;
    for (Role* view : team2_.views) {
        const auto* unit = unitAs<NpcAI>(view->getUnit());
        const auto* record = unit ? unit->npc().record() : nullptr;
        if (!record)
            continue;
        const auto talk = std::ranges::find(kRoundTalks, record->talkCondition, &RoundTalk::condition);
        if (talk == std::end(kRoundTalks))
            continue;
        // The place in the table is also the index of the skill: condition 6 is found at 1 and
        // reads skills[1].
        const int period = record->skills[static_cast<std::size_t>(talk - kRoundTalks)].secondPerform;
        // The monster speaks when the rounds left equal its parameter less one, wrapped into the
        // period. For a period of 4, a parameter of 1 means 0 rounds left, 2 means 1, and 0 means
        // 3. A period of 0 is ruled out first, as the remainder could not be taken.
        if (period != 0 && (record->talkParameter + period - 1) % period == (unit->*talk->roundsLeft)())
            view->performGameTalk(talk->kind);
        else
            view->setTalkCounter(0);
    }
}

// Closes what lies on top first: the level-up, then the result, then the settings. On the result
// of a lost PVP fight the key does nothing.
void LevelManager::backFunc()
{
    if (auto* popup = uicontroler::CUITeamLvUp::existing(); popup && popup->isVisible())
        popup->closeUI();
    else if (resultView_ && (result_.won || type_ != BattleLevelType::PVP))
        LevelEnd();
    else if (type_ == BattleLevelType::PVE && hud_)
        hud_->showSettingPage(!hud_->settingPageIsVisible());
}

// Show time

void LevelManager::PauseAll(Color colour)
{
    greyPause_.pauseWithColor(layer_, colour);
}

void LevelManager::ResumeAll(Color colour)
{
    greyPause_.resumeWithColor(layer_, colour);
    // Drops the entries of nodes that left the tree during the pause, which the walk could not
    // reach.
    greyPause_.forget();
}

void LevelManager::ResumeOne(AIProtocol* view)
{
    // A view that is no Role becomes null here, which is ignored. The unit's entry is used up, so
    // a later ResumeAll leaves its colour as it is then.
    greyPause_.resumeWithColor(dynamic_cast<Role*>(view), GreyPause::kWhite);
}

// From wave to wave

void LevelManager::checkMaxStage()
{
    const auto* battle = battleData();
    if (!battle)
        return logf("Data Error : BattleData ID(%d) is wrong ! ", GameObjs::getSelectBattleData().battleId);
    const BattleManager& fight = *BattleManager::GetInstance();
    // An endurance battle goes on for as long as the team lives and has time. Each pass adds one
    // wave to the target, up to the last: 2 of 5 becomes 3, and 5 stays 5.
    if (BattleRule{battle->battleRule} == BattleRule::Endurance && fight.GetTimeLeft() > 0 &&
        !fight.GetIsTeam1AllDead())
        progress_.targetWave = std::min(progress_.targetWave + 1, progress_.waveCount);
}

void LevelManager::StageEndAnimation()
{
    // Opens the way for StageTransitActions, which lets one call through for each wave. With auto
    // battle that call comes by itself after a second and the button is disabled.
    progress_.leavingWave = false;
    hud_->setNextStageBtnEvent(toLevel(&LevelManager::StageTransitActions));
    hud_->setNextStageBtnEnabled(!progress_.autoBattle);
    if (progress_.autoBattle)
        after(1, &LevelManager::StageTransitActions);
    hud_->playNextStageAction(progress_.wave, progress_.waveCount);
}

void LevelManager::StageTransitActions()
{
    // A second press of the button finds the flag set and starts nothing.
    if (std::exchange(progress_.leavingWave, true))
        return;
    // The monsters go first, then the team, then the scene changes. The wait between them is
    // worked out here, before the first step has run.
    layer_->runAction(act::sequence({
        step(&LevelManager::StageTransitAnimation),
        step(&LevelManager::Team2LeaveAnimation),
        act::delay(walkOffSeconds()),
        step(&LevelManager::Team1LeaveAnimation),
        act::delay(kLeaveSeconds),
        step(&LevelManager::GotoNextStage),
    }));

    if (const auto* battle = battleData()) {
        // Fresh gives the full limit, CarriedOver just the time left, and any other rule both
        // together. With a limit of 90 seconds and 20 left, that makes 90000, 20000 or 110000
        // milliseconds.
        const TimeRule rule{battle->timeRule};
        const int full = rule == TimeRule::CarriedOver ? 0 : battle->timeLimit * 1000;
        progress_.timeLimit = full + (rule == TimeRule::Fresh ? 0 : BattleManager::GetInstance()->GetTimeLeft());
        if (battle->id == 3 && progress_.wave <= 2)
            logCourseOnce(progress_.wave == 1 ? Course::ThirdBattleWave1 : Course::ThirdBattleWave2);
    }
    setDemoEvent(ENewbieBattleEvent::NextWave);
}

void LevelManager::StageTransitAnimation()
{
    BattleManager::GetInstance()->RecoverPlayer1HPSKP();
    DropItemsManager::getInstance()->purge(true);
}

// Picks the living monsters that still stand short of the field's right edge and whose record
// sends them off after the wave. One without a record is logged and stays.
std::vector<Role*> LevelManager::walkingOffNpcs() const
{
    std::vector<Role*> leaving;
    for (Role* view : team2_.views) {
        const Npc* npc = npcOf(*view);
        if (!npc || view->isDead() || view->getPositionX() >= field::kWidth)
            continue;
        if (!npc->record())
            logf("Data Error: npc id(%d) is wrong!", npc->GetID());
        else if (npc->record()->leavesAfterWave)
            leaving.push_back(view);
    }
    return leaving;
}

// Without auto battle they have had their time while the player reached for the button.
float LevelManager::walkOffSeconds() const
{
    return progress_.autoBattle && !walkingOffNpcs().empty() ? kLeaveSeconds : 0;
}

void LevelManager::Team2LeaveAnimation()
{
    for (Role* view : walkingOffNpcs())
        view->performWithdraw();
}

void LevelManager::Team1LeaveAnimation()
{
    setRestIdlePos();
    // The same time as the delay that follows in StageTransitActions, so the scene changes as the
    // walk ends.
    for (Role* view : team1_.views)
        view->performLeaveScene(kLeaveSeconds);
}

void LevelManager::GotoNextStage()
{
    constexpr int kReplace = 1;
    UIGlobalManager& registry = *UIGlobalManager::getInstance();
    registry.cleanTasklets();
    registry.cleanCurrentNodeUIPointer();
    registry.CreateUISceneNode();
    // Its scene's sweeps would otherwise take away, before the next wave's teams are built, the skeletons of those
    // who come back in it and of the monsters that this wave has seen fall.
    leavingWaveSkeletons_ = AtlasCache::getInstance()->holdAll();
    registry.changeScene(PVEBattleScene::createScene(), kReplace, false, GameConst::GameStage::None);
}

// The first battles

void LevelManager::checkDemoMode()
{
    // Acts on the lesson event that has been reached; None means there was none.
    const ENewbieBattleEvent event = tutorial_.takeReached();
    if (event == ENewbieBattleEvent::None)
        return;
    if (event == ENewbieBattleEvent::BossSuper) {
        StartBossSuperDemo();
    } else if (event == ENewbieBattleEvent::WheelTurned) {
        // Ends the hold that StartBossSuperDemo began.
        tutorial_.holdsBattle = false;
        hud_->setGamePlayNewbieTurnMemberStatus(false);
    } else if (event == ENewbieBattleEvent::HudShown) {
        after(0.5f, &LevelManager::activateHud);
    }
    // The screens hear of every event, including those already dealt with above.
    LevelScreens::instance().handleBattleEvent(event);
}

void LevelManager::activateHud()
{
    hud_->setOnActive();
}

void LevelManager::StartBossSuperDemo()
{
    constexpr int kRescuer = 3;
    // The fight stands still until the player turns the wheel to the asked member. That raises
    // WheelTurned, and checkDemoMode then lets the fight go on.
    tutorial_.holdsBattle = true;
    hud_->setGamePlayNewbieTurnMemberStatus(true);
    hud_->setGamePlayNewbieTurnMember(
        kRescuer, std::bind_front(toLevel(&LevelManager::setDemoEvent), ENewbieBattleEvent::WheelTurned));
}

void LevelManager::NpcSuperHint(BattleUnitProtocol* unit)
{
    // The lesson's hold ends when the wheel brings its fourth member forward. A wheel of three has none, and the hold
    // would last for ever; an empty seat is a place of the wheel too, and the wheel turns to it.
    constexpr std::size_t kSeatsNeeded = 5;
    // The cast gives null for a unit that is not a monster, so neither a hero's super skill nor an
    // ordinary monster's begins the lesson.
    if (const auto* npc = unitAs<NpcAI>(unit); npc && npc->IsBoss() && team1_.members.size() >= kSeatsNeeded)
        setDemoEvent(ENewbieBattleEvent::BossSuper);
}
