// What a won stage does to the player's model besides its loot.
#pragma once

#include "data/rules/LevelType.h"
#include "level/LevelTypes.h"

#include <array>
#include <map>

class Player;

namespace RewardItem {
enum Id : int { Crystals = 1087, ArenaMoney = 1176 };
}

/// Taken when a battle begins; the rest of its cost is paid for a win only.
inline constexpr unsigned kEnergyToBegin = 1;

/// One of the two bonus slots of a won stage's report.
struct StageBonus {
    eBONUS_GAME kind = eBONUS_GAME::None;
    u32 value = 0;
};
/// The coins picked up, then the crystals; the second slot has room for one kind only, and the blue ones take it
/// when no others were found.
std::array<StageBonus, 2> stageBonuses(const LootPurse& purse);

void countStageMissions(Player& player, LevelType kind);
/// Counts once when any seat holds a friend's hero.
void countHelpHeroMission(Player& player);
/// Moves the progress on and keeps the stars, or pays for a beaten computer opponent of the arena.
void recordStageWin(Player& player, const SelectBattleType& stage, int stars);
/// What an arena fight pays, by item id; nothing for any other battle.
std::map<int, int> getPVPReward(const Player& player, const SelectBattleType& battle, bool won);
/// Takes from every hero what the lineup, the battlefield and the fight's buffs gave it.
void clearLineupEffects();
