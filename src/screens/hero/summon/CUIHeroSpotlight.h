// A hero that a summon can bring, shown before it is owned: its card, figure, stars, story and four skills.
#pragma once

#include "ui/screen/Screen.h"

class UIHeroSpotlight;

namespace uicontroler {

class CUIHeroSpotlight final
    : public Screen<CUIHeroSpotlight, UIHeroSpotlight, eUIName::HeroSpotlight, FullMiddleLayerCUI> {
public:
    CUIHeroSpotlight();

    bool openUI(int heroId);
    void reloadUIData() override;
    void playEnterUIAction() override;
    /// The view goes with the screen, and each opening builds it at the first page.
    void closeUI() override;
    void GoToExit() { closeUI(); }
    void updateUI();

private:
    engine::Node* makeView() override;
    void openHeroCard();

    int heroId_ = 0;
};

} // namespace uicontroler
