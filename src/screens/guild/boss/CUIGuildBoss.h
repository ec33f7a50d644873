// The guild boss: the boss that the whole guild wears down while its event runs, the player's share of it, the day's
// battle tokens, and the way into a raid battle.
#pragma once

#include "session/frames/GuildRaidFrames.h"
#include "ui/screen/Screen.h"

class UIGuildBoss;

namespace uicontroler {

class CUIGuildBoss final : public Screen<CUIGuildBoss, UIGuildBoss, eUIName::GuildBoss, FullMiddleLayerCUI> {
public:
    static constexpr int kTokensPerDay = 3;
    static constexpr int kMostBought = 10;
    /// The event that the home screen's countdown stands for.
    static constexpr int kHomeScreenEvent = 3;

    CUIGuildBoss();

    /// Refused for an event that the table does not hold.
    bool openUI(int eventId);
    void reloadUIData() override;

    // ---- For the replies, which store the server's records whole.

    void setEventID(int eventId);
    void setGuildBossInfo(const GuildBossInfo& boss) { boss_ = boss; }
    void setGuildBossPlayerInfo(const GuildBossPlayerInfo& own) { own_ = own; }
    void updateUI();
    int eventId() const { return eventId_; }

    /// Seconds until the event's current run ends; 0 or negative once it has.
    static std::int64_t getGuildBossCountdownTime(int eventId);
    static bool checkBossEventOpened(int eventId);

    // ---- What the view does.

    void goToGuildBossBattle();
    void confirmToBuyToken(bool yes);
    void GoToExit() { closeUI(); }

private:
    engine::Node* makeView() override;

    GuildBossInfo boss_{};
    GuildBossPlayerInfo own_{};
    int eventId_ = 0;
};

} // namespace uicontroler
