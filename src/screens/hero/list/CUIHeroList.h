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
    /// Some hero can be dressed or summoned.
    bool needUpdate() override;

    /// After a hero has been gained or has changed.
    void updateHeroData();
    void scrollToSpecialHero(int heroId);

private:
    engine::Node* makeView() override;
    void checkShowMarketUI();
    void pointGuide(bool justBuilt);
};

} // namespace uicontroler

void registerHeroScreens();
