/*
 * Wraps the friend actions' arguments in frames for the game connection. The request for friend
 * battles also leaves a mark in the model for the time when its answer comes.
 */
#include "session/requests/FriendRequests.h"

#include "data/player/PlayerInfoMgr.h"
#include "session/GameObjs.h"
#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestFriendData()
{
    return send(FriendDataRequest{});
}

bool RequestInviterData()
{
    return send(InviterDataRequest{});
}

bool RequestGetFriendRand()
{
    return send(GetFriendRandRequest{});
}

bool RequestPlayerFriendData(i64 playerId)
{
    return send(PlayerFriendDataRequest{.playerId = playerId});
}

bool RequestInviteFriend(i64 playerId)
{
    return send(InviteFriendRequest{.playerId = playerId});
}

bool RequestReplyInvite(i64 inviterId, bool accept)
{
    // One frame serves both replies; `accept` alone tells them apart.
    return send(ReplyInviteRequest{.inviterId = inviterId, .accept = accept});
}

bool RequestDelFriend(i64 friendId)
{
    return send(DelFriendRequest{.playerId = friendId});
}

bool RequestGiveHeart(i64 friendId)
{
    return send(GiveHeartRequest{.playerId = friendId});
}

bool RequestGetFriendHeroData()
{
    return send(GetFriendHeroDataRequest{.playerId = ownId()});
}

bool RequestSetFriendHero(int slot, int operation, int heroId)
{
    // The operation goes into the frame's `lend` byte; slot and operation must both fit in 8 bits.
    return send(
        SetFriendHeroRequest{.slot = static_cast<u8>(slot), .lend = static_cast<u8>(operation), .heroId = heroId});
}

bool RequestGetFriendBattleData()
{
    // Raised before the send, so that the mark is in place whenever the answer comes.
    GameObjs::GetPlayerInfoMgr().pendingNotices().friendBattleRequested = true;
    return send(GetFriendBattleDataRequest{});
}
