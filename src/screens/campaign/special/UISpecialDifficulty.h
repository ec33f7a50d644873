// A special chapter's steps as a row of buttons, with the chosen step's title, story, cost and rewards. The hero
// trial's and the time hole's are twins; no screen leads to them but their controllers' `openUI`.
#pragma once

#include "ui/screen/View.h"

class UIItemCom;

// Holds all behaviour of both screens; the two final classes below add just their layout and the
// timeHole flag. The protected constructor keeps others from creating the base itself.
class UISpecialDifficulty : public View {
public:
    struct Handlers {
        std::function<int()> teamLevel;
        std::function<int(int dailyMaximum)> playsLeft;
        std::function<int()> energy;
        std::function<void(int battleId, int step)> enter;
        // Steps count from 1 here and in the other handlers that take one.
        std::function<bool(int battleId, int step)> isStepOpen;
        std::function<int()> progressStep;
        std::function<std::string(int battleId, int step)> lockHint;
    };

    void setTableID(int chapterId);
    void setStep(int step);
    int getStep() const { return step_; }
    void updateAllInfo();
    void setNeedPower(int cost);
    void setInfoTitleAndContent(const std::string& title, const std::string& text);

protected:
    UISpecialDifficulty(std::string_view layout, bool timeHole, int stageSetId, Handlers handlers);

    void initPlayTimes();
    void setTimes(int left);

private:
    // The three widgets of one step, found in the layout and merely pointed to.
    struct StepWidgets {
        engine::Widget* marker;
        engine::Widget* button;
        engine::Widget* lock;
    };

    void initDiffCom();
    void updateDiffCom();
    void updateItemCom(int listA, int listB);
    void onTouchStageBtn(int step);
    void onTouchLockStage(int step);
    void onTouchBattleBtn();
    int battleOfStep(int step) const;
    int stepCount() const;

    bool timeHole_;
    int stageSetId_;
    int step_ = 1;
    // Plays per day of the set's first battle, refreshed by initPlayTimes and needed by setTimes.
    int dailyMaximum_ = 0;
    Handlers handlers_;
    // Index 0 is step 1, whichever slot of the layout the step stands in.
    std::vector<StepWidgets> steps_;
    // One cell per reward, reused from step to step; each is also a child of rewards_.
    std::vector<UIItemCom*> items_;
    engine::ScrollView* rewards_ = find<engine::ScrollView>("ScrollView_2");
};

class UIHeroTrialDifficulty final : public UISpecialDifficulty {
public:
    UIHeroTrialDifficulty(int stageSetId, Handlers handlers);
};

class UITimeHoleDifficulty final : public UISpecialDifficulty {
public:
    UITimeHoleDifficulty(int stageSetId, Handlers handlers);
};
