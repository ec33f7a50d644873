// Sends a new player's choice of leader to the server, and moves the game on when that has agreed.
#pragma once

#include "screens/missions/character/Opening.h"
#include "ui/screen/Screen.h"

class UIChooseCharacter;

namespace uicontroler {

class CUIChooseCharacter final
    : public Screen<CUIChooseCharacter, UIChooseCharacter, eUIName::ChooseCharacter, FundLayerCUI> {
public:
    bool createUI() override;
    /// Only notes the player's data version: nothing on the screen depends on it.
    void setRefresh() override;

    /// A new player is named by the game id, whatever name the screen gives.
    void touchConfirmBtn(const std::string& name, opening::Sex sex);
    /// Also answers the choice that the opening story makes when there is no screen for it.
    void recieveProtocol(bool success);

private:
    engine::Node* makeView() override;
    void goOnWithoutBattle();
};

} // namespace uicontroler
