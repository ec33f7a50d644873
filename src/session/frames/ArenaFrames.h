// The frames of the arena: opponents, the defending team, fights, replays and rewards.
#pragma once

#include "data/hero/HeroRecords.h"
#include "session/frames/Frame.h"

inline constexpr int kArenaSeatCount = 5;
using ArenaTeam = std::array<HeroProtocolTypes, kArenaSeatCount>;

struct ArenaHeroEntry {
    LeI32 heroId{}; // 0 is an empty seat
    Unused<2> unused{};
    u8 star = 0;
    Unused<1> unused2{};
    u8 step = 0;
    Le16 battlePt{};
};
static_assert(sizeof(ArenaHeroEntry) == 11 && offsetof(ArenaHeroEntry, step) == 8);

/// An opponent, or a row of a ranking.
struct PVPProtocolType {
    std::array<ArenaHeroEntry, kArenaSeatCount> heroes{};
    FixedText<32> name{};
    LeI64 playerId{}; // 0 is nobody
    LeI32 arenaId{};
    LeI32 rank{};
    LeI32 bestRank{};
    LeI32 battlePt{};
    Le16 level{};
    u8 titleRank = 0;
    Le16 headIcon{};
    u8 headFrame = 0;
};
static_assert(sizeof(PVPProtocolType) == 117);
static_assert(offsetof(PVPProtocolType, playerId) == 87 && offsetof(PVPProtocolType, level) == 111);

/// A row of the list of recent fights.
struct PVPRecordView {
    LeI64 recordId{}; // not positive in an empty row
    LeI32 outcome{};
    LeI64 time{}; // game seconds
    LeI32 rankChange{};
    FixedText<32> name{};
    Le16 level{};
    Unused<1> unused{};
    Le16 headIcon{};
    u8 headFrame = 0;
    u8 canReplay = 0;
};
static_assert(sizeof(PVPRecordView) == 63);
static_assert(offsetof(PVPRecordView, name) == 24 && offsetof(PVPRecordView, headIcon) == 59);

/// One side of a fight, as it is set up, reported and replayed.
struct PVPBattleResult {
    LeI64 playerId{};
    LeI32 won{}; // in the set-up: 1 asks the client to fetch new opponents
    Le32 serverValue{};
    u8 isOwnSide = 0;
    LeI32 battlePt{};
    LeI32 level{};
    Unused<4> unused{};
    u8 buffKind = 0;
    ArenaTeam heroes{};
    FixedText<32> name{};
    Le16 seed1{}; // of the second random cursor
    Le16 randCount{};
    Le16 seed0{}; // of the first
    Le16 replayValue{};

    /// All zero, which is not what default heroes are.
    static PVPBattleResult blank() { return readRecord<PVPBattleResult>({}); }
};
static_assert(sizeof(PVPBattleResult) == 595);
static_assert(offsetof(PVPBattleResult, heroes) == 30 && offsetof(PVPBattleResult, seed1) == 587);

/// A fight takes two of these, one for each side.
template <std::uint16_t Command>
struct ArenaSideFrame {
    Head<Command, 612> head{};
    LeI64 playerId{};
    PVPBattleResult side{};
    LeI32 result{};
};

struct ArenaGains {
    Le32 crystals{};
    Le32 pvpMoney{};
    Le32 gameMoney{};
};

struct GetPVPOwnerDataRequest {
    Head<2500, 26> head{};
    LeI64 playerId{};
    Unused<13> unused{};
};
struct GetPVPOwnerDataReply {
    Head<2501, 151> head{};
    Unused<8> route{};
    LeI32 result{};
    PVPProtocolType owner{};
    ArenaGains gains{}; // waiting to be collected
    Le32 tokenTimer{};
    u8 tokens = 0;
};
static_assert(offsetof(GetPVPOwnerDataReply, gains) == 134);

using GetPVPEnemyDataRequest = LongSequenceRequest<2502>;
struct GetPVPEnemyDataReply {
    Head<2503, 368> head{};
    Unused<8> route{};
    LeI32 result{};
    std::array<PVPProtocolType, 3> enemies{};
};

struct SetDefHeroDataRequest {
    Head<2504, 538> head{};
    LeI64 sequence{};
    ArenaTeam heroes{};
};
using SetDefHeroDataReply = RoutedResultReply<2505>;

struct PVPBattleRequest {
    Head<2506, 539> head{};
    LeI64 sequence{};
    u8 opponentIndex = 0;
    ArenaTeam heroes{};
};
using PVPBattleReply = ArenaSideFrame<2507>;

using MSG_PROCEEDPVPRESULT_GTOP = ArenaSideFrame<2508>;
struct PVPBattleEndReply {
    Head<2509, 614> head{};
    Unused<603> unused{};
    Le16 pvpMoney{};
    LeI32 result{};
};
static_assert(offsetof(PVPBattleEndReply, pvpMoney) == 608);

using PVPRecordListRequest = LongSequenceRequest<2510>;
struct PVPRecordListReply {
    Head<2511, 647> head{};
    Unused<8> route{};
    std::array<PVPRecordView, 10> records{};
    LeI32 result{};
};

struct PlayPVPRecordRequest {
    Head<2512, 21> head{};
    LeI64 sequence{};
    LeI64 recordId{};
};
using PlayPVPRecordReply = ArenaSideFrame<2513>;

using GetPVPRewardRequest = LongSequenceRequest<2517>;
struct GetPVPRewardReply {
    Head<2518, 29> head{};
    Unused<8> route{};
    LeI32 result{};
    ArenaGains gains{};
};
