// The level chooser of a special chapter: a level is fought through the formation, swept, or swapped for another.
#pragma once

#include "data/rules/LevelType.h"
#include "screens/campaign/special/UIChooseLv.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUIChooseLv final : public Screen<CUIChooseLv, UIChooseLv, eUIName::ChooseLv, FullMiddleLayerCUI> {
public:
    bool openUI(UIChooseLv::UIType type, LevelType levelType, int chapterId);

    bool createUI() override;
    void reloadUIData() override;
    void setData();

    void selectBattleLvEvent(int level) { level_ = level; }
    void battleEvent();
    void sweepEvent() { sweep(1); }
    void sweepTenTimeEvent() { sweep(sweepCount()); }
    void selectLvEvent();
    void showInfoEvent();
    void showRuleEvent();

    int level() const { return level_; }
    /// Tickets, ten and the energy for that many, whichever is least. A free level sets no bound by energy.
    int sweepCount() const;

private:
    engine::Node* makeView() override;
    void chooseStartingLevel();
    /// Stores the selection of the current level; false when its records are missing.
    bool selectCurrent();
    void sweep(int count);

    UIChooseLv::UIType type_ = UIChooseLv::UIType::TimeHole;
    LevelType levelType_ = LevelType::None;
    int chapterId_ = 0;
    int level_ = 0;
};

} // namespace uicontroler
