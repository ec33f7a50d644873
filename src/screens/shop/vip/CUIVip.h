// The VIP page: the player's VIP level and progress, the benefits of every level, and the three timed cards.
#pragma once

#include "ui/screen/Screen.h"

class UIVip;

namespace uicontroler {

class CUIVip final : public Screen<CUIVip, UIVip, eUIName::Vip, FullMiddleLayerCUI> {
public:
    static constexpr const char* kPosterSuffix = "_VipPosterShowTimes.txt";

    CUIVip();

    /// The page goes without the second button bar from its first opening on: its own close button leads back.
    bool openUI()
    {
        settings().showSecondButtonBar = false;
        return Screen::openUI();
    }
    void reloadUIData() override;
    /// After a timed reset the poster is due again.
    static void resetPosterFile();
    static std::int64_t getGoddnessBufferDay();
    static std::int64_t getOdinBufferDay();

private:
    engine::Node* makeView() override;
    void touchCloseBtnEvent();
    void getRewardEvent();
    int checkCanGetEvent() const;
};

} // namespace uicontroler
