/*
 * Lays out a month's login rewards as a grid of day cells, marks what has been claimed and passes
 * on the claim for today. countDays reads the login state and works out the height first; a timer
 * then builds the cells one by one, and updateRewardCom fills, places and colours each from that
 * cached state. UpdateInfo repeats the count and the refresh when the state has changed. Holding a
 * cell opens its item's detail, while letting go closes it and, on today's cell, can claim.
 */
#include "screens/missions/daily/UIRewards.h"

#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/nodes/CommonUtility.h"

#include <cmath>
#include <fmt/format.h>

using TABLES::ItemKind;

namespace {

enum class Word {
    Ok = 116,
    Rewards = 163,
    RulesTitle = 901,
    Rules = 902,
    Title = 907,
    Logins = 908,
    MonthNames = 910,
    DayOfItem = 923,
    Days = 924
};

constexpr int kDaysInCalendar = 31;
constexpr float kCellWidth = 142;
constexpr float kRowHeight = 172;
constexpr float kHeroCellDrop = 10;
constexpr int kSlotsPerRow = 4;
constexpr int kHeroCardSlots = 4;
constexpr float kLeastHeight = 740;
constexpr int kFewestRowsToGrow = 15;
constexpr float kBuildInterval = 0.01f;
constexpr float kDetailSeconds = 0.5f;
constexpr float kClickTolerance = 70;

const TABLES::TLoginRewardType* recordOf(int month, int day)
{
    return TABLES::LoginReward::find(TABLES::TLoginRewardType::idOf(month, day));
}

std::string cellName(int day)
{
    return fmt::format("RewardCom{}", day);
}

} // namespace

UIRewards::UIRewards(Handlers handlers)
    : View("GUI/UI_Daily/DailyRewards.ExportJson"), handlers_(std::move(handlers)),
      list_(find<engine::ScrollView>("ScrollView"))
{
    onTap(button("FrameBtn_054"), [this] { showDetail(); });
    list_->setTouchEnabled(true);
    list_->setBounceEnabled(false);
    list_->setClippingEnabled(true);
    list_->setDirection(engine::ScrollView::Direction::Vertical);
    list_->addEventListener([this](engine::ScrollView*, engine::ScrollView::Event event) {
        if (event == engine::ScrollView::Event::Scrolling)
            listTouchEvent();
    });
    for (const char* strip : {"Frame_010_1", "Frame_010_2", "Frame_010_3"})
        setPicture(strip, "Frame_010.pkm");
    setWord("Word_2", WordId(Word::Rewards));
    setShown({"PageBack", "Frame_070", "Button_038"}, false);
    countDays();
    timers().every("cells", kBuildInterval, [this] {
        createRewardCom();
        // A month's days are tried 31 times in all, also when the calendar ended early at a day without a reward.
        if (++runs_ >= kDaysInCalendar)
            timers().cancel("cells");
    });
}

void UIRewards::setExitEvent(std::function<void()> exit)
{
    exit_ = std::move(exit);
    setShown({"PageBack", "Frame_070", "Button_038"}, true);
    onTap("Button_038", [this] {
        if (exit_)
            exit_();
    });
}

// n counts grid slots, not rows. Up to 15 take the least height; 37 slots give 9.25, rounded up to
// ten rows and so 1720. Without the cast to float, the division would drop the last, partly filled
// row.
float UIRewards::scrollHeightFor(int n)
{
    return n <= kFewestRowsToGrow ? kLeastHeight : std::ceil(n / static_cast<float>(kSlotsPerRow)) * kRowHeight;
}

void UIRewards::countDays()
{
    claimed_ = handlers_.claimed();
    doubleClaimed_ = handlers_.doubleClaimed();
    // With a login count of 6, today is day 7 while the claim is open and day 6 once it is done.
    today_ = handlers_.loginCount() + (claimed_ ? 0 : 1);
    const int month = handlers_.month();
    days_ = 0;
    int heroCards = 0;
    for (int day = 1; day <= kDaysInCalendar; ++day) {
        const auto* record = recordOf(month, day);
        if (!record)
            continue;
        ++days_;
        const auto* item = TABLES::Item::find(record->reward.item);
        if (item && item->kind == ItemKind::HeroCard)
            ++heroCards;
    }
    setText("Word_1", composeUIWord(WordId(Word::Title), ToWordString(WordId(int(Word::MonthNames) + month))));
    updateLoginCount();
    // A hero card fills four slots, three more than its day already counts for: 31 days with two
    // such cards make 37 slots.
    height_ = scrollHeightFor(heroCards * (kHeroCardSlots - 1) + days_);
    // Taken before the resize, or it would be 0. Positions count up from the bottom, so when the
    // container gets 172 taller, the built cells move up 172 and keep their distance from the top.
    const float shift = height_ - list_->getInnerContainerSize().height;
    list_->setInnerContainerSize({list_->getInnerContainerSize().width, height_});
    for (const auto& [day, cell] : cells_)
        cell->setPositionEX(cell->getPosition() + engine::Vec2(0, shift));
}

void UIRewards::createRewardCom()
{
    const int day = built_ + 1;
    const auto* record = recordOf(handlers_.month(), day);
    const auto* item = record ? TABLES::Item::find(record->reward.item) : nullptr;
    if (!item)
        return; // the calendar ends at the first day without a reward
    const auto touched = [this, day](engine::TouchPhase phase, const engine::Widget& touch) {
        showItemDetailEvent(day, phase, touch);
    };
    UIRewards_Com* cell = nullptr;
    if (item->kind == ItemKind::HeroCard) {
        // The day is noted here, and the cell stored below, before updateRewardCom runs, because
        // it looks both up.
        heroDays_.push_back(day);
        cell = UIRewards_Com2::create(list_, touched);
    } else {
        cell = UIRewards_Com::create(list_, touched);
    }
    cell->root()->setName(cellName(day));
    cells_[day] = cell;
    ++built_;
    updateRewardCom(day);
}

void UIRewards::updateLoginCount()
{
    setWord("Word_3", WordId(Word::Logins));
    setNumber("Word_4", handlers_.loginCount());
    setWord("Word_5", WordId(Word::Days));
    // The words end where the number begins, and the number where "days" begins: the layout anchors the words at
    // their right and their left edges, and the number at its middle.
    auto* count = text("Word_4");
    // Measured after the number is set, as the width depends on its digits. A number 40 wide has
    // its middle 20 past the end of the words, and the last word starts 40 past it.
    const engine::Vec2 halfCount(count->getContentSize().width / 2, 0);
    count->setPosition(text("Word_3")->getPosition() + halfCount);
    text("Word_5")->setPosition(count->getPosition() + halfCount);
}

void UIRewards::setRewardComPosition(UIRewards_Com& cell, int day)
{
    const int heroDaysBefore =
        static_cast<int>(std::ranges::count_if(heroDays_, [day](int heroDay) { return heroDay < day; }));
    // Each earlier hero card pushes the later days on by three slots. With a hero card on day 5,
    // that day has slot 4 and day 6 has 5 + 3 = 8, the first column of the third row; at a height
    // of 1720 its y is 1720 - 3 * 172 = 1204.
    const int slot = day - 1 + heroDaysBefore * (kHeroCardSlots - 1);
    float y = height_ - (slot / kSlotsPerRow + 1) * kRowHeight;
    if (std::ranges::count(heroDays_, day) > 0)
        y -= kHeroCellDrop;
    cell.setPositionEX({(slot % kSlotsPerRow) * kCellWidth, y});
}

void UIRewards::updateRewardCom(int day)
{
    const auto found = cells_.find(day);
    if (found == cells_.end())
        return;
    UIRewards_Com& cell = *found->second;
    const auto* record = recordOf(handlers_.month(), day);
    // A built day without a record in the current month is hidden, not removed, and is shown again
    // when a record turns up.
    if (!record) {
        cell.setVisibleEX(false);
        return;
    }
    const auto* item = TABLES::Item::find(record->reward.item);
    if (!item)
        return;
    cell.setVisibleEX(true);
    cell.setItem(record->reward.item);
    cell.setTag(day);
    cell.root()->setTag(day);
    cell.setDayCount(day);
    setRewardComPosition(cell, day);
    // Vip experience is shown as its total worth, not as pieces: two items worth 100 each read
    // 200.
    cell.setItemCount(record->reward.count * (item->kind == ItemKind::VipExp ? static_cast<int>(item->value) : 1));
    const int vip = record->doublingVipLevel;
    cell.setVIPText(vip);

    using EComStatus = UIRewards_Com::EComStatus;
    // With today_ at 7, days 1 to 6 are grey. Day 7 is bright while unclaimed; once claimed it
    // turns grey if the double is taken or there is none (vip 0), and otherwise stays bright and
    // is marked as Double. Days from 8 on are plain.
    if (day < today_) {
        cell.setColorful(EComStatus::Normal);
        cell.setGray(true);
    } else if (day == today_ && !claimed_) {
        cell.setColorful(EComStatus::Today);
        cell.setGray(false);
    } else if (day == today_ && (doubleClaimed_ || vip == 0)) {
        cell.setColorful(EComStatus::Today);
        cell.setGray(true);
    } else if (day == today_) {
        cell.setColorful(EComStatus::Today);
        cell.setGray(false);
        cell.setColorful(EComStatus::Double);
    } else {
        cell.setGray(false);
        cell.setShining(false);
        cell.setColorful(EComStatus::Normal);
    }
}

void UIRewards::listTouchEvent()
{
    // Only the cells within the window are drawn while the calendar moves.
    const int month = handlers_.month();
    for (const auto& [day, cell] : cells_) {
        // A cell hidden for want of a record must not be shown again by scrolling.
        if (!recordOf(month, day))
            continue;
        // One end inside the window is enough, so a cell cut by the upper or lower edge stays
        // drawn.
        const engine::Vec2 corner = cell->root()->getWorldPosition();
        const engine::Vec2 top = corner + engine::Vec2(0, cell->getContentSize().height);
        cell->setVisibleEX(list_->hitTest(corner) || list_->hitTest(top));
    }
}

void UIRewards::UpdateInfo()
{
    // Comes first, since the cells are refreshed from the today_, claimed_ and height_ it sets.
    // Days without a built cell are passed over below.
    countDays();
    for (int day = 1; day <= kDaysInCalendar; ++day)
        updateRewardCom(day);
}

void UIRewards::showDetail()
{
    auto* box = cuimessage::CUIMessageBox::getInstance();
    box->show(ToWordString(WordId(Word::RulesTitle)), ToWordString(WordId(Word::Rules)));
    box->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, ToWordString(WordId(Word::Ok)), "");
}

void UIRewards::showItemDetail(int day, int itemId, engine::Vec2 at)
{
    uicontroler::CUIItemInfomation::getInstance()->openUI(itemId, composeUIWord(WordId(Word::DayOfItem), day), at,
                                                          true);
}

void UIRewards::showItemDetailEvent(int day, engine::TouchPhase phase, const engine::Widget& touched)
{
    const auto* record = recordOf(handlers_.month(), day);
    if (!record)
        return;
    switch (phase) {
    case engine::TouchPhase::Began:
        // A second finger moves the pending detail to its own day and place, and does not start it again.
        pressedDay_ = day;
        pressedAt_ = touched.getTouchBeganPosition();
        // The detail opens only after half a second of holding. The day is taken from pressedDay_
        // when the timer fires, and its record is looked up again then.
        timers().once("detail", kDetailSeconds, [this] {
            if (const auto* pressed = recordOf(handlers_.month(), pressedDay_))
                showItemDetail(pressedDay_, pressed->reward.item, pressedAt_);
        });
        break;
    case engine::TouchPhase::Moved:
        // A finger that wanders off is scrolling the calendar, not asking about the day.
        if (!CommonUtility::checkTwoPosCanClick(touched.getTouchBeganPosition(), touched.getTouchMovePosition(),
                                                kClickTolerance))
            timers().cancel("detail");
        break;
    case engine::TouchPhase::Cancelled:
        timers().cancel("detail");
        uicontroler::CUIItemInfomation::getInstance()->closeUI();
        break;
    case engine::TouchPhase::Ended:
        timers().cancel("detail");
        uicontroler::CUIItemInfomation::getInstance()->closeUI();
        selected_ = day;
        for (int each = 1; each <= kDaysInCalendar; ++each)
            updateRewardCom(each);
        // With the first claim done but the double not yet taken, today's cell still calls claim;
        // after both, a tap only refreshes the cells.
        if (claimed_ && doubleClaimed_)
            return;
        if (selected_ == today_)
            handlers_.claim();
        break;
    }
}
