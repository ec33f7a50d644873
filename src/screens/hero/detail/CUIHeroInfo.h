// A hero's page, on which it is dressed and raised by stars, steps and skill levels.
#pragma once

#include "data/hero/HeroResults.h"
#include "data/hero/SkillInfo.h"
#include "ui/screen/Screen.h"
#include "ui/widgets/UIItemComEX.h"

class Hero;
class UIHeroInfo;
enum class HeroPage;

namespace uicontroler {

class CUIHeroInfo final : public Screen<CUIHeroInfo, UIHeroInfo, eUIName::HeroInfo, FullMiddleLayerCUI> {
public:
    CUIHeroInfo() { setRedPointMask(RedPoint::Player | RedPoint::Hero); }

    /// Refuses a hero that is not owned, or whose step or stars are not in the tables.
    bool openUI(int heroId);
    void setHeroID(int heroId) { heroId_ = heroId; }
    int getHeroID() const { return heroId_; }
    /// Of an owned hero, else 0.
    static int getHeroStep(int heroId);
    /// -1 without a view.
    int getNowPage() const;

    /// Built ahead of time, the view stays hidden.
    bool createUI() override;
    void reloadUIData() override;
    void setRefresh() override;
    /// Closes only the star-up or step-up panel when one is open.
    void closeUI() override;
    void notifyCloseUI() override;
    void updateAllData();
    /// The page for another hero: the update, after which the batched commands go out.
    void resetAllData();
    /// The skill rows, which come with the rest of the page.
    void updateSkillData() { updateAllData(); }
    /// Of the slot last touched, as it is now.
    EHeroEquipStatus updateCurrentEquipStatus(int itemId) const;

    /// The market may have an offer for a new hero; the list asks once this page has been left.
    void setAfterSummonFlag(bool summoned);
    bool getAfterSummonOpenUI() const { return afterSummonOpenUI_; }

    // ---- Requests and their replies (CUIHeroInfoGrowth.cpp).

    /// The piece whose dressing is celebrated: the last one of a press on the step-up button.
    void setLastEquipID(int itemId) { lastEquipId_ = itemId; }
    int getLastEquipID() const { return lastEquipId_; }
    void playEquipPlusAnimation();
    void showHeroStarUpMsg(eHEROSTARUP_RESULT result);
    void setReimburseCount(int small, int large);
    void showHeroStepUpMsg(eHEROADVANCED_RESULT result);
    void showSkillUpError(eHEROSKILLUP_RESULT result);
    void deltmpSkillLvUpCount(SkillKindIndex slot);
    void openTalentUI();
    void openSubPropertyUI(int heroId);

private:
    engine::Node* makeView() override;
    Hero& hero() const;
    void showHero();
    void slide(int direction);
    void onPageTurned(HeroPage left);
    void onTouchEquipItem(int slot);
    void onTouchStarUpItem(int itemId);
    void onTouchFriendshipBtn();

    void onTouchHeroStarUpBtn();
    void onTouchHeroStepUpBtn();
    bool dressAll();
    void stepUpHero();
    void onTouchSkillUpBtn(SkillKindIndex slot);
    void celebrate();

    int heroId_ = 0;
    bool heroChanged_ = false; // the next refill is for another hero than the last one shown
    int touchedEquipSlot_ = 0;
    int lastEquipId_ = 0;
    SkillKindIndex raisedSkill_ = SkillKindIndex::Super;   // a batch holds the level-ups of one skill
    SkillKindIndex animSkillType_ = SkillKindIndex::Super; // whose row the next level-up that is let shows
    int pendingSkillLevelUps_ = 0;
    bool sliding_ = false;
    bool afterSummonFlag_ = false;
    bool afterSummonOpenUI_ = false;
};

} // namespace uicontroler
