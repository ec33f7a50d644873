/*
 * Reveals received items one after another, each flying from the middle of the screen to its
 * place. The controller collects items through addShowItem() and hands them over in
 * reloadUIData(). The view lays them out in centred rows, resets its reused slots to the starting
 * pose, and lets a timer start one slot's animation per tick. A tap on the page jumps straight to
 * the final pose.
 */
#include "ui/dialogs/CUIShowGotItems.h"

#include "engine/actions/Actions.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemCom.h"

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr WordId kConfirmWord = 116;
constexpr std::string_view kRevealTimer = "ShowItemTimer";
constexpr float kRevealSeconds = 0.4f;
constexpr float kCellScale = 0.9f;
constexpr Vec2 kMiddle{320, 539};
constexpr Vec2 kCellOffset{10, 40};
constexpr Vec2 kCountOffset{10, -30};

/// The centred rows that so many items stand in.
std::vector<Vec2> placesFor(std::size_t count)
{
    // Each row is centred on x 320. Five items use the rows {3, 2}: the first at y 619 with x 200,
    // 320 and 440, the second at y 448 with x 260 and 380.
    constexpr float kPitch = 120;
    static const std::vector<int> kRows[] = {{},     {1},       {2},       {3},       {4},      {3, 2},
                                             {3, 3}, {2, 3, 2}, {3, 2, 3}, {3, 3, 3}, {3, 4, 3}};
    // Indexed by the number of rows, then by the row, so a new row count in kRows needs an entry
    // here too.
    constexpr float kRowY[][3] = {{}, {539}, {619, 448}, {699, 539, 356}};

    // Has entries for 0 to 10 items only and is not checked here; showGotItems() limits the count
    // first.
    const std::vector<int>& rows = kRows[count];
    std::vector<Vec2> places;
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row]; ++column)
            places.emplace_back(kMiddle.x + kPitch * (column - (rows[row] - 1) / 2.0f), kRowY[rows.size()][row]);
    return places;
}

} // namespace

UIShowGotItems::UIShowGotItems(std::function<void()> exit) : View("GUI/UI_ShowGotItems/ShowGotItems.ExportJson")
{
    onTap(root(), [this] { skipAllActions(); });
    setTouchEnabled(true);
    // The pages give up their touches so that a tap on them can reach the root and skip the
    // animation.
    for (const char* page : {"Page_2", "Page_Bg"})
        find(page)->setTouchEnabled(false);
    loadPictures({"UI_000_049", "Page_Bg/UI_000_049", "Page_Bg/UI_000_048", "Page_Bg/UI_000_047", "Page_Bg/UI_026_026",
                  "Page_2/UI_026_028"});
    onTap(button("Page_2/FrameBtn_054"), std::move(exit));
    setWord("Page_2/Word_12", kConfirmWord);

    // Counts down one per slot, so an earlier item is drawn over a later one where they overlap.
    int z = 30;
    for (Slot& slot : slots_) {
        slot.cell = addAt(root(), hidden(anchored(UIItemCom::create(), {0.5f, 0.5f})), kMiddle, z);
        slot.cell->setScale(kCellScale);
        slot.cell->setShowInfomation(true);
        slot.count = addAt(root(), hidden(engine::Text::create("", kTextFont, 20)), kMiddle, z--);
    }
}

void UIShowGotItems::showGotItems(std::span<const GetItemsData> items)
{
    for (const char* animation : {"Get_Appear", "Get_Page_Bg_Loop", "Get_Page_2_2"})
        playAnimation(animation);

    const std::vector<Vec2> places = placesFor(std::min(items.size(), kMostItems));
    for (std::size_t k = 0; k < kMostItems; ++k) {
        Slot& slot = slots_[k];
        // Also hides the slots that an earlier, longer list had used.
        setShown({slot.cell, slot.count}, k < places.size());
        if (k >= places.size())
            continue;
        slot.place = places[k];
        // Clears what an earlier showing left running, before the starting pose is set: no size,
        // no turn, in the middle.
        slot.cell->cleanup();
        slot.cell->setByItemID(items[k].itemId);
        slot.cell->setTag(items[k].itemId);
        slot.cell->setScale(0);
        slot.cell->setRotation(0);
        slot.cell->setPosition(kMiddle);
        slot.count->cleanup();
        slot.count->setText(std::to_string(items[k].count));
        // Shown but transparent, so that the fade has something to bring in. The count stands at
        // its final place from the start.
        slot.count->setOpacity(0);
        slot.count->setPosition(slot.place + kCountOffset);
    }

    revealed_ = 0;
    timers().cancel(kRevealTimer);
    // One run and kMostItems - 1 repeats make one run per slot, which keeps revealed_ within
    // slots_. It also runs for unused slots, but those are hidden.
    timers().start(kRevealTimer, {.interval = kRevealSeconds, .repeats = kMostItems - 1}, [this] { ShowItemTimer(); });
}

void UIShowGotItems::ShowItemTimer()
{
    const Slot& slot = slots_[revealed_++];
    // The three actions run together. The turn of 720 degrees is two full rounds, so the cell
    // lands upright.
    slot.cell->runAction(act::spawn({act::scaleTo(kRevealSeconds, kCellScale), act::rotateBy(kRevealSeconds, 720),
                                     act::moveTo(kRevealSeconds, slot.place + kCellOffset)}));
    // The delay and the fade add up to 0.4 seconds, so the count is fully visible just as the cell
    // lands.
    slot.count->runAction(act::sequence({act::delay(0.3f), act::fadeIn(0.1f)}));
}

void UIShowGotItems::skipAllActions()
{
    // Stopped first, or a later tick would start a cell's flight again from its final place.
    timers().cancel(kRevealTimer);
    for (const Slot& slot : slots_) {
        // A running action would go on changing the cell, so it has to stop before the final pose
        // is set.
        slot.cell->stopAllActions();
        slot.cell->setScale(kCellScale);
        slot.cell->setRotation(0);
        slot.cell->setPosition(slot.place + kCellOffset);
        slot.count->stopAllActions();
        slot.count->setOpacity(255);
    }
}

namespace uicontroler {

void CUIShowGotItems::addShowItem(int itemId, int count)
{
    // Items beyond the last slot are dropped without notice.
    if (pending_.size() < UIShowGotItems::kMostItems)
        pending_.push_back({itemId, count});
}

void CUIShowGotItems::reloadUIData()
{
    view()->showGotItems(pending_);
    // The view has copied ids and counts into its slots by now, so the list can be emptied for the
    // next batch.
    CleanShowItem();
}

void CUIShowGotItems::closeUI()
{
    // The info bar is hidden before the popup goes; the lookup may find no controller, and then
    // only the popup closes.
    if (auto* infoBar = ScreenRegistry::instance().controller<StandaloneCUI>(eUIName::InfoBar))
        infoBar->hideUI(true);
    TopLayerCUI::closeUI();
}

} // namespace uicontroler
