/*
 * Collects the invitations that arrive in pages and hands them to the view together once the last
 * page is in. Opening or reloading the screen empties the collected list and asks again. Single
 * invitations are added to and removed from the view directly, without touching the collected
 * list. Accepting and refusing send the same command with a different flag.
 */
#include "screens/social/friend/CUIFriendAdd.h"

#include "screens/social/friend/CUIFriend.h"
#include "screens/social/friend/UIFriendAdd.h"
#include "session/Commands.h"
#include "session/requests/FriendRequests.h"
#include "session/requests/PlayerRequests.h"

namespace uicontroler {

engine::Node* CUIFriendAdd::makeView()
{
    return engine::make<UIFriendAdd>(UIFriendAdd::Handlers{
        .close = [this] { touchCloseBtnEvent(); },
        .accept = [this](i64 id) { touchAddBtnEvent(id); },
        .refuse = [this](i64 id) { touchRefuseBtnEvent(id); },
        .hint = [](bool need) { CUIFriend::getInstance()->setIsNeed(CUIFriend::Invite, need); },
    });
}

bool CUIFriendAdd::createUI()
{
    SEND_COMMAND(RequestServerTime);
    if (!showView())
        return false;
    requestData();
    return true;
}

void CUIFriendAdd::reloadUIData()
{
    SEND_COMMAND(RequestServerTime);
    requestData();
}

void CUIFriendAdd::requestData()
{
    // loadInviterInfo appends, so without this the invitations of an earlier request would be
    // collected again.
    inviters_.clear();
    SEND_COMMAND(RequestInviterData);
}

void CUIFriendAdd::loadInviterInfo(bool last, std::span<const FriendInfoType> page)
{
    // Entries without a positive id are dropped, so a page may hold unused places.
    for (const FriendInfoType& record : page)
        if (record.playerId > 0)
            inviters_.push_back(record);
    if (!last)
        return;
    // Emptying the view clears the friend screen's mark, which may make that screen and start a refresh of this list.
    const std::vector<FriendInfoType> collected = inviters_;
    // From here on the copy counts: a refresh started by cleanupVec empties inviters_ through
    // requestData, and the rows just received would be lost.
    if (view())
        view()->cleanupVec();
    if (!collected.empty())
        setInviterInfo(collected);
    else if (view())
        view()->addInviter({}); // the rows kept for a refill would otherwise stand for invitations no longer there
}

void CUIFriendAdd::setInviterInfo(std::span<const FriendInfoType> records)
{
    // A hidden view gets no full list, whereas addInviter asks only that the view exists.
    if (view() && view()->isVisible())
        view()->addInviter({records.begin(), records.end()});
}

void CUIFriendAdd::addInviter(const FriendInfoType& record)
{
    if (view())
        view()->addInviter({record});
}

void CUIFriendAdd::delInviter(i64 playerId)
{
    if (view())
        view()->delInviter(playerId);
}

void CUIFriendAdd::touchAddBtnEvent(i64 playerId)
{
    BATCH_COMMAND(RequestReplyInvite, playerId, true);
}

void CUIFriendAdd::touchRefuseBtnEvent(i64 playerId)
{
    BATCH_COMMAND(RequestReplyInvite, playerId, false);
}

} // namespace uicontroler
