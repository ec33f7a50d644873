// The panels that show what a new star or a new step has brought. Each puts itself over the scene.
#pragma once

#include "ui/screen/View.h"

class Hero;

class UpgradePanel : public View {
protected:
    UpgradePanel(std::string_view layoutFile, eUIName screen, std::function<void()> closed);
};

class UIHeroInfo_Evolution final : public UpgradePanel {
public:
    UIHeroInfo_Evolution(const Hero& hero, std::function<void()> closed);
};

class UIStepUp final : public UpgradePanel {
public:
    struct Change {
        int before;
        int after;
    };

    /// `skillId` is the skill that the step has unlocked, or 0.
    UIStepUp(const Hero& hero, Change maxHp, Change battlePower, int skillId, std::function<void()> closed);
};
