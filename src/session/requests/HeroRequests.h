// The encoders of summoning heroes and making them stronger.
#pragma once

#include "session/frames/HeroFrames.h"

bool RequestHeroSummon(u16 heroId);
bool RequestHeroBox(EHeroBoxType box);

// Item first, hero last: three ints, so a swapped call still compiles.
bool RequestHeroEquipItem(int itemId, int slot, int heroId);
bool RequestHeroStarUp(int heroId);
bool RequestHeroStepUp(int heroId);
bool RequestHeroWakeUp(int heroId);
bool RequestHeroSkillLvUp(u16 heroId, SkillKindIndex slot);

bool RequestGetHeroTalent();
bool RequestReplaceTalent(u16 heroId);
// Takes the same four values as `RequestMinorResistUp`, in the same order, but sends a different
// frame.
bool RequestSetMinorResist(u16 heroId, u8 type, u8 payment, u8 kind);
bool RequestMinorResistUp(u16 heroId, u8 type, u8 payment, u8 kind);
