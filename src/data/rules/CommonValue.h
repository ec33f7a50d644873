// The game's tuning constants: each is a number, and may also state a requirement on the player.
#pragma once

class Player;

enum class CommonValueKind : int {
    Plain = 0,
    PlayerLevel = 1,
    VipLevel = 2,
    Chapter = 3,
    ChapterStep = 4, // the step that goes with a Chapter record
    SeatCount = 5,
    Mission = 6,
};

/// The common values whose requirements open the game's features and the guide's lessons about them.
namespace FeatureValue {
enum Id : int {
    SkillLessonChapter = 1, // with the next, a chapter and a step of it
    SkillLessonStep = 2,
    ArenaLesson = 3,
    Arena = 4, // and the rankings
    Exchange = 5,
    TimeHole = 6,
    EquipMagic = 7,
    HeroTrial = 8,
    CrusadeNotice = 9,
    EliteStages = 12,
    MagicMines = 13,
    HellStages = 14,
    Crusade = 19,
    GuildFounding = 551,
    Guild = 552,
};
}

// An absent record has value 0, kind Plain and a requirement that is never met.
int GetCommonValueValueByTableID(int id);
CommonValueKind GetCommonValueTypeByTableID(int id);
bool CheckCommonValueCondition(const Player* player, int id);
// Both arguments are ids of common values: one of kind Chapter, one of kind ChapterStep.
bool CheckCommonValueWithLevelProgress(const Player* player, int chapterValueId, int stepValueId);
