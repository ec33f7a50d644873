// UIGamePlay: its panels and counters, the course of a wave, and the newbie guide's hooks.

#include "battleview/hud/UIGamePlay.h"

#include "engine/actions/Actions.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"

using uicommon::EFixUIPosition;
using uicommon::UICommon;
using uicontroler::guide;

namespace {

namespace act = engine::act;

// The values are word ids for ToWordString().
enum class Word { BattlePoints = 44549, TeamLevel = 48013 };
enum GuideStep { kNextWaveStep = 14, kAutoStep = 44, kSpeedStep = 45 };

constexpr u16 kAutoTaughtFlag = 661;
constexpr u16 kSpeedTaughtFlag = 662;
constexpr int kHurrySeconds = 20;

} // namespace

UIGamePlay::UIGamePlay()
    : timeBox_(addPanel("TimeBox", 7)), nextWave_(addPanel("Round", 4)), pausePanel_(addPanel("SetAuto", 6)),
      wheelPanel_(addPanel("Turn", 5)), arrow_(addPanel("Arrow", 15))
{
    uicommon::fitToScreen(timeBox_.root(), EFixUIPosition::Top);
    uicommon::fitToScreen(pausePanel_.root(), EFixUIPosition::Top);
    uicommon::fitToScreen(wheelPanel_.root(), EFixUIPosition::Bottom);
    arrow_.root()->setPosition({45, 105});
    arrow_.root()->setVisible(false);
    wheelPanel_.swallowTouches(wheelPanel_.image("UI_000_049"));
    wheelPanel_.setShown({"Mask", "UI_002_032"}, false);
    wheelPanel_.onTap("Button_072", [this] { raise(helpPressed_); });
    setCursadeVisible(false);

    // The button and the panel's root share one handler. Whichever is tapped first hides the root,
    // and the check in onNextWave() then ignores the other.
    engine::Widget* button = nextWave_.onTap("BtnRound", [this] { onNextWave(); });
    button->setReleaseSound("sound_battle_next");
    button->setVisible(true);
    nextWave_.onTap(nextWave_.root(), [this] { onNextWave(); })->setVisible(false);
    // Fills the counters, so that they don't show the layout's sample text until the level sends
    // its first values.
    showWave(0, 0);
    updateItemCount(0);
    timeBox_.setText("Word_2", "0:00");

    initControls();
    initLeader();
    for (int member = 0; member < kMembers; ++member)
        initMember(member);
    initWheel();
    setPauseExempt(true);
    scheduleUpdate();
}

Panel UIGamePlay::addPanel(std::string_view name, int z)
{
    const Panel panel = Panel::load(fmt::format("GUI/UI_GamePlay/{}.ExportJson", name), this);
    panel.root()->setLocalZOrder(z);
    return panel;
}

void UIGamePlay::updateTime(int seconds)
{
    // secondsShown_ starts empty, so the first call draws whatever it is given; later calls within
    // the same second stop here and can't restart the pulse.
    if (std::exchange(secondsShown_, seconds) == seconds)
        return;
    // The seconds are padded to two digits: 65 shows as 1:05.
    timeBox_.setText("Word_2", fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    // From 20 seconds down, each new value swells the clock to 1.5 times and back, which takes 0.3
    // s and so ends before the next second.
    if (seconds <= kHurrySeconds)
        timeBox_.find("Word_2")->runAction(
            act::sequence({act::scaleTo(0.1f, 1.5f), act::delay(0.1f), act::scaleTo(0.1f, 1)}));
}

void UIGamePlay::showWave(int wave, int waveCount)
{
    // Both numbers are kept because setNowMissonID() and setMaxMissonCount() each change one and
    // pass the other back in.
    wave_ = wave;
    waveCount_ = waveCount;
    timeBox_.setText("Word_1", fmt::format("{}/{}", wave, waveCount));
}

void UIGamePlay::showOpponents(Panel& panel, std::string_view name, bool show)
{
    // The panel is loaded on first use and stored through the reference, so later calls only
    // switch it and refresh the names.
    if (!panel.root()) {
        panel = addPanel(name, 10);
        panel.loadPictures({"Frame_010"});
        uicommon::fitToScreen(panel.root(), EFixUIPosition::Top);
    }
    panel.root()->setVisible(show);

    const PVPBattlePlayerDataType sides = GameObjs::getPVPBattlePlayerData();
    for (const auto& [path, side] : {std::pair{"Word_1", &sides.own}, {"Word_2", &sides.enemy}}) {
        panel.text(path)->setFontName("DroidSans");
        panel.text(path)->setFontSize(22);
        panel.setText(path, side->name);
    }
}

void UIGamePlay::showCrusadePlayerInfo(bool show, int wave)
{
    // The hook for this wave runs before the player data is read, here and in showOpponents(), so
    // that the panel shows what the hook has updated.
    ScreenRegistry::instance().hooks().updateCrusadeWaveEnemyData(wave);
    showOpponents(crusadePanel_, "CrusadeInfo", show);
    const auto [own, enemy] = GameObjs::getPVPBattlePlayerData();
    crusadePanel_.setText("Word_3", ToWordString(Word::TeamLevel) + std::to_string(own.level));
    crusadePanel_.setText("Word_4", ToWordString(Word::TeamLevel) + std::to_string(enemy.level));
    crusadePanel_.setText("Word_5", ToWordString(Word::BattlePoints) + std::to_string(own.battlePt));
    crusadePanel_.setText("Word_6", ToWordString(Word::BattlePoints) + std::to_string(enemy.battlePt));
}

void UIGamePlay::playStartAction()
{
    // onNextWave() clears active_ again, so a new wave needs another start.
    timers().once("activate", 1.5f, [this] { active_ = true; });
}

void UIGamePlay::playNextStageAction(int wave, int waveCount)
{
    // The plus turns the enumerator into an int, so the array is one of int, not of GuideStep.
    guide().activeNewbieGuide(std::array{+kNextWaveStep});
    nextWave_.playAnimation("Round");
    showWave(wave, waveCount);
    nextWave_.root()->setVisible(true);
    setSkillEffectVisible(false);
    // Ends a touch still on the wheel as the arrow appears, so that no drag is left open between
    // waves.
    endWheelTouch();

    if (guide().getWaitForSetNewbieGuideType() == kNextWaveStep)
        UICommon::pointGuideAt(nextWave_.find("BtnRound"),
                               [button = nextWave_.find("BtnRound")](engine::TouchPhase phase) {
                                   if (phase != engine::TouchPhase::Moved)
                                       button->setHighlighted(phase == engine::TouchPhase::Began);
                                   button->sendTouchEvent(phase);
                               });
}

void UIGamePlay::onNextWave()
{
    if (!isShowNextStage())
        return;
    // The HUD's own state is finished before the event is raised, because the level may drop the
    // HUD in answer.
    active_ = false;
    nextWave_.root()->setVisible(false);
    if (engine::LayoutAnimation* bobbing = nextWave_.animation("Round"))
        bobbing->stop();
    raise(nextWavePressed_);
}

void UIGamePlay::setGamePlayNewbieUseSkill(int member, Event used)
{
    // Maps a member to its guide step. For a member that isn't listed, nothing is cued and `used`
    // is never called.
    static const std::map<int, int> kStepOfMember = {{3, 2}, {4, 3}, {5, 1}};
    if (!kStepOfMember.contains(member))
        return;
    const int step = kStepOfMember.at(member);
    const HeadCopy& copy = members_[member].copies[0];
    guide().activeNewbieGuide(std::array{step});
    guide().setGuideObjects(std::array<Node*, 4>{copy.slot, copy.hpBar, copy.skillBar, copy.effect.layout()});
    cuedMember_ = member;
    cueTaken_ = std::move(used);
    UICommon::registerNewBieEvent(UICommon::NewBieTypeToListenerName(step), {}, [this] { takeCue(); }, {}, {});
}

void UIGamePlay::takeCue()
{
    cuedMember_.reset();
    // The event is taken out before it is called, so a second call raises nothing, and a cue set
    // from inside the event isn't wiped afterwards.
    raise(std::exchange(cueTaken_, {}));
}

void UIGamePlay::setGamePlayNewbieTurnMemberStatus(bool on)
{
    tutorialLock_ = on;
    // Uses the member stored by setGamePlayNewbieTurnMember(), or 4 if none was given; switching
    // off lets a drag end anywhere again.
    wheel_.requiredMember = on ? tutorialMember_ : MemberWheel::kAnyMember;
    // Runs when switching off as well. Only the wheel's own flag changes; the player's choice
    // stays in settings_.
    wheel_.oneSeatOnly = true;
    showSettingPage(false);
    forceAutoOff();
}

void UIGamePlay::setGamePlayNewbieTurnMember(int member, Event reached)
{
    tutorialMember_ = member;
    tutorialReached_ = std::move(reached);
    // The two calls may come in either order: without the lock the member is only stored, and
    // setGamePlayNewbieTurnMemberStatus() applies it later.
    if (tutorialLock_)
        wheel_.requiredMember = member;
}

void UIGamePlay::setOnActive()
{
    const int step = guide().getWaitForSetNewbieGuideType();
    // Does nothing unless the guide is waiting for the auto or the speed lesson.
    if (step != kAutoStep && step != kSpeedStep)
        return;
    // The auto lesson starts with auto battle off, so that the button is there to be switched on.
    if (step == kAutoStep)
        forceAutoOff();
    guide().setGuideObjects(std::array<Node*, 1>{wheelPanel_.find(step == kAutoStep ? "Button_004" : "Button_043")});
    // Sets the flag of the lesson being shown, 661 for step 44 and 662 for step 45, as soon as its
    // button is pointed out, without waiting for a tap.
    BATCH_COMMAND(RequestSetSpecFlag, step == kAutoStep ? kAutoTaughtFlag : kSpeedTaughtFlag, true);
}
