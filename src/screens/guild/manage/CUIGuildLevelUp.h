// The guild house: the guild's level and experience, what the next level brings, and the donation of guild
// donation items. Also the popup that celebrates a new guild level.
#pragma once

#include "data/player/GuildRecords.h"
#include "ui/screen/Screen.h"

class UIGuildLevelUp;
class UIShowGuildLvUp;

namespace uicontroler {

class CUIGuildLevelUp final
    : public Screen<CUIGuildLevelUp, UIGuildLevelUp, eUIName::GuildLevelUp, HalfMiddleLayerCUI> {
public:
    static constexpr int kDonationItem = 1189;

    CUIGuildLevelUp() { setShowInfoBar(true); }

    /// Shows the popup and fills it; only a later refill closes it for a player without a guild.
    bool createUI() override;
    /// Also after every answer to a donation; the count starts again from 0.
    void updateUI();
    void reloadUIData() override;
    void GoToInvest(int count);
    void GoToExit() { closeUI(); }

private:
    engine::Node* makeView() override;
};

class CUIShowGuildLvUp final : public Screen<CUIShowGuildLvUp, UIShowGuildLvUp, eUIName::ShowGuildLvUp, TopLayerCUI> {
public:
    /// Nothing for equal levels.
    void openUI(int oldLevel, int newLevel);
    void preloadLvUpData(int oldLevel, int newLevel) { pending_ = {oldLevel, newLevel}; }
    void openUIWithAlreadyData() { openUI(pending_.first, pending_.second); }
    void onExitBtn() { closeUI(); }
    void closeUI() override;
    bool isVisible() const;

private:
    engine::Node* makeView() override;

    std::pair<int, int> pending_{0, 0};
};

} // namespace uicontroler
