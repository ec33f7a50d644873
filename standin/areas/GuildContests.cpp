// Guild power is the sum of the members' five strongest heroes, the point race counts what members have given to
// their guild, and the raid the damage that they have dealt its boss. The members' lists hold the player's own guild;
// the raid's fighters are every player who has struck a boss. Rewards follow the end of a contest, so none can be
// claimed while one runs.
#include "standin/areas/GuildContests.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "session/frames/ArenaFrames.h"
#include "standin/areas/GuildRaid.h"
#include "standin/areas/Guilds.h"
#include "standin/core/Saved.h"

#include <algorithm>
#include <limits>
#include <map>

namespace standin {
namespace {

// Limits the rows sent, not the counting: places are worked out over the full list before it is
// cut.
constexpr std::size_t kRowsShown = 50;
// Each of these is the first of four consecutive reward rows, so the race uses 201 to 204, the
// raid's guilds 301 to 304 and its fighters 311 to 314.
constexpr int kFirstRaceTier = 201;
constexpr int kFirstRaidGuildTier = 301;
constexpr int kFirstRaidFighterTier = 311;

using Sub = eGuildContestSubType;

SavedEach<std::map<i32, i32>> bestRanks("contest.bestRanks"); // by player, then by contest and sub-type

// Points are summed in 64 bits but sent in 32. A total of 3,000,000,000 is sent as 2,147,483,647
// and a negative one as 0. Sorting and places use the full value, so two clamped rows can still
// differ in rank.
i32 clampedPoints(i64 points)
{
    return static_cast<i32>(std::clamp<i64>(points, 0, std::numeric_limits<i32>::max()));
}

i64 powerOf(Account& account)
{
    i64 total = 0;
    for (const Hero* hero : account.model().strongestHeroes(kArenaSeatCount))
        total += GetActorBattlePt(hero);
    return total;
}

/// What a player has earned in the contest.
i64 pointsOf(Account& account, i32 contest)
{
    switch (contest) {
    case kGuildPowerContest: return powerOf(account);
    case kPointRaceContest: return contributionOf(account.id());
    case kGuildRaidContest: return raidDamageOf(account.id());
    default: return 0;
    }
}

// The raid reads the total kept with the guild's boss, not the sum of its members' damage, so what
// a member dealt stays with the guild after that member leaves. The other contests add up the
// current members and pass over ids without an account.
i64 pointsOf(const GuildOnRecord& guild, i32 contest)
{
    if (contest == kGuildRaidContest)
        return raidDamageOfGuild(guild.record.guildId);
    i64 total = 0;
    for (i64 id : guild.members)
        if (Account* member = findAccount(id))
            total += pointsOf(*member, contest);
    return total;
}

// One contender of a list: the id is a guild's or a player's, depending on which function filled
// it.
struct Entry {
    i64 id = 0;
    i64 points = 0;
};

/// Best first, and the first of an equal pair by id; places count those strictly ahead.
std::vector<Entry> ordered(std::vector<Entry> entries)
{
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        // Falling back on the id gives equal contenders a fixed order, which the sort alone would
        // not promise.
        return a.points != b.points ? a.points > b.points : a.id < b.id;
    });
    return entries;
}

// Counts the entries strictly ahead, so equals share a place and the next place is skipped: points
// of 90, 70, 70 and 40 give 1, 2, 2 and 4. The entries need not be sorted for this.
i32 placeOf(const std::vector<Entry>& entries, i64 points)
{
    return 1 + static_cast<i32>(std::ranges::count_if(entries, [&](const Entry& e) { return e.points > points; }));
}

// The pointer leads into the caller's vector and is good only as long as that vector is kept
// unchanged. Null means that no guild has the id.
const GuildOnRecord* guildOf(const std::vector<GuildOnRecord>& guilds, u32 guildId)
{
    const auto found =
        std::ranges::find_if(guilds, [&](const GuildOnRecord& guild) { return guild.record.guildId == guildId; });
    return found == guilds.end() ? nullptr : &*found;
}

std::vector<Entry> guildEntries(const std::vector<GuildOnRecord>& guilds, i32 contest)
{
    std::vector<Entry> entries;
    for (const GuildOnRecord& guild : guilds)
        entries.push_back({guild.record.guildId, pointsOf(guild, contest)});
    return ordered(std::move(entries));
}

/// The raid lists only the guilds that have struck their boss.
std::vector<Entry> listedGuilds(const std::vector<GuildOnRecord>& guilds, i32 contest)
{
    std::vector<Entry> entries = guildEntries(guilds, contest);
    if (contest == kGuildRaidContest)
        std::erase_if(entries, [](const Entry& e) { return e.points <= 0; });
    return entries;
}

/// The player's own guild's members, or the raid's fighters.
std::vector<Entry> personEntries(Account& account, const std::vector<GuildOnRecord>& guilds, i32 contest)
{
    std::vector<Entry> entries;
    if (contest == kGuildRaidContest) {
        // Raid fighters come from all accounts whatever their guild, and those without damage are
        // left out. In the other contests a member with no points is still listed, and a player
        // without a guild gets an empty list.
        for (Account* player : allAccounts())
            if (const i64 damage = raidDamageOf(player->id()); damage > 0)
                entries.push_back({player->id(), damage});
    } else if (const GuildOnRecord* own = guildOf(guilds, account.player().GetOrgID())) {
        for (i64 id : own->members)
            if (Account* member = findAccount(id))
                entries.push_back({id, pointsOf(*member, contest)});
    }
    return ordered(std::move(entries));
}

// Gives the first reward row of a list, or 0 for a list without rewards, which contestRewardOf
// turns into no reward.
int firstTierOf(i32 contest, Sub subType)
{
    if (contest == kPointRaceContest && subType == Sub::Guilds)
        return kFirstRaceTier;
    if (contest == kGuildRaidContest)
        return subType == Sub::Guilds ? kFirstRaidGuildTier : kFirstRaidFighterTier;
    return 0; // guild power and the race's members' list pay nothing
}

} // namespace

// The second list differs by contest: power and race rank the members of a guild, the raid ranks
// players. guildContestRows relies on this check to answer any other pair with no rows.
bool isGuildContestList(i32 contest, Sub subType)
{
    switch (contest) {
    case kGuildPowerContest:
    case kPointRaceContest: return subType == Sub::Guilds || subType == Sub::GuildMembers;
    case kGuildRaidContest: return subType == Sub::Guilds || subType == Sub::Players;
    default: return false;
    }
}

std::vector<GuildContestRow> guildContestRows(Account& account, i32 contest, Sub subType)
{
    std::vector<GuildContestRow> rows;
    if (!isGuildContestList(contest, subType))
        return rows;
    // One snapshot serves the whole call. The entries are made from it, so the lookup of their
    // guilds below always finds a record and is dereferenced without a test.
    const std::vector<GuildOnRecord> guilds = everyGuild();
    if (subType == Sub::Guilds) {
        const std::vector<Entry> entries = listedGuilds(guilds, contest);
        for (const Entry& entry : entries) {
            if (rows.size() == kRowsShown)
                break;
            const GuildFullData& record = guildOf(guilds, static_cast<u32>(entry.id))->record;
            // Only the low byte of the record's level is sent as the guild's level.
            rows.push_back(GuildContestRow::of({.name = record.name.view(),
                                                .guildId = record.guildId,
                                                .rank = placeOf(entries, entry.points),
                                                .points = clampedPoints(entry.points),
                                                .level = static_cast<u16>(record.level & 0xff),
                                                .emblem = record.emblem}));
        }
        return rows;
    }
    const std::vector<Entry> entries = personEntries(account, guilds, contest);
    for (const Entry& entry : entries) {
        if (rows.size() == kRowsShown)
            break;
        const Account* player = findAccount(entry.id);
        if (!player)
            continue;
        GuildContestRow row;
        row.player = {.name = player->player().GetName(),
                      .playerId = entry.id,
                      .rank = placeOf(entries, entry.points),
                      .points = clampedPoints(entry.points),
                      .level = static_cast<u16>(player->player().GetLv()),
                      .headIcon = player->player().GetHeadIcon(),
                      .headFrame = player->player().GetHeadFrame()};
        rows.push_back(row);
    }
    return rows;
}

// Works out points and rank as they are now, and also updates the saved best rank, so a call is
// more than a look. A rank of 0 means that the player has no place in the list.
GuildRankInfoPush guildContestStanding(Account& account, i32 contest, Sub subType)
{
    GuildRankInfoPush push{.contest = contest, .subType = subType};
    const std::vector<GuildOnRecord> guilds = everyGuild();
    const u32 guildId = account.player().GetOrgID();
    i32 rank = 0;
    i64 points = 0;
    if (subType == Sub::Guilds) {
        if (const GuildOnRecord* own = guildOf(guilds, guildId)) {
            points = pointsOf(*own, contest);
            // In the raid every guild gets a rank, even one that has not struck its boss and so is
            // missing from the rows.
            rank = contest == kGuildRaidContest ? raidRankOfGuild(guildId)
                                                : placeOf(guildEntries(guilds, contest), points);
        }
    } else if (guildId != 0 || contest == kGuildRaidContest) {
        // Reached without a guild only for the raid, whose fighters are ranked across guilds.
        points = pointsOf(account, contest);
        const std::vector<Entry> entries = personEntries(account, guilds, contest);
        // A player without raid damage is not among the entries. Without this test placeOf would
        // still give a number, one behind all the fighters.
        const bool listed = std::ranges::any_of(entries, [&](const Entry& e) { return e.id == account.id(); });
        rank = listed ? placeOf(entries, points) : 0;
    }
    // Contest and sub-type share one key: contest 3 with sub-type 1 gives 31. The keys stay
    // distinct as long as sub-types are below 10. A new entry starts at 0, which means no rank so
    // far.
    i32& best = bestRanks[account.id()][contest * 10 + static_cast<i32>(subType)];
    // A smaller number is better, so 0 needs its own test on both sides. A best of 4 becomes 2
    // when rank 2 is reached, and a later rank 7 leaves it at 2.
    if (rank != 0 && (best == 0 || rank < best))
        best = rank;
    push.standing = {.points = clampedPoints(points), .rank = rank, .bestRank = best};
    // The reward follows the present rank, not the best one.
    push.rewardId = static_cast<u16>(contestRewardOf(firstTierOf(contest, subType), rank));
    return push;
}

void sendGuildContestStandings(Account& account)
{
    // These are the same six pairs that isGuildContestList accepts; a new list has to be added in
    // both places.
    static constexpr std::pair<i32, Sub> kLists[] = {
        {kGuildPowerContest, Sub::Guilds}, {kGuildPowerContest, Sub::GuildMembers},
        {kPointRaceContest, Sub::Guilds},  {kPointRaceContest, Sub::GuildMembers},
        {kGuildRaidContest, Sub::Guilds},  {kGuildRaidContest, Sub::Players},
    };
    for (const auto& [contest, subType] : kLists)
        account.send(guildContestStanding(account, contest, subType));
}

int contestRewardOf(int firstTier, int rank)
{
    if (firstTier == 0 || rank <= 0)
        return 0;
    // Rank 7 of the race falls in tier 1 and reads row 202; rank 50 reads row 203 and rank 51 row
    // 204. A row missing from the table earns nothing.
    const int tier = rank <= 1 ? 0 : rank <= 10 ? 1 : rank <= 50 ? 2 : 3;
    const auto* reward = TABLES::PointReward::find(firstTier + tier);
    return reward ? reward->reward.get() : 0;
}

} // namespace standin
