/*
 * Shows the held items that belong in the bag and sends each one's action to the screen or request
 * that fits its kind. The view is built from a full list of ids; after that, the changes recorded
 * in PlayerInfoMgr tell it which items to redraw. Both the building and each update empty that
 * shared record. Counts are not stored here: the view asks for them through the countOf handler.
 */
#include "screens/item/bag/CUIBagList.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "screens/hero/growth/CUIHeroLvUp.h"
#include "screens/item/Recipes.h"
#include "screens/item/bag/CUIItemSell.h"
#include "screens/item/bag/UIBagList.h"
#include "screens/item/magic/CUIEquipMagic1.h"
#include "screens/item/mix/CUIItemsMix.h"
#include "screens/item/rune/CUIRuneStoneEquip.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/HeroRequests.h"
#include "session/requests/ItemRequests.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/ScreenRegistry.h"

using TABLES::ItemKind;

namespace uicontroler {
namespace {

constexpr int kBagSeenFlag = 803;
constexpr u16 kBagSeenCourse = 12;

// An id missing from the item table does not belong in the bag, so such changes are dropped too.
bool livesInBag(int itemId)
{
    using enum ItemKind;
    constexpr ItemKind kBagKinds[] = {Equipment, Piece,      SoulStone, Sundry,   HeroExp, Scroll,
                                      ForSale,   Consumable, RuneStone, LuckyBag, Token,   SummonTicket};
    const auto* item = TABLES::Item::find(itemId);
    return item && std::ranges::count(kBagKinds, item->kind) > 0;
}

int getItemCountByID(int itemId)
{
    return GameObjs::player().GetItemCount(itemId);
}

// The ids come in the order of the item table.
std::vector<int> getItemID()
{
    std::vector<int> ids;
    for (const auto& item : TABLES::Item::all())
        if (getItemCountByID(item.id) > 0 && livesInBag(item.id))
            ids.push_back(item.id);
    return ids;
}

} // namespace

engine::Node* CUIBagList::makeView()
{
    // The new view reads every count afresh, so changes recorded before this point are already in
    // it and would only be applied a second time.
    GameObjs::GetPlayerInfoMgr().bagChanges().clear();
    return engine::make<UIBagList>(
        getItemID(), UIBagList::Handlers{
                         .countOf = getItemCountByID,
                         .sell = [](int itemId) { CUIItemSell::getInstance()->openUI(itemId, EItemSellUIType::Sell); },
                         .act = [this](int itemId) { onRightButtonEvent(itemId); },
                     });
}

bool CUIBagList::createUI()
{
    // The stack builds the view once and then only reloads it; a direct call starts the screen afresh.
    UIBagList* built = view();
    if (!built)
        return Screen::createUI();
    built->setVisible(true);
    UpdateInfo();
    built->cleaninfo();
    built->setPage();
    markSeen();
    return true;
}

void CUIBagList::reloadUIData()
{
    UpdateInfo();
    markSeen();
}

void CUIBagList::markSeen() const
{
    // The flag is not set here, so the request goes out at each opening until the player data
    // carries it.
    if (!GameObjs::player().GetGameFlag(kBagSeenFlag))
        BATCH_COMMAND(RequestLogCourse, kBagSeenCourse);
}

void CUIBagList::setRefresh()
{
    if (takeChange(PlayerDataKind::Bag))
        UpdateInfo();
}

void CUIBagList::UpdateInfo()
{
    // Leaves before the record is emptied, so without a view no change is lost here.
    if (!view())
        return;
    std::vector<int> changed;
    // The exchange reads and empties the record in one step, so each change is handled once. The
    // recorded count is ignored, as the view needs only the id.
    for (const auto& [itemId, count] : std::exchange(GameObjs::GetPlayerInfoMgr().bagChanges(), {}))
        if (livesInBag(itemId))
            changed.push_back(itemId);
    std::ranges::sort(changed);
    view()->ResetBag(changed);
}

void CUIBagList::updateItemCount(int itemId)
{
    if (view() && livesInBag(itemId))
        view()->ResetItemCount(itemId);
}

void CUIBagList::onRightButtonEvent(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    // An unknown item counts as None and falls through to the default, where nothing happens.
    switch (item ? item->kind : ItemKind::None) {
    case ItemKind::Piece:
    case ItemKind::Scroll:
        // When several recipes begin with this item, the one furthest down the table opens: if
        // items 10 and 20 both begin with part 7, part 7 leads to 20. An item that begins no
        // recipe opens nothing.
        if (const auto* target = searchLastTargetItem(itemId))
            CUIItemsMix::getInstance()->openUI(target->id, CUIItemsMix::EMixUIType::FromBag);
        break;
    case ItemKind::HeroExp: CUIHeroLvUp::getInstance()->OpenUI(itemId); break;
    case ItemKind::PlayerExp:
        if (GameObjs::player().UseItemCheck(itemId, 0) == ItemUseResult::Ok)
            SEND_COMMAND(RequestUseItem, itemId, 0, 0);
        updateItemCount(itemId);
        break;
    case ItemKind::RuneStone: CUIRuneStoneEquip::getInstance()->openUI(0); break;
    case ItemKind::LuckyBag: CUIItemSell::getInstance()->openUI(itemId, EItemSellUIType::Use); break;
    case ItemKind::SummonTicket:
        // Every ticket asks for the ticket box; the server says which it takes, and the summon screens show the draw.
        if (getItemCountByID(itemId) > 0)
            SEND_COMMAND(RequestHeroBox, EHeroBoxType::SummonTicket);
        break;
    default: break;
    }
}

} // namespace uicontroler

void registerItemScreens()
{
    // The instance is fetched when the opener runs, so registering does not create the screen.
    ScreenRegistry::instance().addOpener(UIIndex::Bag, [] { uicontroler::CUIBagList::getInstance()->openUI(); });
    ScreenRegistry::instance().addOpener(UIIndex::EquipMagic,
                                         [] { uicontroler::CUIEquipMagic1::getInstance()->openUI(); });
}
