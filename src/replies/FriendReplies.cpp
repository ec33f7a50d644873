// The replies about friends, their heroes on loan and their battles.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "engine/base/NotBuilt.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "session/GameObjs.h"

namespace {

void ParseFriendHelpHeroes(const HelpHeroGroup& group)
{
    if (group.ownerId == 0)
        return;
    FriendsBackingHeroType lender{group.ownerId, group.ownerName, group.vipLevel, group.uses};
    for (std::size_t slot = 0; slot < group.heroes.size(); ++slot) {
        lender.heroes[slot].ownerId = group.ownerId;
        lender.heroes[slot].ownerName = group.ownerName;
        lender.heroes[slot].setHero(group.heroes[slot]);
    }
    GameObjs::player().addFriendsBackingHero(lender);
}

} // namespace

void RespFriendInfo(const FriendInfoPush& push)
{
    for (const FriendBaseDataType& entry : push.friends)
        GameObjs::player().addFriend(entry);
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

void RespGetFriendHeroData(const GetFriendHeroDataReply& reply)
{
    if (reply.result != 0)
        return;
    for (const HelpHeroGroup& group : reply.groups)
        ParseFriendHelpHeroes(group);
    if (reply.head.isFinal())
        uicontroler::CUIFormation::getInstance()->updateFriendsHero();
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
