// What a cast and a buff do: a skill's perform mode becomes a timeline of hits, a buff's kind an effect on a unit.
#pragma once

#include "battle/BattleTypes.h"

class FighterAI;
class SkillInfo;
class TblDefBuff;

/// The perform modes in which a unit runs up to its target, so that aimed shots miss it.
constexpr bool isMovingMode(int performMode)
{
    return performMode == 1 || performMode == 8;
}

namespace ActionEffectSelector {

/// Gives the unit the effect function of the skill that it acts with.
void SelectActionEffect(SkillInfo& skill, BattleUnitProtocol& unit);

/// Queues the hits of one perform mode against the unit's targets and returns the milliseconds that they take.
/// A mode without a timeline and an empty slot queue nothing and take 0.
int ActionEffectMode(int performMode, BattleUnitProtocol& unit, SkillInfo& skill);

struct HitFlags {
    bool hit = true;
    bool forceCritical = false;
    bool melee = false;
};

/// Queues one hit, to land `delay` milliseconds after the step in progress.
void CreateBattleAction(BattleUnitProtocol& unit, BattleUnitProtocol& target, SkillInfo& skill, BattleHint hint,
                        const std::vector<int>& buffIds, int delay, HitFlags flags);

/// Applies a buff to a unit. The buff's time mode decides which applications are ticks.
void SelectBuffEffect(FighterAI& unit, TblDefBuff& buff, bool tick);
/// Applies a buff to the unit's time scale.
void SelectBuffAdjustRate(BattleUnitProtocol& unit, const TblDefBuff& buff);
/// Pays out the heal that a buff still owes when the fight is over.
void ClearBuffEffect(BattleUnitProtocol& unit, const TblDefBuff& buff);

} // namespace ActionEffectSelector
