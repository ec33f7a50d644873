// A member's tall head on the battle HUD's wheel.
#pragma once

#include "ui/screen/View.h"

class UISoldierCom final : public View {
public:
    UISoldierCom();
    static UISoldierCom* create() { return engine::make<UISoldierCom>(); }

    void setHead(int picture) { setPicture("hicon", manager::EPicType::HeroHead, picture); }
    void setProperty(int property);
    void setStarCount(int count);
    void setHeadByHeroID(int heroId);
    void setHeadAndStepLv(int picture, int stars);
    void setHeadAndStepLvByHeroID(int heroId, int stars);

    void setIsGray(bool grey);
    void setGridShadow(bool shadowed);
    void setHeadColor(engine::Color color) { find("UI_002_024")->setColor(color); }
    void setMask(bool masked);
    bool isMask() const { return masked_; }

private:
    bool masked_ = false;
};

using StarRows = float[5][5];

/// Shows so many of a panel's stars "UI_000_003_1" to "UI_000_003_5", at the x that `rows` gives for that count.
void layOutStars(const Panel& panel, int count, const StarRows& rows, float y);
