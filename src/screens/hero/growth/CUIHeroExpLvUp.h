// The popup on a hero's page that feeds the four experience items to that hero, one tap or one held beat at a time.
#pragma once

#include "ui/screen/Screen.h"

class UIHeroExpLvUp;

namespace uicontroler {

class CUIHeroExpLvUp final : public Screen<CUIHeroExpLvUp, UIHeroExpLvUp, eUIName::HeroExpLvUp, TopLayerCUI> {
public:
    bool openUI(int heroId);
    void reloadUIData() override { updateData(); }
    /// Sends the uses still gathered.
    void notifyCloseUI() override;
    /// Shows the prediction; the use reply calls it too.
    void updateData();

    /// One use of the item: false when it is refused.
    bool touchUseBtnEvent(int itemId);
    /// The fed hero's level and experience after the uses counted so far; `jobHeroId` is whose job earns the bonus.
    int GetHeroLevelByID(int jobHeroId) const;
    int GetHeroEXPByID(int jobHeroId) const;

private:
    engine::Node* makeView() override;
    /// Counts one more use when the hero is not yet full after those counted.
    bool EXPUseCheck(int heroId);
    /// Sends the gathered uses when the model allows them, in the smaller number that it may ask for. False when it
    /// refuses them all.
    bool sendPending();

    int heroId_ = 0;
    int itemId_ = 0;
    int countedUses_ = 0;
    int pendingUses_ = 0;
};

} // namespace uicontroler
