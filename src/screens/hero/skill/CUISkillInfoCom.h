// The tip that describes a skill for as long as a finger rests on it.
#pragma once

#include "data/hero/SkillInfo.h"
#include "ui/screen/Screen.h"

class UISkillInfoCom;

namespace uicontroler {

class CUISkillInfoCom final : public Screen<CUISkillInfoCom, UISkillInfoCom, eUIName::SkillInfoCom> {
public:
    /// Replaces the tip that is open; `destroyUI` closes it.
    void openUI(int skillId, int level, int heroId, SkillKindIndex slot);
    void setSkillComPostion(engine::Vec2 position);

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
