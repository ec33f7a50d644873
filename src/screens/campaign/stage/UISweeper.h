// The sweep window: a list that grows by a row for each sweep, and ends with the extra rewards.
#pragma once

#include "engine/widgets/Widgets.h"
#include "level/SweeperInfo.h"

class UISweeper final : public engine::Widget {
public:
    UISweeper(int expectedSweeps, std::function<void()> back);

    /// The extra rewards follow the row of this number.
    void setSweeperTime(int count) { expected_ = count; }
    void addSweeperCom(const SweeperInfo& sweep);
    void clearScrollview();
    void switchBackBtn(bool shown);

private:
    void setScrollView();
    void onTouchItemEvent(int itemId, engine::TouchPhase phase);
    void onExit() override;

    engine::ScrollView* list_ = engine::ScrollView::create();
    engine::Button* back_ = engine::Button::create();
    std::vector<engine::Widget*> rows_;
    engine::Weak<engine::Node> card_;
    int expected_;
    int sweepsAdded_ = 0;
};
