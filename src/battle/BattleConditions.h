// How a stage is won, lost and rated, as its BattleData record numbers the rules.
#pragma once

#include <cstdint>

/// Any other value wins only by `MinorWinCondition::FallToWin`.
enum class MainWinCondition : std::uint8_t {
    KillAll = 0,
    KillBoss = 1,
    EitherTeamDown = 2,
    KillMinions = 3,
    BossHpThreshold = 4, ///< The boss falls to the threshold, or dies when that is 0.
};

/// Any other value never loses before the time is up.
enum class MinorWinCondition : std::uint8_t {
    TeamSurvives = 0,
    ShareSurvives = 2, ///< Value: the percent of the team.
    HpAbove = 3,       ///< Value: the percent that every hero must keep.
    ProtectNpc = 5,    ///< Value: the NPC's id.
    LeaderSurvives = 9,
    FallToWin = 13, ///< The team's fall is a win.
};

/// Any other value never earns its star.
enum class GetStarCondition : std::uint8_t {
    KillAll = 0,
    KillBoss = 1,
    ShareSurvives = 2, ///< Value: the percent of the team.
    HpAbove = 3,       ///< Value: the percent that every hero must keep.
    TimeLeft = 4,      ///< Value: compared with the milliseconds left.
    ProtectNpc = 5,    ///< Value: the NPC's id.
    WithHero = 6,      ///< Value: the hero's id.
    OnlyClan = 7,
    WithoutClan = 8,
    LeaderSurvives = 9,
    OnlyElement = 11,
    WithoutElement = 12,
};
