// The replies about the bag, equip magic and rune stones.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"

void RespMixItems(const MixItemsReply&)
{
    NOT_BUILT("RespMixItems");
}

void RespUseItem(const UseItemReply&)
{
    NOT_BUILT("RespUseItem");
}

void RespSellItem(const SellItemReply&)
{
    NOT_BUILT("RespSellItem");
}

void RespEquipMagic(const EquipMagicReply&)
{
    NOT_BUILT("RespEquipMagic");
}

void RespEquipMagicWithDiamond(const EquipMagicWithDiamondReply&)
{
    NOT_BUILT("RespEquipMagicWithDiamond");
}

void RespSetHeroRuneStoneData(const SetHeroRuneStoneDataReply&)
{
    NOT_BUILT("RespSetHeroRuneStoneData");
}

void RespComposeRuneStone(const ComposeRuneStoneReply&)
{
    NOT_BUILT("RespComposeRuneStone");
}
