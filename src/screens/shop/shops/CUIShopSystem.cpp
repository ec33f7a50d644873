/*
 * Runs the refreshing shops on one page, with type_ as the shop that every lookup, purchase and
 * refresh refers to. Opening settles type_ first, then builds the view, whose handlers call back
 * here for seat data and actions. Purchases and refreshes by hand are checked against the player's
 * state and then only requested; the goods on show change later, through changeShopType,
 * refreshShopItem and setItemSellOut. A one-second tick drives the countdown, asks for the timed
 * restock and closes a visiting shop when its window ends.
 */
#include "screens/shop/shops/CUIShopSystem.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/rules/ShopRules.h"
#include "data/tables/Tables.h"
#include "engine/base/Log.h"
#include "screens/item/bag/CUISellItem.h"
#include "screens/shop/shops/ShopKinds.h"
#include "screens/shop/shops/UIShopSystem.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/PlayerRequests.h"
#include "session/requests/ShopRequests.h"
#include "ui/common/Prompts.h"
#include "ui/core/StandaloneCUI.h"
#include "ui/screen/Toast.h"

namespace {

using Purchase = eSHOP_BUY_ITEM_ENUM;
using Refresh = eSHOP_REFRESH_ENUM;

enum class Word {
    BagFull = 31,
    GameMoneyShort = 24,
    CrystalsShort = 26,
    ArenaMoneyShort = 27,
    CrusadeMoneyShort = 28,
    FriendMoneyShort = 764,
    SoulStonesShort = 774,
    Seat = 767,
};

constexpr const char* kTick = "updateCountTime";
constexpr const char* kOfferLoot = "checkSellItem";
constexpr int kInfoBarValue = 8;

// Only the refusals that a plain toast answers; showBuyError deals with the shortage of game money
// or crystals and the general errors before it looks here.
constexpr Refusal kBuyRefusals[] = {
    {Purchase::BagFull, Word::BagFull},
    {Purchase::PvpMoneyShort, Word::ArenaMoneyShort},
    {Purchase::CrusadeMoneyShort, Word::CrusadeMoneyShort},
    {Purchase::FriendMoneyShort, Word::FriendMoneyShort},
    {Purchase::SoulStoneShort, Word::SoulStonesShort},
};

constexpr Refusal kRefreshRefusals[] = {
    {Refresh::GameMoneyShort, Word::GameMoneyShort},     {Refresh::CrystalShort, Word::CrystalsShort},
    {Refresh::PvpMoneyShort, Word::ArenaMoneyShort},     {Refresh::CrusadeMoneyShort, Word::CrusadeMoneyShort},
    {Refresh::FriendMoneyShort, Word::FriendMoneyShort},
};

/// A field of a seat's goods; -1 when the record is missing.
int goodsField(eSHOP_TYPE_ENUM type, int goodsId, int shops::Goods::*field)
{
    // The member pointer picks the field, so the item, count, currency and price getters share one
    // lookup and one answer for missing goods.
    const auto goods = shops::goodsOf(type, goodsId);
    return goods ? (*goods).*field : -1;
}

/// The word of a refusal, when it has one; a word missing from the table is logged and nothing is shown.
void toastWordOf(ResultCode code, std::span<const Refusal> refusals)
{
    const auto found = std::ranges::find(refusals, code, &Refusal::code);
    // A code without an entry is passed over silently.
    if (found == refusals.end())
        return;
    if (!TABLES::UIWord::find(found->word.value()))
        return engine::log("Data Error: uiWord id ({}) is wrong!", found->word.value());
    showToast(found->word);
}

Player& player()
{
    return GameObjs::player();
}

} // namespace

namespace uicontroler {

CUIShopSystem::CUIShopSystem()
{
    settings().enter = UIAnimation::None;
    setRedPointMask(RedPoint::Player);
    applyInfoBar();
}

void CUIShopSystem::applyInfoBar()
{
    setShowInfoBar(true);
    settings().tickerPosition = kInfoBarValue;
    // Reads type_, so it has to run again after each change of shop; a type without a kind falls
    // back to bar 1.
    const auto* kind = shops::shopKind(type_);
    settings().infoBarKind = kind ? kind->infoBarKind : 1;
}

std::optional<eSHOP_TYPE_ENUM> CUIShopSystem::checkShopType(eSHOP_TYPE_ENUM from) const
{
    // Searches upward only and does not wrap: asked for type 3 with 3 and 4 closed, it gives 5 if
    // that is open, and never tries 0 to 2.
    for (int type = static_cast<int>(from); type < kShopKindCount; ++type) {
        if (CheckShopIsOpen(&player(), static_cast<eSHOP_TYPE_ENUM>(type)))
            return static_cast<eSHOP_TYPE_ENUM>(type);
    }
    return std::nullopt;
}

bool CUIShopSystem::openUI(eSHOP_TYPE_ENUM type)
{
    if (!shops::shopKind(type))
        return false;
    const auto shown = checkShopType(type);
    if (!shown)
        return false;
    // The type and the hero list must be ready before the base opens, because makeView passes
    // type_ to the view and the view's canEquip handler reads heroIds_.
    type_ = *shown;
    getSummonIDs();
    applyInfoBar();
    // Raised just around the base call, so that a reloadUIData run from inside it neither looks
    // for an open shop again nor counts as a return from another page.
    opening_ = true;
    const bool opened = FundLayerCUI::openUI();
    opening_ = false;
    if (!opened)
        return false;
    checkSellItem();
    return true;
}

void CUIShopSystem::getSummonIDs()
{
    // Taken once per opening: a hero gained while the shop is open is not considered until openUI
    // runs again.
    heroIds_.clear();
    for (const auto& hero : TABLES::Hero::all()) {
        if (hero.hidden != 1 && GameObjs::GetPlayerInfoMgr().GetHero(hero.id))
            heroIds_.push_back(hero.id);
    }
}

engine::Node* CUIShopSystem::makeView()
{
    auto* view = engine::make<UIShopSystem>(
        type_, UIShopSystem::Handlers{
                   .checkBuy = [this](int goodsId, int seat) { return checkBuyEvent(goodsId, seat); },
                   .refresh = [this] { return refreshShopItemEvent(); },
                   .seatInfo = [this](int index) { return getShopItemInfo(index); },
                   .itemId = [this](int goodsId) { return getItemIDByID(goodsId); },
                   .count = [this](int goodsId) { return getItemNumByID(goodsId); },
                   .currency = [this](int goodsIdOrIndex) { return getCurrencTypeByID(goodsIdOrIndex); },
                   .price = [this](int goodsId) { return getPriceByID(goodsId); },
                   .seatLabel = getItemNameByID,
                   .chooseShop = [this](eSHOP_TYPE_ENUM type) { changeShopBtn(type); },
                   .canEquip = [this](int itemId) { return checkItemCanEquip(itemId); },
               });
    player().SystemSetShopCloseTime();
    player().SystemSetGnomeShopCloseTime();
    player().SystemSetBlackShopCloseTime();
    player().SystemSetSoulStoneShopCloseTime();
    return view;
}

const ShopItemProtocolType* CUIShopSystem::getShopItemInfo(int index) const
{
    const auto* data = player().GetShopTypeData(type_);
    if (!data || index < 0 || index >= GetShopItemCount(type_))
        return nullptr;
    // Points into the player's own record, not at a copy, so it follows later changes there and
    // must not be kept by the caller beyond them.
    return &data->slots[static_cast<std::size_t>(index)];
}

int CUIShopSystem::getItemIDByID(int goodsId) const
{
    return goodsField(type_, goodsId, &shops::Goods::item);
}

int CUIShopSystem::getItemNumByID(int goodsId) const
{
    return goodsField(type_, goodsId, &shops::Goods::count);
}

int CUIShopSystem::getCurrencTypeByID(int goodsIdOrIndex) const
{
    if (type_ != eSHOP_TYPE_ENUM::SoulStone)
        return goodsField(type_, goodsIdOrIndex, &shops::Goods::currency);
    // Here the argument is a seat index, not a goods id: the player's record names the currency
    // for that seat, and the table turns it into an item.
    const auto* stone = TABLES::ShopSoulStoneCurrency::find(player().GetShopCurrency(goodsIdOrIndex));
    return stone ? static_cast<int>(stone->item) : -1;
}

int CUIShopSystem::getPriceByID(int goodsId) const
{
    return goodsField(type_, goodsId, &shops::Goods::price);
}

std::string CUIShopSystem::getItemNameByID(int seat)
{
    if (!TABLES::UIWord::find(static_cast<int>(Word::Seat)))
        return {};
    return fmt::format("{} {}", ToWordString(Word::Seat), seat);
}

void CUIShopSystem::reloadUIData()
{
    // While opening, the short circuit leaves covered_ as it was, which is why the next line
    // clears it as well; a mark left from an earlier showing would otherwise pass for a return at
    // the next reload.
    const bool returning = !opening_ && std::exchange(covered_, false);
    covered_ = false;
    if (!opening_) {
        // The shop may have closed while the page was covered, so the next open one upward takes
        // its place; if there is none, type_ stays.
        if (const auto shown = checkShopType(type_))
            type_ = *shown;
    }
    sendShopRefresh(type_);
    applyInfoBar();
    view()->changeShopType(type_);
    view()->refreshShop();
    // The countdown itself waits for the tick.
    startTick();
    // Coming back from another page offers the loot again; closing the selling list does not. The stack takes no
    // screen while it settles, so the list is offered once it has.
    if (returning && isOnTop()) {
        // The top of the stack is tested again when the timer fires, since another screen may have
        // come over the shop in the meantime.
        timers().once(kOfferLoot, 0, [this] {
            if (isOnTop())
                checkSellItem();
        });
    }
}

void CUIShopSystem::closeUI()
{
    // The purchase popup is not on the stack of screens, so the shop takes it along.
    UIShopInfo::destroyInstance();
    FundLayerCUI::closeUI();
    // Both timers go with the page; a loot offer still pending would otherwise outlive the shop
    // that asked for it.
    timers().cancel(kTick);
    timers().cancel(kOfferLoot);
}

void CUIShopSystem::startTick()
{
    // Each reload comes through here, so the check keeps a running tick from being scheduled anew.
    if (!timers().isScheduled(kTick))
        timers().every(kTick, 1.0f, [this] { updateCountTime(); });
}

void CUIShopSystem::sendShopRefresh(eSHOP_TYPE_ENUM type)
{
    // The server's clock first, so that the countdowns that the refresh sets are read against it.
    SEND_COMMAND(RequestServerTime);
    SEND_COMMAND(RequestShopRefresh, type, eSHOP_REFRESH_KIND_ENUM::Timed);
}

bool CUIShopSystem::countsItsWindow() const
{
    const auto* kind = shops::shopKind(type_);
    return kind && kind->visiting && !shops::keptOpenByVip(player(), type_);
}

int CUIShopSystem::shownSeconds() const
{
    // Two different clocks feed the same display: the time left of the visit, or the player's shop
    // countdown.
    return countsItsWindow() ? shops::visitSecondsLeft(player(), type_) : player().GetShopCloseSecTime();
}

void CUIShopSystem::updateCountTime()
{
    const int seconds = shownSeconds();
    // A visiting shop closes with its window.
    if (countsItsWindow() && seconds < 1) {
        // Comes before the view is looked at, so the shop closes even when no view is there. It
        // also means that a shop counting its window never gets to the restock request below.
        closeUI();
        return;
    }
    if (!view()) {
        timers().cancel(kTick);
        return;
    }
    // Once on reaching or passing 0: the answer sets the countdown anew.
    if (seconds <= 0 && !autoRefreshSent_) {
        // With readings of 1, 0, -1 and -2 the request goes out at 0 and not again. A positive
        // reading re-arms it, so an answer that leaves the countdown at 0 does not set off a
        // request every second.
        autoRefreshSent_ = true;
        SEND_COMMAND(RequestShopRefresh, type_, eSHOP_REFRESH_KIND_ENUM::Timed);
    } else if (seconds > 0) {
        autoRefreshSent_ = false;
    }
    view()->setCountDownTime(seconds);
}

void CUIShopSystem::changeShopType(eSHOP_TYPE_ENUM type)
{
    if (!view() || type == type_)
        return;
    view()->changeShopType(type);
    // type_ has to change before applyInfoBar, which looks up the bar's kind by it; the bar is
    // then told to display itself again, if there is one.
    type_ = type;
    applyInfoBar();
    if (auto* bar = dynamic_cast<StandaloneCUI*>(ViewOwner::of(eUIName::InfoBar)))
        bar->handleDisplay();
}

void CUIShopSystem::changeShopBtn(eSHOP_TYPE_ENUM type)
{
    // Only asks for the other shop's goods. type_ and the page stay as they are until
    // changeShopType is called, so lookups go on matching the goods on show.
    if (type != type_)
        sendShopRefresh(type);
}

void CUIShopSystem::refreshShopItem()
{
    if (view())
        view()->refreshShop();
}

void CUIShopSystem::setItemSellOut(int goodsId, int seat)
{
    if (view())
        view()->sellOutItem(goodsId, seat);
}

bool CUIShopSystem::checkBuyEvent(int goodsId, int seat)
{
    const auto* kind = shops::shopKind(type_);
    if (!kind)
        return false;
    // Each kind of shop names its own check as a member function of Player, so a new kind needs an
    // entry in its record and no branch here.
    if (const Purchase code = (player().*kind->buyCheck)(seat, goodsId); code != Purchase::Ok) {
        showBuyError(code);
        return false;
    }
    SEND_COMMAND(RequestShopBuyItem, type_, goodsId, seat);
    // True means that the request was sent, not that the item was bought; the seat is marked by
    // setItemSellOut.
    return true;
}

bool CUIShopSystem::refreshShopItemEvent()
{
    const auto* rules = TABLES::ShopAll::at(static_cast<int>(type_));
    if (!rules)
        return false;
    // The shop's row decides what a refresh by hand costs. The same kind goes into the check and
    // the command, so the player is tested for the currency that the request names.
    const auto kind = static_cast<eSHOP_REFRESH_KIND_ENUM>(rules->refreshCurrency.get());
    if (const Refresh code = player().ShopRefreshCheck(kind, type_); code != Refresh::Ok) {
        showRefreshError(code);
        return false;
    }
    SEND_COMMAND(RequestShopMoneyRefresh, type_, kind);
    return true;
}

void CUIShopSystem::showBuyError(eSHOP_BUY_ITEM_ENUM code)
{
    switch (code) {
    case Purchase::NoGoods:
    case Purchase::Failed: showToast("Error!"); break;
    case Purchase::GameMoneyShort: showNotEnoughGameMoneyConfirmWindow(); break;
    case Purchase::CrystalShort: showNotEnoughGemConfirmWindow(); break;
    // Also takes codes that have no word, for which nothing is shown.
    default: toastWordOf(code, kBuyRefusals); break;
    }
}

void CUIShopSystem::showRefreshError(eSHOP_REFRESH_ENUM code)
{
    if (code == Refresh::Failed)
        showToast("Error!");
    else
        toastWordOf(code, kRefreshRefusals);
}

void CUIShopSystem::checkSellItem()
{
    std::vector<UISellItem::ItemDataBase> loot;
    for (const auto& item : TABLES::Item::all()) {
        if (item.kind != TABLES::ItemKind::ForSale)
            continue;
        // Items the player does not hold are left out, so a bag without such loot gives an empty
        // list and the selling page is not opened.
        if (const auto held = player().GetItemCount(item.id); held > 0)
            loot.push_back({item.id, static_cast<std::int32_t>(held)});
    }
    if (!loot.empty())
        CUISellItem::getInstance()->open(std::move(loot));
}

bool CUIShopSystem::checkItemCanEquip(int itemId) const
{
    for (const int heroId : heroIds_) {
        const Hero* hero = GameObjs::GetPlayerInfoMgr().GetHero(heroId);
        // Only the ids are stored, so the hero's step and level are read afresh on each call; the
        // step's row gives the equipment wanted in each slot. A hero or row that cannot be found
        // is skipped.
        const auto* step =
            hero ? TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId, hero->GetStepLv())) : nullptr;
        if (!step)
            continue;
        for (int slot = 0; slot < static_cast<int>(step->equipment.size()); ++slot) {
            const auto* item = TABLES::Item::find(step->equipment[slot]);
            if (step->equipment[slot] != itemId || !item)
                continue;
            if (hero->GetEquipState(slot) != 0)
                return false;
            // A hero of too low a level does not end the search, as a later slot or hero may still
            // do: for an item of level 20, a hero at 19 is passed over and one at 20 gives true.
            if (hero->GetLv() >= item->level)
                return true;
        }
    }
    return false;
}

} // namespace uicontroler
