// The lists of friends, inviters, heroes on loan and friend battles; invitations, hearts and help heroes.
//
// The computer's players accept every invitation at once, and answer a heart with one of their own by mail.
#include "data/rules/RuleChecks.h"
#include "session/frames/FriendFrames.h"
#include "standin/areas/LogIn.h"
#include "standin/core/Area.h"
#include "standin/core/Command.h"

#include <algorithm>

namespace standin {
namespace {

// The number of friends that giveCompany enters for a new Veteran account; it also sets the
// spacing between the computer players picked.
constexpr int kFriendsOfVeteran = 5;
constexpr int kHeartItem = 1960;
constexpr int kHeartWord = 33960;
// An upper bound: suggestionsFor stops at this many cards and returns fewer when fewer computer
// players qualify.
constexpr std::size_t kSuggestions = 22;

// The results of the invitation replies.
constexpr i32 kNoSuchPlayer = 2;
constexpr i32 kAlreadyAsked = 3;
constexpr i32 kAlreadyFriend = 4;
constexpr i32 kOwnListFull = 5;
constexpr i32 kTheirListFull = 6;
constexpr i32 kInviteSelf = 7;
// Shares its number with kNoSuchPlayer but belongs to another reply: answerInvitation uses it when
// the inviter's account cannot be found.
constexpr i32 kGone = 2;
constexpr i32 kRefused = 1;

// Turns the saved friend list into live accounts. An entry whose id finds no account is dropped,
// so callers may dereference each pointer without a test. The vector does not own the accounts.
std::vector<const Account*> friendsOf(const Account& account)
{
    std::vector<const Account*> friends;
    for (const FriendBaseDataType& entry : account.player().getFriendList()) {
        if (const Account* other = findAccount(entry.playerId))
            friends.push_back(other);
    }
    return friends;
}

void lendStrongestHeroes(Account& account)
{
    // The slot number outlives each pass and counts up with the heroes: the first hero goes to
    // slot 0, the second to slot 1. With fewer than two heroes the later slots stay as they were.
    // The time stored here is the one that setHelpHero later pays by.
    for (int slot = 0; const Hero* hero : account.model().strongestHeroes(2))
        account.player().setFriendHelpHero(slot++, hero->GetID(), GetLocalGameTime());
}

// Runs when an account is created. A computer's player lends heroes at once, so that
// listHelpHeroes has something to show for it; a Veteran also gets friends, entered on its own
// list alone.
void giveCompany(Account& account)
{
    if (account.isComputer())
        lendStrongestHeroes(account);
    if (account.kind != AccountKind::Veteran)
        return;
    const std::vector<Account*> others = computerPlayers();
    // Dividing by one more than the number of friends spreads the picks over the list and keeps
    // the index below its size: of 60 players, those at 10, 20, 30, 40 and 50 are taken. An empty
    // list makes `at` throw, so the computer players must exist before a Veteran is created.
    for (int count = 1; count <= kFriendsOfVeteran; ++count)
        account.player().addFriend(others.at(count * others.size() / (kFriendsOfVeteran + 1))->card());
}

void listFriends(Account& account, const FriendDataRequest&)
{
    std::vector<FriendInfoType> cards;
    for (const Account* other : friendsOf(account))
        cards.push_back(other->card());
    account.sendPages({}, &FriendDataReply::players, cards);
}

void listInviters(Account& account, const InviterDataRequest&)
{
    std::vector<FriendInfoType> cards;
    // An inviter whose account is not found gets no card, but the id stays in the saved list until
    // answerInvitation removes it.
    for (const i64 inviterId : account.player().getFriendInviterBaseData()) {
        if (const Account* other = findAccount(inviterId))
            cards.push_back(other->card());
    }
    account.sendPages({}, &InviterDataReply::players, cards);
}

void listHelpHeroes(Account& account, const GetFriendHeroDataRequest&)
{
    std::vector<HelpHeroGroup> groups;
    for (const Account* other : friendsOf(account)) {
        HelpHeroGroup group{.ownerId = other->id(),
                            .ownerName = other->player().GetName(),
                            .vipLevel = other->player().GetVipLv(),
                            .uses = account.player().getHelpHeroUseCount(other->id())};
        // Counts the heroes found rather than the slots, which packs them to the front of the
        // group: a hero lent in slot 1 alone is sent as heroes[0].
        std::size_t lent = 0;
        for (int slot = 0; slot < kHelpHeroSlotCount; ++slot) {
            // The lookup by id gives null when the friend has no such hero, and that slot is
            // passed over.
            if (const Hero* hero = other->hero(other->player().getFriendHelpHeroID(slot)))
                group.heroes[lent++] = hero->transferToHeroBaseDataType();
        }
        // A friend who lends nothing is left out instead of being sent as an empty group.
        if (lent > 0)
            groups.push_back(group);
    }
    account.sendPages({}, &GetFriendHeroDataReply::groups, groups);
}

GetFriendBattleMyDataReply listFriendBattles(Account& account, const GetFriendBattleDataRequest&)
{
    std::vector<FriendBattleMsgType> battles;
    for (const Account* other : friendsOf(account)) {
        const FriendBattleBlock& battle = other->player().friendBattle();
        // A zero key means that the friend has no battle open. The end time is exclusive: a battle
        // that ends this very second is no longer listed.
        if (battle.battleKey != 0 && battle.endTime > GetLocalGameTimeT())
            battles.push_back({.ownerId = other->id(),
                               .ownerName = other->player().GetName(),
                               .vipLevel = other->player().GetVipLv(),
                               .stageLayoutId = battle.battleKey,
                               .endTime = battle.endTime,
                               .entriesUsed = account.player().getFriendBattlePlayCount(other->id())});
    }
    // Only the player's own battle, which follows, ends the request.
    account.sendPages({}, &GetFriendBattleDataReply::battles, battles, Connection::Game, false);
    // The player's own battle is returned as it stands, without the test on key and end time that
    // the friends' battles had to pass.
    return {.battle = account.player().friendBattle()};
}

// Takes the first players in the order of computerPlayers that are neither the account itself nor
// its friends already. Since they are all computer players, an invitation to one of them is
// accepted inside invite.
std::vector<FriendInfoType> suggestionsFor(const Account& account)
{
    std::vector<FriendInfoType> cards;
    for (const Account* other : computerPlayers()) {
        if (cards.size() >= kSuggestions)
            break;
        if (other->id() != account.id() && !account.player().checkIsFriend(other->id()))
            cards.push_back(other->card());
    }
    return cards;
}

void suggest(Account& account, const GetFriendRandRequest&)
{
    account.sendPages({}, &GetFriendRandReply::players, suggestionsFor(account));
}

PlayerFriendDataReply findPlayer(Account&, const PlayerFriendDataRequest& request)
{
    const Account* other = findAccount(request.playerId);
    if (!other)
        return {.result = kNoSuchPlayer};
    return {.result = 0, .player = other->card()};
}

/// Both sides take the other as a friend, and the inviter hears of it.
void befriend(Account& inviter, Account& invited)
{
    // Either side may have invited the other, so both pending invitations are cleared; one left
    // over would show a friend among the inviters. The two records are all that changes here: each
    // caller sends its own ByAddFriendPush afterwards, and must have checked both lists for room
    // before.
    inviter.player().delInviter(invited.id());
    invited.player().delInviter(inviter.id());
    inviter.player().addFriend(invited.card());
    invited.player().addFriend(inviter.card());
}

// Checks run from the target's existence to the account's own list and then the target's list, and
// nothing is changed until all have passed. Each refusal repeats the player id of the request.
InviteFriendReply invite(Account& account, const InviteFriendRequest& request)
{
    Account* other = findAccount(request.playerId);
    if (!other)
        return {.result = kNoSuchPlayer, .playerId = request.playerId};
    if (other->id() == account.id())
        return {.result = kInviteSelf, .playerId = request.playerId};
    // This looks at the inviting side; the target's list is tested separately below. Any result
    // without a case of its own is reported as kNoSuchPlayer.
    switch (account.player().checkCanInviter(other->id())) {
    case BefriendResult::Ok: break;
    case BefriendResult::AlreadyFriend: return {.result = kAlreadyFriend, .playerId = request.playerId};
    case BefriendResult::ListFull: return {.result = kOwnListFull, .playerId = request.playerId};
    default: return {.result = kNoSuchPlayer, .playerId = request.playerId};
    }
    if (other->player().checkFriendIsFull())
        return {.result = kTheirListFull, .playerId = request.playerId};
    // An invitation that still waits for an answer is not entered twice.
    if (other->player().getInviterIndex(account.id()) >= 0)
        return {.result = kAlreadyAsked, .playerId = request.playerId};
    // A computer's player never keeps the invitation waiting: the friendship is made now, and the
    // account gets the push with the new friend's card before its reply.
    if (other->isComputer()) {
        befriend(account, *other);
        account.send(ByAddFriendPush{.player = other->card()});
        return {.result = 0, .playerId = request.playerId};
    }
    // For a real player the invitation is stored with the target, where answerInvitation looks for
    // it later.
    other->player().addInviterID(account.id());
    other->send(ByInviteFriendPush{.player = account.card()});
    return {.result = 0, .playerId = request.playerId};
}

ReplyInviteReply answerInvitation(Account& account, const ReplyInviteRequest& request)
{
    ReplyInviteReply reply{.accepted = request.accept, .inviterId = request.inviterId};
    Account* inviter = findAccount(request.inviterId);
    // The account's own record decides whether there is anything to answer, so a reply to an
    // invitation that was never made, or was already settled, ends here.
    if (account.player().getInviterIndex(request.inviterId) < 0) {
        reply.result = kRefused;
        return reply;
    }
    if (!inviter) {
        // The invitation can no longer lead to a friend, so it is removed rather than left to fail
        // again.
        account.player().delInviter(request.inviterId);
        reply.result = kGone;
        return reply;
    }
    // Set before the remaining checks, so a declined or failed answer carries the inviter's card
    // as well.
    reply.inviter = inviter->card();
    // Declining removes the invitation and nothing else; the inviter gets no push.
    if (request.accept == 0) {
        account.player().delInviter(request.inviterId);
        return reply;
    }
    // From here a failure leaves the invitation in the list, so the player can accept it again
    // once there is room.
    switch (account.player().checkCanBecomeFriend(request.inviterId)) {
    case BefriendResult::Ok: break;
    case BefriendResult::AlreadyFriend: reply.result = kAlreadyFriend; return reply;
    case BefriendResult::ListFull: reply.result = kOwnListFull; return reply;
    default: reply.result = kGone; return reply;
    }
    if (inviter->player().checkFriendIsFull()) {
        reply.result = kTheirListFull;
        return reply;
    }
    befriend(*inviter, account);
    // The inviter is told by push, while the accepting account learns of its new friend from the
    // card in the reply.
    inviter->send(ByAddFriendPush{.player = account.card()});
    return reply;
}

DelFriendReply unfriend(Account& account, const DelFriendRequest& request)
{
    if (account.player().checkCanDeleteFriend(request.playerId) != DeleteFriendResult::Ok)
        return {.playerId = request.playerId, .result = kRefused};
    // The flag is true for the side that ends the friendship and false for the other side, which
    // is also told by push.
    account.player().delFriendByGID(request.playerId, true);
    if (Account* other = findAccount(request.playerId)) {
        other->player().delFriendByGID(account.id(), false);
        other->send(ByDelFriendPush{.playerId = account.id()});
    }
    return {.playerId = request.playerId, .result = 0};
}

GiveHeartReply giveHeart(Account& account, const GiveHeartRequest& request)
{
    const HeartResult check = account.player().GiveHeartCheck(request.playerId);
    // The rule's own result goes to the client as its number, so the values of HeartResult are
    // part of the reply.
    if (check != HeartResult::Ok)
        return {.result = static_cast<i32>(check), .playerId = request.playerId};
    account.player().GiveHeartResult(request.playerId);
    if (Account* other = findAccount(request.playerId)) {
        other->player().addMailFriend(account.player().GetName(), kHeartItem, 1, kHeartWord);
        // The computer's heart comes back by mail at once. It does not pass through GiveHeartCheck
        // or GiveHeartResult, which are called for the account's own gift alone.
        if (other->isComputer())
            account.player().addMailFriend(other->player().GetName(), kHeartItem, 1, kHeartWord);
    }
    return {.result = 0, .playerId = request.playerId};
}

SetFriendHeroReply setHelpHero(Account& account, const SetFriendHeroRequest& request)
{
    Player& player = account.player();
    SetFriendHeroReply reply{.slot = request.slot, .lend = request.lend};
    // When a hero is taken back, the slot says which one it is; the hero id in the request counts
    // only for lending.
    const uint16_t heroId = request.lend != 0 ? request.heroId.get() : player.getFriendHelpHeroID(request.slot);
    const SetHelpHeroResult check = player.checkSetFriendHelpHero(request.slot, request.lend, heroId);
    if (check != SetHelpHeroResult::Ok || (request.lend != 0 && !account.hero(heroId))) {
        // The rule's result goes first. If the rule agrees but the account does not have the hero,
        // the reply reuses the number of kNoSuchPlayer.
        reply.result = check != SetHelpHeroResult::Ok ? static_cast<i32>(check) : kNoSuchPlayer;
        return reply;
    }
    // Taking a hero back pays coins by the time at which it was lent. If the account no longer has
    // the hero, nothing is paid but the slot is still emptied.
    if (request.lend == 0) {
        if (const Hero* hero = account.hero(heroId))
            player.AddGameMoney(GetHelpHeroCoin(player.getFriendHelpHeroTime(request.slot), hero));
        reply.heroId = 0;
        reply.time = GetLocalGameTime();
    } else {
        reply.heroId = heroId;
        reply.time = GetLocalGameTime();
    }
    // This overwrites the lending time, so it must come after the payment above has read it. Hero
    // id 0 marks the slot as empty.
    player.setFriendHelpHero(request.slot, reply.heroId, reply.time);
    return reply;
}

/// FROM: that player invites the account.
void inviteFrom(Command& command)
{
    Account* inviter = findAccount(command.number());
    if (!inviter)
        Command::fail("no such player");
    Account& account = command.account();
    // Writes the waiting invitation directly, without the checks of invite, so that
    // answerInvitation can be tried on it.
    account.player().addInviterID(inviter->id());
    account.send(ByInviteFriendPush{.player = inviter->card()});
}

/// SLOT HERO [MINUTES]: the account lends that hero, since that many minutes ago.
void lend(Command& command)
{
    const auto slot = static_cast<int>(command.number());
    const auto heroId = static_cast<uint16_t>(command.number());
    const i64 minutes = command.numberOr(0);
    Account& account = command.account();
    // Hero 0 is allowed and empties the slot; any other id must be a hero of the account.
    if (slot < 0 || slot >= kHelpHeroSlotCount || (heroId != 0 && !account.hero(heroId)))
        Command::fail("no such slot or hero");
    // Minutes become seconds before now: 90 puts the start 5400 seconds back, and setHelpHero then
    // pays from that moment.
    account.player().setFriendHelpHero(slot, heroId, ConvertTimeTToGlobalTime(GetLocalGameTimeT() - minutes * 60));
    pushModel(account);
}

/// PLAYER STAGE MINUTES: that player opens a friend battle on the stage for so long.
void openFriendBattle(Command& command)
{
    Account* owner = findAccount(command.number());
    if (!owner)
        Command::fail("no such player");
    // The block is copied, changed and written back whole, so its other fields keep their values.
    FriendBattleBlock battle = owner->player().friendBattle();
    battle.battleKey = static_cast<u16>(command.number());
    // The stage must be read before the minutes, since each call takes the next argument. 30
    // minutes set the end 1800 seconds from now.
    battle.endTime = GetLocalGameTimeT() + command.number() * 60;
    owner->player().setFriendBattle(battle);
}

// Ties the handlers above to the server. Those that return a reply leave its sending to the area;
// the void ones send their pages themselves.
const Area area =
    Area()
        .onCreate(giveCompany)
        .answer(listFriends)
        .answer(listInviters)
        .answer(listHelpHeroes)
        .answer(listFriendBattles)
        .answer(suggest)
        .answer(findPlayer)
        .answer(invite)
        .answer(answerInvitation)
        .answer(unfriend)
        .answer(giveHeart)
        .answer(setHelpHero)
        .control("invite", "PLAYER: that player invites the account to be friends", inviteFrom)
        .control("friendbattle", "PLAYER STAGE MINUTES: that player opens a friend battle", openFriendBattle)
        .control("lend", "SLOT HERO [MINUTES]: the account lends a hero to its friends", lend);

} // namespace
} // namespace standin
