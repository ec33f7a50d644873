// The summon hall: the five ways to draw heroes and items, their prices, free draws and count-downs.
#pragma once

#include "ui/screen/Screen.h"

class UIHeroSummon;

namespace uicontroler {

class CUIHeroSummon final : public Screen<CUIHeroSummon, UIHeroSummon, eUIName::HeroSummon, FundLayerCUI> {
public:
    CUIHeroSummon();

    bool createUI() override;
    void reloadUIData() override;
    void setRefresh() override;
    void closeUI() override;
    void stopUIActions() override;
    void setOnActive() override;

    /// Whether the town shows the hall's red point; the town asks through `needUpdate`.
    void setMainSceneRedPointVisible(bool visible) { redPointShown_ = visible; }
    bool needUpdate() override { return redPointShown_; }

private:
    engine::Node* makeView() override;
    void refresh();
    void setCounts();
    void updateFreeSummonCD();

    void touchNormalSummonBtn();
    void touchViewSpecailSummonFocusHero();
    void touchSpecailSummonBtn();
    void touchViewVIPSummonFocusHero();
    void touchVIPSummonBtn();
    static void touchGameMoneyTurntableBtn();
    static void touchGemTurntableBtn();

    bool scrolledOnce_ = false;
    std::vector<int> featuredHeroes_;
    std::size_t nextFeatured_ = 0;
    int vipFocusHero_ = 0;
    bool redPointShown_ = false;
};

} // namespace uicontroler

void registerSummonScreens();
