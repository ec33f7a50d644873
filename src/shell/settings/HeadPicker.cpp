/*
 * Builds the lists of head icons and frames a player may choose from, and shows such a list in a
 * scrolling grid of three columns. icons() and frames() filter the tables by what the owner has
 * unlocked and give each cell a slot, counted row by row from the top left. The picker sizes its
 * scroll area from the last slot, then a timer adds the cells one by one. Tapping a cell reports
 * its choice and removes the picker.
 */
#include "shell/settings/HeadPicker.h"

#include "data/tables/Tables.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIHeadCom.h"

#include <set>

using engine::Vec2;
using Cell = HeadChoices::Cell;

namespace {

enum class Word { IconTitle = 44005, FrameTitle = 44006, CommonIcons = 44014, HeroIcons = 44015 };
constexpr WordId kFrameGroupWords[] = {44016, 44017, 44018};

enum HeadIconKind { kForEveryone = 1, kForOwners = 2 };
constexpr int kOwnersStep = 7;

constexpr int kColumns = 3;
constexpr float kPitch = 160;
constexpr float kMargin = 15;
constexpr float kCaptionRoom = 50;
constexpr engine::Size kAreaSize{520, 436};

// Rounds up to a whole multiple of step: with step 3, 4 gives 6, while 3 stays 3 and 0 stays 0.
int getCeilCount(int count, int step)
{
    return (count + step - 1) / step * step;
}

// Relies on the last cell having the highest slot, which holds as long as groups are appended in
// rising slot order. A last slot of 4 means 5 slots, rounded up to 6.
int slotsOf(const HeadChoices& choices)
{
    return choices.cells.empty() ? 0 : getCeilCount(choices.cells.back().slot + 1, kColumns);
}

// Only the group's first cell carries the caption, but every cell records how many captions stand
// above its group. An empty group adds neither cells nor caption.
void append(HeadChoices& choices, std::vector<Cell> group, WordId caption, int firstSlot, int captionsAbove)
{
    if (!group.empty())
        group.front().caption = caption;
    for (Cell& cell : group) {
        cell.slot = firstSlot++;
        cell.captionsAbove = captionsAbove;
        choices.cells.push_back(cell);
    }
}

} // namespace

HeadChoices HeadChoices::icons(const Owner& owner)
{
    const auto cellOf = [&owner](int icon) { return Cell{icon, icon, owner.framePicture}; };
    std::vector<Cell> common, earned;
    for (const auto& hero : TABLES::Hero::all()) {
        if (hero.headIconKind == kForEveryone)
            common.push_back(cellOf(hero.headPicture));
        else if (hero.headIconKind == kForOwners && owner.stepOfHero(hero.id) >= kOwnersStep)
            earned.emplace_back(cellOf(hero.headPicture)).smallCaption = true;
    }
    for (const auto& extra : TABLES::HeadFlag::all())
        if (owner.hasFlag(extra.unlockFlag))
            common.push_back(cellOf(extra.headIcon));

    HeadChoices choices{Word::IconTitle};
    // With 3 common icons the earned ones start at slot 6, leaving slots 3 to 5 empty. With 4 they
    // also start at 6, leaving 4 and 5 empty.
    append(choices, common, Word::CommonIcons, 0, 0);
    // After a full row, a whole row stays empty.
    append(choices, earned, Word::HeroIcons, getCeilCount(static_cast<int>(common.size()) + 1, kColumns), 1);
    return choices;
}

HeadChoices HeadChoices::frames(const Owner& owner)
{
    std::array<std::vector<Cell>, std::size(kFrameGroupWords)> groups;
    std::set<int> pictures;
    // The insert must stay last in the condition, so that only a frame that passes the other tests
    // claims its picture. A locked frame then does not hide an unlocked one with the same picture.
    // Among unlocked duplicates the first in the table wins, and its id is the one reported.
    for (const auto& frame : TABLES::Frameflag::all())
        if (frame.group >= 1 && frame.group <= groups.size() && owner.hasFlag(frame.unlockFlag) &&
            pictures.insert(frame.picture).second)
            groups[frame.group - 1].push_back({frame.id, owner.icon, frame.picture});

    HeadChoices choices{Word::FrameTitle};
    int captions = 0;
    // Each group starts on a new row and empty ones use up no caption. Groups of 4, 0 and 2 put
    // the third at slot 6 with one caption above it.
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (!groups[i].empty())
            append(choices, groups[i], kFrameGroupWords[i], slotsOf(choices), captions++);
    return choices;
}

HeadPicker::HeadPicker(HeadChoices choices, std::function<void(int choice)> chosen)
    : View("GUI/UI_GameSet/Info_3.ExportJson"), choices_(std::move(choices)), chosen_(std::move(chosen)),
      scroll_(addAt(find("Frame_101"), engine::make<engine::ScrollView>(), {5, 7}, 11))
{
    blockTouches();
    swallowTouches("Frame_100");
    for (const char* closer : {"UI_000_049", "Button_038"})
        onTap(closer, [this] { removeFromParent(); });
    setWord("Word", choices_.title);

    scroll_->setContentSize(kAreaSize);
    scroll_->setTouchEnabled(true);
    scroll_->setBounceEnabled(false);
    scroll_->setClippingEnabled(true);
    // Comes before the timer starts, since cells are placed down from the top of the inner
    // container.
    setScrollViewHeight(slotsOf(choices_));

    // One cell a run, so that a long list does not hold up a frame.
    if (!choices_.cells.empty())
        timers().start("addHeadComTimer", {.interval = 0.01f, .repeats = static_cast<int>(choices_.cells.size()) - 1},
                       [this] { addHeadComTimer(); });
}

void HeadPicker::setScrollViewHeight(int slots)
{
    const int rows = slots / kColumns;
    // Up to two rows keep the visible height of 436. Three rows give 480 + 30 + 150 = 660, with
    // room for three captions whether or not all are shown.
    const float height = rows <= 2 ? kAreaSize.height : rows * kPitch + 2 * kMargin + 3 * kCaptionRoom;
    scroll_->setInnerContainerSize({kAreaSize.width, height});
    scroll_->jumpToTop();
}

void HeadPicker::setHeroComPosition(engine::Node* cell, int slot) const
{
    const int column = slot % kColumns, row = slot / kColumns;
    // Rows are counted from the top while y grows upwards. In a height of 660, slot 4 is column 1,
    // row 1, and lands at x 175, y 325.
    cell->setPosition(
        {column * kPitch + kMargin, scroll_->getInnerContainerSize().height - (row + 1) * kPitch - kMargin});
}

void HeadPicker::addHeadComTimer()
{
    if (next_ >= choices_.cells.size())
        return;
    const Cell& cell = choices_.cells[next_++];
    UIHeadComEX* head = UIHeadComEX::create(scroll_, EUIHeadComScaleKind::Normal, 10);
    head->setTag(cell.choice);
    head->setHeadAndStepLv(cell.icon, cell.framePicture, 0);
    head->setProperty(-2);
    head->setTouchEvent([this, choice = cell.choice](engine::Widget*, engine::TouchPhase phase) {
        if (phase != engine::TouchPhase::Ended)
            return;
        // The choice is reported before the removal, which may destroy the picker and chosen_ with
        // it.
        chosen_(choice);
        removeFromParent();
    });
    setHeroComPosition(head, cell.slot);

    // Each caption above lowers what follows it.
    const Vec2 slot = head->getPosition();
    const float lowered = kCaptionRoom * static_cast<float>(cell.captionsAbove);
    if (cell.caption) {
        const Panel caption = Panel::load("GUI/UI_GameSet/com.ExportJson", scroll_);
        caption.loadPictures({"Frame_010_1", "Frame_010_2", "Frame_010_3"});
        caption.setWord("Word", *cell.caption);
        if (cell.smallCaption)
            caption.text("Word")->setFontSize(18);
        caption.root()->setPosition(slot + Vec2(0, 85 - lowered));
    }
    // The fixed drop makes room for the group's own caption and applies to all its cells, not just
    // the first. With one caption above, a slot at y 325 puts the head at 225 and the caption at
    // 360.
    head->setPosition(slot + Vec2(10, -kCaptionRoom - lowered));
}
