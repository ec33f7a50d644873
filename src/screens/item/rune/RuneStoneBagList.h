// The rune stone bag of both rune stone screens: a horizontal list filled a few cells a tick, the sift buttons, and
// the long press that shows a stone's tip.
#pragma once

#include "screens/item/rune/RuneStones.h"
#include "ui/screen/Panel.h"

class UIRuneStoneComEX;

class RuneStoneBagList {
public:
    struct Shape {
        std::function<float(int count, float viewWidth)> innerWidth;
        std::function<engine::Vec2(int index)> position;
        float scale = 1;
        int perTick = 5;
    };

    /// `owner` runs the timers; the tip's anchor is worked out in the space of `layout`, the page that holds the list.
    RuneStoneBagList(engine::Node* owner, engine::Node* layout, engine::ScrollView* list, Shape shape,
                     std::function<void(int stoneId)> chosen);

    /// Hides every cell and fills them again from the map; `selected` shows its frame, 0 none.
    void fill(const RuneStoneBag& stones, int selected);
    /// Of the first cell that shows the stone.
    void setCount(int stoneId, int count);
    void setSelected(int stoneId, bool selected);
    void stop();

    /// Marks the chosen one of "PageBtn_009_2_1" (all) to "PageBtn_009_2_5" (parts 1 to 4).
    static void markSiftButtons(const Panel& panel, RuneStoneBagSiftDisplayType chosen);

private:
    void tick();
    UIRuneStoneComEX* cellShowing(int stoneId) const;
    void onTouchEquipRuneStoneCom(engine::Widget* frame, engine::TouchPhase phase);

    engine::Node* owner_;
    engine::Node* layout_;
    engine::ScrollView* list_;
    float viewWidth_;
    Shape shape_;
    std::function<void(int stoneId)> chosen_;
    std::vector<UIRuneStoneComEX*> cells_; // never shrinks
    std::vector<std::pair<int, int>> stones_;
    std::size_t filled_ = 0;
    int selected_ = 0;
    int pressed_ = 0;
    engine::Vec2 tipAnchor_;
};
