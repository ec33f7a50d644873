// Finding a player by id to invite, and the players that the server suggests, ten at a time.
#pragma once

#include "session/frames/FriendFrames.h"
#include "ui/screen/Screen.h"

#include <span>
#include <vector>

class UIFriendSearch;

namespace uicontroler {

class CUIFriendSearch final : public Screen<CUIFriendSearch, UIFriendSearch, eUIName::FriendSearch, FullTopLayerCUI> {
public:
    static constexpr int kShownAtOnce = 10;

    bool createUI() override;
    void reloadUIData() override;
    void closeUI() override;
    void setOnActive() override;

    // ---- What the view asks for.

    void touchCloseBtnEvent();
    void touchSearchBtnEvent(i64 playerId);
    void touchSuggestBtnEvent();
    void touchInviteBtnEvent(i64 playerId);

    // ---- Called by the replies and the friend screen.

    void setSuggesterInfo(std::span<const FriendInfoType> page, bool last);
    void addSuggester(const FriendInfoType& record);
    void addSuggesterOnTop(const FriendInfoType& record);
    void delSuggester(i64 playerId);

    /// The next suggestions, from the cursor on, turning it for the following ones.
    std::vector<FriendInfoType> nextSuggestions();
    int cursor() const { return cursor_; }
    bool guideMode() const { return guideMode_; }

private:
    engine::Node* makeView() override;
    void showNext(bool sayWhenEmpty);

    bool guideMode_ = false;
    bool loaded_ = false;
    std::vector<FriendInfoType> suggestions_;
    int cursor_ = 0;
};

} // namespace uicontroler
