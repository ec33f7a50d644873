// The milestones of a new player's first battles, each of which the server hears of once.
#pragma once

enum class Course {
    ThirdBattleBegun = 20,
    ThirdBattleWave1 = 23,
    ThirdBattleWave2 = 24,
    ThirdBattleLeft = 25,
    FourthBattleLeft = 27,
    FifthBattleLeft = 29,
    OpeningBegun = 57,
    OpeningSkill1 = 58,
    OpeningSkill2 = 59,
    OpeningSkill3 = 60,
    OpeningSkipped = 61,
};

/// Does nothing once the milestone's game flag is set.
void logCourseOnce(Course course);
