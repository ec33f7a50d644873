// The packed blocks in which the game server sends the player's own state at log-in.
#pragma once

#include "data/Packed.h"
#include "data/rules/LevelInfo.h"
#include "data/time/GlobalTime.h"

#include <array>
#include <cstddef>

inline constexpr int kMagicMineCount = 4;
inline constexpr int kHelpHeroSlotCount = 4;
inline constexpr int kFreeBronzeDrawsPerDay = 5;
inline constexpr int kGiftCodeSlotCount = 10;

using PlayerName = FixedText<32>;
using GameFlagBlock = std::array<u8, 200>;
using GameCounterBlock = std::array<LeI16, 256>;
using GameTimerBlock = std::array<Le32, 100>;

// A default record is that of a player who has just been created.
struct PlayerProtocolTypes {
    LeI64 playerId{};
    PlayerName name{};
    u8 sex = 0;
    Le16 level{1};
    Le16 maxHeroLevel{15};
    Le32 exp{};
    Le16 headIcon{1};
    u8 headFrame = 2;
    Le32 guildId{};
    Le32 gameMoney{1000};
    Le32 crystals{};
    Le32 friendMoney{};
    Le32 power{100};
    u8 vipLevel = 0;
    Le32 vipExp{};
    LeFloat accountTotal{};
    Le32 accountCount{};
    Le32 crystalsSpent{};
    Le32 pvpTokens{};
    Le32 crusadeTokens{};
    u8 friendDeletions = 0; // today
    u8 reserved = 0;
    GlobalTime firstDate;
    GlobalTime lastLogin;
    GlobalTime secondDate;
    GlobalTime powerRefreshTime;
    LevelProgressList progress{};
    u8 exchangesToday = 0; // of crystals for game money
    u8 exchangeStreak = 0; // since the last multiplied one
    u8 freeBronzeDraws = kFreeBronzeDrawsPerDay;
    GlobalTime bronzeBoxReadyTime;
    GlobalTime goldBoxReadyTime;
    GlobalTime lastRename;
    std::array<GlobalTime, kMagicMineCount> mineTimes{};
    GlobalTime peakShopOpenTime;
    GlobalTime gnomeShopOpenTime;
    GlobalTime blackShopOpenTime;
    GlobalTime soulStoneShopOpenTime;
    Le16 offeredTalentSkill{};
    Le16 offeredTalentLevel{};
    u8 spareTalent = 0;
    std::array<Le16, kHelpHeroSlotCount> helpHeroIds{};
    std::array<GlobalTime, kHelpHeroSlotCount> helpHeroTimes{};
    u8 titleRank = 1;
    Le32 pvpMoney{};
    Le32 crusadeMoney{};
    Le32 arenaId{};
    Le32 blueCrystals{};
    Le32 redCrystals{};
    std::array<u8, 1> marks{}; // 1 first crystal draw done, 2 account locked
    u8 silent = 0;
    LeI64 referralPlayerId{};
    u8 referralCount = 0;
};
static_assert(sizeof(PlayerProtocolTypes) == 340);
static_assert(offsetof(PlayerProtocolTypes, sex) == 40 && offsetof(PlayerProtocolTypes, guildId) == 52);
static_assert(offsetof(PlayerProtocolTypes, vipLevel) == 72 && offsetof(PlayerProtocolTypes, firstDate) == 99);
static_assert(offsetof(PlayerProtocolTypes, progress) == 127 && offsetof(PlayerProtocolTypes, exchangesToday) == 187);
static_assert(offsetof(PlayerProtocolTypes, mineTimes) == 211 && offsetof(PlayerProtocolTypes, helpHeroIds) == 272);
static_assert(offsetof(PlayerProtocolTypes, titleRank) == 308 && offsetof(PlayerProtocolTypes, marks) == 329);

// What the player's purchases in the market have left behind. Instants are game seconds.
struct PayDataBlock {
    Le16 monthCardCrystals{}; // per day; it also tells the cards apart, and 0 is no card
    u8 monthCardDays = 0;
    Le16 claimableCrystals{};
    Le16 monthCardVipPoints{};
    LeI64 goddessBufferEnd{};
    LeI64 odinBufferEnd{};
    LeI64 spareBufferEnd{};
    LeI64 raidBonusBufferEnd{};
    LeI64 addBattleBufferEnd{};
    std::array<u8, 5> dayMarks{};
    std::array<u8, 2> weekMarks{};
    std::array<u8, 5> everMarks{};
    LeI64 whiteHeroSummonTime{}; // when a limited offer began; not positive while there is none
    LeI64 leadHeroSummonTime{};
    std::array<LeI64, 5> heroSummonTimes{};
    std::array<u8, 1> playerMarks{}; // 1 today's month card crystals claimed
};
static_assert(sizeof(PayDataBlock) == 116);
static_assert(offsetof(PayDataBlock, monthCardVipPoints) == 5 && offsetof(PayDataBlock, dayMarks) == 47);
static_assert(offsetof(PayDataBlock, whiteHeroSummonTime) == 59 && offsetof(PayDataBlock, playerMarks) == 115);

// The player's standing in the timed events. A version says which run of its event the values belong to.
struct ActivityDataBlock {
    std::array<u8, kGiftCodeSlotCount> giftCodeVersions{};
    Unused<3> reserved{};
    u8 day7LoginVersion = 0;
    u8 day7LoginCount = 0;
    LeI64 day7LoginLastTime{};
    std::array<u8, 1> day7LoginMarks{};
    u8 day7CostVersion = 0;
    LeI32 day7CostCrystals{};
    LeI64 day7CostLastTime{};
    std::array<u8, 1> eventMarks{}; // 1 seven-day spending reward taken, 2 turn hero available
    u8 perCostVersion = 0;
    LeI32 perCostCrystals{};
    LeI64 perCostLastTime{};
    u8 costBonusVersion = 0;
    LeI32 costBonusCrystals{};
    LeI64 eggTime{};
    u8 firstStoreTurnVersion = 0;
};
static_assert(sizeof(ActivityDataBlock) == 65);
static_assert(offsetof(ActivityDataBlock, day7LoginVersion) == 13 && offsetof(ActivityDataBlock, eventMarks) == 37);
static_assert(offsetof(ActivityDataBlock, eggTime) == 56);

struct DungeonDataProtocolType {
    u8 level = 0;
    u8 position = 0;
};
static_assert(sizeof(DungeonDataProtocolType) == 2);

// What the title reward reply grants; it follows the reply's result code.
struct TitleRewardRecord {
    u8 titleRank = 0;
    Le32 gameMoney{};
    Le16 crystals{};
    Le16 vipExp{};
};
static_assert(sizeof(TitleRewardRecord) == 9);

// The outcome of an exchange of crystals for game money: the whole body of its reply.
struct BuyGameMoneyRecord {
    LeI32 result{}; // a GameMoneyExchangeResult
    Le16 crystals{};
    u8 multiplier = 0;
    Le32 gameMoney{};
};
static_assert(sizeof(BuyGameMoneyRecord) == 11);
