// The packed records of what the refreshing shops have on offer.
#pragma once

#include "data/Packed.h"
#include "data/rules/ShopRules.h"

#include <array>

inline constexpr int kMaxShopSlots = 12;

// The currency column of the goods tables.
enum class ShopMoney : int32_t { GameMoney = 1, Crystals = 2, PvpMoney = 3, CrusadeMoney = 4, FriendMoney = 5 };

// A paid refresh has the number of its currency.
enum class eSHOP_REFRESH_KIND_ENUM : int32_t {
    GameMoney = 1,
    Crystals = 2,
    PvpMoney = 3,
    CrusadeMoney = 4,
    FriendMoney = 5,
    Timed = 6,
};

struct ShopDataProtocolType {
    struct Slot {
        Le16 goodsId{}; // 0 is empty
        u8 bought = 0;
    };
    u8 shopType = 0;                         // an eSHOP_TYPE_ENUM
    std::array<Slot, kMaxShopSlots> slots{}; // requests and checks count them from 1

    eSHOP_TYPE_ENUM type() const { return static_cast<eSHOP_TYPE_ENUM>(shopType); }
};
static_assert(sizeof(ShopDataProtocolType) == 37);
/// One seat of a shop: its goods and whether they are sold.
using ShopItemProtocolType = ShopDataProtocolType::Slot;

// Which soul stone pays for each slot of the soul-stone shop.
struct ShopCurrencyInfo {
    u8 reserved = 0;
    std::array<Le16, kMaxShopSlots> currencyIds{};
};
static_assert(sizeof(ShopCurrencyInfo) == 25);
