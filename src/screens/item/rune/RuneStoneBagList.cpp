/*
 * Shows a bag of rune stones in cells that are made once and then reused, a few on each timer
 * tick. fill() copies the stones, hides the old cells and starts the timer; tick() fills cells
 * from filled_ onwards and cancels the timer after the last stone. Touches find their stone
 * through the frame's tag: a quick release calls chosen_, a long press opens the tip. Both timers
 * run on owner_ and capture this list, so stop() has to end them when the screen closes.
 */
#include "screens/item/rune/RuneStoneBagList.h"

#include "data/tables/Tables.h"
#include "screens/item/rune/UIRuneStoneComEX.h"
#include "ui/dialogs/CUIItemInfomation.h"

namespace {

// Both names are keys among the owner's timers, so two lists with one owner would get in each
// other's way.
constexpr const char* kFillTimer = "scheduleLoadRuneStoneBagData";
constexpr const char* kLongPressTimer = "checkRuneStoneComLongPress";
constexpr float kFillSeconds = 0.1f;
constexpr float kLongPressSeconds = 0.3f;
constexpr int kSiftButtons = 5;
constexpr engine::Color kGreyLabel{150, 150, 150};

} // namespace

RuneStoneBagList::RuneStoneBagList(engine::Node* owner, engine::Node* layout, engine::ScrollView* list, Shape shape,
                                   std::function<void(int stoneId)> chosen)
    : owner_(owner), layout_(layout), list_(list), viewWidth_(list->getContentSize().width), shape_(std::move(shape)),
      chosen_(std::move(chosen))
{
    list_->setDirection(engine::ScrollView::Direction::Horizontal);
    list_->setClippingEnabled(true);
}

void RuneStoneBagList::markSiftButtons(const Panel& panel, RuneStoneBagSiftDisplayType chosen)
{
    // The index equals the sift value, while the names are shifted. Part 2 has i = 2 and so uses
    // "PageBtn_009_2_3" and "Word_8". The chosen button takes no touches.
    for (int i = 0; i < kSiftButtons; ++i) {
        const bool on = i == static_cast<int>(chosen);
        auto* tab = panel.find<engine::Button>(fmt::format("PageBtn_009_2_{}", i + 1));
        setPicture(tab, on ? "PageBtn_009_2.pkm" : "PageBtn_009_1.pkm");
        tab->setTouchEnabled(!on);
        panel.find(fmt::format("Word_{}", i + 6))->setColor(on ? engine::kWhite : kGreyLabel);
    }
}

void RuneStoneBagList::fill(const RuneStoneBag& stones, int selected)
{
    // All cells, since the new bag may be shorter: going from 30 stones to 7 leaves 23 of them
    // hidden for later use.
    for (UIRuneStoneComEX* cell : cells_)
        cell->setVisibleEX(false);
    const engine::Size size = list_->getInnerContainerSize();
    list_->setInnerContainerSize({shape_.innerWidth(static_cast<int>(stones.size()), viewWidth_), size.height});
    stones_.assign(stones.begin(), stones.end());
    selected_ = selected;
    filled_ = 0;
    // A fill that is still running needs no second timer; its next tick starts over from filled_ =
    // 0 with the new stones.
    if (!owner_->timers().isScheduled(kFillTimer))
        owner_->timers().every(kFillTimer, kFillSeconds, [this] { tick(); });
}

void RuneStoneBagList::tick()
{
    // With 12 a tick, 30 stones take three ticks of 12, 12 and 6, and the third cancels the timer.
    // An empty bag cancels it on the first tick.
    for (int made = 0; made < shape_.perTick && filled_ < stones_.size(); ++made, ++filled_) {
        if (filled_ == cells_.size()) {
            UIRuneStoneComEX* cell = UIRuneStoneComEX::create(list_, 1);
            cell->setScale(shape_.scale);
            cell->setTouchEvent(
                [this](engine::Widget* frame, engine::TouchPhase phase) { onTouchEquipRuneStoneCom(frame, phase); });
            // The place depends on the index alone, so a reused cell never has to be moved.
            cell->setPositionEX(shape_.position(static_cast<int>(filled_)));
            cells_.push_back(cell);
        }
        UIRuneStoneComEX* cell = cells_[filled_];
        const auto [stoneId, count] = stones_[filled_];
        cell->setRuneStone(stoneId, count);
        cell->setVisibleEX(true);
        // Must follow setRuneStone, which hides the selected frame.
        cell->setSelectedFrameVisible(selected_ != 0 && stoneId == selected_);
    }
    if (filled_ >= stones_.size())
        owner_->timers().cancel(kFillTimer);
}

UIRuneStoneComEX* RuneStoneBagList::cellShowing(int stoneId) const
{
    // Cells from filled_ on may still carry stones of the previous fill, so the search stops
    // there.
    for (std::size_t i = 0; i < filled_ && i < cells_.size(); ++i)
        if (cells_[i]->record() && cells_[i]->record()->id == stoneId)
            return cells_[i];
    return nullptr;
}

void RuneStoneBagList::setCount(int stoneId, int count)
{
    if (UIRuneStoneComEX* cell = cellShowing(stoneId))
        cell->setCount(count);
}

void RuneStoneBagList::setSelected(int stoneId, bool selected)
{
    // Kept even if no cell shows the stone yet, so that tick() can mark it when its turn comes.
    // The former stone's frame is not cleared here: unselect that one first, as doing it
    // afterwards would set selected_ back to 0.
    selected_ = selected ? stoneId : 0;
    if (UIRuneStoneComEX* cell = cellShowing(stoneId))
        cell->setSelectedFrameVisible(selected);
}

void RuneStoneBagList::stop()
{
    owner_->timers().cancel(kFillTimer);
    owner_->timers().cancel(kLongPressTimer);
}

// A press held for 0.3 s shows the stone's tip, and its release then chooses nothing.
void RuneStoneBagList::onTouchEquipRuneStoneCom(engine::Widget* frame, engine::TouchPhase phase)
{
    auto* tip = uicontroler::CUIItemInfomation::getInstance();
    switch (phase) {
    case engine::TouchPhase::Began: {
        pressed_ = frame->getTag();
        // On a short screen the page is drawn smaller than the view that holds it.
        engine::Vec2 corner = layout_->worldToLocal(frame->localToWorld({0, 0}));
        // A cell scrolled partly past the left edge would otherwise put the tip's anchor outside
        // the page.
        corner.x = std::max(corner.x, 0.0f);
        tipAnchor_ = corner + engine::Vec2(0, frame->getContentSize().height * frame->getScale());
        if (!owner_->timers().isScheduled(kLongPressTimer))
            owner_->timers().once(kLongPressTimer, kLongPressSeconds, [this] {
                // A tag of 0 is an empty cell, which has no tip.
                if (pressed_ == 0)
                    return;
                auto* shown = uicontroler::CUIItemInfomation::getInstance();
                shown->openUI(pressed_, layout_->localToWorld(tipAnchor_), true);
                shown->setSubInfomationTextVisible(false);
            });
        break;
    }
    case engine::TouchPhase::Ended:
        owner_->timers().cancel(kLongPressTimer);
        // The tip's ishide is true while it shows.
        if (!tip->ishide())
            chosen_(frame->getTag());
        // Closed only after the test above, which has to see whether the long press had opened the
        // tip.
        tip->closeUI();
        break;
    case engine::TouchPhase::Cancelled:
        owner_->timers().cancel(kLongPressTimer);
        tip->closeUI();
        break;
    default: break;
    }
}
