// The VIP page: the player's VIP level and progress, the benefits of every level, and the three timed cards.
#pragma once

#include "ui/screen/Screen.h"

class UIVip;

namespace uicontroler {

class CUIVip final : public Screen<CUIVip, UIVip, eUIName::Vip, FullMiddleLayerCUI> {
public:
    static constexpr const char* kPosterSuffix = "_VipPosterShowTimes.txt";

    CUIVip();

    void reloadUIData() override;
    /// After a timed reset the poster is due again.
    static void resetPosterFile();

private:
    engine::Node* makeView() override;
    void touchCloseBtnEvent();
    int checkCanGetEvent() const;
};

} // namespace uicontroler

/// Days left of a buff that ends at this time; below 1 it is not running.
std::int64_t daysLeftOfBuff(std::int64_t end);
