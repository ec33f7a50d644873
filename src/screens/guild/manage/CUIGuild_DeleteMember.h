// The leader's page for removing members: every member but the player, each with a button that removes them.
#pragma once

#include "data/player/GuildRecords.h"
#include "ui/screen/Screen.h"

#include <array>
#include <vector>

class UIGuild_DeleteMember;

namespace uicontroler {

class CUIGuild_DeleteMember final
    : public Screen<CUIGuild_DeleteMember, UIGuild_DeleteMember, eUIName::Guild_DeleteMember, FullMiddleLayerCUI> {
public:
    CUIGuild_DeleteMember() { setShowInfoBar(true); }

    void reloadUIData() override { checkFunc(); }
    /// Asks for the member list afresh.
    void checkFunc();
    bool isVisible() const;
    /// One page of the member list; the rows are made after the last.
    void loadMemberData(bool lastPage, const std::array<GuildPlayerData, 16>& members);
    void touchDeleteBtnEvent(i64 playerId);
    /// The server removed that member.
    void deleteMember(i64 playerId);
    void touchCloseBtnEvent() { closeUI(); }

    const std::vector<GuildPlayerData>& collected() const { return collected_; }

private:
    engine::Node* makeView() override;

    std::vector<GuildPlayerData> collected_;
};

} // namespace uicontroler
