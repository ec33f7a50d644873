// The frames that open, close and sweep the battles of the campaign and the special stages.
#pragma once

#include "data/hero/HeroRecords.h"
#include "data/player/PlayerTypes.h"
#include "data/rules/LevelType.h"
#include "session/frames/Frame.h"

enum class eCALL_RESULT : std::int32_t { Won = 0, Lost = 1 };
enum class eBONUS_GAME : std::int32_t { None = 0, GameMoney = 1, Crystals = 2, BlueCrystals = 3 };

/// All zero for an empty seat.
struct BattleSeat {
    LeI64 ownerId{}; // 0 for the player's own hero
    Le16 heroId{};
    u8 use = 0; // an eHeroUsedType
    Le32 battlePt{};

    /// A hero of the player's own, as the server tells it from a borrowed one.
    bool holdsOwnHero() const
    {
        return heroId != 0 && ownerId == kOwnHeroOwner && use == static_cast<u8>(eHeroUsedType::Own);
    }
};
static_assert(sizeof(BattleSeat) == 15);
using BattleSeats = std::array<BattleSeat, 7>;

/// What the server promises at the start of a battle, and is told again at its end.
struct BattleRewards {
    Le16 playerExp{};
    Le32 heroExp{}; // for each hero of the team
    Le16 gameMoney{};
};

struct BattleBeginRequest {
    Head<1500, 129> head{};
    Le32 sequence{};
    Le<LevelType> levelType{};
    Le16 chapterId{};
    u8 step = 0;
    BattleSeats seats{};
    LeI64 ownerId{}; // of a friend battle
};
static_assert(offsetof(BattleBeginRequest, seats) == 16);

struct BattleBeginReply {
    Head<1501, 98> head{};
    LeI32 result{};
    LootList monsterLoot{};
    LootList bossLoot{};
    BattleRewards rewards{};
    u8 beginByte = 0; // kept by the player model
};
static_assert(offsetof(BattleBeginReply, rewards) == 89);

struct BattleEndRequest {
    struct Bonus {
        Le<eBONUS_GAME> kind{};
        Le32 value{};
    };
    Head<1700, 122> head{};
    Le32 sequence{};
    Unused<4> unused{};
    Le<eCALL_RESULT> result{};
    u8 stars = 0;
    std::array<Bonus, 2> bonuses{};
    LootList monsterLoot{};
    LootList bossLoot{};
    BattleRewards rewards{};
};
static_assert(offsetof(BattleEndRequest, monsterLoot) == 34 && offsetof(BattleEndRequest, rewards) == 114);

/// Carries no result: the level knows whether it was won.
using BattleEndReply = EmptyFrame<1701>;

/// Asks whether a request that must not count twice has arrived.
struct ResendLastCommandRequest {
    Head<1702, 7> head{};
    Le16 keptCommand{};
};
struct ResendLastCommandReply {
    enum class Answer : std::int32_t {
        Arrived = 0,
        SendAgain = 1
    }; // after Arrived the server repeats that request's reply
    Head<1703, 9> head{};
    Le<Answer> answer{};
};

struct BattlePlayCountRequest {
    Head<1502, 17> head{};
    Le32 sequence{};
    Le<LevelType> levelType{};
    Le16 chapterId{};
    u8 step = 0;
    u8 count = 0;
};
struct BattlePlayCountReply {
    static constexpr int kMaxSweeps = 5;
    Head<1503, 434> head{};
    LeI32 result{};
    u8 sweepCount = 0; // in this frame
    std::array<LootList, kMaxSweeps> monsterLoot{};
    std::array<LootList, kMaxSweeps> bossLoot{};
    std::array<ItemProtocolTypes, 2> extraItems{}; // once for the whole frame
    Le16 playerExp{};                              // for each sweep
    std::array<Le16, kMaxSweeps> gameMoney{};
    Le<LevelType> levelType{};
};
static_assert(offsetof(BattlePlayCountReply, extraItems) == 410);

using GetTodayMostPowerRequest = SequenceRequest<2432>;
struct GetTodayMostPowerReply {
    Head<2431, 882> head{};
    std::array<TodayMostPowerHero, 6> heroes{};
    u8 firstSlot = 0;
};
