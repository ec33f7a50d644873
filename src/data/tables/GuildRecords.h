// Records of the tables that describe guilds, their contests and the arena.
#pragma once

#include "data/tables/RecordParts.h"

#include <array>

namespace TABLES {

/// Keyed by guild level.
struct TGuildStatsType {
    u8 id{};
    u8 maxMembers{};
    u8 unused2{};
    Le32 startExp{}; // counted from the first level
    Le32 descriptionWord{};
};

struct TGuildGemsType {
    Le16 id{};
    Unused<17> unused2{};
};

struct TGuildStoreType {
    u8 id{};
    Unused<3> unused1{};
};

struct TGuildEventType {
    Le16 id{};
    u8 kind{}; // 3 = the guild boss
    u8 mode{}; // 1 one-off, 2 periodic
    TableHour start{};
    TableHour end{};
    u8 period{}; // 1 an hour, 2 a day, 3 a week, 4 thirty days
    Unused<16> unused13{};
    u8 bossGroup{};
    u8 contestOpen{}; // 1 = the ranking board shows its tab
};

/// A reward tier of a guild contest.
struct TPointRewardType {
    Le16 id{};
    Le16 contestKind{}; // 2 guild point race, 3 guild raid, 5 solo point race
    u8 unused4{};
    u8 subType{}; // the contest's sub-type plus 1
    Unused<4> unused6{};
    Le16 nameWord{};
    Le16 reward{};
};

struct TRewardType {
    Le16 id{};
    std::array<ItemStack, 10> items{};
};

struct TBossFightingLvType {
    Le16 id{};
    u8 bossGroup{};
    Le16 level{};
    Le16 battle{};
};

/// The price of a guild boss attempt; keyed by the number of the purchase within the day, from 1.
struct TBossFightingBuyCoinType {
    Le16 id{};
    Le16 crystalPrice{};
};

struct TBossFightingRewardType {
    Le16 id{};
    Unused<12> unused2{};
};

struct TBossKillPersonalRewardType {
    Le16 id{};
    Le16 threshold{}; // shown times 10000
    Unused<2> unused4{};
    ItemStack reward{};
};

struct TBossKillGuildRewardType {
    Le16 id{};
    u8 threshold{}; // the number in the row's caption
    u8 unused3{};
    ItemStack reward{};
};

/// A point of the exploration map, which takes them by position.
struct TExplorePointType {
    Le16 id{};
    u8 open{};
    Le16 nameWord{};
    Le16 costItem{}; // one piece per start
    TablePoint place{};
    u8 stepNeeded{}; // of each hero sent
    Le16 minutes{};
    std::array<Le16, 4> recommendedHeroes{};
    std::array<Le16, 4> rewardItems{};
};

struct TExploreListType {
    Le16 id{};
    Unused<2> unused2{};
    Le16 story{}; // played when the reward is collected
    Unused<11> unused6{};
};

/// The row at position n prices an extra slot while n extra slots are exploring.
struct TExploreEXType {
    Le16 id{};
    Le16 crystalPrice{};
};

/// Keyed by guild level.
struct TExploreTeamupType {
    u8 id{};
    u8 teamSlots{};
};

/// A computer challenge of the arena; ids 1 to 10.
struct TNPCRewardType {
    Le16 id{};
    u8 levelNeeded{};
    u8 crystals{};
    u8 arenaMoney{};
    Le16 coolDownHours{};
    Le16 nameWord{};
    Le16 headPicture{};
    std::array<Le16, 10> difficulties{}; // by the tens of the player's level
};

/// A bracket of arena ranks.
struct TPVPRewardType {
    Le16 id{};
    Le32 firstRank{};
    Le32 lastRank{};
    Le16 crystalsPerHour{};
    Le16 arenaMoneyPerHour{};
    Le16 gameMoneyPerHour{};
    u8 winArenaMoney{};
    u8 lossArenaMoney{};
    Unused<14> unused18{};
};

} // namespace TABLES
