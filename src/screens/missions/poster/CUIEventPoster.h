// A full-size event poster, some with the player's own figures; closing one runs its event's closing action.
#pragma once

#include "ui/screen/Screen.h"

class UIEventPoster;

namespace uicontroler {

class CUIEventPoster final : public Screen<CUIEventPoster, UIEventPoster, eUIName::EventPoster, FullTopLayerCUI> {
public:
    CUIEventPoster() { settings().exit = UIAnimation::None; }

    bool openUI(int posterId, int eventId);
    bool createUI() override;
    void closeUI() override;
    void reloadUIData() override;
    void onTouchPoster() { closeUI(); }

private:
    engine::Node* makeView() override;

    int posterId_ = 0;
    int eventId_ = 0;
};

} // namespace uicontroler

namespace poster {

/// Crystals still to spend for the next tier of the seven-day spending event, and the bonus that the spent ones earn.
struct SpendingTier {
    std::int64_t toSpend = 0;
    std::int64_t bonus = 0;
};
SpendingTier spendingTier(std::int64_t spent);
/// Whole days left until the deadline, a begun day counting as one; never below 0.
std::int64_t daysLeft(std::int64_t deadline, std::int64_t now);

} // namespace poster
