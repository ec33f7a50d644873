/*
 * Fills a scrolling list two cells wide and keeps hero ids, cells and places in step. `groups_`
 * holds the ids and `cells_` the widgets, and a cell shows the id at its own index in the group.
 * `addNextCell` makes the first cell still lacking, while `updateAllData` swaps the ids and
 * refills the cells that stand. Both then call `resetHeroComPosition`, which works out the places
 * anew from the number of ids. `filled_` parts the gradual first fill from later refreshes, which
 * add their cells at once.
 */
#include "screens/hero/list/UIHeroList.h"

using enum HeroGroups::Group;

namespace {

constexpr WordId kDividerWord = 629;
constexpr float kInnerWidth = 610;
constexpr float kRow = HeroListCell::kSize.height;
constexpr float kDividerRoom = 60;

// Rounds up, so an odd cell gets a row to itself: 5 cells give 3 rows, and 0 give none.
int rowsFor(std::size_t cells)
{
    return static_cast<int>(cells + 1) / 2;
}

/// The heroes of `fresh` that were `shown` stay in their order, and those added come after them.
void keepOrder(const std::vector<int>& shown, std::vector<int>& fresh)
{
    // With {7, 3} shown and {3, 9, 7} fresh, the result is {7, 3, 9}. A shown hero that `fresh`
    // lacks drops out.
    std::vector<int> ordered;
    for (const int heroId : shown)
        if (std::ranges::find(fresh, heroId) != fresh.end())
            ordered.push_back(heroId);
    for (const int heroId : fresh)
        if (std::ranges::find(ordered, heroId) == ordered.end())
            ordered.push_back(heroId);
    fresh = std::move(ordered);
}

} // namespace

UIHeroList::UIHeroList(HeroGroups groups, Handlers handlers)
    : View("GUI/UI_HeroList/HeroList.ExportJson"), groups_(std::move(groups)), handlers_(std::move(handlers))
{
    blockTouches();
    setPicture("Frame_071", "Frame_070.pkm");
    loadPictures({"UI_000_049"});
    for (const char* part : {"UI_000_049", "ScrollView"}) // on a short screen, between its bars
        uicommon::shortenBetweenTheBars(find(part), uicommon::talkButtonLowering());
    list_.loadPictures({"UI_000_070", "Frame_104"});
    list_.setWord("Word", kDividerWord);
    scroll_->setTouchEnabled(true);
    scroll_->setBounceEnabled(true);
    // Comes after the shortening, as it reads the scroll view's height, and before the jump, as
    // the top depends on the inner height set here.
    resetHeroComPosition();
    scroll_->jumpToTop();

    const auto heroes =
        groups_.ids[kSummonable].size() + groups_.ids[kOwned].size() + groups_.ids[kUnsummonable].size();
    fillRows(
        this, static_cast<int>(heroes), [this](int) { addNextCell(); },
        [this] {
            // Set before the update, which makes cells only once this is true. That picks up
            // heroes who joined after `heroes` was counted.
            filled_ = true;
            updateAllData(groups_);
            handlers_.filled();
        });
}

// Makes one cell for the first group, in list order, with fewer cells than ids; false when no
// group lacks one. A group must not have more cells than ids here, or the index below would run
// past the end.
bool UIHeroList::addNextCell()
{
    for (const HeroGroups::Group group : {kSummonable, kOwned, kUnsummonable}) {
        if (cells_[group].size() == groups_.ids[group].size())
            continue;
        HeroListCell* cell;
        if (group == kOwned) {
            cell = engine::make<UIHeroListComEX>(handlers_.touchHaveSummonHero);
        } else {
            auto* stranger = engine::make<UIHeroListComEX2>(
                [this](UIHeroListComEX2::EType type, int heroId) { onTouchSummonBtnEvent(type, heroId); });
            stranger->PlayAnimation(group == kSummonable);
            cell = stranger;
        }
        // The number of cells so far is the index of the next id, so this line must precede the
        // push.
        cell->showHero(groups_.ids[group][cells_[group].size()]);
        cells_[group].push_back(cell);
        scroll_->addChild(cell, 1);
        resetHeroComPosition();
        return true;
    }
    return false;
}

void UIHeroList::updateAllData(HeroGroups groups)
{
    // Needs the old ids, so it runs before `groups_` is overwritten.
    keepOrder(groups_.ids[kSummonable], groups.ids[kSummonable]);
    groups_ = std::move(groups);
    for (std::size_t group = 0; group < cells_.size(); ++group) {
        std::vector<HeroListCell*>& cells = cells_[group];
        // Trimming comes before the refill, which would otherwise read past the ids. Taking cells
        // from the back loses nothing, since those left are given their heroes anew.
        for (; cells.size() > groups_.ids[group].size(); cells.pop_back())
            cells.back()->removeFromParent();
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i]->showHero(groups_.ids[group][i]);
    }
    // While the first fill still runs nothing is added here; its later steps read the new ids.
    while (filled_ && addNextCell()) {
    }
    resetHeroComPosition();
}

void UIHeroList::summonHero(HeroGroups groups)
{
    // A hero who moves from summonable to owned thus lands behind the other owned ones.
    // `updateAllData` orders the summonable ids once more, which changes nothing.
    for (std::size_t group = 0; group < groups.ids.size(); ++group)
        keepOrder(groups_.ids[group], groups.ids[group]);
    updateAllData(std::move(groups));
}

void UIHeroList::resetHeroComPosition()
{
    // Counts ids rather than cells, so places do not shift while the cells are still arriving.
    // Summonable and owned heroes share their rows: 3 and 4 of them fill 4 rows. With 3
    // unsummonable heroes in 2 rows the height is 6 * 200 + 80 = 1280, `divide` is 480, the
    // divider stands at 445 and the lower rows at 220 and 20.
    const std::size_t summonable = groups_.ids[kSummonable].size();
    const int rowsAbove = rowsFor(summonable + groups_.ids[kOwned].size());
    const int rowsBelow = rowsFor(groups_.ids[kUnsummonable].size());
    const float height =
        std::max(kRow * (rowsAbove + rowsBelow) + (rowsBelow == 0 ? 15 : 80), scroll_->getContentSize().height);
    if (height != scroll_->getInnerContainerSize().height)
        scroll_->setInnerContainerSize({kInnerWidth, height});

    const auto place = [this](HeroGroups::Group group, std::size_t index, float top) {
        for (HeroListCell* cell : cells_[group]) {
            const std::size_t row = index / 2;
            cell->setPosition({index++ % 2 == 0 ? 26.0f : 306.0f, top - kRow * (row + 1)});
        }
    };
    const float divide = height - kRow * rowsAbove;
    place(kSummonable, 0, height);
    place(kOwned, summonable, height);
    place(kUnsummonable, 0, divide - kDividerRoom);
    for (const char* divider : {"UI_000_070", "Frame_104", "Word"}) {
        list_.setShown(divider, rowsBelow > 0);
        list_.find(divider)->setPositionY(divide - 35);
    }
}

void UIHeroList::onTouchSummonBtnEvent(UIHeroListComEX2::EType type, int heroId)
{
    // The hero's id is remembered rather than the cell, because a refresh may give the cell to
    // another hero or remove it.
    handlers_.touchSummonBtn(type, heroId);
    if (HeroListCell* last = cellOf(std::exchange(lastTouchedUnsummonId_, heroId), kUnsummonable))
        last->setChangeBackground(false);
}

HeroListCell* UIHeroList::cellOf(int heroId, HeroGroups::Group group) const
{
    const auto found = std::ranges::find(cells_[group], heroId, &HeroListCell::getTag);
    return found == cells_[group].end() ? nullptr : *found;
}

HeroListCell* UIHeroList::firstCellOf(std::span<const int> heroIds, HeroGroups::Group group) const
{
    // Walks the cells and not `heroIds`, so the list's order decides: for {5, 2} and cells tagged
    // 2, 9, 5 it finds the cell of 2.
    const auto found = std::ranges::find_if(cells_[group], [heroIds](const HeroListCell* cell) {
        return std::ranges::find(heroIds, cell->getTag()) != heroIds.end();
    });
    return found == cells_[group].end() ? nullptr : *found;
}

void UIHeroList::scrollToSpecialHero(int heroId)
{
    const float height = scroll_->getInnerContainerSize().height;
    // What can be scrolled; 0 when everything fits, and then there is no jump and no division.
    // With a height of 1280 and 680 in sight it is 600, and a second-row cell at 880 gives (1280 -
    // 880 - 200) / 600, about 33 percent.
    const float range = height - scroll_->getContentSize().height;
    for (const HeroGroups::Group group : {kOwned, kUnsummonable, kSummonable})
        if (const HeroListCell* cell = cellOf(heroId, group); cell && range > 0)
            return scroll_->jumpToPercentVertical((height - cell->getPositionY() - kRow) / range * 100);
}
