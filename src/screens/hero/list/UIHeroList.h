// All heroes, two to a row: those that can be summoned now, those that are owned, and under a divider the rest.
#pragma once

#include "screens/hero/list/HeroListCells.h"
#include "ui/screen/View.h"

struct HeroGroups {
    enum Group { kSummonable, kOwned, kUnsummonable, kCount };
    std::array<std::vector<int>, kCount> ids;
};

class UIHeroList final : public View {
public:
    struct Handlers {
        std::function<void(int heroId)> touchHaveSummonHero;
        std::function<void(UIHeroListComEX2::EType type, int heroId)> touchSummonBtn;
        std::function<void()> filled;
    };

    /// The cells appear one a frame.
    UIHeroList(HeroGroups groups, Handlers handlers);

    /// Refills the cells that there are, and makes or removes only the difference. The owned and the unsummonable
    /// heroes come in their sorted order; those that can be summoned keep theirs, a new one after them.
    void updateAllData(HeroGroups groups);
    /// As `updateAllData`, but every group keeps its order and a hero new to it comes after the others: the sorted
    /// order reaches the cells at the next refresh.
    void summonHero(HeroGroups groups);
    void scrollToSpecialHero(int heroId);
    /// Null when that group has no cell for the hero.
    HeroListCell* cellOf(int heroId, HeroGroups::Group group) const;
    /// The group's first cell, in the list's order, of any of these heroes.
    HeroListCell* firstCellOf(std::span<const int> heroIds, HeroGroups::Group group) const;
    HeroListCell* firstCell(HeroGroups::Group group) const
    {
        return cells_[group].empty() ? nullptr : cells_[group][0];
    }

private:
    bool addNextCell();
    void resetHeroComPosition();
    void onTouchSummonBtnEvent(UIHeroListComEX2::EType type, int heroId);

    HeroGroups groups_;
    Handlers handlers_;
    std::array<std::vector<HeroListCell*>, HeroGroups::kCount> cells_;
    Panel list_ = panel("ScrollView");
    engine::ScrollView* scroll_ = find<engine::ScrollView>("ScrollView");
    bool filled_ = false;
    int lastTouchedUnsummonId_ = 0;
};
