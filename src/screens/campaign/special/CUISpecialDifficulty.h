// The difficulty screens of the two special families: a chapter's steps, fought through the formation.
#pragma once

#include "data/rules/LevelType.h"
#include "screens/campaign/special/UISpecialDifficulty.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

/// What the twins share; `Self` is the controller, `ViewType` its view.
template <class Self, class ViewType, eUIName Number>
class CUISpecialDifficulty : public Screen<Self, ViewType, Number, FullMiddleLayerCUI> {
public:
    // Takes the place of the base's openUI without arguments, as the page can't be built without a
    // chapter.
    bool openUI(int chapterId, LevelType type);
    bool createUI() override;
    void reloadUIData() override;
    void setRefresh() override { this->takeChange(PlayerDataKind::CounterFlag); }

    static int getTeamLevel();
    static int getPower();
    int getPlayTimes() const;
    // A negative play count means that there is no battle record and gives 0; otherwise a maximum
    // of 3 with 1 played leaves 2.
    int getRemainTimes(int dailyMaximum) const { return getPlayTimes() < 0 ? 0 : dailyMaximum - getPlayTimes(); }
    bool isStageOpen(int battleId, int step) const;
    std::string getNotOpenHintString(int battleId, int step) const;
    int getProgressStep() const;
    void touchEnterStageBtn(int battleId, int step);

    int chapterId() const { return chapterId_; }

protected:
    CUISpecialDifficulty() { this->setRedPointMask(RedPoint::CounterFlag); }

private:
    engine::Node* makeView() override;
    int progress() const;

    // Set by the latest openUI; the callbacks read both at the time of the call, so an existing
    // view follows a change of chapter.
    int chapterId_ = 0;
    LevelType type_ = LevelType::None;
    // The progress at the latest entry plus one, or 0 before any entry.
    int rememberedStep_ = 0;
};

// Adds nothing of its own; naming itself as Self gives the family a separate controller type.
class CUIHeroTrialDifficulty final
    : public CUISpecialDifficulty<CUIHeroTrialDifficulty, UIHeroTrialDifficulty, eUIName::HeroTrialDifficulty> {};

class CUITimeHoleDifficulty final
    : public CUISpecialDifficulty<CUITimeHoleDifficulty, UITimeHoleDifficulty, eUIName::TimeHoleDifficulty> {};

} // namespace uicontroler
