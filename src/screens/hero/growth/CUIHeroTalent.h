// The screen where crystals draw a talent skill and the drawn one is put on a hero in place of its talent.
#pragma once

#include "data/player/PlayerResults.h"
#include "ui/screen/Screen.h"

class UIHeroTalent;

namespace uicontroler {

class CUIHeroTalent final : public Screen<CUIHeroTalent, UIHeroTalent, eUIName::HeroTalent, FullMiddleLayerCUI> {
public:
    bool openUI(int heroId);
    void reloadUIData() override;

    /// The draw and the exchange, with the confirmations that come first.
    void touchRefreshSkill();
    void askFreshTalent(bool yes);
    void touchExchangeSkillBtn();
    void askchangeTalent(bool yes);
    void touchHero(int heroId);
    /// A talent's base value on the hero shown: its own slot's when it is the talent it has.
    int getSkillBaseHarm(int skillId) const;

    /// Of an owned hero; 0 for any other.
    static int getHeroStep(int heroId);
    static int getHeroStar(int heroId);
    static int getHeroLv(int heroId);
    /// The skill in the hero's talent slot.
    static int getHeroHaveSkillID(int heroId);
    static int getRealMoney();
    /// The talent that the player has drawn and not yet put on a hero: its skill id in the low 16 bits, its level in
    /// the high 16 bits; 0 when none is held.
    static uint32_t getHeroTalentSkill();

    // What the replies show.
    void showGetTalentResult(TalentResult result);
    void showReplaceTalentResult(TalentResult result);
    void setHeroTalentInfo(int skillId, int level);
    void setHaveSkillInfo(int skillId);
    void updateDiamonds();

private:
    engine::Node* makeView() override;
    void showHero();

    int heroId_ = 0;
    bool firstDrawConfirm_ = true;
    bool heroChanged_ = false;
};

} // namespace uicontroler

/// What the shared screen jumps open of the growth screens.
void registerHeroGrowthScreens();
