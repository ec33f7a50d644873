// The guild hall: the own guild's name and emblem, and the row of its activities. Also the guild boss calendar.
#pragma once

#include "data/rules/GuildBossCalendar.h"
#include "ui/screen/Screen.h"

class UIGuild_Main;

namespace uicontroler {

class CUIGuild_Main final : public Screen<CUIGuild_Main, UIGuild_Main, eUIName::Guild_Main, FundLayerCUI> {
public:
    CUIGuild_Main() { setShowInfoBar(true); }

    /// Asks for the guild afresh at every opening.
    bool openUI();
    /// Asks once in the controller's life; true when it did.
    bool checkGuildData();
    void updateUI();
    void reloadUIData() override;

    /// The start of the period, counted from `start`, that holds now.
    static long long computeCurrentPeriodTime(long long start, eActivityPeriodType period);
    /// The guild boss event that runs now; 0 for none.
    static int getCurrentGuildBossID();
    /// Seconds until a guild boss event opens; 0 when none is due.
    static long long getCurrentGuildBossTime();
    void goToGuildBoss();

private:
    engine::Node* makeView() override;

    bool requested_ = false;
};

} // namespace uicontroler
