/*
 * Answers questions about a shop type from one constant table and a few switches. shopKind turns a
 * type number into its table row, and goodsOf uses that row to reduce the shops' goods records to
 * one Goods value. The two functions for visiting shops ask the player and the VIP rules instead
 * and give a neutral answer for shops that don't visit.
 */
#include "screens/shop/shops/ShopKinds.h"

#include "data/player/Player.h"

namespace shops {
namespace {

enum Word { Peak = 754, Gnome = 752, Black = 751, Arena = 755, Crusade = 753, Friend = 756, SoulStone = 773 };

// Peak, Gnome, Black and SoulStone share the general bar; the other three kinds have one each.
constexpr int kGeneralBar = 1;
constexpr int kArenaBar = 2;
constexpr int kCrusadeBar = 3;
constexpr int kFriendBar = 4;

// By shop type.
constexpr ShopKind kShops[] = {
    {eSHOP_TYPE_ENUM::Peak, TABLES::ShopPeak::find, &Player::CommonShopBuyItemCheck, kGeneralBar, Word::Peak, false},
    {eSHOP_TYPE_ENUM::Gnome, TABLES::ShopSpriggan::find, &Player::GnomeShopBuyItemCheck, kGeneralBar, Word::Gnome,
     true},
    {eSHOP_TYPE_ENUM::Black, TABLES::ShopAir::find, &Player::BlackShopBuyItemCheck, kGeneralBar, Word::Black, true},
    {eSHOP_TYPE_ENUM::Arena, TABLES::ShopPvp::find, &Player::PVPShopBuyItemCheck, kArenaBar, Word::Arena, false},
    {eSHOP_TYPE_ENUM::Crusade, TABLES::ShopBattleship::find, &Player::CrusadeShopBuyItemCheck, kCrusadeBar,
     Word::Crusade, false},
    {eSHOP_TYPE_ENUM::Friend, TABLES::ShopFriend::find, &Player::FriendshipShopBuyItemCheck, kFriendBar, Word::Friend,
     false},
    {eSHOP_TYPE_ENUM::SoulStone, nullptr, &Player::SoulStoneShopBuyItemCheck, kGeneralBar, Word::SoulStone, true},
};

} // namespace

// The type number is used directly as the row index and the row's own type field isn't compared,
// so the rows must stay in the enum's numeric order. With seven rows, 6 gives the last one, while
// 7 and -1 give null.
const ShopKind* shopKind(int type)
{
    return type >= 0 && type < static_cast<int>(std::size(kShops)) ? &kShops[type] : nullptr;
}

int visitSecondsLeft(Player& player, eSHOP_TYPE_ENUM type)
{
    switch (type) {
    // The close time has to be set before the seconds are read, because the getter is meant to
    // answer for the present moment.
    case eSHOP_TYPE_ENUM::Gnome: player.SystemSetGnomeShopCloseTime(); return player.GetGnomeShopCloseSecTime();
    case eSHOP_TYPE_ENUM::Black: player.SystemSetBlackShopCloseTime(); return player.GetBlackShopCloseSecTime();
    case eSHOP_TYPE_ENUM::SoulStone:
        player.SystemSetSoulStoneShopCloseTime();
        return player.GetSoulStoneShopCloseSecTime();
    default: return 0;
    }
}

bool keptOpenByVip(const Player& player, eSHOP_TYPE_ENUM type)
{
    switch (type) {
    case eSHOP_TYPE_ENUM::Gnome: return ChkGnomeShopAlwaysOpenWithVIP(player.GetVipLv());
    case eSHOP_TYPE_ENUM::Black: return ChkBlackShopAlwaysOpenWithVIP(player.GetVipLv());
    case eSHOP_TYPE_ENUM::SoulStone: return ChkSoulStoneShopAlwaysOpenWithVip(player.GetVipLv());
    default: return false;
    }
}

std::optional<Goods> goodsOf(eSHOP_TYPE_ENUM type, int goodsId)
{
    const ShopKind* kind = shopKind(type);
    if (!kind)
        return std::nullopt;
    // A null findGoods selects the soul-stone table. Its price is counted in an item rather than a
    // currency, so currency stays 0.
    if (!kind->findGoods) {
        const auto* goods = TABLES::ShopSoulStone::find(goodsId);
        if (!goods)
            return std::nullopt;
        return Goods{goods->item, goods->count, 0, goods->price};
    }
    const auto* goods = kind->findGoods(goodsId);
    if (!goods)
        return std::nullopt;
    return Goods{goods->item, goods->count, goods->currency, goods->price};
}

} // namespace shops
