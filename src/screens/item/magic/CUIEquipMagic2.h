// Feeding one piece of a hero's equipment: the materials it may take, and the two requests that raise it.
#pragma once

#include "data/hero/HeroRecords.h"
#include "ui/screen/Screen.h"

class UIEquipMagic2;

namespace uicontroler {

class CUIEquipMagic2 final : public Screen<CUIEquipMagic2, UIEquipMagic2, eUIName::EquipMagic2, FullMiddleLayerCUI> {
public:
    CUIEquipMagic2() { setRedPointMask(RedPoint::Hero | RedPoint::Bag); }

    bool openUI(int heroId, int slot);
    /// After an answer: the level-up animation, then the piece again with an empty selection.
    void UpdateInfo();

    /// The held items that equip magic can take, in item table order.
    static std::vector<int> getItemID();

    /// Always true.
    bool onEquipMagic(const std::vector<Material::Entry>& materials);
    /// True when the player was asked to confirm.
    bool onEquipMagicwithDiamond(int crystals);
    void ConfirmEquipMagicwithDiamond(bool yes);

    /// Of the stored slot of the stored hero: 0 empty, else 1 + the level; and the experience within the level.
    int GetHeroEquipsState() const;
    int GetHeroEquipEXP() const;
    static int GetHeroStar(int heroId);
    static int GetHeroStep(int heroId);
    static int GetItemCountByID(int itemId);
    static int GetGameMoney();
    static int GetRealMoney();

    int heroId() const { return heroId_; }
    int slot() const { return slot_; }

    void reloadUIData() override { UpdateInfo(); }
    void setRefresh() override;

private:
    engine::Node* makeView() override;
    int equipmentId() const;
    void onGoToExit() { closeUI(); }

    int heroId_ = 0;
    int slot_ = 0;
};

} // namespace uicontroler
