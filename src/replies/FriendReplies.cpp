// The replies about friends, their heroes on loan and their battles.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"

void RespFriendInfo(const FriendInfoPush&)
{
    NOT_BUILT("RespFriendInfo");
}

void RespFriendInviter(const FriendInviterPush&)
{
    NOT_BUILT("RespFriendInviter");
}

void RespFriendData(const FriendDataReply&)
{
    NOT_BUILT("RespFriendData");
}

void RespInviterData(const InviterDataReply&)
{
    NOT_BUILT("RespInviterData");
}

void RespGetFriendRand(const GetFriendRandReply&)
{
    NOT_BUILT("RespGetFriendRand");
}

void RespPlayerFriendData(const PlayerFriendDataReply&)
{
    NOT_BUILT("RespPlayerFriendData");
}

void RespInviteFriend(const InviteFriendReply&)
{
    NOT_BUILT("RespInviteFriend");
}

void RespReplyInvite(const ReplyInviteReply&)
{
    NOT_BUILT("RespReplyInvite");
}

void RespDelFriend(const DelFriendReply&)
{
    NOT_BUILT("RespDelFriend");
}

void RespByInviteFriend(const ByInviteFriendPush&)
{
    NOT_BUILT("RespByInviteFriend");
}

void RespByAddFriend(const ByAddFriendPush&)
{
    NOT_BUILT("RespByAddFriend");
}

void RespByDelFriend(const ByDelFriendPush&)
{
    NOT_BUILT("RespByDelFriend");
}

void RespGiveHeart(const GiveHeartReply&)
{
    NOT_BUILT("RespGiveHeart");
}

void RespGetFriendHeroData(const GetFriendHeroDataReply&)
{
    NOT_BUILT("RespGetFriendHeroData");
}

void RespSetFriendHero(const SetFriendHeroReply&)
{
    NOT_BUILT("RespSetFriendHero");
}

void RespGetFriendBattleData(const GetFriendBattleDataReply&)
{
    NOT_BUILT("RespGetFriendBattleData");
}

void RespGetFriendBattleMyData(const GetFriendBattleMyDataReply&)
{
    NOT_BUILT("RespGetFriendBattleMyData");
}
