/*
 * Shows one skill as a framed icon with a counter line below the picture code's control, starting
 * from a default icon and a hidden counter.
 */
#include "screens/hero/skill/UISkillCom.h"

#include "data/tables/Tables.h"

using manager::EPicType;

UISkillCom::UISkillCom() : View("GUI/UI_Shared/SkillGrid.ExportJson")
{
    setTouchEnabled(true);
    setPicture("Pic", EPicType::SkillIcon, 1);
    setPicture("Frame", EPicType::SkillFrame, 2);
    text("Word")->setOutline(engine::kBlack, 2);
    setNumAndAmount(0, 0);
}

void UISkillCom::setSkillBySkillID(int skillId)
{
    if (const auto* skill = TABLES::SkillData::find(skillId))
        setPicture("Pic", EPicType::SkillIcon, skill->icon);
}

void UISkillCom::setNumAndAmount(int number, int amount)
{
    // With a zero number the amount stands alone: (0, 5) reads 5, (2, 5) reads 2/5.
    setShown("Word", number != 0 || amount != 0);
    setText("Word", number != 0 ? fmt::format("{}/{}", number, amount) : std::to_string(amount));
}
