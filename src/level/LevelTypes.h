// The small vocabulary that a level shares with its scenes, the story and the newbie guide.
#pragma once

#include <cstdint>
#include <vector>

enum class BattleLevelType { None = 0, PVE = 1, PVP = 2, Crusade = 3, Raid = 4 };

/// How the battle layer heaves, as on a ship's deck.
enum class ESHAKINGLAYERMODE { Still = 0, Shaking = 1, Held = 2 };

/// What the first five battles tell the newbie guide.
enum class ENewbieBattleEvent {
    None = 0,
    LeaderSkillReady = 1,
    LeaderSkillUsed = 2,
    MemberSkillReady = 3,
    MemberSkillUsed = 4,
    NextWave = 5,
    LevelWon = 6,
    BossSuper = 7,
    WheelTurned = 8,
    HudShown = 9,
};

namespace uicontroler {
enum class StoryType { None = -1, Opening = 0, BeforeLastWave = 1, AfterVictory = 2 };
}

/// Z-orders on the battle layer. The fighters stand between the two grounds, at 1136 minus their y.
namespace BattleZ {
enum : int { BackGround = 1, FrontGround = 1137, BossBar = 1138, Hud = 1141, Result = 1144 };
}

/// The team as it was before the rewards, from which the result screen fills its bars.
struct TempBattleRstInfo {
    struct Member {
        int heroId = 0;
        int step = 0;
        int star = 0;
        int level = 0;
        int expNeeded = 0;
        int exp = 0;
        int expGained = 0;
    };

    std::vector<Member> members;
    int playerLevel = 0;
    int energy = 0;

    void Clear() { *this = {}; }
};
