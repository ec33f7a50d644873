// A skill's icon in its frame, 140 points square.
#pragma once

#include "ui/screen/View.h"

class UISkillCom final : public View {
public:
    UISkillCom();
    static UISkillCom* create() { return engine::make<UISkillCom>(); }

    /// An unknown skill keeps the picture.
    void setSkillBySkillID(int skillId);
    void setNumAndAmount(int number, int amount);
};
