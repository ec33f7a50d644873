// The replies about friends, their heroes on loan and their battles.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/RuleChecks.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/social/friend/CUIFriend.h"
#include "screens/social/friend/CUIFriendAdd.h"
#include "screens/social/friend/CUIFriendSearch.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"

using uicontroler::CUIFriend;
using uicontroler::CUIFriendAdd;
using uicontroler::CUIFriendSearch;

namespace {

// Keeps the friend list, the invitations, the heroes on loan and the friend battles up to date,
// first in the player's record and then on the friend screens. Handlers for replies act on a
// result code and turn refusals into words, while pushes carry no result and are applied at once.
// Long lists come in parts, and the final flag is passed on to the screen or holds back its
// refresh. A friend battle that arrives unasked also raises a pending notice, which a later
// successful sweep shows.
enum class Word {
    NotFound = 291,
    OwnListFull = 54022,
    TheirListFull = 54023,
    AlreadyAsked = 54024,
    Gone = 54025,
    NoSuchPlayer = 54026,
    AlreadyFriend = 54027,
    TooManyInvites = 54028,
    InviteSelf = 54029,
};

constexpr const char* kUnknownError = "Unknown Error";
constexpr int kHelpHeroMission = 16;

// Turns one lender's group into a backing-hero record. The owner's id and name are copied into
// every slot, so a hero can be traced to its lender on its own. The slots match by index, so the
// record needs at least as many as the group. A group with owner id 0 is empty and adds nothing.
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

void RespFriendInviter(const FriendInviterPush& push)
{
    // Unused entries have no positive id and would otherwise be recorded as inviters.
    for (const auto& inviter : push.inviters)
        if (inviter.playerId > 0)
            GameObjs::player().addInviterID(inviter.playerId);
}

void RespFriendData(const FriendDataReply& reply)
{
    CUIFriend::getInstance()->loadFriendInfo(reply.head.isFinal(), reply.players);
}

void RespInviterData(const InviterDataReply& reply)
{
    // One positive id is enough to switch the invite mark on; a reply holding only blank entries
    // switches it off.
    bool found = false;
    for (const FriendInfoType& inviter : reply.players) {
        if (inviter.playerId > 0) {
            GameObjs::player().addInviterID(inviter.playerId);
            found = true;
        }
    }
    CUIFriendAdd::getInstance()->loadInviterInfo(reply.head.isFinal(), reply.players);
    CUIFriend::getInstance()->setIsNeed(CUIFriend::Invite, found);
}

void RespGetFriendRand(const GetFriendRandReply& reply)
{
    CUIFriendSearch::getInstance()->setSuggesterInfo(reply.players, reply.head.isFinal());
}

void RespPlayerFriendData(const PlayerFriendDataReply& reply)
{
    // Only result 2 gets a message; any other refusal passes silently.
    if (reply.result == 0)
        CUIFriendSearch::getInstance()->addSuggester(reply.player);
    else if (reply.result == 2)
        showToast(wordOr(Word::NotFound, "Players can not find, please try again"));
}

void RespInviteFriend(const InviteFriendReply& reply)
{
    // The refusals listed here also take the player off the suggestions. Codes 9 and 10 are
    // handled after the loop, because they show a message but leave the suggestion in place.
    static constexpr std::pair<int, Word> kRefusals[] = {
        {2, Word::NoSuchPlayer},  {3, Word::AlreadyAsked}, {4, Word::AlreadyFriend}, {5, Word::OwnListFull},
        {6, Word::TheirListFull}, {7, Word::InviteSelf},   {8, Word::AlreadyFriend},
    };
    if (reply.result == 0) {
        CUIFriendSearch::getInstance()->delSuggester(reply.playerId);
        return;
    }
    for (const auto& [result, word] : kRefusals) {
        if (reply.result == result) {
            CUIFriendSearch::getInstance()->delSuggester(reply.playerId);
            showToast(word);
            return;
        }
    }
    if (reply.result == 9)
        showToast(Word::TooManyInvites);
    else if (reply.result == 10)
        showToast(kUnknownError);
}

void RespReplyInvite(const ReplyInviteReply& reply)
{
    // These refusals also remove the invitation, from the record and from the screen. Codes 5 to 8
    // below only show a message, so the invitation stays and can be answered again.
    static constexpr std::pair<int, Word> kRemoving[] = {
        {1, Word::AlreadyAsked}, {2, Word::Gone}, {3, Word::NoSuchPlayer}, {4, Word::AlreadyFriend}};
    if (reply.result == 0) {
        // Accepting and declining both succeed with 0: an accepted inviter becomes a friend first,
        // and then the invitation is removed either way.
        if (reply.accepted != 0)
            GameObjs::player().addFriend(reply.inviter);
        GameObjs::player().delInviter(reply.inviterId);
        CUIFriendAdd::getInstance()->delInviter(reply.inviterId);
        return;
    }
    for (const auto& [result, word] : kRemoving) {
        if (reply.result == result) {
            GameObjs::player().delInviter(reply.inviterId);
            CUIFriendAdd::getInstance()->delInviter(reply.inviterId);
            showToast(word);
            return;
        }
    }
    switch (reply.result) {
    case 5: showToast(Word::OwnListFull); break;
    case 6: showToast(Word::TheirListFull); break;
    case 7: showToast(Word::TooManyInvites); break;
    case 8: showToast(kUnknownError); break;
    default: break;
    }
}

void RespDelFriend(const DelFriendReply& reply)
{
    if (reply.result != 0)
        return;
    // The record and the screen keep separate lists, so both have to drop the friend.
    GameObjs::player().delFriendByGID(reply.playerId, true);
    CUIFriend::getInstance()->delFriend(reply.playerId);
}

void RespByInviteFriend(const ByInviteFriendPush& push)
{
    GameObjs::player().addInviterID(push.player.playerId);
    CUIFriendAdd::getInstance()->addInviter(push.player);
    CUIFriend::getInstance()->setIsNeed(CUIFriend::Invite, true);
}

void RespByAddFriend(const ByAddFriendPush& push)
{
    Player& player = GameObjs::player();
    player.addFriend(push.player);
    // The lookup reads the record that addFriend has just stored, so for a new friend it must come
    // after it.
    CUIFriend::getInstance()->addFriend(player.getFriendBaseDataByID(push.player.playerId), push.player);
}

void RespByDelFriend(const ByDelFriendPush& push)
{
    GameObjs::player().delFriendByGID(push.playerId, true);
    CUIFriend* friends = CUIFriend::getInstance();
    friends->delFriend(push.playerId);
    friends->checkFunc();
}

void RespGiveHeart(const GiveHeartReply& reply)
{
    if (reply.result == 0)
        GameObjs::player().GiveHeartResult(reply.playerId);
}

void RespGetFriendHeroData(const GetFriendHeroDataReply& reply)
{
    if (reply.result != 0)
        return;
    // Each part's groups are stored as they come, and the formation is refreshed once, after the
    // final part.
    for (const HelpHeroGroup& group : reply.groups)
        ParseFriendHelpHeroes(group);
    if (reply.head.isFinal())
        uicontroler::CUIFormation::getInstance()->updateFriendsHero();
}

void RespSetFriendHero(const SetFriendHeroReply& reply)
{
    if (reply.result != 0)
        return;
    Player& player = GameObjs::player();
    // A lend value of 0 takes the hero back and pays the coins earned. Hero and lending time are
    // read from the slot's old record, so this must happen before setFriendHelpHero overwrites it.
    // If the hero is not found, nothing is paid but the slot is still updated.
    if (reply.lend == 0) {
        const Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(player.getFriendHelpHeroID(reply.slot));
        if (hero)
            player.AddGameMoney(GetHelpHeroCoin(player.getFriendHelpHeroTime(reply.slot), hero));
    }
    player.setFriendHelpHero(reply.slot, reply.heroId, reply.time);
    player.countDailyMission(kHelpHeroMission);
    CUIFriend::getInstance()->setMercenaryByIndex(reply.slot);
}

void RespGetFriendBattleData(const GetFriendBattleDataReply& reply)
{
    // The first argument tells friends' battles, false, from the player's own, true, as used
    // below.
    CUIFriend::getInstance()->loadFriendBattleData(false, reply.battles);
}

void RespGetFriendBattleMyData(const GetFriendBattleMyDataReply& reply)
{
    PlayerInfoMgr& manager = GameObjs::GetPlayerInfoMgr();
    Player& player = GameObjs::player();
    player.setFriendBattle(reply.battle);
    PendingNotices& pending = manager.pendingNotices();
    // A battle key of 0 means the player has no battle of their own, and the screen then gets an
    // empty list.
    if (reply.battle.battleKey != 0) {
        // Data the player asked for is no news, so only an unrequested battle raises the notice
        // that announceUnlockedShops later opens.
        if (!pending.friendBattleRequested)
            pending.friendBattleOpened = true;
        // The player's own battle is put into the form used for friends' battles, so one loader
        // serves both. The span points at this local object and is valid only during the call.
        const FriendBattleMsgType own{.ownerId = player.GetGID(),
                                      .ownerName = player.GetName(),
                                      .vipLevel = player.GetVipLv(),
                                      .stageLayoutId = reply.battle.battleKey,
                                      .endTime = reply.battle.endTime,
                                      .entriesUsed = reply.battle.ownPlays};
        CUIFriend::getInstance()->loadFriendBattleData(true, std::span(&own, 1));
    } else {
        CUIFriend::getInstance()->loadFriendBattleData(true, {});
    }
    // Cleared on both paths and only after it was read, so one request holds back one notice at
    // most.
    pending.friendBattleRequested = false;
}
