// The ranking board: one arena, whose ladder every list shows, and the solo race, whose ranks are that ladder's.
#include "session/frames/RankFrames.h"
#include "standin/areas/Arena.h"
#include "standin/areas/GuildContests.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

// Limits the places of the ladder that are looked at, not the rows that result.
constexpr std::size_t kRowsShown = 21;
constexpr int kContestNotEnded = 19;

constexpr i32 kSoloRace = 5;
constexpr int kRewardTaken = 5;
constexpr int kPointsPerPower = 10;
constexpr int kFirstSoloTier = 501;
constexpr int kSoloRewardMailWord = 44556;

SavedEach<i64> soloRewardWeek("rank.soloRewardWeek"); // the game week whose reward was taken

i64 weekNow()
{
    // Whole weeks since 1970 by local time, counted from a Thursday: second 604799 is still in
    // week 0, and 604800 begins week 1.
    return GetLocalGameTimeT() / (7 * kSecondsPerDay);
}

int soloRewardOf(int rank)
{
    // The solo race's tiers start at their own number in the reckoning that contestRewardOf
    // provides.
    return contestRewardOf(kFirstSoloTier, rank);
}

/// The solo race counts the power of the arena team, so its ranks are the ladder's.
GuildRankInfoPush soloStanding(Account& account)
{
    const PVPProtocolType own = cardOf(account);
    // Reward taken means that the week stored for this account is the present one, so the mark
    // lapses by itself when the week changes and needs no reset.
    const bool taken = soloRewardWeek[account.id()] == weekNow();
    return {.contest = kSoloRace,
            .rewardId = static_cast<u16>(soloRewardOf(own.rank)),
            .subType = eGuildContestSubType::Players,
            .rewardTaken = taken,
            .rewardAvailable = 1,
            .standing = {.points = own.battlePt / kPointsPerPower, .rank = own.rank, .bestRank = own.bestRank}};
}

void openRank(Account& account, const OpenRankRequest& request)
{
    // There is a single arena, so this one card fills all the rank fields of the reply.
    const PVPProtocolType own = cardOf(account);
    OpenRankReply reply{.list = request.list,
                        .arenaId = kArenaId,
                        .rank0 = own.rank,
                        .bestRank0 = own.bestRank,
                        .power = own.battlePt,
                        .rank1 = own.rank,
                        .rank2 = own.rank,
                        .bestRank1 = own.bestRank,
                        .bestRank2 = own.bestRank,
                        .arenaCount = 1};
    // The emptiness test must come first, since front() on an empty ladder is undefined. With no
    // leader, or one without an account, the name stays blank.
    if (Account* best = arenaLadder().empty() ? nullptr : findAccount(arenaLadder().front()))
        reply.bestPlayers[0] = best->player().GetName();
    // Sent by hand instead of being returned, so that it goes out before the standings.
    account.send(reply);
    sendGuildContestStandings(account);
    account.send(soloStanding(account));
}

std::vector<Account*> ladderTop()
{
    std::vector<Account*> top;
    const std::vector<i64>& ladder = arenaLadder();
    // A place whose player has no account is skipped and not made up for, so there may be fewer
    // rows than places. Each row takes its rank from the player's card, so a gap does not shift
    // the ranks.
    for (std::size_t place = 0; place < ladder.size() && place < kRowsShown; ++place)
        if (Account* player = findAccount(ladder[place]))
            top.push_back(player);
    return top;
}

void rankList(Account& account, const RankListRequest& request)
{
    std::vector<PVPProtocolType> rows;
    for (Account* player : ladderTop())
        rows.push_back(cardOf(*player));
    // The requested list is only echoed; the rows are the same for every list.
    account.sendPages(RankListReply{.list = request.list}, &RankListReply::rows, rows);
}

/// The solo race is the ladder's; the other contests are the guilds'.
void guildRank(Account& account, const GuildRankRequest& request)
{
    // The guild contests supply their rows first. The ladder's are added only for the solo race's
    // list of players.
    std::vector<GuildContestRow> rows = guildContestRows(account, request.contest, request.subType);
    if (request.contest == kSoloRace && request.subType == eGuildContestSubType::Players) {
        for (Account* player : ladderTop()) {
            const PVPProtocolType card = cardOf(*player);
            GuildContestRow row;
            row.player = {.name = card.name.view(),
                          .playerId = card.playerId,
                          .rank = card.rank,
                          .points = card.battlePt / kPointsPerPower,
                          .level = card.level,
                          .headIcon = card.headIcon,
                          .headFrame = card.headFrame};
            rows.push_back(row);
        }
    }
    account.sendPages(GuildRankListReply{.contest = request.contest, .subType = request.subType},
                      &GuildRankListReply::rows, rows);
    // The player's own standing follows the rows. For the solo race it is sent whatever the
    // subtype; for other contests only if the list is one of the guilds'.
    if (request.contest == kSoloRace)
        account.send(soloStanding(account));
    else if (isGuildContestList(request.contest, request.subType))
        account.send(guildContestStanding(account, request.contest, request.subType));
}

/// The week's reward of the solo race, once. It comes by mail, as the game's word for a taken reward says.
GetRankRewardReply rankReward(Account& account, const GetRankRewardRequest& request)
{
    // Other contests, and the solo race's other lists, have no reward to collect here.
    if (request.contest != kSoloRace || request.subType != eGuildContestSubType::Players)
        return {.result = kContestNotEnded};
    if (soloRewardWeek[account.id()] == weekNow())
        return {.result = kRewardTaken};
    // The rank at the moment of the request counts. If it earns nothing, the week is not marked as
    // taken, and the player may ask again after climbing.
    const auto* reward = TABLES::Reward::find(soloRewardOf(cardOf(account).rank));
    if (!reward)
        return {.result = kContestNotEnded};
    for (const auto& stack : reward->items)
        if (stack.item != 0)
            account.player().addMail(stack.item, stack.count, kSoloRewardMailWord);
    // Must precede the standing below, which reads this mark; the other way round, the client
    // would be told that the reward is still to be had.
    soloRewardWeek[account.id()] = weekNow();
    account.send(soloStanding(account));
    return {};
}

const Area area = Area().answer(openRank).answer(rankList).answer(guildRank).answer(rankReward);

} // namespace
} // namespace standin
