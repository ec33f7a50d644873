// Where accounts come from: newcomers, veterans, and the players that the computer makes to fill the world.
#pragma once

#include "standin/core/Account.h"

namespace standin {

/// The computer's players have the ids after this one, the strongest first.
inline constexpr i64 kComputerIdBase = 7'000'000'000;

/// In place of any account of that id.
Account& createAccount(i64 id, AccountKind kind);
/// An unknown account starts as the command line says.
Account& findOrCreateAccount(i64 id);
/// Makes those that do not exist yet.
void createComputerPlayers();

/// Also gives the hero level cap and the full energy of that level.
void setPlayerLevel(Player& player, int level);
void setVipLevel(Player& player, int level);
/// Marks the stages of a type as cleared with three stars, up to and including this one.
void clearStages(Player& player, LevelType type, int lastChapter, int lastStep);
/// Adds a hero, within what the tables allow it. Null for one that is owned already or unknown.
Hero* addGrownHero(PlayerInfoMgr& model, int heroId, int level, int star, int step);

} // namespace standin
