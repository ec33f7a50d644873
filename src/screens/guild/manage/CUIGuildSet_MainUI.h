// The guild's settings: its banner, conditions, leader's word, officers and applications, and the ways to manage,
// leave or break up the guild, as far as the player's class allows.
#pragma once

#include "data/player/GuildRecords.h"
#include "ui/screen/Screen.h"

#include <array>

class UIGuildSet_MainUI;

/// The rows of the settings page, from the top.
enum class EGuildSetIconType {
    Condition = 0,
    LeaderWord = 1,
    Officer = 2,
    Shop = 3,
    Application = 4,
    Kick = 5,
    Dissolution = 6,
    Disband = 7,
};

namespace uicontroler {

class CUIGuildSet_MainUI final
    : public Screen<CUIGuildSet_MainUI, UIGuildSet_MainUI, eUIName::GuildSet_MainUI, FullMiddleLayerCUI> {
public:
    static constexpr int kOfficers = 5;

    CUIGuildSet_MainUI() { setShowInfoBar(true); }

    void reloadUIData() override { setData(); }
    /// The officers of the guild-data reply, shown at the next fill.
    void setCadreData(const GuildPlayerData* officers, int count);
    void touchSettingEvent(EGuildSetIconType row);
    void touchOfficerSettingEvent(eGUILD_CLASS_TYPE cls);
    void dissolution(bool yes);
    void disband(bool yes);
    void touchStoreHouseBtnEvent() {}

    const std::array<GuildPlayerData, kOfficers>& officers() const { return officers_; }

private:
    engine::Node* makeView() override;
    void setData();

    std::array<GuildPlayerData, kOfficers> officers_{};
};

} // namespace uicontroler
