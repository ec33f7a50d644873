// The replies about the bag, equip magic and rune stones.
#include "replies/Replies.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/hero/growth/CUIHeroExpLvUp.h"
#include "screens/hero/growth/ItemUses.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/item/bag/CUIBagList.h"
#include "screens/item/magic/CUIEquipMagic2.h"
#include "screens/item/mix/CUIItemsMix.h"
#include "screens/item/rune/CUIRuneStoneCompose.h"
#include "screens/item/rune/CUIRuneStoneEquip.h"
#include "session/GameObjs.h"
#include "ui/dialogs/CUIShowGotItems.h"

using namespace uicontroler;

// Books the server's answers about mixing, using and selling items and about equipment magic into
// the player or hero model, then has the pages show the new state. Rune stone answers go straight
// to their screens instead. A refused request leaves the model and the pages as they were, though
// RespUseItem still reports to itemuses that an answer came.
void RespMixItems(const MixItemsReply& reply)
{
    const auto* item = TABLES::Item::find(reply.itemId);
    if (reply.result != 0 || !item)
        return;
    if (item->kind == TABLES::ItemKind::HeroCard) {
        CUIItemsMix::getInstance()->closeUI();
        if (!TABLES::HeroStar::find(item->value))
            return;
        // Ownership is asked before MixItemsResult runs, so the page learns whether the hero was
        // there before this mix. The common steps below still follow for a hero card.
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
    // Runs before the result is judged, so that a refused use counts as answered too.
    if (reply.head.flag != 0)
        itemuses::replied();
    // Success is a range here: each code up to FewerSuffice goes on, and the model books the count
    // from the reply.
    if (reply.result > static_cast<u32>(ItemUseResult::FewerSuffice))
        return;
    GameObjs::player().UseItemResult(reply.itemId, reply.target, reply.count);
    CUIBagList::getInstance()->UpdateInfo();

    if (const auto* item = TABLES::Item::find(reply.itemId); item && item->kind == TABLES::ItemKind::LuckyBag) {
        // For a lucky bag the target is the id of the bag's row. A prize of 5 with a count of 3 is
        // added as 15. The window opens only with a reply whose flag is nonzero, so earlier prizes
        // can be shown together with its own.
        if (const auto* bag = TABLES::LuckyBag::find(reply.target))
            CUIShowGotItems::getInstance()->addShowItem(bag->prize.item,
                                                        static_cast<int>(u32{bag->prize.count} * reply.count));
        if (reply.head.flag != 0)
            CUIShowGotItems::getInstance()->openUI();
    }
    CUIHeroExpLvUp::getInstance()->updateData();
}

void RespSellItem(const SellItemReply& reply)
{
    if (reply.result != 0)
        return;
    GameObjs::player().SellItemResult(reply.itemId, reply.count);
    CUIBagList::getInstance()->updateItemCount(reply.itemId);
}

void RespEquipMagic(const EquipMagicReply& reply)
{
    Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(reply.heroId);
    if (reply.result != 0 || !hero)
        return;
    // The materials spent are handed to the model along with the slot; the diamond handler below
    // passes the slot alone.
    hero->incEquipMagicResult(reply.materials, reply.slot);
    CUIEquipMagic2::getInstance()->UpdateInfo();
}

void RespEquipMagicWithDiamond(const EquipMagicWithDiamondReply& reply)
{
    Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(reply.heroId);
    if (reply.result != 0 || !hero)
        return;
    hero->incEquipMagicWithDiamondResult(reply.slot);
    CUIEquipMagic2::getInstance()->UpdateInfo();
}

void RespSetHeroRuneStoneData(const SetHeroRuneStoneDataReply& reply)
{
    if (reply.result != 0)
        return;
    // Starting from zeros leaves 0 in a slot that the reply does not fill. The copy does not check
    // its bounds, so RuneStoneSlots must have room for all the reply's stones.
    RuneStoneSlots stones{};
    std::ranges::copy(reply.stones, stones.begin());
    CUIRuneStoneEquip::getInstance()->handleSetHeroEquipRuneStoneSuccessProtocol(reply.heroId, stones);
}

void RespComposeRuneStone(const ComposeRuneStoneReply& reply)
{
    if (reply.result == 0)
        CUIRuneStoneCompose::getInstance()->handleComposeSuccessProtocol(reply.stoneId);
}
