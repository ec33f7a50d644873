// What the formation's controller and its view say to each other.
#pragma once

#include <string>

inline constexpr int kLeaderSeat = 0;
inline constexpr int kNoSeat = -1;
/// Link s joins seats s and s + 1 of the ring around the leader; link 0 closes the ring.
inline constexpr int kAuraLinkCount = 6;

/// The common values that hold the prices of a crusade helper.
inline constexpr int kHelperMoneyPriceValue = 20;
inline constexpr int kHelperCrystalPriceValue = 21;

enum class EHeroPageType { Own = 0, Help = 1, Guest = 2 };

enum class EFormationType {
    Plain = 0,
    WithSupporter = 1,
    SpecialStage = 2,
    Arena = 3,
    ArenaNpc = 4,
    ArenaDefence = 5,
    Crusade = 6,
    None = 7,
};

/// How many auras cross a link.
enum class EAuraState { None = 0, One = 1, Several = 2 };

/// One hero cell.
struct UIFormationHeroData {
    std::string name{}; // of a borrowed hero's owner
    int heroId = 0;
    int level = 0;
    int step = 0;
    int star = 0;
    int maxHp = 1;
    int crusadeHp = 0;
    int maxSp = 1;
    int crusadeMp = 0;
    bool selectable = true;
};
