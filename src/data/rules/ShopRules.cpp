/*
 * Answers how many items a refreshing shop holds and whether a player may enter it. Entry hangs on
 * a common value condition and, for the three visiting shops, also on a running countdown or a VIP
 * privilege from the VIP table. Asking about a visiting shop changes the player, because its
 * countdown is updated before it is read.
 */
#include "data/rules/ShopRules.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"

namespace {

// Indexed by the shop's enum value, so the order must follow eSHOP_TYPE_ENUM: Gnome is 1 and gets
// 12, Friend is 5 and gets 6.
constexpr int kItemCounts[kShopKindCount] = {6, 12, 12, 12, 12, 6, 6};

// The common values that state what each shop requires.
constexpr int kArenaShopValue = 4;
constexpr int kPeakShopValue = 10;
constexpr int kGnomeShopValue = 16;
constexpr int kBlackShopValue = 17;
constexpr int kCrusadeShopValue = 19;
constexpr int kSoulStoneShopValue = 97;

// A VIP level without a record has no privilege.
bool vipHas(uint8_t vipLevel, u8 TABLES::TVIPType::*privilege)
{
    const auto* vip = TABLES::VIP::find(vipLevel);
    return vip && vip->*privilege != 0;
}

} // namespace

int GetShopItemCount(eSHOP_TYPE_ENUM shop)
{
    const int kind = static_cast<int>(shop);
    return kind >= 0 && kind < kShopKindCount ? kItemCounts[kind] : -1;
}

bool CheckShopIsOpen(Player* player, eSHOP_TYPE_ENUM shop)
{
    const auto meets = [player](int valueId) { return CheckCommonValueCondition(player, valueId); };
    const uint8_t vipLevel = player->GetVipLv();

    switch (shop) {
    case eSHOP_TYPE_ENUM::Peak: return meets(kPeakShopValue);
    case eSHOP_TYPE_ENUM::Arena: return meets(kArenaShopValue);
    case eSHOP_TYPE_ENUM::Crusade: return meets(kCrusadeShopValue);
    case eSHOP_TYPE_ENUM::Friend: return true;
    case eSHOP_TYPE_ENUM::Gnome:
        // Must run before the countdown is read, or the test could use an old value. The VIP
        // privilege replaces only the countdown; the common value condition must hold either way.
        player->SystemSetGnomeShopCloseTime();
        return (player->GetGnomeShopCloseSecTime() > 0 || ChkGnomeShopAlwaysOpenWithVIP(vipLevel)) &&
               meets(kGnomeShopValue);
    case eSHOP_TYPE_ENUM::Black:
        player->SystemSetBlackShopCloseTime();
        return (player->GetBlackShopCloseSecTime() > 0 || ChkBlackShopAlwaysOpenWithVIP(vipLevel)) &&
               meets(kBlackShopValue);
    case eSHOP_TYPE_ENUM::SoulStone:
        player->SystemSetSoulStoneShopCloseTime();
        return (player->GetSoulStoneShopCloseSecTime() > 0 || ChkSoulStoneShopAlwaysOpenWithVip(vipLevel)) &&
               meets(kSoulStoneShopValue);
    }
    return false;
}

bool ChkGnomeShopAlwaysOpenWithVIP(uint8_t vipLevel)
{
    return vipHas(vipLevel, &TABLES::TVIPType::keepsGnomeShopOpen);
}

bool ChkBlackShopAlwaysOpenWithVIP(uint8_t vipLevel)
{
    return vipHas(vipLevel, &TABLES::TVIPType::keepsBlackShopOpen);
}

bool ChkSoulStoneShopAlwaysOpenWithVip(uint8_t vipLevel)
{
    return vipHas(vipLevel, &TABLES::TVIPType::keepsSoulStoneShopOpen);
}
