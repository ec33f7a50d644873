// Records of the tables that describe the player's progress, privileges and rewards.
#pragma once

#include "data/tables/RecordParts.h"

#include <array>
#include <cstdint>

namespace TABLES {

/// A tuning value, or the condition that opens a feature.
struct TCommonValueType {
    Le16 id{};
    u8 condition{}; // 0 plain value, 1 level, 2 VIP level, 3 chapter, 4 step, 5 seats, 6 mission
    LeI32 value{};
};

/// Keyed by level.
struct TExpType {
    u8 id{};
    Le16 playerExp{};      // needed to leave this level
    Le16 heroExp{};        // needed to leave this level
    u8 heroLevelCapGain{}; // on reaching this level
    u8 unused6{};
    u8 maxPower{};
    u8 powerGift{};                   // on reaching this level
    Le16 unlockWord{};                // the feature that opens at this level; 0 = none
    std::array<Le32, 4> skillCosts{}; // columns 1 to 4

    /// The price of raising a skill from this level; 0 for a column that the record does not have.
    std::uint32_t skillCost(int column) const;
};

/// Keyed by VIP level; rows stand in that order, from level 0.
struct TVIPType {
    Le16 id{};
    Le32 expToLeave{}; // VIP experience, counted from level 0
    Le16 dailySweepTickets{};
    u8 exchangesPerDay{}; // of crystals for game money
    u8 elitePlaysPerDay{};
    u8 maxFriends{};
    u8 maxPvpTokens{};
    u8 bigCrystalMineRate{};   // per 4 hours (mine 3)
    u8 smallCrystalMineRate{}; // per 4 hours (mine 2)
    Le32 moneyMineRate{};      // per hour (mine 1)
    Le32 redCrystalMineRate{}; // per hour (mine 0)
    u8 bigCrystalMineCapacity{};
    u8 smallCrystalMineCapacity{};
    Le32 moneyMineCapacity{};
    Le32 redCrystalMineCapacity{};
    u8 crusadeResetsPerDay{};
    u8 unused33{};
    u8 arenaBonusPercent{};
    Unused<2> unused35{};
    u8 allowsVipSummon{};
    u8 keepsGnomeShopOpen{};
    u8 keepsBlackShopOpen{};
    u8 keepsSoulStoneShopOpen{};
    u8 unused41{};
    u8 helpHeroSlots{};
    u8 helpHeroUses{}; // how often a day friends may use this player's help heroes
    u8 friendBattleEntries{};
    u8 unused45{};
    u8 allowsCrystalEquipMagic{};
    u8 allowsCrystalResists{};
    u8 crystalBonusPercent{}; // on crystal packs
    LeI16 reachedFlag{};      // the game flag set on reaching this level
};

struct THeadFlagType {
    u8 id{};
    LeI16 unlockFlag{};
    Le16 headIcon{};
};

struct TFrameflagType {
    u8 id{};
    u8 group{}; // 1 to 3; 2 = the frame of a title
    LeI16 unlockFlag{};
    u8 picture{};
};

/// Keyed by rank, from 1.
struct TTitleType {
    Le16 id{};
    Le16 nameWord{};
    LeI16 flag{}; // also finds the title's head frame
    Le32 battlePowerNeeded{};
    Le16 dailyCrystals{};
    Le32 dailyGameMoney{};
    Le16 dailyVipExp{};
    u8 hpBonusPercent{};
};

struct MissionReward {
    u8 kind{};    // 0 empty, 1 hero card, 2 item, from 3 the currencies
    Le16 value{}; // the item of kinds 1 and 2, otherwise a picture number
    Le16 amount{};
};

/// What an achievement asks for (its `conditionKind`).
enum class MissionCondition : u8 {
    PlayerLevel = 1,
    NormalProgress = 5,
    WokenHeroes = 8,
    HeroCount = 9,
    HeroesAtStep = 18,
    OwnsHero = 19,
    EliteProgress = 20,
    HellProgress = 21,
    FullStarStages = 23,
    Gift = 28, // binding the account
    ProgressOfSex1 = 29,
    ProgressOfSex0 = 30,
    SecondGift = 31,
};

/// Ids 1-4 are the bonus boxes, 11-29 daily missions, 51-380 achievements.
struct TMissionType {
    Le16 id{};
    u8 levelNeeded{};
    u8 vipLevelNeeded{};
    LeI16 flag{};   // daily: set while the reward waits; achievement: set once it is taken
    Le16 counter{}; // the game counter of its progress
    Le16 nameWord{};
    Le16 descriptionWord{};
    Le16 icon{};
    u8 category{};      // 1 daily mission, 2 achievement
    u8 conditionKind{}; // of an achievement
    Le16 parameter{};
    Unused<2> unused18{};
    Le16 secondParameter{}; // a stage step
    u8 target{};
    u8 unused23{};
    Le16 precedingMission{}; // 0 = none
    std::array<MissionReward, 3> rewards{};
};

struct TLoginRewardType {
    Le16 id{};
    ItemStack reward{};
    Le16 doublingVipLevel{}; // 0 = never doubled

    static constexpr int idOf(int month, int day) { return month * 100 + day; }
};

struct GiftCodeHour {
    Le16 year{}; // since 2000
    u8 month{};
    u8 day{};
    u8 hour{};

    GlobalTime time() const { return GlobalTime::of(year, month, day, hour); }
};

struct TGiftCodeType {
    Le16 id{};
    u8 version{};
    u8 slot{}; // 1 to 10
    FixedText<10> code{};
    GiftCodeHour start{};
    GiftCodeHour end{};
    u8 levelNeeded{};
    Le16 mailWord{};
    std::array<ItemCost, 10> gifts{};
};

/// Keyed by the number of referred players that the reward needs.
struct TReferralCodeType {
    Le16 id{};
    Unused<6> unused2{};
    u8 rewardSlot{}; // 1 to 4
};

struct TReferralLevelType {
    Le16 id{};
    Unused<6> unused2{};
};

/// A number that tunes a running event.
struct TEventType {
    Le16 id{};
    Le16 value{};  // a rate in percent, a lower bound or minutes
    Le32 amount{}; // a threshold or an upper bound
};

struct EventAction {
    u8 kind{};
    u8 parameter{};
};

struct TEventListType {
    Le16 id{};
    FixedText<15> icon{};   // picture name without ".pkm"
    u8 displayKind{};       // 2 a list entry, otherwise a banner page
    FixedText<15> banner{}; // picture name without ".pkm"
    u8 priority{};          // higher comes first
    u8 marked{};
    Le16 titleWord{};
    Le16 timeWord{};
    Le16 summaryWord{};
    Le16 descriptionWord{};
    Le16 extraWord{}; // 0 = none
    TableHour start{};
    Unused<4> unused49{};
    TableHour end{};
    Unused<4> unused57{};
    EventAction exit0{};
    EventAction exit1{};
    Le16 firstButtonWord{};  // 0 = the default
    EventAction exit2{};     // kind 0 also leaves the detail page with one button
    Le16 secondButtonWord{}; // 0 = the default
    EventAction exit3{};
};

} // namespace TABLES
