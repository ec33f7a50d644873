/*
 * Builds a scrolling ladder with one row for each title and then marks the player's place on it.
 * The constructor sizes the list and starts the "rows" timer; each tick queues one addRow, which
 * spreads the work out. When the rows are complete, initCom stops the timer and calls
 * updateTitleInfo, which asks the handlers for the current state, repaints the rows and scrolls to
 * the current one. Until then updateTitleInfo does nothing. rows_ and heads_ grow together, and
 * index i in both belongs to title id i + 1.
 */
#include "screens/missions/daily/UITitle.h"

#include "screens/missions/daily/MissionRows.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "session/GameObjs.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

namespace {

enum class Word {
    Power = 13,
    Rewards = 163,
    ResetIn = 170,
    Take = 158,
    TotalPower = 870,
    RuleTitle = 872,
    Rules = 868,
    Ok = 116
};

using daily::kRowHeight;
constexpr float kTick = 0.2f;
constexpr int kFrame = 50;
constexpr int kFrameIdle = 1;
constexpr int kFrameCurrent = 4;
constexpr int kTitleFrameGroup = 2;
constexpr int kDefaultHeadFrame = 1;
// A reward's number stands this far right of its icon, and the next icon this far after the number.
constexpr float kNumberAfterIcon = 15;
constexpr float kIconAfterNumber = 20;
// How far the take button and its label stand below where the layout puts them.
constexpr float kTakeDrop = 20;
constexpr engine::Color kEngineGrey{166, 166, 166};
constexpr engine::Color kWhite{255, 255, 255};

// The first record of the title group whose unlock flag equals the title's gives the picture. A
// title that no record matches gets picture 1.
int headFrameOf(const TABLES::TTitleType& title)
{
    for (const auto& frame : TABLES::Frameflag::all())
        if (frame.group == kTitleFrameGroup && frame.unlockFlag == title.flag)
            return frame.picture;
    return kDefaultHeadFrame;
}

// Reads the width of the earlier node, so that node must already have its final text. With it at x
// 100 and 40 wide, a gap of 20 puts the next one at 160, at the same height.
void placeAfter(engine::Node* node, const engine::Node* before, float gap)
{
    node->setPosition(before->getPosition() + engine::Vec2(before->getContentSize().width + gap, 0));
}

} // namespace

UITitle::UITitle(Handlers handlers)
    : View("GUI/UI_Daily/DailyTitle.ExportJson", Reading::Fresh), handlers_(std::move(handlers)),
      list_(find<engine::ScrollView>("ScrollView"))
{
    list_->setTouchEnabled(true);
    list_->setVisible(true);
    list_->setDirection(engine::ScrollView::Direction::Vertical);
    list_->setClippingEnabled(true);
    list_->setBounceEnabled(false);
    auto* rules = button("FrameBtn_054");
    onTap(rules, [] {
        auto* box = cuimessage::CUIMessageBox::getInstance();
        box->show(ToWordString(WordId(Word::RuleTitle)), ToWordString(WordId(Word::Rules)));
        box->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, ToWordString(WordId(Word::Ok)), "");
    });
    setWord("Word_2", WordId(Word::Rewards));
    setWord("Word_1", WordId(Word::TotalPower));
    for (const char* strip : {"Frame_010_1", "Frame_010_2", "Frame_010_3"})
        setPicture(strip, "Frame_010.pkm");
    timers().every("reset", kTick, [this] {
        // The time is sent on as seconds since midnight by the server's clock: 04:59:30 becomes
        // 17970. Reading the clock afresh on each tick keeps the countdown from drifting.
        const GlobalTime now = GetServerGlobalTime();
        setResetTime(now.hour * 3600 + now.minute * 60 + now.second);
    });

    titleCount_ = static_cast<int>(TABLES::Title::all().size());
    // The inner height must be settled before the first row is added, because addRow measures each
    // row's place from it. It is at least the visible height, so a short ladder still starts at
    // the top.
    list_->setInnerContainerSize(
        {list_->getInnerContainerSize().width, std::max(list_->getContentSize().height, titleCount_ * kRowHeight)});
    // Set before the timer starts, since both initCom and addRow take false to mean that building
    // is over.
    building_ = true;
    timers().every("rows", 0, [this] { initCom(); });
}

void UITitle::initCom()
{
    if (rowsComplete() || !building_) {
        timers().cancel("rows");
        building_ = false;
        updateTitleInfo();
        return;
    }
    // The row is added when the queued task runs, not on this tick, so more than one task may be
    // waiting at once.
    queueTask(this, [this] { addRow(); });
}

void UITitle::addRow()
{
    // Checked again here because a task may run after the last row is in or after building has
    // ended.
    if (!building_ || rowsComplete())
        return;
    const int id = static_cast<int>(rows_.size()) + 1;
    const auto* title = TABLES::Title::find(id);
    if (!title) {
        // Ids must run from 1 without a gap; the ladder ends before the first one missing.
        titleCount_ = static_cast<int>(rows_.size());
        return;
    }
    Panel row = Panel::load("GUI/UI_Daily/DailyTitle_com.ExportJson");
    row.setShown("UI_024_023", false);
    row.setWord("Word_1", title->nameWord);
    row.setText("Word_2", ToWordString(WordId(Word::Power)) + ":");
    row.setNumber("Word_3", title->battlePowerNeeded);

    // The three rewards form a chain from left to right, so each text must be set before the next
    // icon is placed. With the money icon at x 100 its number starts at 115; if that is 40 wide,
    // the crystal icon goes to 175 and its number to 190.
    auto* moneyIcon = row.find<engine::Node>("UI_053_002");
    auto* money = row.text("Word_4");
    row.setText(money, fmt::format("X{}", title->dailyGameMoney.get()));
    money->setPosition(moneyIcon->getPosition() + engine::Vec2(kNumberAfterIcon, 0));
    auto* crystalIcon = row.find<engine::Node>("UI_053_003");
    placeAfter(crystalIcon, money, kIconAfterNumber);
    auto* crystals = row.text("Word_5");
    row.setText(crystals, fmt::format("X{}", title->dailyCrystals.get()));
    crystals->setPosition(crystalIcon->getPosition() + engine::Vec2(kNumberAfterIcon, 0));
    auto* vipIcon = row.find<engine::Node>("UI_053_009");
    row.setPicture(vipIcon, "UI_053_009.pkm");
    placeAfter(vipIcon, crystals, kIconAfterNumber);
    auto* vip = row.text("Word_6");
    row.setText(vip, fmt::format("X{}", title->dailyVipExp.get()));
    vip->setPosition(vipIcon->getPosition() + engine::Vec2(kNumberAfterIcon, 0));

    auto* bonusIcon = row.find<engine::Node>("UI_053_011");
    // The bonus follows the needed power on the same principle: a longer number pushes it to the
    // right.
    placeAfter(bonusIcon, row.text("Word_3"), kIconAfterNumber);
    auto* bonus = row.text("Word_7");
    row.setText(bonus, fmt::format("+{}%", title->hpBonusPercent));
    bonus->setPosition(bonusIcon->getPosition() + engine::Vec2(kNumberAfterIcon, 0));

    auto* grid = row.find<engine::Widget>("ItemGrid");
    UIHeadComEX* head = UIHeadComEX::create(grid, EUIHeadComScaleKind::Unbuilt, 1);
    head->setAnchorPoint({0.5f, 0.5f});
    head->setScaleEX(1);
    head->setPosition({0, 0});
    head->setName("Head");
    head->setHeadAndStepLv(GameObjs::player().GetHeadIcon(), headFrameOf(*title), 0);
    heads_.push_back(head);

    auto* take = row.find<engine::Button>("FrameBtn_054");
    take->setPositionY(take->getPositionY() - kTakeDrop);
    // The button and its label start hidden; updateTitleInfo shows them on the current title's row
    // only.
    take->setVisible(false);
    take->setTouchEnabled(true);
    onTap(take, [this] { handlers_.take(); });
    row.setPicture(take, "FrameBtn_054.pkm");
    auto* label = row.text("Word_8");
    label->setPositionY(label->getPositionY() - kTakeDrop);
    row.setWord(label, WordId(Word::Take));
    label->setVisible(false);
    label->setTouchEnabled(false);
    manager::MyPicManager::loadFrameWithStatus(row.find<engine::ImageView>("Frame_050"), kFrame, kFrameIdle);
    row.setPicture("Frame_037_1", "Frame_037_1.pkm");
    row.setPicture("UI_053_002", "UI_036_002.pkm");

    row.root()->setName(fmt::format("Title{}", id));
    const int before = static_cast<int>(rows_.size());
    // Rows fill from the top down, and y is a row's lower edge. With an inner height of 1000 and
    // rows 100 high, the first stands at 900 and the second at 800.
    row.root()->setPosition({0, list_->getInnerContainerSize().height - (before + 1) * kRowHeight});
    list_->addChild(row.root());
    rows_.push_back(row.root());
}

void UITitle::updateTitleInfo()
{
    if (building_ || !rowsComplete())
        return;
    // Without this handler the rank keeps its last value, which is 1 at the start.
    if (handlers_.rank)
        rank_ = handlers_.rank();
    selected_ = rank_;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Panel row(rows_[i]);
        const int id = static_cast<int>(i) + 1;
        auto* take = row.find<engine::Button>("FrameBtn_054");
        // Every row is put back to its plain state before any is marked, so a row that was current
        // at the last update loses its button and mark. This lets the method run as often as
        // needed.
        row.setShown({"UI_024_023", take, "Word_8"}, false);
        heads_[i]->setHead(GameObjs::player().GetHeadIcon());
        auto* frame = row.find<engine::ImageView>("Frame_050");
        manager::MyPicManager::loadFrameWithStatus(frame, kFrame, kFrameIdle);
        // At rank 3, row 3 gets its mark, the take button and the current frame, while row 4 gets
        // only the other mark as the next title. At rank 0 no row is current and row 1 is the next
        // one.
        if (id == rank_) {
            row.setPicture("UI_024_023", "UI_024_023.pkm");
            row.setShown({"UI_024_023", take, "Word_8"}, true);
            if (handlers_.takenToday) {
                const bool taken = handlers_.takenToday();
                row.setGrey(take, taken);
                row.text("Word_8")->setColor(taken ? kEngineGrey : kWhite);
            }
            manager::MyPicManager::loadFrameWithStatus(frame, kFrame, kFrameCurrent);
        } else if (id == rank_ + 1) {
            row.setPicture("UI_024_023", "UI_024_022.pkm");
            row.setShown("UI_024_023", true);
        }
    }
    if (handlers_.totalPower)
        setText("Word_1", ToWordString(WordId(Word::TotalPower)) + std::to_string(handlers_.totalPower()));
    scrollToNowRank();
}

void UITitle::scrollToNowRank()
{
    // Without a title reached, or with a rank that no row shows, the list stays where it is.
    if (rank_ < 1 || rank_ > static_cast<int>(rows_.size()))
        return;
    const float inner = list_->getInnerContainerSize().height;
    const float shown = list_->getContentSize().height;
    // When all rows fit there is nothing to scroll, and the division below would have zero as its
    // divisor if the heights were equal.
    if (inner <= shown)
        return;
    const float y = rows_[rank_ - 1]->getPositionY();
    // The row's top edge is brought to the top of the view. With 1000 inside, 400 shown and rows
    // 100 high, rank 4 has y 600 and gives (1000 - 700) / 600, or 50 percent. Rank 9 would give
    // 133 and is held at 100, the end of the list.
    const float percent = std::clamp((inner - (y + kRowHeight)) / (inner - shown) * 100, 0.0f, 100.0f);
    list_->scrollToPercentVertical(percent, 1, false);
}

void UITitle::setResetTime(int secondOfDay)
{
    setText("Word_3", ToWordString(WordId(Word::ResetIn)) + daily::timeToReset(secondOfDay));
    setShown("Word_3", true);
}
