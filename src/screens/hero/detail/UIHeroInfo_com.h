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

    UIHeroInfo_com();

    void setHeroID(int heroId) { heroId_ = heroId; }
    /// The level-up buttons; only an enabled row calls it.
    void setGoToCallEvent(std::function<void(SkillKindIndex slot)> call) { call_ = std::move(call); }
    /// The button to the talent's or the rune stones' screen.
    void setGoToTalentEvent(std::function<void()> goTo) { goTo_ = std::move(goTo); }
    /// Told when the finger that shows the skill's tip comes down and when it leaves.
    void setShowSkillInfoEvent(std::function<void(SkillKindIndex slot, bool shown)> shown)
    {
        showInfo_ = std::move(shown);
    }
    /// The hero whose skill the tip describes; none, no tip.
    void setGetHeroID(std::function<int()> heroId) { getHeroId_ = std::move(heroId); }

    /// The row's skill, its levels and its slot; the enabled flag is `setWakeUpEnable`'s.
    void setSkillID(const HeroSkillInfo& skill);
    void setSkillUpBtnStatus(EBtnStatus mode);
    void setMoneyBtnVisible(bool visible);
    void setFriendBtnVisible(bool visible); // the item's
    void setTalentBtnVisible(bool visible); // the go-to button's
    /// A locked row shows the lock and what opens it in place of its levels and its button.
    void setWakeUpEnable(bool enabled);
    void playSkillUpAnimation();

private:
    /// As built, for a slot without a skill.
    void forgetSkill();
    void showCost(const SkillInfo::Record& record, int slotLevel);
    void showGroup(EBtnStatus mode, bool visible);
    void onGoToCallBtn();
    void onGoToTalentBtn();
    void SkillinfoShow(engine::TouchPhase phase);

    int heroId_ = 0;
    int skillId_ = 0;
    SkillKindIndex slot_ = SkillKindIndex::Super;
    int totalLevel_ = 0; // the slot's level with its bonus, for the tip
    EBtnStatus mode_ = EBtnStatus::GoTo;
    bool enabled_ = true;
    std::function<void(SkillKindIndex)> call_;
    std::function<void()> goTo_;
    std::function<void(SkillKindIndex, bool)> showInfo_;
    std::function<int()> getHeroId_;

    engine::ImageView* background_;
    UISkillCom* cell_;
    engine::ImageView* lock_;
    engine::Text* condition_;
    engine::Text* name_;
    engine::Text* levelLabel_;
    engine::Text* levelNumber_;
    engine::Text* bonus_;
    engine::ImageView* moneyIcon_;
    engine::Text* money_;
    engine::ImageView* smallMoneyIcon_;
    engine::ImageView* itemIcon_;
    engine::Text* itemCount_;
    engine::Text* itemNeed_;
    engine::Text* smallMoney_;
    // What shows together: the group of each button mode.
    std::vector<engine::Node*> forMoney_;
    std::vector<engine::Node*> forItem_;
    std::vector<engine::Node*> goToButton_;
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
