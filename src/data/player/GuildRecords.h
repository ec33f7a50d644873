// The packed records of a guild and of one of its members.
#pragma once

#include "data/Packed.h"

#include <array>
#include <cstddef>

enum class eGUILD_CLASS_TYPE : uint8_t { None = 0, Leader = 1, Deputy = 2, Elder = 3, Member = 4 };

// What a guild asks of applicants: each is the position, from 1, of a choice on the conditions page.
enum class EGuildLevel : uint8_t { Any = 0, First = 1, Last = 4 };
enum class EGuildActive : uint8_t { Any = 0, First = 1, Last = 3 };
enum class eGUILD_JOIN_TYPE : uint8_t { Any = 0, First = 1, Last = 2 };

struct GuildEmblem {
    u8 symbol = 0;
    u8 frame = 0;
    u8 background = 0;
};

struct GuildConditions {
    u8 fromHour = 0;
    u8 toHour = 0;
    EGuildLevel level = EGuildLevel::Any;
    EGuildActive activity = EGuildActive::Any;
    eGUILD_JOIN_TYPE joinType = eGUILD_JOIN_TYPE::Any;
};

struct GuildPlayerData {
    FixedText<32> name{};
    LeI64 playerId{}; // 0 in an empty row
    Le32 guildId{};
    LeI32 contribution{};
    Le16 level{};
    eGUILD_CLASS_TYPE memberClass = eGUILD_CLASS_TYPE::None;
    Le16 headIcon{};
    u8 headFrame = 0;
};
static_assert(sizeof(GuildPlayerData) == 54);
static_assert(offsetof(GuildPlayerData, guildId) == 40 && offsetof(GuildPlayerData, memberClass) == 50);

struct GuildFullData {
    Le32 guildId{}; // 0 is no guild
    FixedText<48> name{};
    FixedText<200> leaderWords{};
    Le32 exp{}; // over all levels
    Le32 reserved{};
    Le16 level{};
    u8 memberLimit = 0;
    Unused<2> reserved2{};
    GuildEmblem emblem;
    GuildConditions conditions;
    FixedText<32> leaderName{};
    u8 memberCount = 0;
    u8 applicantCount = 0;
    LeI64 buffEndTime{}; // game seconds
};
static_assert(sizeof(GuildFullData) == 315);
static_assert(offsetof(GuildFullData, exp) == 252 && offsetof(GuildFullData, emblem) == 265);
static_assert(offsetof(GuildFullData, conditions) == 268 && offsetof(GuildFullData, leaderName) == 273);
static_assert(offsetof(GuildFullData, buffEndTime) == 307);
