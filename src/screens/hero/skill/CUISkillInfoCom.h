// The tip that describes a skill for as long as a finger rests on it.
#pragma once

#include "data/hero/SkillInfo.h"
#include "ui/screen/Screen.h"

class UISkillInfoCom;

namespace uicontroler {

class CUISkillInfoCom final : public Screen<CUISkillInfoCom, UISkillInfoCom, eUIName::SkillInfoCom> {
public:
    /// Replaces the tip that is open; `destroyUI` closes it.
    void openUI(int skillId, int level, int heroId, SkillKindIndex kind);
    void setSkillComPostion(engine::Vec2 position);

    /// The base value of the skill in that slot of the hero whose skill the tip describes.
    int getSkillBaseHarm(SkillKindIndex kind) const;
    /// The description that the tip would show for that hero's skill at level 1, with the colour codes still in it;
    /// "ID ERROR" for an unknown skill.
    std::string getSkillHarmWord(int heroId, int skillId, SkillKindIndex kind) const;

private:
    engine::Node* makeView() override;

    int heroId_ = 0; // whose skill the tip describes
};

} // namespace uicontroler
