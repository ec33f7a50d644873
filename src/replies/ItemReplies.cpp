// The replies about the bag, equip magic and rune stones.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/base/NotBuilt.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/item/bag/CUIBagList.h"
#include "screens/item/mix/CUIItemsMix.h"
#include "session/GameObjs.h"
#include "ui/dialogs/CUIShowGotItems.h"

using namespace uicontroler;

void RespMixItems(const MixItemsReply& reply)
{
    const auto* item = TABLES::Item::find(reply.itemId);
    if (reply.result != 0 || !item)
        return;
    if (item->kind == TABLES::ItemKind::HeroCard) {
        CUIItemsMix::getInstance()->closeUI();
        if (!TABLES::HeroStar::find(item->value))
            return;
        CUILotteryGetHero::getInstance()->openUI(item->value, TABLES::HeroStar::find(item->value)->initialStar,
                                                 GameObjs::GetPlayerInfoMgr().GetHero(item->value) != nullptr, {},
                                                 false);
    }
    GameObjs::player().MixItemsResult(reply.itemId);
    CUIItemsMix::getInstance()->ShowAnimation();
    CUIBagList::getInstance()->updateItemCount(reply.itemId);
}

void RespUseItem(const UseItemReply& reply)
{
    if (reply.result > static_cast<u32>(ItemUseResult::FewerSuffice))
        return;
    GameObjs::player().UseItemResult(reply.itemId, reply.target, reply.count);
    CUIBagList::getInstance()->UpdateInfo();

    if (const auto* item = TABLES::Item::find(reply.itemId); item && item->kind == TABLES::ItemKind::LuckyBag) {
        if (const auto* bag = TABLES::LuckyBag::find(reply.target))
            CUIShowGotItems::getInstance()->addShowItem(bag->prize.item,
                                                        static_cast<int>(u32{bag->prize.count} * reply.count));
        if (reply.head.flag != 0)
            CUIShowGotItems::getInstance()->openUI();
    }
    NOT_BUILT("CUIHeroExpLvUp::updateData");
}

void RespSellItem(const SellItemReply& reply)
{
    if (reply.result != 0)
        return;
    GameObjs::player().SellItemResult(reply.itemId, reply.count);
    CUIBagList::getInstance()->updateItemCount(reply.itemId);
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
