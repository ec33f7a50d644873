// Composing a rune stone from stones of the grade below. The model changes when the server has agreed.
#pragma once

#include "screens/item/rune/RuneStones.h"
#include "ui/screen/Screen.h"

class UIRuneStoneCompose;

namespace uicontroler {

class CUIRuneStoneCompose final
    : public Screen<CUIRuneStoneCompose, UIRuneStoneCompose, eUIName::RuneStoneCompose, FullMiddleLayerCUI> {
public:
    CUIRuneStoneCompose()
    {
        setShowInfoBar(true);
        setRedPointMask(RedPoint::Player);
    }

    void touchComposeRuneStoneCom(int stoneId);
    void touchSetRuneStoneDisplayTypeBtn(RuneStoneBagSiftDisplayType sift);
    void touchComposeBtn();
    void successAnimationEnd();
    void handleComposeSuccessProtocol(int targetId);

    void reloadUIData() override;
    // Renews only the red crystals; the working bag waits for a reload, so a choice in progress is
    // not disturbed.
    void setRefresh() override;
    void closeUI() override;

    int selected() const { return selected_; }
    const RuneStoneBag& workingBag() const { return bag_; }

private:
    engine::Node* makeView() override;
    void clearSelection();
    void updateComposeRuneStoneData();
    void updateTempRuneStoneBagData();

    // The player's stones less those in the material slot.
    RuneStoneBag bag_;
    RuneStoneBagSiftDisplayType sift_ = RuneStoneBagSiftDisplayType::All;
    // 0 while no stone is chosen; taken_ and held_ are then 0 as well.
    int selected_ = 0;
    // How many lie in the slot, owed to bag_ if another stone is chosen.
    int taken_ = 0;
    // The count before the slot took its share: 6 here means 4 taken and 2 left in the bag.
    int held_ = 0;
};

} // namespace uicontroler
