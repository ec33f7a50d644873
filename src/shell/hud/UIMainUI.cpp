/*
 * Draws the town HUD: head, VIP badge, counters, countdowns and a column of side buttons. Values
 * arrive when updateUIMainUI is called, while a timer polls the guild countdowns each second and
 * shows or hides their buttons. The power and token countdowns run only after a tap on a counter,
 * until the next tap. The side column closes its gaps: each button's place depends on how many
 * above it are visible, so they must be settled from top to bottom.
 */
#include "shell/hud/UIMainUI.h"

#include "data/rules/CommonValue.h"
#include "data/time/GameTime.h"
#include "shell/hud/HudRules.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

constexpr WordId kGuildBuffWord = 41123;
constexpr int kGuildBuffPercentValue = 103;

constexpr const char* kVipBadge = "UI_034_011";
constexpr const char* kVipTens = "UI_034_001_1";
constexpr const char* kVipUnits = "UI_034_001_2";
constexpr const char* kTurntable = "UI_034_027";
constexpr const char* kGuildBuff = "UI_034_028";
constexpr const char* kGuildBoss = "UI_034_029";
constexpr const char* kInvestGem = "UI_034_030";

constexpr engine::Vec2 kSideColumnTop{584, 906};
constexpr float kSideColumnPitch = 95;
constexpr float kCountdownBelowButton = 35;
constexpr std::string_view kPowerTimer = "updatePowerCountTime";
constexpr std::string_view kTokenTimer = "updatePVPTokenCountTime";

// An expired time may be negative; it reads as zeros instead of reaching clockText.
std::string hoursMinutesAndSeconds(std::int64_t seconds)
{
    return seconds <= 0 ? "00:00:00" : clockText(seconds, ClockHours::Blank);
}

} // namespace

UIMainUI::UIMainUI(Callbacks callbacks)
    : View("GUI/UI_MainUI/MainUI.ExportJson"), callbacks_(std::move(callbacks)), head_(UIHeadCom::create()),
      realMoney_(text("Word_3")), money_(text("Word_4")), power_(text("Word_5")), pvpTokens_(text("Word_6")),
      powerCountdown_(addAt(root(), hidden(makeOutlinedText(20, engine::kWhite)), {425, 1026})),
      tokenCountdown_(addAt(root(), hidden(makeOutlinedText(20, engine::kWhite)), {425, 982}))
{
    // The two countdown labels are already children of the root here, so they move with it.
    fit(root(), uicommon::EFixUIPosition::Top);
    // Any of these counters toggles both countdowns together.
    for (const char* counter :
         {"UI_034_023", "UI_034_024", "UI_034_025", "UI_034_017_1", "UI_034_017_2", "UI_034_017_3", "UI_034_017_4"})
        onTap(counter, [this] { onTouchPowerCountTime(); });

    head_->setProperty(-2);
    onTap(head_, callbacks_.openSettings);
    find("HeadGrid")->addChild(head_);
    text("Word_1")->setFontName("DroidSans");
    text("Word_1")->setFontSize(22);

    buildVipBadge();
    buildSideColumn();
    timers().every("updateHintCom", 1, [this] { updateHintCom(); });
}

void UIMainUI::buildVipBadge()
{
    vipPoint_ = addAt(root(), hidden(makeImage(hud::kRedPoint)), {208, 1040});
    engine::Widget* area = addAt(root(), engine::Layout::create({90, 120}), {125, 1010});
    // The badge's pieces, the name, the level and an invisible area share one handler, so they
    // press as a single button.
    for (const Part part : std::initializer_list<Part>{"Word_1", "Word_2", kVipBadge, kVipTens, kVipUnits, area})
        onTouchPhase(part, [this](engine::TouchPhase phase) { onTouchVIP(phase); });
}

void UIMainUI::buildSideColumn()
{
    turntablePoint_ = addAt(onTap(kTurntable, callbacks_.openTurntable), makeImage(hud::kRedPoint), {85, 85}, 10);
    investPoint_ = addAt(onTap(button(kInvestGem), callbacks_.openInvestGem), makeImage(hud::kRedPoint), {80, 65}, 10);
    onTap(kGuildBuff,
          [] { showToast(composeUIWord(kGuildBuffWord, GetCommonValueValueByTableID(kGuildBuffPercentValue))); });
    onTap(kGuildBoss, callbacks_.openGuildBoss);
    // Hidden until a countdown or the controller shows them. The turntable isn't listed, as
    // setHeroTurntableOpen decides about it.
    setShown({kInvestGem, kGuildBuff, "Word_7", kGuildBoss, "Word_8"}, false);
}

void UIMainUI::updateUIMainUI()
{
    if (!callbacks_.values)
        return;
    // Read once, so that all the fields come from the same moment.
    const Values now = callbacks_.values();
    head_->setHead(now.headIcon);
    head_->setStepLv(now.headFrame);
    setText("Word_1", now.name);
    setText("Word_2", fmt::format("Lv {}", now.level));
    realMoney_.show(now.realMoney);
    money_.show(now.money);
    power_.show(Counter::outOf(now.power, now.maxPower));
    setVipLv(now.vipLevel);
    pvpTokens_.show(Counter::outOf(now.pvpTokens, now.maxPvpTokens));
}

void UIMainUI::setVipLv(int level)
{
    // Picture numbers run one ahead of the digit: 0 is UI_034_001.pkm and 9 is UI_034_010.pkm.
    // Level 12 shows 002 for the tens and 003 for the units.
    const auto digit = [](int value) { return fmt::format("UI_034_0{:02}.pkm", value + 1); };
    // Moves 10 to the left from level 1 on, when a digit appears beside the badge. At level 0 both
    // digits are hidden.
    find(kVipBadge)->setPosition({level == 0 ? 166 : 156, 1030});
    setShown(kVipUnits, level > 0);
    setShown(kVipTens, level > 9);
    setPicture(kVipTens, digit(level > 9));
    setPicture(kVipUnits, digit(level % 10));
}

void UIMainUI::onTouchVIP(engine::TouchPhase phase)
{
    if (phase == engine::TouchPhase::Moved)
        return;
    const std::array badge{findIfPresent<engine::Node>(kVipBadge), findIfPresent<engine::Node>(kVipTens),
                           findIfPresent<engine::Node>(kVipUnits)};
    // The pieces are scaled together or not at all, so one that is absent leaves the others
    // unchanged. Opening the VIP screen below doesn't depend on this.
    if (std::ranges::none_of(badge, [](const engine::Node* part) { return part == nullptr; }))
        for (engine::Node* part : badge)
            part->setScale(phase == engine::TouchPhase::Began ? 0.8f : 0.73f);
    if (phase == engine::TouchPhase::Ended && callbacks_.openVip)
        callbacks_.openVip();
}

void UIMainUI::onTouchPowerCountTime()
{
    // The power label's visibility stands for the state of both countdowns, so the two must always
    // be shown and hidden together.
    if (powerCountdown_->isVisible()) {
        setShown({powerCountdown_, tokenCountdown_}, false);
        timers().cancel(kPowerTimer);
        timers().cancel(kTokenTimer);
        return;
    }
    if (!callbacks_.nextPower)
        return;
    setShown({powerCountdown_, tokenCountdown_}, true);
    // Each label is filled at once, so it doesn't show an old text while waiting for the timer.
    updatePowerCountTime();
    timers().every(kPowerTimer, 1, [this] { updatePowerCountTime(); });
    updatePVPTokenCountTime();
    timers().every(kTokenTimer, 1, [this] { updatePVPTokenCountTime(); });
}

void UIMainUI::updatePowerCountTime()
{
    if (callbacks_.nextPower)
        setPowerCountTime(static_cast<int>(callbacks_.nextPower()));
    else
        timers().cancel(kPowerTimer);
}

void UIMainUI::updatePVPTokenCountTime()
{
    // The controller's callback also refreshes the player's tokens, so while the countdown is open
    // that happens every second.
    if (callbacks_.nextPvpToken)
        setPVPTokenCountTime(static_cast<int>(callbacks_.nextPvpToken()));
    else
        timers().cancel(kTokenTimer);
}

void UIMainUI::setPowerCountTime(int seconds)
{
    powerCountdown_->setText(clockText(seconds, ClockHours::None));
}

void UIMainUI::setPVPTokenCountTime(int seconds)
{
    tokenCountdown_->setText(clockText(seconds, ClockHours::None));
}

void UIMainUI::setGuildBuffCountTime(int seconds)
{
    setText("Word_7", hoursMinutesAndSeconds(seconds));
}

void UIMainUI::setGuildBossCountTime(std::int64_t seconds)
{
    setText("Word_8", hoursMinutesAndSeconds(seconds));
}

engine::Vec2 UIMainUI::sidePlaceBelow(std::initializer_list<const char*> buttons) const
{
    const auto shown = std::ranges::count_if(buttons, [this](const char* path) { return find(path)->isVisible(); });
    // Counts only the visible buttons among those given. With two shown, the place is 906 - 2 * 95
    // = 716; with none it is the top of the column.
    return kSideColumnTop - engine::Vec2(0, kSideColumnPitch * static_cast<float>(shown));
}

void UIMainUI::setHeroTurntableOpen(bool open)
{
    setShown(kTurntable, open);
}

void UIMainUI::setInvestGemOpen(bool open)
{
    // Placed even when it is to stay hidden. The turntable's visibility must be up to date by now.
    find(kInvestGem)->setPosition(sidePlaceBelow({kTurntable}));
    setShown(kInvestGem, open);
}

void UIMainUI::updateHintCom()
{
    // The buff goes first, as the boss button's place counts whether the buff is visible.
    updateGuildBuffCountDownTime();
    updateGuildRaidCountDownTime();
}

void UIMainUI::updateGuildBuffCountDownTime()
{
    // Worked out anew each second, so the button moves up when one above it disappears. With both
    // shown it stands at 716 and its countdown at 681; the countdown keeps its own x.
    const engine::Vec2 place = sidePlaceBelow({kTurntable, kInvestGem});
    find(kGuildBuff)->setPosition(place);
    find("Word_7")->setPositionY(place.y - kCountdownBelowButton);
    if (!callbacks_.guildBuff)
        return;
    const std::int64_t seconds = callbacks_.guildBuff();
    // Button and countdown vanish together when the time runs out, and also without a guild, for
    // which the controller answers 0.
    setShown({kGuildBuff, "Word_7"}, seconds > 0);
    setGuildBuffCountTime(static_cast<int>(seconds)); // the low 32 bits
}

void UIMainUI::updateGuildRaidCountDownTime()
{
    // With all three above it visible, the button stands at 906 - 3 * 95 = 621 and its countdown
    // at 586.
    const engine::Vec2 place = sidePlaceBelow({kTurntable, kInvestGem, kGuildBuff});
    find(kGuildBoss)->setPosition(place);
    find("Word_8")->setPosition(place - engine::Vec2(0, kCountdownBelowButton));
    if (!callbacks_.guildBoss)
        return;
    const std::int64_t seconds = callbacks_.guildBoss();
    setShown({kGuildBoss, "Word_8"}, seconds > 0);
    setGuildBossCountTime(seconds);
}
