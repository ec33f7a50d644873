// The card of a hero just gained, with its stars lighting one after the other; a new hero is then presented.
#pragma once

#include "ui/screen/Screen.h"

class UILotteryGetHero;

namespace uicontroler {

class CUILotteryGetHero final
    : public Screen<CUILotteryGetHero, UILotteryGetHero, eUIName::LotteryGetHero, FullTopLayerCUI> {
public:
    CUILotteryGetHero();

    /// `done` runs once the player has seen the hero, also its presentation; `noPresentation` skips that.
    bool openUI(int heroId, int star, bool owned, std::function<void()> done, bool noPresentation);
    void reloadUIData() override;
    void closeUI() override;
    void setRefresh() override { takeChange(PlayerDataKind::Player); }

private:
    engine::Node* makeView() override;
    void touchHeroCardConfirmBtnEvent();
    void touchHeroSpineConfirmBtnEvent();

    int heroId_ = 0;
    int star_ = 0;
    bool owned_ = false;
    bool noPresentation_ = false;
    std::function<void()> done_;
};

} // namespace uicontroler
