// The game flags 641 to 720 that the newbie guide keeps: the steps of its course, then one a lesson after it, set
// once that lesson has been given.
#pragma once

namespace GuideFlag {
enum Id : int {
    First = 641,
    FirstItemWorn = 645,
    AllItemsWorn = 647,
    FriendLesson = 674, // set by the friend search's sample invitation
    LeadHeroStones = 680,
    WhiteHeroStones = 681,
    ReplayLesson = 684, // set by the story replay's page
    Last = 720,
};
}
