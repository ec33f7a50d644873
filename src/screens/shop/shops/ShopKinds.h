// What sets the seven refreshing shops apart: their goods, their purchase rule, their purse and their name.
#pragma once

#include "data/player/PlayerResults.h"
#include "data/player/ShopRecords.h"
#include "data/tables/Tables.h"

class Player;

namespace shops {

struct ShopKind {
    eSHOP_TYPE_ENUM type;
    /// Null for the soul-stone shop, whose goods have records of their own.
    const TABLES::ShopGoods* (*findGoods)(std::int64_t id);
    eSHOP_BUY_ITEM_ENUM (Player::*buyCheck)(int slot, int goodsId) const;
    int infoBarKind; // the extra counter of the top bar
    int nameWord;
    /// Open only for a window, unless the VIP level keeps it open.
    bool visiting;
};

/// Null for a number that is no shop.
const ShopKind* shopKind(int type);
inline const ShopKind* shopKind(eSHOP_TYPE_ENUM type)
{
    return shopKind(static_cast<int>(type));
}

/// The seconds until a visiting shop closes, recomputed now; 0 for any other shop.
int visitSecondsLeft(Player& player, eSHOP_TYPE_ENUM type);
/// Whether the player's VIP level keeps a visiting shop open for good.
bool keptOpenByVip(const Player& player, eSHOP_TYPE_ENUM type);

/// What a seat sells, whatever the shop's kind of record; nothing when the record is missing.
struct Goods {
    int item = 0;
    int count = 0;
    int currency = 0; // a ShopMoney, or for the soul-stone shop 0
    int price = 0;
};
std::optional<Goods> goodsOf(eSHOP_TYPE_ENUM type, int goodsId);

} // namespace shops
