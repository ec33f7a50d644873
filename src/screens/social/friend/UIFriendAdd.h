// The popup of invitations: a row for each player who asked, with accept and refuse, and both for all.
#pragma once

#include "session/frames/FriendFrames.h"
#include "ui/screen/RowList.h"
#include "ui/screen/View.h"

#include <vector>

class UIFriendAdd final : public View {
public:
    struct Handlers {
        std::function<void()> close;
        std::function<void(i64 playerId)> accept;
        std::function<void(i64 playerId)> refuse;
        /// The invitation mark of the friend screen.
        std::function<void(bool need)> hint;
    };

    explicit UIFriendAdd(Handlers handlers);

    void cleanupVec();
    void addInviter(const std::vector<FriendInfoType>& records);
    void delInviter(i64 playerId);
    void delInviterByIndex(int index);
    const std::vector<FriendInfoType>& invitationsShown() const { return shown_; }

private:
    void touchAddAllBtn();
    void touchRefuseAllBtn();
    void addAll(bool yes);
    void refuseAll(bool yes);

    Handlers handlers_;
    std::vector<FriendInfoType> shown_;
    RowList rows_;
};
