// The words that name the resistance kinds (the heroes' elements), which several screens show.
#pragma once

#include "data/text/Words.h"

enum class ResistWord { Water = 372, Wood = 373, Fire = 374, Light = 375, Dark = 376 };

/// The name of a major resistance kind, 1 to 8 as the hero table counts them; word 0 for the kinds without a name.
constexpr WordId resistWord(int resist)
{
    switch (resist) {
    case 1: return ResistWord::Fire;
    case 2: return ResistWord::Water;
    case 3: return ResistWord::Wood;
    case 6: return ResistWord::Light;
    case 8: return ResistWord::Dark;
    default: return 0;
    }
}
