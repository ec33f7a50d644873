// The frames of the arena rankings and the guild contests.
#pragma once

#include "data/player/GuildRecords.h"
#include "session/frames/ArenaFrames.h"

#include <bit>

enum class eRANK_LIST_TYPE : std::int32_t { First = 0, Second = 1, Third = 2 };
// Must grow with eRANK_LIST_TYPE: its values run from 0 to 2, so the count is the last value plus
// one.
inline constexpr int kRankListCount = 3;

/// Whose rows a contest list holds.
enum class eGuildContestSubType : std::uint8_t { Guilds = 0, GuildMembers = 1, Players = 2 };

// The arena.

struct OpenRankRequest {
    // The sequence takes 8 bytes here, not the 4 it has in the hero and item requests, which makes
    // the size 5 + 8 + 4 = 17.
    Head<2550, 17> head{};
    LeI64 sequence{};
    Le<eRANK_LIST_TYPE> list{};
};
struct OpenRankReply {
    Head<2551, 858> head{};
    Unused<8> route{};
    LeI32 result{};
    Le<eRANK_LIST_TYPE> list{};
    LeI32 arenaId{};
    LeI32 rank0{};
    LeI32 bestRank0{};
    LeI32 power{};
    Unused<4> unused{};
    // Ranks 1 and 2 do not follow rank0: power and four unused bytes lie between, and the best
    // ranks come in a separate pair. An array of three would therefore break the layout.
    LeI32 rank1{};
    LeI32 rank2{};
    LeI32 bestRank1{};
    LeI32 bestRank2{};
    u8 arenaCount = 0;
    // Room for 25 arenas is always sent, 58 + 25 * 32 = 858 bytes, while arenaCount is a separate
    // byte that can hold more than 25.
    std::array<FixedText<32>, 25> bestPlayers{}; // one for each arena
};
static_assert(offsetof(OpenRankReply, rank1) == 41 && offsetof(OpenRankReply, bestPlayers) == 58);

struct RankListRequest {
    Head<2552, 18> head{};
    LeI64 sequence{};
    Le<eRANK_LIST_TYPE> list{};
    // One byte here, but four in OpenRankReply, so an arena number has to stay below 256.
    u8 arenaId = 0;
};
// Seven rows of 117 bytes stand before the result, which is at 17 + 819 = 836.
struct RankListReply {
    Head<2553, 840> head{};
    Unused<8> route{};
    Le<eRANK_LIST_TYPE> list{};
    std::array<PVPProtocolType, 7> rows{};
    LeI32 result{};
};

// Guild contests.

struct GuildContestGuildView {
    FixedText<48> name{};
    Le32 guildId{}; // 0 in an empty row
    LeI32 rank{};
    LeI32 points{};
    Le16 level{};
    GuildEmblem emblem{};
};
// The emblem takes the last 3 bytes: 62 + 3 = 65.
static_assert(sizeof(GuildContestGuildView) == 65 && offsetof(GuildContestGuildView, level) == 60);

struct GuildContestPlayerView {
    FixedText<32> name{};
    LeI64 playerId{}; // 0 in an empty row
    LeI32 rank{};
    LeI32 points{};
    Le16 level{};
    Le16 headIcon{};
    u8 headFrame = 0;
};
static_assert(sizeof(GuildContestPlayerView) == 53 && offsetof(GuildContestPlayerView, level) == 48);

/// Holds a guild or, in its first bytes, a player, as the list's sub-type says.
struct GuildContestRow {
    GuildContestPlayerView player{};
    // Pads the shorter player view, 53 bytes, to the 65 of a guild. Without these 12 bytes the
    // casts below would not compile, as bit_cast needs equal sizes.
    Unused<sizeof(GuildContestGuildView) - sizeof(GuildContestPlayerView)> rest{};

    // Copies the bytes as they are and stores no mark of the kind. Read as a player, a guild's row
    // gives bytes 32 to 39 of the guild's name as playerId, so look at subType before testing a
    // row for emptiness.
    static GuildContestRow of(const GuildContestGuildView& guild) { return std::bit_cast<GuildContestRow>(guild); }
    GuildContestGuildView guild() const { return std::bit_cast<GuildContestGuildView>(*this); }
};

/// The player's own standing in one list.
struct GuildContestData {
    LeI32 points{};
    Unused<5> unused{};
    LeI32 rank{};
    LeI32 bestRank{};
};
static_assert(sizeof(GuildContestData) == 17 && offsetof(GuildContestData, rank) == 9);

// The size 5 + 8 + 4 + 1 = 18 holds because the sub-type's enum is one byte wide.
template <std::uint16_t Command>
struct ContestRequest {
    Head<Command, 18> head{};
    Unused<8> route{};
    LeI32 contest{};
    eGuildContestSubType subType{};
};

using GuildRankRequest = ContestRequest<2747>;
// Thirteen rows of 65 bytes follow 22 bytes of fields: 22 + 845 = 867. One subType speaks for all
// rows, so guilds and players never mix in a frame.
struct GuildRankListReply {
    Head<2748, 867> head{};
    Unused<8> route{};
    LeI32 result{};
    LeI32 contest{};
    eGuildContestSubType subType{};
    std::array<GuildContestRow, 13> rows{};
};

using GetRankRewardRequest = ContestRequest<2749>;
using GetRankRewardReply = RoutedResultReply<2750>;

struct GuildRankInfoPush {
    Head<2752, 42> head{};
    Unused<8> route{};
    LeI32 contest{};
    Le16 rewardId{};
    eGuildContestSubType subType{};
    Unused<3> unused{};
    u8 rewardTaken = 0;
    u8 rewardAvailable = 0;
    // Begins at byte 25 and fills the rest: 25 + 17 = 42.
    GuildContestData standing{};
};
static_assert(offsetof(GuildRankInfoPush, rewardTaken) == 23);
