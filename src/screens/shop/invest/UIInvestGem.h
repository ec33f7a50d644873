// The plan's page: every step with its level and rewards, and the crystals received, still to come and in all.
#pragma once

#include "ui/screen/View.h"

class UIInvestGem final : public View {
public:
    struct Step {
        int id = 0;
        int level = 0;
        int firstItem = 0;
        int firstCount = 0;
        int secondItem = 0;
        int secondCount = 0;
        int claimedFlag = 0;
        /// The crystals that the first reward is worth.
        int crystals() const;
    };
    static constexpr float kRowHeight = 160;

    UIInvestGem(std::function<void(int step)> claim, std::function<bool(int flag)> claimed);

    void updateInvestGemInfo();
    void touchGetBonusBtn(engine::TouchPhase phase, int step);

private:
    void standBetweenTheBars();
    void readTable();
    void initCom();

    std::function<void(int step)> claim_;
    std::function<bool(int flag)> claimed_;
    std::vector<Step> steps_;
    std::vector<Panel> rows_;
    engine::ScrollView* list_ = find<engine::ScrollView>("ScrollView");
};
