// The rune stone screen: a hero's four slots, the stones that the player holds, and what the four would give.
#pragma once

#include "screens/item/rune/RuneStoneBagList.h"
#include "ui/screen/View.h"

class Hero;
class UIHeadComEX;
class UIRuneStoneComEX;

class UIRuneStoneEquip final : public View {
public:
    using RuneStoneBagSiftDisplayType = ::RuneStoneBagSiftDisplayType;

    // The page calls these without testing them, and an empty std::function throws when called.
    // The owner must therefore fill in each one that a widget uses.
    struct Handlers {
        // The index counts from 0 in the list last given to updateHeroList.
        std::function<void(int index)> heroTapped;
        std::function<void(int stoneId)> bagStoneChosen;
        std::function<void(int stoneId)> slotStoneTapped;
        std::function<void(RuneStoneBagSiftDisplayType sift)> siftChosen;
        std::function<void()> info; // no widget calls it
        std::function<void()> set;
        std::function<void()> compose;
    };

    explicit UIRuneStoneEquip(Handlers handlers);

    void setDisplayHeroData(const Hero* hero, std::string_view name);
    void updateHeroList(const std::vector<const Hero*>& heroes);
    void updateTempEquipRuneStoneData(const RuneStoneSlots& slots);
    void updateTempRuneStoneGroupSkillHint(bool grouped, std::string_view bonuses, std::string_view skill);
    void setRuneStoneCount(int stoneId, int count) { bag_.setCount(stoneId, count); }
    void setEquipRuneStoneBtnEnable(bool enabled);
    void setLatestSelectedRuneStoneID(int stoneId);
    void updateTempRuneStoneBagData(RuneStoneBagSiftDisplayType sift, const RuneStoneBag& stones);
    /// Stops the filling of the bag.
    void setOnClose() { bag_.stop(); }

private:
    Handlers handlers_;
    UIHeadComEX* head_;
    // Part 1 is at index 0. The entries are null until the constructor's body creates the slots.
    std::array<UIRuneStoneComEX*, 4> slots_{};
    engine::ScrollView* heroList_ = find<engine::ScrollView>("ScrollView_2");
    // The heads of the current hero row, in list order; updateHeroList replaces them all.
    std::vector<UIHeadComEX*> heads_;
    RuneStoneBagList bag_;
    // 0 means that no stone is marked.
    int latestSelected_ = 0;
    // The button's last applied state, which lets setEquipRuneStoneBtnEnable skip calls that
    // change nothing.
    bool setEnabled_ = true;
};
