/*
 * Sends purchases of catalogue entries, tells the player how each one ended, and opens single
 * offers outside the market. A tap in the view or on the detail page reaches buyShopItem, which
 * picks the request by the entry's kind. showBuyError and showVipInfo then speak for buying_, the
 * entry asked for last, so buyShopItem has to run before them. Popups are filtered by shown_ and
 * recorded both there and in the market file.
 */
#include "screens/shop/market/CUIMarket.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/shop/market/CUIMarketInfo.h"
#include "screens/shop/market/UIMarket.h"
#include "screens/shop/vip/CUIVipInfo.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/platform/PlatformImpl.h"
#include "session/requests/MissionRequests.h"
#include "session/requests/ShopRequests.h"
#include "ui/common/Prompts.h"
#include "ui/core/GuidePort.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/screen/Toast.h"

using enum eSTORE_MARKET_BUY_RESULT;

namespace {

enum class Word {
    Ok = 116,
    FewFriends = 41060,
    AlreadyBought = 41079,
    VipTooLow = 41080,
    BoughtTitle = 41094,
    Bought = 41095,
};

constexpr int kStorePageEntry = 62;
constexpr int kFirstVisitCourse = 15;
constexpr int kFirstVisitFlag = 806;
constexpr int kWhiteGiftCourse = 44;
constexpr int kWhiteGiftFlag = 823;

const TABLES::TSalesCatalogType* entryOf(int catalogId)
{
    return TABLES::SalesCatalog::find(catalogId);
}

// The table keeps the kind as a plain number, so the enum is cast for the comparison.
bool isKind(const TABLES::TSalesCatalogType& entry, EShopItemType kind)
{
    return entry.kind == static_cast<int>(kind);
}

void toast(const std::string& text)
{
    uicontroler::CUIShowMessage::getInstance()->open(text, true);
}

} // namespace

namespace uicontroler {

CUIMarket::CUIMarket()
{
    setRedPointMask(RedPoint::Market);
    settings().showInfoBar = true;
    settings().infoBarKind = 1;
    settings().tickerPosition = ScreenSettings::kTickerUnderInfoBar;
    settings().enter = UIAnimation::None;
    shown_ = market::AppearMarks().shownEntries(); // the file is made at once, so that a new account has it
}

bool CUIMarket::openUI(UIMarketPage::EMarketPageType page)
{
    // Set before the screen opens, so that a reloadUIData during the opening already hands the
    // view the wanted page.
    page_ = page;
    return FundLayerCUI::openUI();
}

engine::Node* CUIMarket::makeView()
{
    stored_ = market::getAllShopItem();
    // Several handlers capture this, so the view must not outlive the screen object. pageShown
    // writes the page back into page_, so a later reload stays on the page the player turned to.
    return engine::make<UIMarket>(UIMarket::Handlers{
        .liveChat = [] { PlatformImpl::getInstance().openURL(PlatformImpl::getInstance().getPaymentLiveChatURL()); },
        .offer = [] { PlatformImpl::getInstance().openTapjoyAdsWall(); },
        .secondOffer = [] { PlatformImpl::getInstance().openMetapsAdsWall(); },
        .buy = [this](int catalogId) { buyShopItem(catalogId); },
        .list = [] { return market::getAllShopItem(); },
        .endTime = market::getLimitedRemainTime,
        .goldHandMoney = market::getGoldHandMoney,
        .heroSummonRemainTime = [](int) { return GlobalTime{}; }, // always the first day of 2000, weekday 0
        .pageShown = [this](int page) { setPage(static_cast<UIMarketPage::EMarketPageType>(page)); },
    });
}

void CUIMarket::reloadUIData()
{
    view()->setPage(page_);
    view()->setAllShopItem(market::getAllShopItem());
    view()->setOnActive();
    logFirstVisit();
}

void CUIMarket::logFirstVisit()
{
    // Sent at each reload until the player's flag reads as set; a running newbie guide holds it
    // back.
    if (!guide().isNewbieGuiding() && !GameObjs::player().GetGameFlag(kFirstVisitFlag))
        BATCH_COMMAND(RequestLogCourse, kFirstVisitCourse);
}

void CUIMarket::updateMarketData()
{
    // There may be no view to refresh; reloadUIData fetches the list anew anyway.
    if (view())
        view()->setAllShopItem(market::getAllShopItem());
}

bool CUIMarket::isNeedUpdate()
{
    if (stored_.empty())
        stored_ = market::getAllShopItem();
    // The answer is the red point alone; filling stored_ has no influence on it.
    return redPoint_;
}

void CUIMarket::setRedPt(bool on)
{
    // The event goes out only on a change, so declining two offers in a row sends it once.
    if (on != redPoint_)
        UIGlobalManager::getInstance()->dispatchRedPointEvent(ERedPointEvent::Market);
    redPoint_ = on;
}

void CUIMarket::buyShopItem(int catalogId)
{
    const auto* entry = entryOf(catalogId);
    if (!entry || entry->storeOnly != 0)
        return;
    market::AppearMarks{}; // NOLINT(bugprone-unused-raii): reads the market file again, and makes it if it is gone
    // Kept before the checks below, because showBuyError looks the entry up through it even when
    // the purchase is refused.
    buying_ = catalogId;
    const Player& player = GameObjs::player();
    // Logged before the purchase is checked, so a refused attempt counts too.
    if (isKind(*entry, EShopItemType::HeroGift) && entry->giftHero == market::kWhiteHero &&
        !player.GetGameFlag(kWhiteGiftFlag))
        BATCH_COMMAND(RequestLogCourse, kWhiteGiftCourse);

    if (isKind(*entry, EShopItemType::MonthCard)) {
        // A month card is checked by its own rule, and may be asked for again while one is pending.
        if (const auto code = player.checkBuyMonthCard(catalogId); code != Ok)
            return showBuyError(code);
        SEND_COMMAND(RequestMarketBuy, static_cast<u16>(catalogId));
        return;
    }
    // This request carries no catalogue id, and neither waits for a pending purchase nor sets
    // pending_.
    if (isKind(*entry, EShopItemType::Energy)) {
        SEND_COMMAND(RequestBuyEnergy);
        return;
    }
    if (pending_)
        return;
    if (const auto code = player.checkStroeMarketBuy(catalogId); code != Ok)
        return showBuyError(code);
    // The id travels as 16 bits, so catalogue ids have to stay at 65535 or below.
    SEND_COMMAND(RequestMarketBuy, static_cast<u16>(catalogId));
    // Set only once the check has passed, so a refusal does not block the next tap. It stays set
    // until openRequestFlag(false) is called.
    pending_ = true;
}

// buyShopItem calls this for refusals only; Ok has to come from another caller, once the purchase
// has gone through.
void CUIMarket::showBuyError(eSTORE_MARKET_BUY_RESULT code)
{
    const auto* entry = entryOf(buying_);
    if (!entry)
        return;
    switch (code) {
    case Ok: {
        auto* box = cuimessage::CUIMessageBox::getInstance();
        box->show(ToWordString(Word::BoughtTitle), ToWordString(Word::Bought), [this](bool) { showVipInfo(); });
        box->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, ToWordString(Word::Ok), "");
        // Without the test for 0, an entry that names no hero would match a lead hero id of 0.
        const bool ownHeroGift = isKind(*entry, EShopItemType::HeroGift) && entry->giftHero != 0 &&
                                 entry->giftHero == GameObjs::player().leadHeroId();
        if (entry->id == kStorePageEntry || ownHeroGift)
            PlatformImpl::getInstance().openURL(PlatformImpl::getInstance().getMarketURL());
        break;
    }
    case CrystalShort: showNotEnoughGemConfirmWindow(); break;
    case SoldOut: toast("ITEM SOLD OUT!"); break;
    case LevelTooLow: toast("NOT ENOUGH OF TEAM LEVEL!"); break;
    case VipTooLow: toast(ToWordString(Word::VipTooLow)); break;
    case AlreadyBought:
        // The two words belong to different enums, so both are turned into WordId to give the
        // conditional one type.
        toast(ToWordString(isKind(*entry, EShopItemType::FriendOffer) ? WordId(MarketWord::FriendOfferTaken)
                                                                      : WordId(Word::AlreadyBought)));
        break;
    case StillRunning: toast(ToWordString(Word::AlreadyBought)); break;
    case TooFewFriends: toast(ToWordString(Word::FewFriends)); break;
    case NotInGuild: toast(ToWordString(MarketWord::NotInGuild)); break;
    default: break;
    }
}

void CUIMarket::showVipInfo()
{
    const auto* entry = entryOf(buying_);
    const auto* pack = entry ? TABLES::SalesPack::find(entry->pack) : nullptr;
    if (!pack || pack->vipPoints == 0)
        return;
    const int points = static_cast<int>(GameObjs::player().GetVipExp());
    // The player's points are taken to include the pack's already: with 500 points now and a pack
    // of 100, the page opens from 400 with 100 to add.
    CUIVipInfo::getInstance()->openUI(points - pack->vipPoints, pack->vipPoints);
}

bool CUIMarket::checkShowWeekGift(int place)
{
    market::AppearMarks marks;
    if (guide().isVisible())
        return false;
    const Player& player = GameObjs::player();
    const int today = GetServerGlobalTime().weekday;
    for (const auto& entry : TABLES::SalesCatalog::all()) {
        // The place is matched against the entry's icon number, so a gift's icon also decides
        // where it pops up.
        if (shown_.contains(entry.id) || !isKind(entry, EShopItemType::WeekGift) || entry.storeOnly != 0 ||
            entry.levelNeeded > player.GetLv() || entry.vipLevelNeeded > player.GetVipLv() || entry.icon != place)
            continue;
        // Weekdays count from 1 and the table's columns from 0: weekday 3 reads weekdays[2]. The
        // range test keeps a weekday of 0 from reading before the first column.
        if (today < 1 || today > 7 || entry.weekdays[today - 1] == 0)
            return false;
        CUIMarketInfo::getInstance()->openUI(entry.id);
        shown_.insert(entry.id);
        marks.markShown(entry.id);
        return true;
    }
    return false;
}

// Records the popup in memory and, if the file lacks it, in the file. The after-summon flag is
// cleared only in that second case, as checkStarHeroSummonFlagDone clears it at its end in any
// case.
void CUIMarket::popUp(int catalogId, market::AppearMarks& marks)
{
    CUIMarketInfo::getInstance()->openUI(catalogId);
    shown_.insert(catalogId);
    if (!marks.isShown(catalogId)) {
        CUIHeroInfo::getInstance()->setAfterSummonFlag(false);
        marks.markShown(catalogId);
    }
}

void CUIMarket::checkStarHeroSummonFlagDone()
{
    market::AppearMarks marks;
    if (guide().isVisible())
        return;
    const Player& player = GameObjs::player();
    const std::int64_t now = GetLocalGameTimeT();
    for (const auto& entry : TABLES::SalesCatalog::all()) {
        if (shown_.contains(entry.id) || entry.storeOnly != 0)
            continue;
        const std::int64_t window = market::offerWindow(entry);
        if (isKind(entry, EShopItemType::SummonGift)) {
            // The last moment of the window still counts: a summon at 1000 with a window of 600
            // allows the popup up to and including 1600.
            if (now <= player.getPayHeroSummonTime(entry.summonGift) + window && !player.getPayDayMark(entry.dayMark))
                popUp(entry.id, marks);
        } else if (isKind(entry, EShopItemType::HeroGift) && !player.getPayEverMark(entry.everMark)) {
            if (now <= player.payData().whiteHeroSummonTime + window && entry.giftHero == market::kWhiteHero)
                popUp(entry.id, marks);
            if (entry.giftHero == player.leadHeroId() && player.payData().leadHeroSummonTime != 0)
                popUp(entry.id, marks);
        }
    }
    // Reached even when nothing popped up; only a visible guide, which returns earlier, leaves the
    // flag as it was.
    CUIHeroInfo::getInstance()->setAfterSummonFlag(false);
}

void CUIMarket::resetWeekGiftRecord()
{
    market::AppearMarks marks;
    marks.resetWeekGifts();
    // The set is replaced, not trimmed: an id that was held only in memory and is not among the
    // marks may pop up again.
    shown_ = marks.shownEntries();
}

} // namespace uicontroler
