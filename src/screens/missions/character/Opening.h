// The steps that the scenes of a new player's opening share.
#pragma once

#include "session/GameState.h"

#include <cstdint>
#include <string>

namespace opening {

// Common values; 0 leaves the scene out.
inline constexpr int kChoiceValue = 531;
inline constexpr int kBattleValue = 532;

/// The guide's step for as long as the opening battle has not been seen.
inline constexpr int kBattleGuideStep = 641;

enum class Sex { None = -1, Female = 0, Male = 1 };

/// A step of the player's course that the server wants to hear of, and the flag that says that it has.
struct Milestone {
    std::uint16_t course;
    int flag;
};
inline constexpr Milestone kStoryBegun{1, 800};
inline constexpr Milestone kCharacterChosen{2, 801};
inline constexpr Milestone kStorySkipped{3, 802};
inline constexpr Milestone kChoiceShown{56, 825};

void logOnce(Milestone milestone);

/// What a new player is called: the game id in decimal.
std::string firstName();
void requestCharacter(Sex sex);

/// Changes to a stage whose scene was built ahead of time.
void goOnTo(GameConst::GameStage stage);

} // namespace opening
