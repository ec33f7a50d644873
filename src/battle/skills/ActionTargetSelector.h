// Whom a skill or a buff reaches. No rule draws a random number, and a tie keeps the unit met first.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/skills/TargetTypes.h"

class SkillInfo;

namespace ActionTargetSelector {

/// Gives the unit the target rule of the skill's own record and fills its target list with it.
void SelectActionTarget(const SkillInfo& skill, BattleUnitProtocol& unit);

UnitList SelectBuffTarget(TargetCamp camp, TargetRange range, SelectTargetRule rule, BattleUnitProtocol& unit);
CellList SelectTotemPosition(TargetCamp camp, TargetRange range, SelectTargetRule rule, BattleUnitProtocol& unit);

/// The allies of one clan that a unit's aura covers.
UnitList SelectAllNearByFriend(BattleUnitProtocol& unit, SelectTargetNearByRule clan);

// The rules. Only the repeats read the number: they go round their targets until the list has that length.
using Rule = UnitList(BattleUnitProtocol& unit, int count);

Rule SelectSelf;
Rule SelectTauntEnemy;
Rule SelectComboEnemy;

// A row that is empty stands for the whole team.
Rule SelectAllEnemy, SelectFrontRowEnemy, SelectBackRowEnemy, SelectEnemyBackup;
Rule SelectAllFriend, SelectFrontRowFriend, SelectBackRowFriend, SelectFriendBackup;

Rule SelectRepeatSingleEnemy, SelectRepeatFrontRowEnemy, SelectRepeatBackRowEnemy, SelectRepeatAllEnemy;

// One unit. A taunt overrides each of the enemy rules; "least HP" is the largest lost share.
Rule SelectSingleFrontRowEnemy, SelectSingleBackRowEnemy, SelectMostHpEnemy, SelectLeastHpEnemy;
Rule SelectMostPhyAtkEnemy, SelectMostMagicAtkEnemy, SelectMostPhyDefEnemy, SelectMostMagicDefEnemy;
Rule SelectMostAtkSpeedEnemy, SelectLeastAtkSpeedEnemy;
Rule SelectSingleFrontRowFriend, SelectSingleBackRowFriend, SelectMostHpFriend, SelectLeastHpFriend;
Rule SelectMostPhyAtkFriend, SelectMostMagicAtkFriend, SelectMostPhyDefFriend, SelectMostMagicDefFriend;
Rule SelectMostAtkSpeedFriend, SelectLeastAtkSpeedFriend;

Rule SelectAllTankFriend, SelectAllWarriorFriend, SelectAllMageFriend, SelectAllAssassinFriend, SelectAllPriestFriend;

} // namespace ActionTargetSelector
