// The way into equip magic: the player picks a hero and one of its pieces of equipment to raise.
#pragma once

#include "ui/screen/Screen.h"

class UIEquipMagic1;

namespace uicontroler {

class CUIEquipMagic1 final : public Screen<CUIEquipMagic1, UIEquipMagic1, eUIName::EquipMagic1, FundLayerCUI> {
public:
    CUIEquipMagic1() { setRedPointMask(RedPoint::Hero | RedPoint::Bag); }

    /// Always opens with no hero chosen.
    bool openUI();
    void UpdateInfo(int heroId);
    int chosenHero() const { return heroId_; }

    /// On a view that is already built, also forgets the hero and empties the page.
    bool createUI() override;
    void reloadUIData() override;
    void setRefresh() override;

private:
    engine::Node* makeView() override;
    void onGoToEquipMagic2(int heroId, int slot);
    void onGoToSelectHero();
    void onGoToExit() { closeUI(); }

    int heroId_ = 0;
};

} // namespace uicontroler
