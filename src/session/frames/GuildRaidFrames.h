// The frames of what a guild does together: the exploration map and the guild boss.
#pragma once

#include "data/time/GlobalTime.h"
#include "session/frames/BattleFrames.h"
#include "session/frames/GuildFrames.h"

// Exploration.

enum class eGUILD_EXPLORE_OP : std::uint8_t { Start = 1, Join = 2, Collect = 3 };

// Fields are packed with no padding: playerId begins at byte 1, so heroId lands at 1 + 8 + 32 =
// 41. A member with an alignment of its own would move everything after it.
struct GuildExploreSeat {
    Unused<1> unused{};
    LeI64 playerId{}; // 0 is an empty seat
    FixedText<32> name{};
    Le16 heroId{};
    u8 star = 0;
    u8 step = 0;
    Unused<9> unused2{};
};
static_assert(sizeof(GuildExploreSeat) == 54 && offsetof(GuildExploreSeat, heroId) == 41);

/// One exploring team.
struct GuildExploreData {
    enum class State : std::uint8_t { Free = 0, Exploring = 1, Finished = 2 };
    // A slot travels in one byte, so extra slots can only run from 100 to 255.
    static constexpr int kFirstExtraSlot = 100; // these are paid for with crystals

    LeI32 teamId{}; // 0 is no team
    Unused<4> unused{};
    Le32 endTime{}; // game seconds
    Unused<32> unused2{};
    Le16 exploreListId{}; // the story told when the reward is collected
    Unused<2> unused3{};
    Le16 pointId{};
    State state = State::Free;
    u8 slot = 0;
    std::array<GuildExploreSeat, 7> seats{}; // the team's founder first
};
// The fields before the seats take 52 bytes and seven seats take 7 * 54 = 378, which makes 430.
static_assert(sizeof(GuildExploreData) == 430);
static_assert(offsetof(GuildExploreData, exploreListId) == 44 && offsetof(GuildExploreData, state) == 50);

using GuildGetExploreDataRequest = GuildRequest<2754>;
// The second number in Head is the size of the whole frame, with the 5 bytes of the head itself: 5
// + 8 + 4 + 4 + 2 * 430 = 881. Adding or resizing a field means changing that number too.
struct GuildGetExploreDataReply {
    Head<2755, 881> head{};
    Unused<8> route{};
    LeI32 result{};
    Unused<4> unused{};
    std::array<GuildExploreData, 2> teams{};
};

// All seven numbers travel whatever the op, so the size stays 5 + 8 + 1 + 7 * 4 = 42. The meaning
// of a position depends on op: values[1] is a hero for both Start and Join, but values[2] is a
// slot for one and a star for the other.
struct GuildExploreActRequest {
    Head<2756, 42> head{};
    Unused<8> route{};
    eGUILD_EXPLORE_OP op{};
    /// Start: point, hero, slot, 0, star, step, crystal price. Join: team, hero, star, step. Collect: team.
    std::array<LeI32, 7> values{};
};
struct GuildExploreActReply {
    Head<2757, 38> head{};
    Unused<8> route{};
    eGUILD_EXPLORE_OP op{};
    LeI32 result{};
    Le16 pointId{};
    // Holds slot at byte 26, as pointId ends at byte 20.
    Unused<6> unused{};
    LeI32 slot{};
    Unused<4> unused2{};
    LeI32 crystals{};
};
static_assert(offsetof(GuildExploreActReply, pointId) == 18 && offsetof(GuildExploreActReply, slot) == 26);

using GuildExploreUpdatePush = EmptyFrame<2758>;

// The boss.

struct GuildBossInfo {
    LeI32 guildRank{};
    LeI64 guildDamage{};
    GlobalTime time{};
    Le16 npcId{};
    Le16 level{};
    LeI64 hp{};
};
// GlobalTime fills 7 bytes, hence level at 4 + 8 + 7 + 2 = 21.
static_assert(sizeof(GuildBossInfo) == 31 && offsetof(GuildBossInfo, level) == 21);

struct GuildBossPlayerInfo {
    LeI32 rank{};
    LeI64 totalDamage{};
    std::array<LeI32, 5> bestDamages{};
    GlobalTime time{};
};
static_assert(sizeof(GuildBossPlayerInfo) == 39 && offsetof(GuildBossPlayerInfo, bestDamages) == 12);

// Names the player where other requests carry a sequence number.
template <std::uint16_t Command>
struct GuildBossRequest {
    Head<Command, 13> head{};
    LeI64 playerId{};
};

using GuildBossDataRequest = GuildBossRequest<2960>;
struct GuildBossDataReply {
    Head<2961, 91> head{};
    Unused<8> route{};
    LeI32 eventId{};
    GuildBossInfo boss{};
    GuildBossPlayerInfo player{};
    // Comes last, at byte 87, behind both blocks; GuildGetExploreDataReply has it straight after
    // the route.
    LeI32 result{};
};

using BuyGuildBossTokenRequest = GuildBossRequest<2962>;
struct BuyGuildBossTokenReply {
    Head<2963, 21> head{};
    Unused<12> unused{};
    LeI32 result{};
};

struct GuildBossBattleBeginRequest {
    Head<2964, 122> head{};
    LeI64 playerId{};
    LeI32 eventId{};
    BattleSeats seats{};
};
// The reply's command is 2967, not the request's number plus one as in the pairs above.
struct GuildBossBattleBeginReply {
    Head<2967, 282> head{};
    Unused<8> route{};
    LeI32 eventId{};
    GuildBossInfo boss{};
    GuildBossPlayerInfo player{};
    // As many bytes as the request's seats take, 122 - 17 = 105. They keep result at byte 192.
    Unused<105> unused{};
    LeI32 result{};
    LootList monsterLoot{};
    LootList bossLoot{};
    Le16 playerExp{};
    Le16 gameMoney{};
    Le16 heroExp{};
};
static_assert(offsetof(GuildBossBattleBeginReply, result) == 192);

struct GuildBossBattleEndRequest {
    Head<2968, 37> head{};
    LeI64 playerId{};
    LeI32 eventId{};
    Le16 npcId{};
    Le16 level{};
    // As wide as GuildBossInfo::hp, while the damage below must fit in 32 bits.
    LeI64 hpLeft{};
    Le32 damage{};
    Le32 encodedDamage{};
};
struct GuildBossBattleEndReply {
    Head<2969, 93> head{};
    // Skipped to reach the result at byte 89.
    Unused<84> unused{};
    LeI32 result{};
};
