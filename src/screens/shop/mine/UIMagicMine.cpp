/*
 * Draws one mine at a time from the VIP table and the player's state. setInfo picks the mine and
 * redraws everything; updateVIPInfo and updateTimeInfo then redraw their own part for the mine
 * last set, so they can be called alone. Taps go out through the handlers, while the long touch on
 * the picture is handled here with a timer and tooltipOpen_.
 */
#include "screens/shop/mine/UIMagicMine.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "session/GameObjs.h"
#include "ui/dialogs/CUIShowMessage.h"

#include <cmath>

namespace {

enum class Word {
    Hours = 37,
    Receive = 11,
    Rate = 805,
    Capacity = 806,
    Output = 807,
    Supply = 808,
    FullIn = 810,
    // The first of a run of tooltip words, one per mine in the order of the mine's value; the
    // others are reached by adding that value.
    FirstTooltip = 811,
};

struct MinePage {
    int titleWord;
    const char* picture;
    // Only for the text on the page; the reckoning uses periodSeconds from termsAt, so the two
    // must be changed together (1 hour and 3600, 4 hours and 14400).
    int periodHours;
};

// By mine kind.
constexpr MinePage kPages[] = {
    {801, "UI_033_004.pkm", 1},
    {802, "UI_033_003.pkm", 1},
    {803, "UI_033_001.pkm", 4},
    {804, "UI_033_002.pkm", 4},
};

constexpr float kLongTouchSeconds = 1.0f;
constexpr const char* kLongTouch = "longTouchMagicMineImage";

const MinePage* pageOf(EMagicMineType mine)
{
    // The unsigned cast turns a negative value into a huge one, so the single comparison below
    // rejects both ends of the range.
    const auto index = static_cast<std::size_t>(mine);
    return index < std::size(kPages) ? &kPages[index] : nullptr;
}

/// The mine's terms at a VIP level.
std::optional<MineTerms> termsAt(EMagicMineType mine, int vipLevel)
{
    const auto* vip = TABLES::VIP::find(vipLevel);
    if (!vip)
        return std::nullopt;
    switch (mine) {
    case EMagicMineType::RedCrystal: return MineTerms{3600, vip->redCrystalMineRate, vip->redCrystalMineCapacity};
    case EMagicMineType::GameMoney: return MineTerms{3600, vip->moneyMineRate, vip->moneyMineCapacity};
    case EMagicMineType::SmallCrystal:
        return MineTerms{14400, vip->smallCrystalMineRate, vip->smallCrystalMineCapacity};
    case EMagicMineType::BigCrystal: return MineTerms{14400, vip->bigCrystalMineRate, vip->bigCrystalMineCapacity};
    }
    return std::nullopt;
}

/// Places a text just after another, on its line.
void placeAfter(engine::Node* text, const engine::Node* before)
{
    // Reads the width of the other text as it is now, so that text must be set before this is
    // called.
    text->setPositionX(before->getPositionX() + before->getContentSize().width + 5);
}

} // namespace

UIMagicMine::UIMagicMine(Handlers handlers)
    : View("GUI/UI_MagicCrystal/MagicCrystal.ExportJson"), handlers_(std::move(handlers))
{
    // Hidden until the pictures, captions and handlers are in place, then shown again at the end.
    root()->setVisible(false);
    blockTouches();
    loadPictures({"UI_000_049", "Frame_100", "Frame_101_2", "Frame_101_3", "Frame_101_4"});
    setCaptions({{"Word_2", Word::Rate},
                 {"Word_6", Word::Capacity},
                 {"Word_10", Word::Output},
                 {"Word_12", Word::Receive},
                 {"Word_13", Word::Supply}});
    onTap(button("Button_040_1"), [this] { handlers_.shift(true); });
    onTap(button("Button_040_2"), [this] { handlers_.shift(false); });
    // The mine is read at the moment of the tap, so after a shift the buttons act on the mine that
    // is then shown.
    onTap(button("FrameBtn_054_1"), [this] { handlers_.receive(mine_); });
    onTap(button("FrameBtn_054_2"), [this] { handlers_.supply(mine_); });
    onTap(button("Button_038"), [this] { handlers_.close(); });
    onTouchPhase(image("UI_033_001"), [this](engine::TouchPhase phase) { onTouchMagicMineImage(phase); });
    root()->setVisible(true);
}

void UIMagicMine::onTouchMagicMineImage(engine::TouchPhase phase)
{
    switch (phase) {
    case engine::TouchPhase::Began:
        timers().once(kLongTouch, kLongTouchSeconds, [this] { longTouchMagicMineImage(); });
        break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled: // a finger that slid off lifts all the same
        // A touch shorter than kLongTouchSeconds finds no tooltip and only stops the pending
        // timer, so nothing pops up after the finger has gone.
        if (tooltipOpen_) {
            uicontroler::CUIShowMessage::getInstance()->close();
            tooltipOpen_ = false;
        } else {
            timers().cancel(kLongTouch);
        }
        break;
    default: break;
    }
}

void UIMagicMine::longTouchMagicMineImage()
{
    // The release looks at this flag to tell whether it has a tooltip to close or a timer to stop.
    tooltipOpen_ = true;
    uicontroler::CUIShowMessage::getInstance()->open(
        ToWordString(static_cast<int>(Word::FirstTooltip) + static_cast<int>(mine_)), false);
}

void UIMagicMine::setInfo(EMagicMineType mine)
{
    mine_ = mine;
    // A mine without a page keeps the title and picture set before; just the period is blanked.
    if (const MinePage* page = pageOf(mine)) {
        setWord("Word_1", page->titleWord);
        setPicture("UI_033_001", page->picture);
        setText("Word_5", "/ " + std::to_string(page->periodHours) + ToWordString(Word::Hours));
    } else {
        setText("Word_5", "/ ");
    }
    updateVIPInfo();
    updateTimeInfo();
}

void UIMagicMine::updateVIPInfo()
{
    const auto now = termsAt(mine_, GameObjs::player().GetVipLv());
    // Level 0 is the base that the bracketed bonus is measured from: a rate of 120 against a base
    // of 100 shows "+120" and "(+20)". A missing row counts as 0, so without the base row the
    // whole rate shows as bonus.
    const auto base = termsAt(mine_, 0);
    const std::int64_t rate = now ? now->rate : 0;
    const std::int64_t capacity = now ? now->capacity : 0;
    const std::int64_t baseRate = base ? base->rate : 0;
    const std::int64_t baseCapacity = base ? base->capacity : 0;
    setText("Word_3", "+" + std::to_string(rate));
    setText("Word_4", "(+" + std::to_string(rate - baseRate) + ")");
    placeAfter(find("Word_4"), find("Word_3"));
    setText("Word_7", "+" + std::to_string(capacity));
    setText("Word_8", "(+" + std::to_string(capacity - baseCapacity) + ")");
    placeAfter(find("Word_8"), find("Word_7"));
}

std::int64_t UIMagicMine::secondsUntilFull(EMagicMineType mine)
{
    const Player& player = GameObjs::player();
    const auto terms = termsAt(mine, player.GetVipLv());
    // A mine that yields nothing, or has no terms at this VIP level, takes no periods to fill.
    const float periods = terms && terms->rate != 0
                              ? std::ceil(static_cast<float>(terms->capacity) / static_cast<float>(terms->rate))
                              : 0.0f;
    const std::int64_t period = terms ? terms->periodSeconds : 0;
    // Whole periods are counted, the last one rounded up. With a capacity of 1000, a rate of 300
    // and a period of 3600, 3.33 becomes 4 periods, or 14400 seconds from the mine's time; 1000
    // seconds later 13400 are left.
    const auto fillSeconds = static_cast<std::int64_t>(periods * static_cast<float>(period));
    const std::int64_t left = ConvertGlobalTimeToTimeT(player.mineTime(mine)) + fillSeconds - GetLocalGameTimeT();
    return std::max<std::int64_t>(left, 0);
}

void UIMagicMine::updateTimeInfo()
{
    if (!pageOf(mine_))
        return;
    setText("Word_9", "(" + ToWordString(Word::FullIn) + " " + ConvertSecondToHHMMSS(secondsUntilFull(mine_)) + ")");
    const std::uint32_t output = GameObjs::player().GetMagicMineOutput(mine_);
    setNumber("Word_11", output);
    // The button follows the same output that checkAndSendRecoveryData tests again before it
    // sends.
    setAvailable(find("FrameBtn_054_1"), output >= 1);
}
