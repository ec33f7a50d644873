// Putting rune stones on a hero. Changes live in copies of the four slots and of the bag until the server agrees.
#pragma once

#include "screens/item/rune/RuneStones.h"
#include "ui/screen/Screen.h"

class Hero;
class UIRuneStoneEquip;

namespace uicontroler {

class CUIRuneStoneEquip final
    : public Screen<CUIRuneStoneEquip, UIRuneStoneEquip, eUIName::RuneStoneEquip, FullMiddleLayerCUI> {
public:
    CUIRuneStoneEquip() { setShowInfoBar(true); }

    /// 0 shows the player's first hero. Refused with a toast below the team level that opens rune stones.
    bool openUI(int heroId);

    void touchHeroCom(int index);
    void touchEquipRuneStoneCom(int stoneId);
    void touchRemoveEquipRuneStoneCom(int stoneId);
    void touchSetRuneStoneDisplayTypeBtn(RuneStoneBagSiftDisplayType sift);
    void touchSetEquipRuneStoneBtn();
    void touchComposeRuneStoneBtn();
    void touchInfoBtn() {}
    void handleSetHeroEquipRuneStoneSuccessProtocol(int heroId, const RuneStoneSlots& stones);

    void closeUI() override;
    /// Also lists every stone again.
    bool createUI() override;
    void reloadUIData() override;

    const RuneStoneBag& workingBag() const { return bag_; }

private:
    engine::Node* makeView() override;
    /// The hero shown, or null.
    const Hero* hero() const;
    void showHero();
    void takeHeroStones();
    void updateTempRuneStoneBagData();
    void updateGroupHint();
    void adjustSetEquipRuneStoneBtnEnable();
    /// Back into the working bag; a stone it lacked makes the list fill again.
    void giveBack(int stoneId, bool refillNow);

    /// Kept by id: a new log-in makes the model's heroes anew.
    int shownHeroId_ = 0;
    int rememberedHeroId_ = 0;
    RuneStoneSlots slots_{};
    RuneStoneBag bag_;
    RuneStoneBagSiftDisplayType sift_ = RuneStoneBagSiftDisplayType::All;
};

} // namespace uicontroler
