// The newbie guide's own game flags, from 641 to 720, and the heroes and feats that its lessons lead to.
#pragma once

#include "data/player/PlayerTypes.h"

/// The steps of the guide's course, then one flag a lesson after it, set once that lesson has been given.
namespace GuideFlag {
enum Id : int {
    First = 641,
    FirstItemWorn = 645,
    AllItemsWorn = 647,
    FriendLesson = 674, // set by the friend search's sample invitation
    FirstStones = 679,
    LeadHeroStones = 680,
    WhiteHeroStones = 681,
    ReplayLesson = 684, // set by the story replay's page
    Last = 720,
};
}

namespace GuideHero {
/// The hero of the first battles, whom the course dresses and steps up.
inline constexpr int Starter = 12;
inline constexpr int SkillLesson = 37;
/// The first soul stones' lesson is only for a player who owns none of these.
inline constexpr int FirstStones[] = {36, 71, 136};
} // namespace GuideHero

/// A feat that gives soul stones of a hero, whom the guide then leads the player to summon.
struct GuideStoneFeat {
    int mission;
    int item;
    int hero;
};

namespace GuideFeat {
inline constexpr GuideStoneFeat First{51, 706, 36};
/// The starting hero's own stones, one feat for each hero that can be chosen.
inline constexpr GuideStoneFeat OfLeader[] = {{52, 745, kLeadHeroOfSex1}, {302, 746, kLeadHeroOfSex0}};
inline constexpr GuideStoneFeat White{53, 712, kWhiteHeroId};
} // namespace GuideFeat
