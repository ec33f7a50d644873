// The small vocabulary that a level shares with its scenes, the story and the newbie guide.
#pragma once

#include "session/frames/BattleFrames.h"

#include <vector>

enum class BattleLevelType { None = 0, PVE = 1, PVP = 2, Crusade = 3, Raid = 4 };

/// What the next wave's time limit is.
enum class TimeRule { Fresh = 0, CarriedOver = 1, Added = 2 };

/// With any but the first, running out of time is a win. An endurance level goes on while there is time left.
enum class BattleRule { Plain = 0, Survival = 1, Endurance = 2 };

/// The campaign and the special stages.
constexpr bool keepsProgress(LevelType kind)
{
    return kind >= LevelType::Normal && kind <= LevelType::TimeHoleMoreLast;
}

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
enum class StoryType { None = -1, Opening = 0, BeforeLastWave = 1, AfterVictory = 2, Given = 3 };
}

/// Z-orders on the battle layer. The fighters stand between the two grounds, at 1136 minus their y.
namespace BattleZ {
enum : int { BackGround = 1, FrontGround = 1137, BossBar = 1138, Hud = 1141, Result = 1144 };
}

/// The coins and crystals that have been picked up.
struct LootPurse {
    int gameMoney = 0;
    int crystals = 0;
    int blueCrystals = 0;
};

/// What a level yields, and the team as it was before, from which the result screen fills its bars.
struct TempBattleRstInfo {
    struct Member {
        int heroId = 0;
        int step = 0;
        int star = 0;
        int level = 0;
        int expNeeded = 0;
        int exp = 0;
    };

    BattleRewards rewards; ///< As promised when the battle began.
    LootPurse purse;       ///< As reported when it ended.
    bool won = false;
    bool answered = false; ///< The server's answer has been acted on.

    std::vector<Member> members;
    int playerLevel = 0;
    int energy = 0;

    void Clear() { *this = {}; }
};
