// What the chapter map's controller and views all ask about the story.
#pragma once

#include "data/player/Player.h"
#include "session/GameObjs.h"

inline constexpr int kChapterCount = 7;

/// The last stage that the player has cleared; chapter 0, step 0 before the first.
inline LevelProgress storyProgress(LevelType type)
{
    return GameObjs::player().levelInfo().getLevelProgress(type);
}
