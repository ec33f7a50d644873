// The families of stages, and the battle chosen from one of them.
#pragma once

#include <cstdint>

enum class LevelType : int32_t {
    None = 0,
    Normal = 1,
    Elite = 2,
    Hell = 3,
    TimeHole = 4, // its further chapters are TimeHoleMoreFirst to TimeHoleMoreLast
    HeroTrialFirst = 5,
    HeroTrialLast = 9,
    TimeHoleMoreFirst = 10,
    TimeHoleMoreLast = 20,
    FriendBattle = 21,
    Arena = 30,
    ArenaNpc = 31,
    ArenaDefence = 32,
    ArenaReplay = 33,
    Crusade = 41,
    GuildBoss = 50,
    Unknown = 99,
};

struct SelectBattleType {
    LevelType levelType = LevelType::None;
    int32_t chapterId = 0;
    int32_t step = 0;
    int32_t battleId = 0;
    int64_t ownerId = 0; // of a friend battle: the player who found it

    bool operator==(const SelectBattleType&) const = default;
};

inline constexpr int kMaxChapterStep = 20;

constexpr bool CheckChaperStep(int step)
{
    return step >= 1 && step <= kMaxChapterStep;
}

constexpr bool CheckStoryBattleKind(LevelType type)
{
    return type >= LevelType::Normal && type <= LevelType::Hell;
}

constexpr bool isHeroTrial(LevelType type)
{
    return type >= LevelType::HeroTrialFirst && type <= LevelType::HeroTrialLast;
}

/// A hero's or an NPC's major resist, 1 to 8; 0 for none.
using ResistKind = int;

LevelType GetChapterLevelType(int id);
LevelType GetLevelTypeByChapterID(int chapterId);    // of the special stages; Unknown for any other chapter
ResistKind GetResistKindByLevelType(LevelType type); // of the hero trials; 0 for any other type
