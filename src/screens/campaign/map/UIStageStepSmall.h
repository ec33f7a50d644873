// A dot on the road between two big stages. It can be played only once, and only in the normal level type.
#pragma once

#include "screens/campaign/map/UIStageStepBase.h"

class UIStageStepSmall final : public UIStageStepBase {
public:
    UIStageStepSmall(Panel map, int step, Touched touched);

    bool isBig() const override { return false; }
    void updateStatus(LevelType type, bool open, bool now) override;
    void changeLevelTypeReset(LevelType type) override;

    void nowPlayStepAction() override;
    void nowEndStepAction() override;
    void stepOutAction() override;
    void roadFadeOutAction() override { fadeInRoad(); }
};
