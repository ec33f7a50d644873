// The invitations that other players have sent: accept or refuse each, or all at once.
#pragma once

#include "session/frames/FriendFrames.h"
#include "ui/screen/Screen.h"

#include <span>
#include <vector>

class UIFriendAdd;

namespace uicontroler {

class CUIFriendAdd final : public Screen<CUIFriendAdd, UIFriendAdd, eUIName::FriendAdd, FullMiddleLayerCUI> {
public:
    bool createUI() override;
    void reloadUIData() override;

    /// Empties the list and asks for the invitations anew.
    void requestData();

    // ---- Called by the replies.

    void loadInviterInfo(bool last, std::span<const FriendInfoType> page);
    void setInviterInfo(std::span<const FriendInfoType> records);
    void addInviter(const FriendInfoType& record);
    void delInviter(i64 playerId);

    // ---- What the view asks for.

    void touchAddBtnEvent(i64 playerId);
    void touchRefuseBtnEvent(i64 playerId);
    void touchCloseBtnEvent() { closeUI(); }

    const std::vector<FriendInfoType>& inviters() const { return inviters_; }

private:
    engine::Node* makeView() override;

    std::vector<FriendInfoType> inviters_;
};

} // namespace uicontroler
