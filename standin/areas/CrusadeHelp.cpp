// Helpers for a crusade: friends' heroes for game money at once, and strangers' for crystals as they answer the call.
#include "session/frames/CrusadeFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

// Brings borrowed heroes into a run in two ways: friends' heroes are hired within one request,
// while a call to strangers stays open and is answered over time. An entry in this table means
// that the account's call is open, and its number is how many helpers are still awaited. The
// once-a-second answerCalls and a lending player both draw on that number, and endCall closes the
// call by removing the entry.
SavedEach<int> awaitedHelpers("crusade.awaitedHelpers");

// Accepts a null lender, so callers can pass on a lookup's result as it is. The test for no heroes
// keeps front() from being called on an empty list.
std::optional<HiredHero> strongestHeroOf(Account* lender)
{
    if (!lender || lender->model().heroes().empty())
        return std::nullopt;
    const Hero* hero = lender->model().strongestHeroes(1).front();
    return HiredHero{lender->id(), lender->player().GetName(), hero->transferToHeroBaseDataType()};
}

/// One reply has room for six, and only those who come are paid for.
FarWarAddFriendReply hireFriends(Account& account, const FarWarAddFriendRequest& request)
{
    Player& player = account.player();
    if (const auto result = player.checkFarWarFriendHelpAdd(request.count); result != FarWarFriendHelpResult::Ok)
        return {.result = code(result)};

    FarWarAddFriendReply reply;
    // The smaller of the number asked for and the room in the reply: asking for 10 gives at most
    // 6.
    const std::size_t wanted = std::min<std::size_t>(request.count, reply.heroes.size());
    for (const FriendBaseDataType& entry : player.getFriendList()) {
        // Passes over friends who have already helped and those whose hero is already in the run;
        // once enough are found, the rest are passed over too.
        if (reply.count == wanted || entry.helpedInCrusade() || player.getHaveFarWarHelpHero(entry.playerId))
            continue;
        if (const auto hired = strongestHeroOf(findAccount(entry.playerId)))
            reply.heroes[reply.count++] = *hired;
    }
    // Leaves before the count is set below, so a request that finds nobody costs nothing.
    if (reply.count == 0)
        return {.result = code(FarWarFriendHelpResult::NoFriendHero)};

    player.handleFarWarHelpCountSet(reply.count);
    for (const HiredHero& hired : reply.heroes)
        player.addFarWarHelpHero(hired.lenderId, hired.lenderName.view(), hired.hero, false);
    return reply;
}

FarWarAddOutHelpReply callForHelp(Account& account, const FarWarAddOutHelpRequest& request)
{
    const FarWarOutHelpResult result = account.player().checkFarWarOutHelpAdd(request.count);
    // A new call overwrites what was left of an earlier one; a refused one leaves it as it was.
    if (result == FarWarOutHelpResult::Ok)
        awaitedHelpers[account.id()] = request.count;
    return {.result = code(result)};
}

void endCall(Account& account)
{
    awaitedHelpers.erase(account.id());
}

FarWarStopOutHelpReply stopCalling(Account& account, const FarWarStopOutHelpRequest&)
{
    endCall(account);
    return {};
}

bool sendStranger(Account& account)
{
    Player& player = account.player();
    for (Account* stranger : computerPlayers()) {
        // Takes the first computer player who has a hero and is not yet helping.
        const auto hired = player.getHaveFarWarHelpHero(stranger->id()) ? std::nullopt : strongestHeroOf(stranger);
        if (!hired)
            continue;
        // A refusal here ends the search instead of trying the next stranger, and the false makes
        // answerCalls close the call.
        if (player.handleFarWarJoinOutHelp(hired->lenderId, hired->lenderName.view(), hired->hero) !=
            FarWarHireResult::Ok)
            return false;
        account.send(FarWarPlayerAddPush{.hired = *hired});
        return true;
    }
    return false;
}

/// A player answers another's call in the chat by lending the strongest of the heroes lent to friends, for some of
/// the own power.
FarWarWantAddHelpReply lendToCaller(Account& account, const FarWarWantAddHelpRequest& request)
{
    Player& lender = account.player();
    if (const auto result = lender.checkFarWarWhantAddOutHelp(request.playerId); result != FarWarLendResult::Ok)
        return {.result = code(result)};
    Account* caller = findAccount(request.playerId);
    int* awaited = caller ? awaitedHelpers.find(caller->id()) : nullptr;
    // The caller must still be waiting, be online and not have this lender's hero already.
    if (!awaited || *awaited <= 0 || !caller->isOnline() || caller->player().getHaveFarWarHelpHero(account.id()))
        return {.result = code(FarWarLendResult::BadAsker)};
    const HiredHero hired{account.id(), lender.GetName(), lender.getMaxPowerHelpHero()->transferToHeroBaseDataType()};
    // The caller's side goes first: if it refuses, the lender has not been charged and the awaited
    // number is untouched.
    const FarWarHireResult joined =
        caller->player().handleFarWarJoinOutHelp(hired.lenderId, hired.lenderName.view(), hired.hero);
    if (joined != FarWarHireResult::Ok)
        return {.result = code(FarWarLendResult::NoHelpHero)};
    // The lent hero takes the place of one stranger.
    --*awaited;
    lender.handleFarWarWhantAddOutHelp();
    caller->send(FarWarPlayerAddPush{.hired = hired});
    return {};
}

/// A stranger comes each second. A second after the last, the call ends by itself.
void answerCalls()
{
    for (Account* account : allAccounts()) {
        int* awaited = awaitedHelpers.find(account->id());
        // The number is tested, then lowered. A call for 2 gets a stranger in the first and second
        // seconds, and in the third finds 0 and ends. An account that went offline, or that no
        // stranger can join, ends its call at once.
        if (!awaited || (account->isOnline() && (*awaited)-- > 0 && sendStranger(*account)))
            continue;
        endCall(*account);
        // The same frame that answers stopCalling, here sent unasked.
        account->send(FarWarStopOutHelpReply{});
    }
}

// Logging in closes a call left open by an earlier session.
const Area area = Area()
                      .answer(hireFriends)
                      .answer(callForHelp)
                      .answer(stopCalling)
                      .answer(lendToCaller)
                      .onSecond(answerCalls)
                      .onLogIn(endCall);

} // namespace
} // namespace standin
