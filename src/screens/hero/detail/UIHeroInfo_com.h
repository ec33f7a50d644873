// One skill on a hero's page: its level, and the button that raises it or leads to where it is changed.
#pragma once

#include "data/hero/SkillInfo.h"
#include "engine/widgets/Widgets.h"

class UISkillCom;

struct HeroSkillInfo {
    SkillKindIndex slot;
    int skillId;    // 0 for an empty slot
    int shownLevel; // with the bonus, and with the level-ups that are on their way
    int bonusLevel;
    bool enabled;
};

class UIHeroInfo_com final : public engine::Widget {
public:
    static constexpr float kHeight = 170;
    /// What the row's button does: lead to the skill's own screen, or raise the skill for an item or for money.
    enum class EBtnStatus { GoTo = 0, Item = 1, Currency = 2 };

    explicit UIHeroInfo_com(std::function<void()> pressed);

    void setSkillID(int heroId, const HeroSkillInfo& skill);
    void setSkillUpBtnStatus(EBtnStatus mode);
    /// A locked row shows the lock and what opens it in place of its levels and its button.
    void setWakeUpEnable(bool enabled);
    void playSkillUpAnimation();

private:
    void showButtonGroup();
    engine::Node* addGroup();
    void showCost(const SkillInfo& skill);
    void SkillinfoShow(engine::TouchPhase phase);

    int heroId_ = 0;
    int level_ = 0;
    HeroSkillInfo skill_{};
    EBtnStatus mode_ = EBtnStatus::Currency;
    bool hasRecord_ = false;

    engine::ImageView* background_;
    UISkillCom* cell_;
    engine::Text* name_;
    engine::Button* button_;
    // What shows together.
    engine::Node* levels_ = addGroup();
    engine::Node* locked_ = addGroup();
    engine::Node* forMoney_ = addGroup();
    engine::Node* forItem_ = addGroup();
    engine::Node* goTo_ = addGroup();

    engine::Text* levelNumber_;
    engine::Text* bonus_;
    engine::Text* condition_;
    engine::ImageView* moneyIcon_;
    engine::Text* money_;
    engine::ImageView* itemIcon_;
    engine::Text* itemCount_;
    engine::Text* itemNeed_;
    engine::ImageView* smallMoneyIcon_;
    engine::Text* smallMoney_;
};

/// The talent and the rune stones' skill, which are changed on screens of their own.
inline bool isSpecialSkill(SkillKindIndex slot)
{
    return slot == SkillKindIndex::Talent || slot == SkillKindIndex::RuneGroup;
}
/// The common value whose condition opens a special skill.
inline int conditionOfSpecialSkill(SkillKindIndex slot)
{
    return slot == SkillKindIndex::Talent ? 93 : 96;
}
