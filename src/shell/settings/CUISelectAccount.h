// Binding the game to one of the device's accounts, or switching to another.
#pragma once

#include "ui/screen/Screen.h"

class UISelectAccount;

enum class SA_Type { Bind = 1, Switch = 2 };

namespace uicontroler {

class CUISelectAccount final
    : public Screen<CUISelectAccount, UISelectAccount, eUIName::SelectAccount, FullMiddleLayerCUI> {
public:
    bool openUI(SA_Type type);
    void reloadUIData() override;

private:
    engine::Node* makeView() override;
    /// The session then waits for the host and tells the player the outcome.
    void touchAgreeBtnEvent(const std::string& account);

    SA_Type type_ = SA_Type::Bind;
};

} // namespace uicontroler
