// The guild's members, the leader first, with the count against the limit of the guild's level.
#pragma once

#include "data/player/GuildRecords.h"
#include "ui/screen/Screen.h"

#include <vector>

class UIGuild_Member;

namespace uicontroler {

class CUIGuild_Member final
    : public Screen<CUIGuild_Member, UIGuild_Member, eUIName::Guild_Member, FullMiddleLayerCUI> {
public:
    CUIGuild_Member() { setShowInfoBar(true); }

    /// Empties the list and asks for it again.
    bool openUI();
    bool isVisible() const;
    void addMember(const GuildPlayerData& member);
    /// On the reply's last frame: the leader first, then the rows and the count.
    void flashMemberList();
    void onTouchMemberEvent(i64 playerId);
    void updateUI();
    void reloadUIData() override { updateUI(); }
    void closeUI() override;

    const std::vector<GuildPlayerData>& members() const { return members_; }

private:
    engine::Node* makeView() override;

    std::vector<GuildPlayerData> members_;
};

} // namespace uicontroler
