// The players who asked to join the guild, each to be let in or turned away.
#pragma once

#include "session/frames/GuildFrames.h"
#include "ui/screen/Screen.h"

#include <vector>

class UIGuild_SelectMember;

namespace uicontroler {

class CUIGuild_SelectMember final
    : public Screen<CUIGuild_SelectMember, UIGuild_SelectMember, eUIName::Guild_SelectMember, FullMiddleLayerCUI> {
public:
    CUIGuild_SelectMember() { setShowInfoBar(true); }

    /// Empties the list and asks for it again.
    bool openUI();
    void addApplicant(const GuildJoinRequest& applicant);
    void flashApplicantCom();
    /// Every row and record of that player.
    void delApplicant(i64 playerId);
    void updateApplicantCount();
    void IsConfirmEvent(i64 playerId, bool accept);
    void updateUI();
    void reloadUIData() override { updateUI(); }
    void closeUI() override;

    const std::vector<GuildJoinRequest>& applicants() const { return applicants_; }

private:
    engine::Node* makeView() override;

    std::vector<GuildJoinRequest> applicants_;
};

} // namespace uicontroler
