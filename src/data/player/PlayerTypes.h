// The limits, fixed ids and small types that the player model shares with the screens.
#pragma once

#include "data/time/GlobalTime.h"

#include <array>
#include <cstdint>
#include <string>

class Hero;

inline constexpr int kMaxPlayerLevel = 75;
inline constexpr int kMaxVipLevel = 15;
inline constexpr int kMaxBagItemId = 2000;
inline constexpr int kMaxItemCount = 999;
inline constexpr int kPvpTokenSeconds = 1800;
inline constexpr int kPeakShopPeriodSeconds = 21600;
inline constexpr int kLeadHeroOfSex1 = 75;
inline constexpr int kLeadHeroOfSex0 = 76;
inline constexpr int kWhiteHeroId = 42;
inline constexpr int kInvestGemCatalogId = 11340;

namespace GameFlag {
enum Id : int {
    LoginRewardTaken = 41,
    LoginRewardDoubled = 42,
    TitleRewardTaken = 43,
    FirstGuideStep = 641,
    LastGuideStep = 648,
};
}
inline constexpr int kNewbieGuideDone = GameFlag::LastGuideStep + 1;

namespace GameCounter {
enum Id : int { VipRewardTaken = 27, LoginRewardDay = 111, GuildBossUsed = 241, GuildBossBought = 242 };
}

namespace GameTimer {
enum Id : int { PvpTokenRefill = 1, FirstNpcChallenge = 2 };
}

enum class eHeroUsedType : int32_t { Own = 0, Help = 1, TodayMostPower = 2, Supporter = 3 };
/// The owner that a seat and the battle-begin frames give the player's own heroes.
inline constexpr std::int64_t kOwnHeroOwner = 0;

inline constexpr int kEnrollSeatCount = 7;
inline constexpr int kEnemyWaveCount = 3;
inline constexpr int kMercenarySeatCount = 20;

// Seats borrow their heroes; an empty seat is null.
using EnrollSeats = std::array<Hero*, kEnrollSeatCount>;
using MercenarySeats = std::array<Hero*, kMercenarySeatCount>;

enum class EHeroBoxType : int32_t {
    None = 0,
    BronzeFreeOne = 1,
    BronzeOne = 2,
    BronzeTen = 3,
    GoldenFreeOne = 4,
    GoldenOne = 5,
    GoldenTen = 6,
    SecretTicket = 7,
    SecretOne = 8,
    SummonTicket = 9,
    TurnHero = 10,
    GoldMoneyBox = 11,
    CrystalBox = 12,
};

/// The items that pay for a draw or for a turn of a chest in place of money.
namespace SummonItem {
inline constexpr int SecretTicket = 1099, SummonTicket = 1103;
inline constexpr int MoneyBox = 1114, CrystalBox = 1115, MoneyBoxKey = 1116, CrystalBoxKey = 1117;
} // namespace SummonItem

enum class EMagicMineType : int32_t { RedCrystal = 0, GameMoney = 1, SmallCrystal = 2, BigCrystal = 3 };

// What a mine yields at one VIP level.
struct MineTerms {
    int periodSeconds;
    uint32_t rate; // per period
    uint32_t capacity;
};

// The bytes of the help hero and minor resist requests.
namespace HelpHeroOperation {
enum Value : uint8_t { Withdraw = 0, Dispatch = 1 };
}
namespace ResistPayment {
enum Value : uint8_t { Materials = 0, Crystals = 1 };
}
namespace ResistSlot {
enum Value : uint8_t { First = 1, Second = 2 };
}

// One of the player's heroes out helping friends, as the friend screen shows it.
struct MercenaryDataType {
    std::string name;
    uint8_t level = 0;
    uint16_t heroId = 0; // 0 in a free entry
    uint8_t step = 0;
    uint8_t star = 0;
    uint32_t coins = 0;
    GlobalTime placedTime;
};

namespace TABLES {
struct TSalesCatalogType;
}

// When a limited offer that began at `start` ends.
int64_t GetStoreMarketLimitTime(int64_t start, const TABLES::TSalesCatalogType* catalog);
