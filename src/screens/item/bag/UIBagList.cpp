// UIBagList: the pages, the order of the items and their cells.

#include "screens/item/bag/UIBagList.h"

#include "data/tables/Tables.h"
#include "screens/item/Recipes.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/UIItemCom.h"
#include "ui/widgets/UIItemComEX.h"

#include <ranges>

using TABLES::ItemKind;

namespace {

// The values double as tab indexes: kSundries is 2, so its tab is PageBtn_009_3, its caption word
// 104 and its tag 102. A new page goes before kPages, which is both the number of pages and the
// answer for "no page of its own".
enum Page { kEverything, kEquipment, kSundries, kSoulStones, kConsumables, kPages };

constexpr int kFirstPageWord = 102;
constexpr int kEmptyPageWord = 35010;
constexpr int kFirstPageTag = 100;

constexpr int kColumns = 5;
constexpr float kPitch = 112;

bool isPart(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    return item && item->kind == ItemKind::Piece;
}

/// A part is listed as what it makes, and not at all when it makes nothing.
const TABLES::TItemType* listedAs(int itemId)
{
    return isPart(itemId) ? searchTargetItem(itemId) : TABLES::Item::find(itemId);
}

/// The page besides the first that shows an item listed as of this kind; kPages for none, as for a part that makes
/// another part.
Page pageOf(ItemKind kind)
{
    using enum ItemKind;
    switch (kind) {
    case Equipment: return kEquipment;
    case Sundry: return kSundries;
    case SoulStone: return kSoulStones;
    case HeroExp:
    case Scroll:
    case ForSale:
    case Consumable:
    case HeroCard:
    case RuneStone:
    case LuckyBag:
    case Token:
    case SummonTicket: return kConsumables;
    // PlayerExp, for one, has no case above, so such an item is found on the first page only.
    default: return kPages;
    }
}

} // namespace

constexpr float kBandTop = 986; // what the page fills on the design screen: from the button bar up to its tabs

UIBagList::UIBagList(const std::vector<int>& itemIds, Handlers handlers)
    : View("GUI/UI_BagList/BagList.ExportJson"), handlers_(std::move(handlers)), pickedCell_(UIItemCom::create())
{
    blockTouches();
    loadPictures({"Frame_071", "UI_000_049_1"});
    for (int page = 0; page < kPages; ++page) {
        auto* tab = find<engine::Button>(fmt::format("PageBtn_009_{}", page + 1));
        tab->loadTextures("PageBtn_009_1.pkm", "PageBtn_009_2.pkm", "PageBtn_009_1.pkm", engine::PictureSource::Sheet);
        tab->setTag(kFirstPageTag + page);
        onTap(tab, [this, page] { setPage(page); });
        setWord(fmt::format("Word_{}", page + 1), kFirstPageWord + page);
    }
    grid_->setTouchEnabled(true);
    grid_->setBounceEnabled(false);
    // On a short screen the tabs, the grid and its panel shrink clear of the button bar and the chat's talk button.
    uicommon::shrinkPageBetweenTheBars(root(), uicommon::kButtonBarTop, kBandTop, uicommon::talkButtonLowering(),
                                       {"PageBack", "Frame_070"});
    setWord("Word_12", kEmptyPageWord);
    initInfoPage();
    setPage(kEverything);

    // Filtered and sorted before the loading starts, so that the cells appear in their final
    // places; the order is not touched again until the last batch is in.
    std::ranges::copy_if(itemIds, std::back_inserter(items_), listedAs);
    sortItemList();
    load(items_, 2);
}

void UIBagList::setPage(int page)
{
    page_ = page;
    for (int i = 0; i < kPages; ++i) {
        engine::Widget* tab = find(fmt::format("PageBtn_009_{}", i + 1));
        tab->setHighlighted(i == page);
        // The chosen tab takes no touch, so a second tap on it cannot throw the grid back to its
        // top.
        tab->setTouchEnabled(i != page);
        find(fmt::format("Word_{}", i + 1))->setColor(i == page ? kChosenTabText : kDimTabText);
    }
    // The layout comes before the jump, since the height of the grid's contents depends on the
    // page.
    rePermutate();
    grid_->jumpToTop();
}

void UIBagList::ResetBag(const std::vector<int>& changedIds)
{
    // Apart from this, only the slide's own timer clears sliding_. Cancelling the timer without
    // clearing the flag would make slide() and rePermutate() return early for good. With picked_
    // at 0, no count that changes during the load can start a slide.
    timers().cancel("slide");
    sliding_ = open_ = false;
    picked_ = 0;
    infoPage_.root()->setTouchEnabled(false);
    setPageListCloseFrame(0);
    load(changedIds, 1);
}

void UIBagList::load(const std::vector<int>& itemIds, std::size_t perFrame)
{
    // Set from within the queue, not here: when a second load waits behind a first, the end of the
    // first clears the flag and this task sets it again.
    queueTask(this, [this] { loading_ = true; });
    for (auto next = itemIds.begin(); next != itemIds.end();) {
        // Each task owns a copy of its ids, because itemIds may be items_ itself, which
        // ResetItemCount() changes as the tasks run. Five ids at two a frame make batches of 2, 2
        // and 1; the step stops at the end of the list.
        const auto first = std::exchange(next, std::ranges::next(next, std::ptrdiff_t(perFrame), itemIds.end()));
        queueTask(this, [this, batch = std::vector(first, next)] {
            for (const int itemId : batch)
                ResetItemCount(itemId);
            placeCells();
        });
    }
    queueTask(this, [this] {
        loading_ = false;
        rePermutate();
    });
}

void UIBagList::ResetItemCount(int itemId)
{
    if (!listedAs(itemId))
        return;
    const int count = handlers_.countOf(itemId);
    if (count > 0) {
        cellOf(itemId)->setAmount(count);
        setTickVisible(itemId, isPart(itemId) && isReady(itemId));
        if (std::ranges::count(items_, itemId) == 0)
            items_.push_back(itemId);
    } else {
        std::erase(items_, itemId);
        // Indexing without this test would add a null cell, which would be called through here and
        // in placeCells().
        if (cells_.contains(itemId))
            cells_[itemId]->setVisibleEX(false);
    }

    // During a load each batch places its cells, and the sorting is done once, by the last task.
    if (!loading_)
        rePermutate();
    if (itemId != picked_)
        return;
    showCount();
    // The picked item has run out: its panel is emptied, which also unpicks it, and slides shut.
    if (count == 0) {
        cleaninfo();
        slide(false);
    }
}

UIItemComEX* UIBagList::cellOf(int itemId)
{
    // A reference into the map, so that the assignment below also stores the new cell.
    UIItemComEX*& cell = cells_[itemId];
    if (cell)
        return cell;
    cell = UIItemComEX::create(grid_, EUIItemScaleKind::Unbuilt, 5, [this](int id) { ItemTouchedEvent(id); });
    cell->setScaleEX(0.8f);
    cell->setByItemID(itemId);
    cell->setTouchScale(false);
    cell->setTag(itemId);
    cell->setName(fmt::format("ItemCom{}", itemId));
    cell->setBtnAndWordVisible(false, true);
    // A new cell has no place yet; placeCells() positions it and shows it if it belongs to the
    // page.
    cell->setVisibleEX(false);
    return cell;
}

void UIBagList::setTickVisible(int itemId, bool shown)
{
    UIItemComEX* cell = cellOf(itemId);
    // The tick is made the first time it is needed and from then on only shown or hidden.
    if (shown && !ticks_.contains(itemId)) {
        ticks_[itemId] = cell->addMyChildren(makeImage("UI_000_162.pkm", 0.5f), {84, 30}, 20);
        ticks_[itemId]->setName("CanComboTick");
    }
    if (ticks_.contains(itemId))
        cell->setChildVisible(ticks_[itemId], shown);
}

bool UIBagList::isOnPage(int itemId) const
{
    // A part goes by the kind of what it makes, so a part of some equipment stands on the
    // equipment page. The item is not checked for null: ids that listedAs() rejects never enter
    // items_.
    return page_ == kEverything || pageOf(listedAs(itemId)->kind) == page_;
}

bool UIBagList::isReady(int partId) const
{
    // Only for a listed part, whose target is known. If the first recipe entry asks for 10, then
    // 10 owned are enough and 9 are not.
    return handlers_.countOf(partId) >= searchTargetItem(partId)->recipe.front().count;
}

// Parts that are ready come first, the other parts stand by their ids, and nothing else moves.
void UIBagList::sortItemList()
{
    // The loop rewrites items_, so it walks a copy. Going from the back keeps the ready parts in
    // their order as each is put in front. Another part goes behind the last smaller id: with 30
    // and 12 as unready parts, 30, 7, 12, 5 becomes 7, 5, 12, 30.
    const std::vector<int> before = items_;
    for (auto last = before.rbegin(); last != before.rend(); ++last) {
        const int part = *last;
        if (!isPart(part))
            continue;
        std::erase(items_, part);
        const auto smaller = std::find_if(items_.rbegin(), items_.rend(), [part](int id) { return id < part; });
        items_.insert(isReady(part) ? items_.begin() : smaller.base(), part);
    }
    // An unready part with no smaller id lands at the very front, even before ready ones: unready
    // 3 and ready 8 leave the loop as 3, 8, and this puts 8 first again.
    std::stable_partition(items_.begin(), items_.end(), [this](int id) { return isPart(id) && isReady(id); });
}

void UIBagList::rePermutate()
{
    // Sorting waits for the end of the slide, which calls this again; the frames between call
    // placeCells() directly.
    if (sliding_)
        return;
    if (!loading_)
        sortItemList();
    placeCells();
}

void UIBagList::placeCells()
{
    const auto listed = std::ranges::count_if(items_, [this](int id) { return isOnPage(id); });
    // Rounded up: 11 items need (11 + 4) / 5 = 3 rows, which are 3 * 112 + 20 = 356 high.
    const auto rows = (listed + kColumns - 1) / kColumns;
    const engine::Size frame = grid_->getContentSize();
    const float height = std::max(rows * kPitch + 20, frame.height);
    if (const float before = grid_->getInnerContainerSize().height; height != before) {
        // Keeps the top edge of the contents in place when their height changes. In a frame 690
        // high, contents of 804 at y -114 have their top at 690; grown to 916, they move to y
        // -226. The height is never less than the frame's, so the limits of the clamp stay in
        // order.
        const float top = grid_->getInnerContainerPosition().y + before;
        grid_->setInnerContainerSize({frame.width, height});
        grid_->setInnerContainerPosition({0, std::clamp(top - height, frame.height - height, 0.0f)});
    }

    int slot = 0;
    for (const int itemId : items_) {
        const bool shown = isOnPage(itemId);
        if (const auto found = cells_.find(itemId); found != cells_.end()) {
            const int column = slot % kColumns, row = slot / kColumns;
            found->second->setVisibleEX(shown);
            found->second->setPosition({column * kPitch + 25, height - (row + 1) * kPitch});
        }
        // An item whose cell is not made yet still takes its slot, so later batches fill gaps
        // instead of pushing cells along. Items of other pages take none.
        slot += shown;
    }
    // A page with nothing on it says why, once the cells have all come.
    setShown("Word_12", listed == 0 && !loading_);
}
