// The hero list: the way to each hero's page, and to summoning one with soul stones.
#pragma once

#include "ui/screen/Screen.h"

class UIHeroList;

namespace uicontroler {

class CUIHeroList final : public Screen<CUIHeroList, UIHeroList, eUIName::HeroList, FundLayerCUI> {
public:
    /// Built ahead of time, the view stays hidden.
    bool createUI() override;
    void reloadUIData() override;
    void setOnActive() override;
    /// The hero list button's red point: some hero can be dressed or summoned.
    bool isNeedUpdate();
    bool needUpdate() override { return isNeedUpdate(); }

    /// A soul-stone summon has been answered: the hero joins the owned ones, after them until the next refresh.
    void heroSummon(int heroId);
    /// After a hero has been gained elsewhere or has changed; the list is refilled whole.
    void updateHeroData(int heroId);
    void scrollToSpecialHero(int heroId);

    /// Whether `count` of the item can be had, materials of materials included; with `useBag`, holding them is
    /// enough. Two branches that need the same material each count on all of it.
    static bool checkEquipCanMix(int itemId, int count, bool useBag);
    static bool isCanMix(int itemId) { return checkEquipCanMix(itemId, 1, true); }

private:
    engine::Node* makeView() override;
    void checkShowMarketUI();
    void pointGuide(bool justBuilt);
};

} // namespace uicontroler

void registerHeroScreens();
