// UIGamePlay: auto battle, speed, the setting page, and the fights in which the player has no say.

#include "battleview/hud/UIGamePlay.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/scene/Scheduler.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/resources/MyPicManager.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/Pieces.h"

namespace {

// Ids of the texts used here: the auto button's refusals, and the captions and changing words of
// the setting page.
enum Word {
    kResume = 44,
    kAutoNeedsThreeStars = 56,
    kSwipe = 959,
    kDrag = 961,
    kBarsWhenHit = 962,
    kBarsAlways = 963,
    kTitle = 964,
    kRetreat = 965,
    kNoAutoHere = 40031,
    kAutoNeedsOneStar = 40032,
    kAutoNeedsTwoStars = 40033
};

constexpr const char* kAutoButton = "Button_004";
constexpr const char* kSpeedButton = "Button_043";
constexpr int kVipLevelForDoubleSpeed = 5;
// Course ids for checkLogChangeBattleTurntableType: the first is logged when the wheel has gone
// over to one seat only, the second when it has left that mode.
constexpr u16 kSwipingCourse = 71;
constexpr u16 kDraggingCourse = 72;

/// What the auto button says in the selected battle; 0 when it works.
int autoRefusal()
{
    // Indexed by autoCondition - 1. Conditions 1 to 3 ask for that many stars in this level:
    // condition 2 with one star earned, or with no result yet, gives kRefusals[1], the two-star
    // text. Condition 4 cannot be earned, so it gives kNoAutoHere whatever the result.
    constexpr int kRefusals[] = {kAutoNeedsOneStar, kAutoNeedsTwoStars, kAutoNeedsThreeStars, kNoAutoHere};
    const SelectBattleType selected = GameObjs::getSelectBattleData();
    const auto* battle = TABLES::BattleData::find(selected.battleId);
    if (!battle || battle->autoCondition < 1 || battle->autoCondition > 4)
        return 0;
    const auto* result =
        GameObjs::player().levelInfo().getLevelResult(selected.levelType, selected.chapterId, selected.step);
    const bool earned = battle->autoCondition < 4 && result && result->stars >= battle->autoCondition;
    return earned ? 0 : kRefusals[battle->autoCondition - 1];
}

} // namespace

// The refusal is worked out once, from the battle selected at this moment. onAutoButton and
// loadGameSettingRecord only read autoRefusalWord_, so this has to run before the settings are
// loaded, or a saved auto battle would be judged by an old word.
void UIGamePlay::initControls()
{
    autoRefusalWord_ = autoRefusal();
    setAutoBtnStatus(false);
    wheelPanel_.onTap(kAutoButton, [this] { onAutoButton(); });
    wheelPanel_.onTap(kSpeedButton, [this] {
        // Each tap adds half a step and wraps to 1 at the player's limit: 1, 1.5, 2, 1 from VIP
        // level 5 on, and 1, 1.5, 1 below it. Halves are exact in a float, which the comparison
        // with == in setBoostRate relies on.
        const float fastest = GameObjs::player().GetVipLv() >= kVipLevelForDoubleSpeed ? 2 : 1.5f;
        setBoostRate(settings_.rate = rate_ >= fastest ? 1 : rate_ + 0.5f);
        saveGameSettingRecord();
    });
    engine::Widget* pause = pausePanel_.onTap("Button_005", [this] {
        if (!isScripted())
            showSettingPage(true);
    });
    // A square that takes touches, 400 points right of the pause button, where it stands over the loot counter.
    engine::Layout* beside = engine::Layout::create({100, 100});
    beside->setAnchorPoint({0.5f, 0.5f});
    beside->setTouchEnabled(true);
    addAt(pausePanel_.root(), beside, pause->getPosition() + engine::Vec2{400, 0});
}

void UIGamePlay::onAutoButton()
{
    if (isScripted() || wheel_.isTurning())
        return;
    if (autoRefusalWord_ != 0)
        return showToast(autoRefusalWord_);
    // The argument is computed from the old autoOn_ before the call overwrites it, so the setting,
    // the button and the event below carry the same new value.
    setAutoBtnStatus(settings_.autoBattle = !autoOn_);
    raise(autoChanged_, autoOn_);
    saveGameSettingRecord();
}

void UIGamePlay::setAutoBtnStatus(bool on)
{
    autoOn_ = on;
    manager::MyPicManager::loadToButton(wheelPanel_.find<engine::Button>(kAutoButton), manager::ButtonState::Normal,
                                        on ? "Button_004_3.pkm" : "Button_004_1.pkm");
}

// settings_.autoBattle is left alone, so the player's own choice is not lost and the next
// loadGameSettingRecord can bring it back.
void UIGamePlay::forceAutoOff()
{
    setAutoBtnStatus(false);
    raise(autoChanged_, false);
}

// Makes the rate the normal speed of the fight and applies it at once. A rate that is not in the
// table still takes effect, but the button keeps its last picture.
void UIGamePlay::setBoostRate(float rate)
{
    constexpr std::pair<float, const char*> kPictures[] = {
        {1, "Button_044_1.pkm"}, {1.5f, "Button_042_1.pkm"}, {2, "Button_043_1.pkm"}};
    setOriginalTimeScale(rate);
    for (const auto& [known, picture] : kPictures)
        if (known == rate)
            wheelPanel_.setPicture(kSpeedButton, picture);
    raise(boosted_, rate > 1);
}

// Changes the running speed without touching rate_. The wheel slows the fight this way and later
// returns to rate_; use setOriginalTimeScale for a speed that should last.
void UIGamePlay::setPlayerTimeScale(float scale)
{
    engine::scheduler().setTimeScale(scale);
}

void UIGamePlay::setOriginalTimeScale(float scale)
{
    setPlayerTimeScale(rate_ = scale);
}

bool UIGamePlay::getInformationType() const
{
    return settings_.showsInformation && GameObjs::getSelectBattleData().levelType != LevelType::Arena;
}

// Registering a handler reloads the record, so the new handler hears the present value straight
// away. The reload also sets speed and auto battle again and raises the other events, so handlers
// set earlier are called once more.
void UIGamePlay::setInformationTypeEvent(SwitchEvent event)
{
    informationChanged_ = std::move(event);
    loadGameSettingRecord();
}

void UIGamePlay::setBoostTypeEvent(std::function<void(EBoostType)> event)
{
    boostTypeLoaded_ = std::move(event);
    loadGameSettingRecord();
}

void UIGamePlay::loadGameSettingRecord()
{
    settings_ = PlaySettings::load();
    wheel_.oneSeatOnly = settings_.oneSeatOnly;
    setBoostRate(settings_.rate);
    // In the arena auto battle is on whatever was saved. Elsewhere the saved choice counts only if
    // the battle does not refuse it.
    setAutoBtnStatus(arena_ || (autoRefusalWord_ == 0 && settings_.autoBattle));
    raise(autoChanged_, autoOn_);
    raise(informationChanged_, settings_.showsInformation);
    raise(boostTypeLoaded_, settings_.boostType);
}

// Only a net change is logged: switching the mode twice during a fight sends nothing.
void UIGamePlay::checkLogChangeBattleTurntableType(bool oneSeatOnlyAtStart) const
{
    if (isOneSeatOnly() != oneSeatOnlyAtStart)
        BATCH_COMMAND(RequestLogCourse, isOneSeatOnly() ? kSwipingCourse : kDraggingCourse);
}

// The page is built the first time it is shown, and hiding it before then does nothing. Only
// showing raises an event here; the one for closing comes from the button that closed the page.
void UIGamePlay::showSettingPage(bool show)
{
    if (show && !settingPage_.root())
        buildSettingPage();
    if (settingPage_.root())
        settingPage_.root()->setVisible(show);
    if (show) {
        refreshSettingPage();
        raise(paused_);
    }
}

void UIGamePlay::buildSettingPage()
{
    const Panel& page = settingPage_ = addPanel("Setting", 10);
    page.setPicture("Frame_009", "Frame_100.pkm");
    page.setCaptions({{"Word_4", kResume}, {"Word_1", kTitle}, {"Word_5", kRetreat}});

    // The event is captured by reference, so a tap raises the handler set at that time, not the
    // one set when the page was built. It refers to a member of this object, which must therefore
    // outlive the page's buttons.
    const auto closeWith = [this](const Event& event) {
        return [this, &event] {
            showSettingPage(false);
            raise(event);
        };
    };
    page.onTap(page.image("UI_000_049"), closeWith(resumed_));
    page.onTap(page.button("FrameBtn_056_4"), closeWith(resumed_));
    page.onTap(page.button("FrameBtn_056_3"), closeWith(retreated_));
    page.onTap(page.button("FrameBtn_056_1"), [this] {
        setInformationType(!settings_.showsInformation);
        raise(informationChanged_, settings_.showsInformation);
        refreshSettingPage();
        saveGameSettingRecord();
    });
    page.onTap(page.button("FrameBtn_056_2"), [this] {
        if (tutorialLock_)
            return;
        // The wheel reads its own copy of the mode, so both copies change together.
        settings_.oneSeatOnly = wheel_.oneSeatOnly = !wheel_.oneSeatOnly;
        refreshSettingPage();
        saveGameSettingRecord();
    });
}

void UIGamePlay::refreshSettingPage()
{
    settingPage_.setPicture("UI_002_050", isOneSeatOnly() ? "UI_002_050.pkm" : "UI_002_051.pkm");
    settingPage_.setWord("Word_3", isOneSeatOnly() ? kSwipe : kDrag);
    settingPage_.setPicture("UI_002_055", settings_.showsInformation ? "UI_002_055.pkm" : "UI_002_056.pkm");
    settingPage_.setWord("Word_2", settings_.showsInformation ? kBarsWhenHit : kBarsAlways);
}

// While this is on, the button shows auto battle and takes no touch, so the player cannot leave
// it. The opponents' panel is first built by a call with true; switching off before that leaves it
// unbuilt.
void UIGamePlay::setPVPState(bool on)
{
    arena_ = on;
    setAutoBtnStatus(on);
    wheelPanel_.find(kAutoButton)->setTouchEnabled(!on);
    if (on || arenaPanel_.root())
        showOpponents(arenaPanel_, "Replay", on);
}

// In a demo both buttons are locked and the speed goes back to 1. settings_.rate is not changed,
// so the player's chosen speed is still there for the next load.
void UIGamePlay::setDemoState(bool on)
{
    demo_ = on;
    setSettingBtnVisible(false);
    setAutoBtnStatus(on);
    for (const char* button : {kAutoButton, kSpeedButton})
        wheelPanel_.find(button)->setTouchEnabled(!on);
    if (on)
        setBoostRate(1);
}

// The three panels are hidden at every call; the argument plays no part.
void UIGamePlay::setSettingBtnVisible(bool)
{
    for (const Panel& panel : {timeBox_, nextWave_, pausePanel_})
        panel.root()->setVisible(false);
}
