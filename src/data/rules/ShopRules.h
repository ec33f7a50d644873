// The refreshing shops: their kinds, their sizes and when they may be entered.
#pragma once

#include <cstdint>

class Player;

enum class eSHOP_TYPE_ENUM : int32_t {
    Peak = 0,
    Gnome = 1,
    Black = 2,
    Arena = 3,
    Crusade = 4,
    Friend = 5,
    SoulStone = 6,
};
inline constexpr int kShopKindCount = 7;

int GetShopItemCount(eSHOP_TYPE_ENUM shop); // -1 for an unknown kind
// Brings the countdown of a visiting shop up to date as it asks.
bool CheckShopIsOpen(Player* player, eSHOP_TYPE_ENUM shop);
bool ChkGnomeShopAlwaysOpenWithVIP(uint8_t vipLevel);
bool ChkBlackShopAlwaysOpenWithVIP(uint8_t vipLevel);
bool ChkSoulStoneShopAlwaysOpenWithVip(uint8_t vipLevel);
