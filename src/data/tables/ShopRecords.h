// Records of the tables that describe shops, the market, summoning and the lottery wheel.
#pragma once

#include "data/tables/RecordParts.h"

#include <array>

namespace TABLES {

/// The row at position n belongs to shop type n.
struct TShopAllType {
    Le16 id{};
    LeI16 refreshCounter{}; // the game counter of today's paid refreshes
    u8 unused4{};
    Le16 refreshCurrency{};               // numbered as in ShopGoods
    std::array<Le16, 10> refreshPrices{}; // by refreshes done today; the last one repeats
    Le16 openMinutes{};                   // of a temporary shop
};

/// An offer of one of the six goods shops.
struct ShopGoods {
    Le16 id{};
    u8 unused2{};
    Le16 item{};
    Le16 count{};
    u8 currency{}; // 1 game money, 2 crystals, 3 arena money, 4 crusade money, 5 friendship points
    Le16 price{};
    Unused<2> unused10{};
};

/// The odds by which the server stocks a goods shop.
struct ShopChance {
    Le16 id{};
    Unused<18> unused2{};
};

using TShopPeakType = ShopGoods;
using TShopSprigganType = ShopGoods;
using TShopAirType = ShopGoods;
using TShopPvpType = ShopGoods;
using TShopBattleshipType = ShopGoods;
using TShopFriendType = ShopGoods;

using TShopPeakChanceType = ShopChance;
using TShopSprigganChanceType = ShopChance;
using TShopAirChanceType = ShopChance;
using TShopPvpChanceType = ShopChance;
using TShopBattleshipChanceType = ShopChance;
using TShopFriendChanceType = ShopChance;

struct TShopSoulStoneType {
    Le16 id{};
    Le16 item{};
    u8 count{};
    u8 price{}; // in the soul stones of its seat
    Unused<2> unused6{};
};

struct TShopSoulStoneCurrencyType {
    Le16 id{};
    Le16 item{}; // the soul stone that pays
    Unused<2> unused4{};
};

/// An exchange of crystals for game money; keyed by its number within the day, from 1.
struct TBuyCoinType {
    Le16 id{};
    Le16 crystalPrice{};
    Le16 baseMoney{};
    Le16 moneyPerLevel{};
    u8 lowestMultiplier{};
    u8 highestMultiplier{};
    Le16 multiplyChance{};                   // percent
    std::array<Le16, 6> multiplierWeights{}; // of 2, 3, 4, 5, 6 and 10 times
};

/// An entry of the market. A mark number of 0 means no such limit.
struct TSalesCatalogType {
    Le16 id{};
    Le16 nameWord{};
    Le16 namePicture{};
    Le16 icon{}; // for a weekly gift also the place that offers it
    Le16 descriptionWord{};
    u8 kind{};
    u8 storeOnly{}; // non-zero = never listed or sold by the market
    Le16 crystalPrice{};
    u8 prerequisiteMark{}; // the ever mark that must be set
    u8 everMark{};
    u8 dayMark{};
    u8 friendsNeeded{};
    u8 weekMark{};
    Le16 pack{};
    std::array<u8, 7> weekdays{}; // Monday first; when any is set, today's must be
    u8 levelNeeded{};
    u8 vipLevelNeeded{};
    u8 summonGift{}; // the summon offer's slot, 1 to 5; 0 = none
    Le16 giftHero{}; // of a time-limited gift; 0 = none
    u8 windowUnit{}; // 1 days, 2 hours, 3 minutes
    Le16 windowLength{};
    u8 cornerLabel{}; // 0 = none
    Le16 bonusPercent{};
};

/// What a market entry gives.
struct TSalesPackType {
    Le16 id{};
    u8 unused2{};
    Le16 vipPoints{};
    Le16 crystals{};
    Le16 bonusCrystals{};
    Le16 monthCardCrystals{}; // per day, and what tells the cards apart; 0 = no month card
    u8 monthCardDays{};
    u8 unused12{};
    Le16 monthCardVipPoints{}; // per day
    Le16 goddessPercent{};     // the arena bonus
    Le16 goddessDays{};
    Le16 odinPercent{};
    Le16 odinDays{};
    u8 guildBuffHours{};
    u8 raidBonusHours{};
    u8 addedBattleHours{};
    u8 unused26{};
    u8 holdsBossToken{};               // non-zero = the pack is shown to hold item 1435
    std::array<ItemStack, 20> items{}; // sent by mail
};

/// A step of the gem investment plan.
struct TInvestGemType {
    Le16 id{};
    u8 levelNeeded{};
    std::array<ItemStack, 2> rewards{}; // the first is a crystal item
    LeI16 claimedFlag{};
};

struct THeroSummonBoxType {
    Le16 id{};
    u8 kind{}; // 11 a showcase entry of the VIP summon, 14 a featured hero of the special summon
    Le16 item{};
    Unused<15> unused5{};
};

/// A sector of a wheel: ids 1-10 the hero wheel, 201-210 the gem wheel, 401-410 the coin wheel.
struct TTurntableHeroType {
    Le16 id{};
    ItemStack prize{};
    Unused<10> unused6{};
};

struct TTurntableGoldType {
    Le16 id{};
    Unused<11> unused2{};
};

struct TTurntableGemType {
    Le16 id{};
    Unused<11> unused2{};
};

struct TTurntableVIPType {
    Le16 id{};
    Unused<11> unused2{};
};

} // namespace TABLES
