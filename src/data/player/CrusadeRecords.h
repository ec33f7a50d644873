// The packed records of a crusade run, which the names call "FarWar".
#pragma once

#include "data/Packed.h"
#include "data/hero/HeroRecords.h"

#include <array>
#include <cstddef>

inline constexpr int kCrusadeLevelValue = 19; // the common value that holds the level which opens the crusade
inline constexpr int kFarWarStageCount = 10;
inline constexpr int kFarWarHelpHeroCount = 20;
inline constexpr int kFarWarTeamCount = 3;
inline constexpr int kFarWarTeamSize = 5;

enum class eFAR_WAR_BATTLE_MODE : uint8_t { Easy = 0, Normal = 1, Hard = 2, Hell = 3 };

// The tallies that move the difficulty, named by the battle level at which runs ended. All but the first count runs
// in a row.
enum class eFAR_WAR_POINT_ADD_KIND : int32_t {
    ReachedNineEver = 0,
    ReachedNine = 1,
    ClearedAll = 2,
    StoppedByFive = 3,
    StoppedByEight = 4,
    StoppedByNine = 5,
    StoppedByTen = 6,
};

struct FarWarStateBlock {
    std::array<u8, 1> marks{}; // 1 entered since the last reset
    u8 resetCount = 0;         // today
    eFAR_WAR_BATTLE_MODE battleMode = eFAR_WAR_BATTLE_MODE::Easy;
    u8 battleLevel = 0; // the stage to fight next; 0 before the run, 11 after it
    std::array<u8, 7> pointCounts{};
    std::array<u8, 2> bonusMarks{};
    std::array<Le16, kFarWarStageCount> powerHeroIds{};
};
static_assert(sizeof(FarWarStateBlock) == 33 && offsetof(FarWarStateBlock, powerHeroIds) == 13);

struct FarWarHelpHeroDataType {
    LeI64 lenderId{}; // not positive in a free entry
    u8 marks = 0;
    HeroBaseDataType hero;
    FixedText<32> lenderName{};

    static constexpr u8 kOutsideBit = 1; // hired, not lent by a friend
    bool used() const { return lenderId > 0; }
    bool outside() const { return (marks & kOutsideBit) != 0; }
};
static_assert(sizeof(FarWarHelpHeroDataType) == 130 && offsetof(FarWarHelpHeroDataType, lenderName) == 98);

struct FarWarEnemyTeamData2 {
    struct Seat {
        HeroBaseDataType hero; // hero id 0 in an empty seat
        LeI32 hp{};
        Le16 mp{};
    };
    LeI64 playerId{}; // not positive in a free record
    std::array<Seat, kFarWarTeamSize> seats{};
    FixedText<32> name{};
    Le16 opponentValue{}; // passed on to the battle screen's opponent record
};
static_assert(sizeof(FarWarEnemyTeamData2) == 517 && offsetof(FarWarEnemyTeamData2, name) == 483);

// What a battle has left of both sides.
struct FarWarSonsumeData {
    struct OwnHero {
        Le16 heroId{}; // 0 is none
        LeI32 hp{};
        Le16 mp{};
    };
    struct HelpHero {
        LeI64 lenderId{}; // 0 is none
        Le16 heroId{};
    };
    struct EnemyHero {
        LeI32 hp{};
        Le16 mp{};
    };
    std::array<OwnHero, 7> ownHeroes{};
    std::array<HelpHero, kFarWarHelpHeroCount> helpHeroes{};
    std::array<std::array<EnemyHero, kFarWarTeamSize>, kFarWarTeamCount> enemies{};
};
static_assert(sizeof(FarWarSonsumeData) == 346);
static_assert(offsetof(FarWarSonsumeData, helpHeroes) == 56 && offsetof(FarWarSonsumeData, enemies) == 256);
