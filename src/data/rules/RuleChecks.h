// Small rules that many parts of the model share: mark bits, index and item checks, bonuses, the transformation roll.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

class Hero;
class Player;
struct GlobalTime;

// Marks count from 1: mark 1 is the lowest bit of the first byte. A mark out of range gives false.
bool GetMarkFlag(std::span<const uint8_t> bytes, int mark);
bool SetMarkFlag(std::span<uint8_t> bytes, int mark, bool on);

bool CheckEquipIndex(int slot);
bool CheckFriendDataIndex(int slot);
bool CheckItemID(int itemId);
bool CheckRealItemID(int itemId); // an item that lies in the bag, unlike currencies, energy and hero cards
int ItemGemIDToInt(int itemId);

// The multiplier of arena money.
float GetPVPBouns(const Player* player);
// The game money that a hero has earned helping friends.
int GetHelpHeroCoin(const GlobalTime& since, const Hero* hero);

// Whether the hero transforms. Draws from the battle's random cursor once at wake-up levels 1 to 4, else not at all.
bool RandSuperFormMode(const Hero* hero, const std::function<int()>& battleRand);
