/*
 * Packs bag, equip magic and rune stone actions into frames for the game connection, without
 * checking stock or changing the model.
 */
#include "session/requests/ItemRequests.h"

#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestMixItems(int itemId)
{
    return send(MixItemsRequest{.itemId = itemId});
}

bool RequestUseItem(int itemId, int target, int count)
{
    return send(UseItemRequest{.itemId = itemId, .target = target, .count = count});
}

bool RequestSellItem(int itemId, int count)
{
    return send(SellItemRequest{.itemId = itemId, .count = count});
}

bool RequestEquipMagic(const Material& materials, int slot, int heroId)
{
    return send(EquipMagicRequest{.heroId = heroId, .slot = static_cast<u8>(slot), .materials = materials});
}

bool RequestEquipMagicWithDiamond(int slot, int heroId)
{
    // Names the hero and the slot alone; no materials travel with this frame.
    return send(EquipMagicWithDiamondRequest{.heroId = heroId, .slot = static_cast<u8>(slot)});
}

bool RequestSetHeroRuneStoneData(u16 heroId, u16 stone1, u16 stone2, u16 stone3, u16 stone4)
{
    // All four stones go in one frame, in parameter order, so a change to one still needs the
    // other three.
    return send(SetHeroRuneStoneDataRequest{.heroId = heroId, .stones = {stone1, stone2, stone3, stone4}});
}

bool RequestComposeRuneStone(u16 stoneId)
{
    return send(ComposeRuneStoneRequest{.stoneId = stoneId});
}
