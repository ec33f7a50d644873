// The popup that fills the VIP bar from the exp before a gain to the exp after it, raising the level on the way.
#pragma once

#include "ui/screen/Screen.h"

#include <deque>
#include <optional>

class UIVipInfo;

namespace uicontroler {

class CUIVipInfo final : public Screen<CUIVipInfo, UIVipInfo, eUIName::VipInfo, TopLayerCUI> {
public:
    CUIVipInfo();

    /// A gain that comes while the popup shows another waits for it to close.
    bool openUI(int expBefore, int expGained);
    void reloadUIData() override;

private:
    struct Gain {
        int expBefore;
        int expGained;
    };

    engine::Node* makeView() override;
    bool show(Gain gain);
    void touchCloseBtnEvent();
    void makeOffer(int level);

    int expBefore_ = 0;
    int expGained_ = 0;
    std::deque<Gain> waiting_;
    /// The highest level reached by a gain shown since the popup opened, when it raised the level.
    std::optional<int> offerLevel_;
};

} // namespace uicontroler
