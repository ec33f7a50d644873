// A skill's description with its numbers filled in.
#pragma once

#include "data/hero/SkillInfo.h"

#include <array>
#include <functional>
#include <string>

/// The skill's base value, then the value and the milliseconds of each of its four buffs.
using SkillNumbers = std::array<int, 9>;

/// Replaces every marker: "d", the set's character, and a digit that counts the numbers from 1. A "#" after it divides
/// by 10 and a "$" by 1000. A line feed becomes the code for a new line. A bad digit leaves the rest as it is.
std::string changeWord(std::string_view text, char set, const SkillNumbers& numbers);

using SkillBaseValue = std::function<int(SkillKindIndex slot)>;
/// The base value of the skill in that slot of the player's hero; 0 for a hero that is not owned.
int slotBaseValue(int heroId, SkillKindIndex slot);

/// The description as the tip composes it, with the colour codes still in it; "ID ERROR" for an unknown skill.
std::string composeSkillDescription(int heroId, int skillId, SkillKindIndex slot, int level,
                                    const SkillBaseValue& baseValue);
