// The popup for typing a gift code, or the referral code of the player who invited this one.
#pragma once

#include "data/player/PlayerResults.h"
#include "ui/screen/Screen.h"

class UIEnterEventCode;

namespace uicontroler {

class CUIEnterEventCode final
    : public Screen<CUIEnterEventCode, UIEnterEventCode, eUIName::EnterEventCode, HalfMiddleLayerCUI> {
public:
    enum class EEnterCodeType { None = 0, Gift = 1, Referral = 2 };

    void openUI(EEnterCodeType type);

    // The popup stays open for another try.
    void receiveEnterEventCodeResult(eGiftCodeResult result);
    void receiveEnterReferralCodeResult(eETITYPE result);
    void touchXBtn() { closeUI(); }

private:
    engine::Node* makeView() override;
    void touchConfirmBtn(const std::string& code);

    EEnterCodeType type_ = EEnterCodeType::None; // the kind of the last opening that found the view
};

} // namespace uicontroler
