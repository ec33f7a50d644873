// UIMarket: the two pages, their cells and countdowns, and what a touch on a cell leads to.
#include "screens/shop/market/UIMarket.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/scene/Viewport.h"
#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/shop/market/CUIMarketInfo.h"
#include "session/GameObjs.h"
#include "session/account/AuthManager.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/Toast.h"

#include <array>

namespace {

enum class Word {
    Free = 158,
    BuyEnergy = 122,
    CrystalPage = 41083,
    SpecialPage = 41084,
    SpecialPrice = 41097,
    EnergyFull = 41100,
    GemsShortForEnergy = 54020,
};

// 05:00, that is 18000 seconds after midnight; setResetTime counts down to it.
constexpr int kResetSecondOfDay = 5 * kSecondsPerHour;
// Used both for the scroll height and for placing cells, so the two stay in step.
constexpr float kRowHeight = 210;
constexpr std::array<float, 2> kColumnX = {-4, 285};
constexpr int kEnergyWeekGift = 62;
// This and the next are row ids in the common value table, not the price and the amount
// themselves.
constexpr int kEnergyPrice = 71;
constexpr int kEnergyGained = 72;
// Guide steps, compared in setOnActive with the step the guide is waiting for.
constexpr int kGuideSpecialPage = 53;
constexpr int kGuideGoldHand = 54;

constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kGrey{150, 150, 150};
constexpr engine::Color kClockColor{5, 255, 0};
constexpr engine::Color kGoldHandColor{0, 255, 255};
constexpr engine::Color kBonusColor{255, 197, 28};

// Paths that setComOpen greys. These go through setGrey, while those in kGreyTexts, which include
// a few pictures, are tinted by colour.
const char* const kGreyPictures[] = {"ItemGrid", "Price/UI_036_001", "Crystal/UI_030_102", "CrystalMonth/UI_030_102"};
const char* const kGreyTexts[] = {"UI_030_200",
                                  "CountTime/UI_030_203",
                                  "CrystalMonth/UI_030_201",
                                  "Word_1",
                                  "Word_9",
                                  "Price/Word_1",
                                  "CountTime/Word_1",
                                  "CrystalMonth/Word_1",
                                  "CrystalMonth/Word_2",
                                  "GoldHand/Word_1",
                                  "Friend/Word_1",
                                  "More/Word_1",
                                  "Crystal/Word_1"};

// Where the cell's texts stand, each in its group.
struct TextPlace {
    const char* path;
    engine::Vec2 at;
};
constexpr TextPlace kTextPlaces[] = {
    {"Word_1", {146, 71}},
    {"Price/Word_1", {152, 40}},
    {"CountTime/Word_1", {272, 176}},
    {"CrystalMonth/Word_1", {30, 18}},
    {"CrystalMonth/Word_2", {124, 18}},
    {"GoldHand/Word_1", {272, 178}},
    {"Friend/Word_1", {26, -14}},
    {"More/Word_1", {32, 59}},
    {"Crystal/Word_1", {272, 178}},
};
constexpr float kPriceIconGap = 10; // from the price to the icon's right edge, where its layout anchors it

struct Remaining {
    int days, hours, minutes, seconds;
};

// 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. A time already past gives four
// zeros, which setLimitedRemainTime reads as no countdown.
Remaining split(std::int64_t seconds)
{
    if (seconds <= 0)
        return {0, 0, 0, 0};
    return {static_cast<int>(seconds / kSecondsPerDay), static_cast<int>(seconds % kSecondsPerDay / kSecondsPerHour),
            static_cast<int>(seconds % kSecondsPerHour / kSecondsPerMinute),
            static_cast<int>(seconds % kSecondsPerMinute)};
}

} // namespace

// ---- The cell.

UIMarketCom_Crystal::UIMarketCom_Crystal(int catalogId, std::function<void(int catalogId)> touched)
    : View("GUI/UI_ShopMall/ShopVille_com.ExportJson"), id_(catalogId), touched_(std::move(touched)),
      background_(image("Frame_050_1")), vip_(find<engine::BitmapText>("Word_1")),
      price_(find<engine::BitmapText>("Price/Word_1")), priceIcon_(image("Price/UI_036_001")),
      special_(find<engine::BitmapText>("Word_9")), countdown_(find<engine::BitmapText>("CountTime/Word_1")),
      goldHand_(find<engine::BitmapText>("GoldHand/Word_1")), bonus_(find<engine::BitmapText>("More/Word_1"))
{
    setTouchEnabled(true);
    loadPictures({"CrystalMonth/UI_030_201", "Friend/UI_030_202", "CountTime/UI_030_203", "Frame_103_1",
                  "Price/Frame_037_2", "UI_030_009", "UI_030_015", "Label/UI_030_001", "More/UI_030_011",
                  "Crystal/UI_030_102", "CrystalMonth/UI_030_102"});
    for (const TextPlace& place : kTextPlaces)
        find(place.path)->setPosition(place.at);
    // These groups start hidden; setShopItemID and the setters called after it bring up those that
    // fit the entry.
    setShown({"Sticker", "CountTime", "CrystalMonth", "GoldHand", "Friend", "More", "Label", "Crystal"}, false);
    onTap(background_, [this] { onTouchComEvent(); });
}

// Reached by a tap on the background and also straight from the guide in setOnActive, so both act
// alike. The pressed look stays on until queueCell fills the cell again or another call resets it.
void UIMarketCom_Crystal::onTouchComEvent()
{
    setPressItem(true);
    if (touched_)
        touched_(id_);
}

// Can run again on a cell already in use, as queueCell does at each refill. An unknown id leaves
// the cell unchanged. It sets the catalogue's side of the cell; greying, countdown and gold hand
// count come from later calls.
void UIMarketCom_Crystal::setShopItemID(int catalogId)
{
    const auto* entry = TABLES::SalesCatalog::find(catalogId);
    if (!entry)
        return;
    id_ = catalogId;
    kind_ = entry->kind;
    const auto kind = static_cast<EShopItemType>(kind_);
    setPicture("UI_030_200", fmt::format("UI_030_200_{}.pkm", int{entry->namePicture}));
    vip_->setText(std::to_string(entry->vipLevelNeeded));
    vip_->setVisible(kind == EShopItemType::OneOff);
    // Name picture 29 needs the VIP number further left; the other position equals the one in
    // kTextPlaces and puts a reused cell back.
    vip_->setPosition({entry->namePicture == 29 ? 110.0f : 146.0f, 71});

    // The two can't both hold, since a store price needs a hero gift and isFree excludes hero
    // gifts. When either holds, a word takes the place of the crystal price: a friend offer at 0
    // crystals shows the free word and no price group.
    const bool special = market::hasStorePrice(*entry), free = market::isFree(*entry);
    if (special)
        setWord(special_, Word::SpecialPrice);
    else if (free)
        setWord(special_, Word::Free);
    special_->setVisible(special || free);
    setShown("Price", !special && !free);
    // A price of 0 is not written. The gold hand gets its amount afterwards in queueCell.
    if (entry->crystalPrice != 0)
        setMoneyNum(entry->crystalPrice);

    const auto* pack = TABLES::SalesPack::find(entry->pack);
    setShown("CrystalMonth", kind == EShopItemType::MonthCard);
    // The numbers are written whatever the kind, because the visibility of their groups decides
    // what is seen. A pack of 300 crystals with 30 bonus crystals shows 330.
    if (pack) {
        setNumber("CrystalMonth/Word_1", pack->monthCardCrystals);
        setNumber("CrystalMonth/Word_2", pack->monthCardDays);
        setNumber("Crystal/Word_1", pack->crystals + pack->bonusCrystals);
    }
    setShown("Crystal", kind == EShopItemType::CrystalPack);
    setShown("GoldHand", kind == EShopItemType::GoldHand);
    // With 5 friends needed and 3 present, 2 are missing. Zero or less means the condition is met
    // and the group stays hidden.
    const int missingFriends = entry->friendsNeeded - GameObjs::player().getFriendCount();
    setShown("Friend", kind == EShopItemType::FriendOffer && missingFriends > 0);
    if (missingFriends > 0)
        setNumber("Friend/Word_1", missingFriends);
    if (entry->icon != 0)
        setPicture("ItemGrid", fmt::format("UI_030_{:03}.pkm", int{entry->icon}));
    // This sets the text alone; the group around it shows when setLeftTopLabel gets the More
    // label.
    if (entry->bonusPercent != 0) {
        bonus_->setText(fmt::format("{}%", int{entry->bonusPercent}));
        bonus_->setScale(0.9f);
    }
    if (entry->cornerLabel != 0)
        setLeftTopLabel(entry->cornerLabel);
}

// Changes the look and nothing else: a greyed cell still takes touches, and onTouchCom decides
// what happens then.
void UIMarketCom_Crystal::setComOpen(bool open)
{
    for (const char* path : kGreyPictures)
        setGrey(path, !open);
    for (const char* path : kGreyTexts)
        find<engine::Node>(path)->setColor(open ? kWhite : kGrey);
    if (open) {
        // These three were just turned white with the rest, so their own colours have to be set
        // after the loop.
        find<engine::Node>("CountTime/UI_030_203")->setColor(kClockColor);
        goldHand_->setColor(kGoldHandColor);
        bonus_->setColor(kBonusColor);
    }
}

void UIMarketCom_Crystal::setPressItem(bool pressed)
{
    // The background's pressed look is its fourth state.
    setPicture(background_, pressed ? "Frame_050_4.pkm" : "Frame_050_1.pkm");
}

// Takes the text's x as its right edge, so the icon lands left of the whole text: a text at 272,
// 120 wide at scale 1, with a gap of 26 puts the icon at 126. Call it after the text is set, since
// the width depends on it.
void UIMarketCom_Crystal::placeBeside(engine::Node* icon, const engine::Node* text, float gap, float rise)
{
    const float width = text->getContentSize().width * text->getScaleX();
    icon->setPosition({text->getPositionX() - width - gap, text->getPositionY() + rise});
}

void UIMarketCom_Crystal::showCountdown(int days, int hours, int minutes)
{
    constexpr float kClockGap = 26, kClockRise = 2;
    countdown_->setText(fmt::format(" {:02}D {:02}H {:02}M", days, hours, minutes));
    placeBeside(find<engine::Node>("CountTime/UI_030_203"), countdown_, kClockGap, kClockRise);
}

// Seconds are not displayed but count towards running, so in the last minute the clock still
// stands at 00D 00H 00M instead of vanishing early.
void UIMarketCom_Crystal::setLimitedRemainTime(int days, int hours, int minutes, int seconds)
{
    const bool running = days != 0 || hours != 0 || minutes != 0 || seconds != 0;
    setShown("CountTime", running);
    showCountdown(days, hours, minutes);
    // On a month card the clock and the card's numbers take turns. This relies on kind_, so
    // setShopItemID must have run before.
    if (kind_ == static_cast<int>(EShopItemType::MonthCard))
        setShown("CrystalMonth", !running);
}

void UIMarketCom_Crystal::setResetTime()
{
    const GlobalTime now = GetLocalGameTime();
    const int since = now.hour * kSecondsPerHour + now.minute * kSecondsPerMinute + now.second;
    // Before 05:00 the reset is today's, after it tomorrow's. At 03:00 this leaves 7200 seconds,
    // shown as 02H 00M; at 06:00 it leaves 82800, shown as 23H 00M.
    const int target = since <= kResetSecondOfDay ? kResetSecondOfDay : kResetSecondOfDay + kSecondsPerDay;
    const int left = target - since;
    setShown("CountTime", true);
    setShown("Friend", false);
    showCountdown(0, left / kSecondsPerHour, left % kSecondsPerHour / kSecondsPerMinute);
}

void UIMarketCom_Crystal::setGlodHandCount(int used, int most)
{
    setShown("GoldHand", true);
    // Shows the uses left, not those spent: 2 used of 5 reads 3/5.
    goldHand_->setText(fmt::format("{}/{}", most - used, most));
}

void UIMarketCom_Crystal::setMoneyNum(int amount)
{
    priceIcon_->setVisible(true);
    setPicture(priceIcon_, "UI_036_001.pkm");
    price_->setText(std::to_string(amount));
    // The price is centred on its position, unlike the texts placeBeside handles, so half its
    // width is taken off: a price at 152 that is 60 wide puts the icon at 152 - 30 - 10 = 112.
    const float halfText = price_->getContentSize().width * price_->getScaleX() / 2;
    priceIcon_->setPosition({price_->getPositionX() - halfText - kPriceIconGap, price_->getPositionY() + 5});
}

// New, Hot and Limited share one group and differ in its picture, while Sticker and More have
// groups of their own. Setting the three groups first means that a new label takes down the old
// one.
void UIMarketCom_Crystal::setLeftTopLabel(int label)
{
    using enum ELeftTopLabelType;
    const auto kind = static_cast<ELeftTopLabelType>(label);
    setShown("More", kind == More);
    setShown("Label", kind == New || kind == Hot || kind == Limited);
    setShown("Sticker", kind == Sticker);
    switch (kind) {
    case New: setPicture("Label/UI_030_001", "UI_030_001.pkm"); break;
    case Hot: setPicture("Label/UI_030_001", "UI_030_003.pkm"); break;
    case Limited: setPicture("Label/UI_030_001", "UI_030_002.pkm"); break;
    case Sticker: setPicture("Sticker/UI_030_012", "UI_030_012.pkm"); break;
    case More: setPicture("More/UI_030_011", "UI_030_011.pkm"); break;
    default: return; // a label of another kind changes only which of the three shows
    }
    bonus_->setVisible(kind == More);
}

// ---- The page.

UIMarket::UIMarket(Handlers handlers)
    : View("GUI/UI_ShopMall/ShopVille.ExportJson"), handlers_(std::move(handlers)),
      grid_(find<engine::ScrollView>("ScrollView")), crystalTab_(find<engine::Button>("PageBtn_001_1")),
      specialTab_(find<engine::Button>("PageBtn_001_2"))
{
    root()->setTouchEnabled(false);
    setCaptions({{"Word_1", Word::CrystalPage}, {"Word_2", Word::SpecialPage}});
    loadPictures({"UI_000_049", "UI_000_160", "Frame_071"});
    onTap(crystalTab_, [this] { doPage(0); });
    onTap(specialTab_, [this] { doPage(1); });
    // The tabs stay dead until the cells of the open page are built; initCom and the tasks it
    // queues turn them on.
    pageButtonsReady(false);
    onTap(button("Button_041"), handlers_.liveChat);
    engine::Button* offer = button("Button_045");
    onTap(offer, handlers_.offer);
    // The server's configuration decides whether this button is seen.
    offer->setVisible(AuthManager::getInstance().getServerConfig().offerShowFlag == "1");
    onTap(button("Button_075"), handlers_.secondOffer);
    grid_->setTouchEnabled(true);
    grid_->setBounceEnabled(false);
    // Done before a list arrives, because setScrollViewHeight reads the grid's height, which this
    // may shorten.
    standBetweenTheBars();
}

/// On a short screen the tabs and their buttons come down with the top bar, and below the chat's talk button; the grid
/// gives way between them and the button bar.
void UIMarket::standBetweenTheBars()
{
    const float cut = engine::viewport().cutOff();
    if (cut <= 0)
        return;
    const float lower = cut + uicommon::talkButtonLowering();
    // moveUp with a negative amount lowers the parts.
    moveUp({"Frame_071", "UI_000_160", "PageBtn_001_1", "PageBtn_001_2", "Word_1", "Word_2", "Button_075", "Button_045",
            "Button_041"},
           -lower);
    for (engine::Node* part : std::initializer_list<engine::Node*>{find("UI_000_049"), grid_})
        uicommon::shortenBetweenTheBars(part, uicommon::talkButtonLowering());
}

UIMarket::~UIMarket()
{
    // The timer's callback holds this page's pointer, so it must not outlive the page.
    timers().cancel("countdown");
}

// Page 0 shows the crystal list; page 1 shows the limited list followed by the other one. A kind
// not named here lands in the last.
UIMarket::ListKind UIMarket::listOf(int kind)
{
    switch (static_cast<EShopItemType>(kind)) {
    case EShopItemType::MonthCard:
    case EShopItemType::BuffPack:
    case EShopItemType::CrystalPack: return kCrystal;
    case EShopItemType::WeekGift:
    case EShopItemType::OneOff:
    case EShopItemType::HeroGift:
    case EShopItemType::SummonGift:
    case EShopItemType::FriendOffer: return kLimited;
    default: return kOther;
    }
}

// Takes a complete new list, from outside or from the countdown when an offer has closed. Crystal
// and other cells are kept and found again by key, while limited cells are rebuilt when their
// entries or the order change. It stays on the current page.
void UIMarket::setAllShopItem(const std::vector<ShopItem>& items)
{
    // The old keys must be read before the lists are cleared below, as they decide whether the
    // limited cells can stay.
    std::vector<int> oldKeys;
    for (const ShopItem& item : lists_[kLimited].items)
        oldKeys.push_back(item.key);
    for (Cells& list : lists_)
        list.items.clear();
    for (const ShopItem& item : items)
        lists_[listOf(item.kind)].items.push_back(item);

    std::vector<int> newKeys;
    for (const ShopItem& item : lists_[kLimited].items)
        newKeys.push_back(item.key);
    // Limited cells are named by position, and the countdown runs only while the numbers of cells
    // and items agree. A leftover cell would break both, so a changed list drops them together.
    if (newKeys != oldKeys) {
        Cells& limited = lists_[kLimited];
        for (UIMarketCom_Crystal* cell : limited.built)
            grid_->removeChild(cell);
        // Both containers point at the cells just removed. If byKey kept them, queueCell would
        // fill a cell that is no longer in the grid.
        limited.byKey.clear();
        limited.built.clear();
    }
    for (int list = kCrystal; list <= kOther; ++list) {
        // True for crystal cells on page 0 and for the other two lists on page 1.
        for (UIMarketCom_Crystal* cell : lists_[list].built)
            cell->setVisible((list == kCrystal) == (page_ == 0));
    }
    // The scroll height has to be set before cells are placed, because placeCell measures down
    // from the top of the inner container.
    showPageLook();
    initCom(page_);
    timers().every("countdown", 1.0f, [this] { updateLimitedGiftRemainTime(); });
}

void UIMarket::showPageLook()
{
    const bool special = page_ == 1;
    // The chosen tab wears picture 2 and the other picture 1. The tabs' node names look the same
    // as the picture names but don't change.
    setPicture(specialTab_, special ? "PageBtn_001_2.pkm" : "PageBtn_001_1.pkm");
    setPicture(crystalTab_, special ? "PageBtn_001_1.pkm" : "PageBtn_001_2.pkm");
    find<engine::Node>("Word_1")->setColor(special ? kDimTabText : kChosenTabText);
    find<engine::Node>("Word_2")->setColor(special ? kChosenTabText : kDimTabText);
    // Limited and other cells share one grid on page 1, so they are counted together.
    const auto cells =
        special ? lists_[kLimited].items.size() + lists_[kOther].items.size() : lists_[kCrystal].items.size();
    setScrollViewHeight(static_cast<int>(cells));
}

void UIMarket::setScrollViewHeight(int cells)
{
    // Two cells to a row, rounded up: 5 cells make 3 rows, or 630. The inner height is then kept
    // at least as tall as the view, so that a short list still hangs from the top.
    const float height = static_cast<float>((cells + 1) / 2) * kRowHeight;
    grid_->setInnerContainerSize({grid_->getContentSize().width, std::max(height, grid_->getContentSize().height)});
    grid_->setVisible(true);
    grid_->setTouchEnabled(true);
}

void UIMarket::pageButtonsReady(bool ready)
{
    crystalTab_->setTouchEnabled(ready);
    specialTab_->setTouchEnabled(ready);
}

// Fills the page through one queued task per cell. It expects page_, the lists and the scroll
// height to be up to date.
void UIMarket::initCom(int page)
{
    // Tasks left from an earlier fill carry indexes meant for another page or list, so they go
    // first. doPage queues its guide task after this call, or it would be dropped here as well.
    cancelTasks(this);
    const auto showListed = [this](ListKind list) {
        // Kept cells whose entries have left the list are hidden here. The limited list needs no
        // such pass, as its cells are rebuilt when it changes.
        for (auto& [key, cell] : lists_[list].byKey) {
            const auto& items = lists_[list].items;
            cell->setVisible(std::ranges::any_of(items, [key = key](const ShopItem& item) { return item.key == key; }));
        }
    };
    const ListKind last = page == 0 ? kCrystal : kOther;
    if (page == 0) {
        showListed(kCrystal);
        for (int i = 0; i < static_cast<int>(lists_[kCrystal].items.size()); ++i)
            queueCell(kCrystal, i);
    } else {
        for (int i = 0; i < static_cast<int>(lists_[kLimited].items.size()); ++i)
            queueCell(kLimited, i);
        showListed(kOther);
        for (int i = 0; i < static_cast<int>(lists_[kOther].items.size()); ++i)
            queueCell(kOther, i);
    }
    // The task that fills the last list normally turns the tabs on. With that list empty no such
    // task exists, and the tabs would stay dead.
    if (lists_[last].items.empty())
        pageButtonsReady(true);
}

void UIMarket::placeCell(UIMarketCom_Crystal* cell, int position)
{
    const float height = grid_->getInnerContainerSize().height;
    // Rows run downwards while y grows upwards. In a container 630 high, position 3 is the right
    // column of the second row: x 285, y 630 - 210 - 210 = 210.
    cell->setPosition({kColumnX[position % 2], height - kRowHeight - kRowHeight * static_cast<float>(position / 2)});
}

// Captures the list and index rather than the item, because the lists may be replaced before the
// task runs. The item is looked up when it does.
void UIMarket::queueCell(ListKind list, int index)
{
    queueTask(this, [this, list, index] {
        Cells& cells = lists_[list];
        // The list may have become shorter since the task was queued.
        if (index >= static_cast<int>(cells.items.size()))
            return;
        const ShopItem& item = cells.items[index];
        // A reference into the map: a new key starts as a null pointer, and the cell made below is
        // stored straight into that slot. A known key reuses its cell.
        UIMarketCom_Crystal*& cell = cells.byKey[item.key];
        if (!cell) {
            cell = engine::make<UIMarketCom_Crystal>(item.key, [this](int id) { onTouchCom(id); });
            cell->setName(list == kLimited ? fmt::format("Limit{}", index) : fmt::format("Market{}", item.key));
            grid_->addChild(cell, 3, 0);
            cells.built.push_back(cell);
        }
        cell->setVisible(true);
        // Other cells carry on where the limited ones stop: after 3 limited cells the first of
        // them takes position 3, the right column of the second row.
        placeCell(cell, list == kOther ? index + static_cast<int>(lists_[kLimited].items.size()) : index);
        // Must come before the countdown and price calls below. It sets the kind they depend on,
        // and shows the month card's numbers, which a running countdown then hides.
        cell->setShopItemID(item.key);
        cell->setComOpen(!item.greyed);
        cell->setPressItem(false);
        const auto kind = static_cast<EShopItemType>(item.kind);
        if (list == kCrystal) {
            if (kind == EShopItemType::MonthCard || kind == EShopItemType::BuffPack)
                showCountdown(cell, handlers_.endTime(item.key));
            // built also holds cells whose entries have left the list, so the count can exceed the
            // items.
            if (cells.built.size() >= cells.items.size())
                pageButtonsReady(true);
        } else if (list == kLimited) {
            if (kind == EShopItemType::HeroGift || kind == EShopItemType::SummonGift) {
                // A gift with no end or one already past gets no clock here;
                // updateLimitedGiftRemainTime deals with it on its next tick.
                if (handlers_.endTime(item.key) > GetLocalGameTimeT())
                    showCountdown(cell, handlers_.endTime(item.key));
            }
        } else {
            if (kind == EShopItemType::GoldHand) {
                cell->setGlodHandCount(item.usedCount, item.maxCount);
                // Replaces the catalogue's price with that of the next exchange, which changes
                // with the day's uses.
                if (handlers_.goldHandMoney)
                    cell->setMoneyNum(handlers_.goldHandMoney());
            }
            if (cells.built.size() >= cells.items.size())
                pageButtonsReady(true);
        }
    });
}

void UIMarket::showCountdown(UIMarketCom_Crystal* cell, std::int64_t end)
{
    const Remaining left = split(end - GetLocalGameTimeT());
    cell->setLimitedRemainTime(left.days, left.hours, left.minutes, left.seconds);
}

void UIMarket::doPage(int page)
{
    if (page == page_)
        return;
    // Set before the calls below, since showPageLook reads it. Touching the tab of the open page
    // has already returned and rebuilds nothing.
    page_ = page;
    for (int list = kCrystal; list <= kOther; ++list) {
        for (UIMarketCom_Crystal* cell : lists_[list].built)
            cell->setVisible((list == kCrystal) == (page == 0));
    }
    showPageLook();
    initCom(page);
    if (page == 1) {
        uicontroler::guide().activeNewbieGuide(std::array{kGuideGoldHand});
        // Queued behind the cell tasks from initCom, because the gold hand step needs its cell to
        // exist.
        queueTask(this, [this] { setOnActive(); });
    }
    if (handlers_.pageShown)
        handlers_.pageShown(page);
}

// Runs once a second and touches the limited list alone; the clocks of month cards and buff packs
// are set when queueCell fills them.
void UIMarket::updateLimitedGiftRemainTime()
{
    Cells& limited = lists_[kLimited];
    // Until the limited cells are built, byKey below could yield a null cell. This also skips the
    // ticks before page 1 is first opened.
    if (limited.built.size() != limited.items.size())
        return;
    // Walks a copy, because setAllShopItem clears the list itself in the middle of the loop.
    for (const ShopItem& item : std::vector(limited.items)) {
        const auto* entry = TABLES::SalesCatalog::find(item.key);
        if (!entry)
            return;
        UIMarketCom_Crystal* cell = limited.byKey[item.key];
        switch (static_cast<EShopItemType>(item.kind)) {
        case EShopItemType::HeroGift:
        case EShopItemType::SummonGift: {
            if (!handlers_.endTime)
                break;
            const std::int64_t end = handlers_.endTime(item.key);
            if (end > 0 && end > GetLocalGameTimeT()) {
                showCountdown(cell, end);
            } else if (end > 0) {
                // The offer's window has closed: the list no longer holds it.
                if (handlers_.list)
                    setAllShopItem(handlers_.list());
                // After the new list the remaining items and cells may be gone, so the pass stops
                // here.
                return;
            } else {
                // An end of 0 means the gift has no time limit, so its clock is hidden.
                cell->setLimitedRemainTime(0, 0, 0, 0);
            }
            break;
        }
        // A friend offer already taken stays in the list and shows the time to the next 05:00
        // instead of the friends still missing.
        case EShopItemType::FriendOffer:
            if (GameObjs::player().checkStroeMarketBuy(item.key) == eSTORE_MARKET_BUY_RESULT::AlreadyBought)
                cell->setResetTime();
            break;
        default: break;
        }
    }
}

// Energy and the gold hand have dialogs of their own. Friend and guild offers can be turned away
// with a toast, and what remains opens the detail popup.
void UIMarket::onTouchCom(int catalogId)
{
    const auto* entry = TABLES::SalesCatalog::find(catalogId);
    if (!entry)
        return;
    Player& player = GameObjs::player();
    using cuimessage::CUIMessageBox;
    switch (static_cast<EShopItemType>(entry->kind)) {
    case EShopItemType::Energy:
        // The confirmation answers with yes or no alone, so the entry is kept here for onGoToBuy.
        energyEntry_ = catalogId;
        switch (player.checkBuyEnergy()) {
        case BuyEnergyResult::CrystalShort:
            CUIMessageBox::getInstance()->show(ToWordString(Word::GemsShortForEnergy), CUIMessageBox::gotoMarket);
            break;
        case BuyEnergyResult::PowerFull: showToast(Word::EnergyFull); break;
        case BuyEnergyResult::Ok:
            // When this returns true the confirmation is skipped for this touch.
            if (uicontroler::CUIMarket::getInstance()->checkShowWeekGift(kEnergyWeekGift))
                break;
            CUIMessageBox::getInstance()->show(composeUIWord(Word::BuyEnergy,
                                                             GetCommonValueValueByTableID(kEnergyPrice),
                                                             GetCommonValueValueByTableID(kEnergyGained)),
                                               [this](bool yes) { onGoToBuy(yes); });
            break;
        }
        return;
    case EShopItemType::GoldHand: uicontroler::CUIBuyGameMoney::getInstance()->openUI(); return;
    case EShopItemType::FriendOffer:
        if (player.checkStroeMarketBuy(catalogId) == eSTORE_MARKET_BUY_RESULT::AlreadyBought)
            return showToast(MarketWord::FriendOfferTaken);
        break;
    case EShopItemType::GuildOffer:
        // A buyer without a guild and one the purchase check refuses for another reason get the
        // same words.
        if (player.checkStroeMarketBuy(catalogId) != eSTORE_MARKET_BUY_RESULT::Ok ||
            player.guildPlayerData().guildId == 0)
            return showToast(MarketWord::NotInGuild);
        break;
    default: break;
    }
    uicontroler::CUIMarketInfo::getInstance()->openUI(catalogId);
}

void UIMarket::onGoToBuy(bool yes)
{
    if (yes && handlers_.buy)
        handlers_.buy(energyEntry_);
}

// Looks among built cells, not listed items, so an entry whose cell does not exist yet leaves the
// page and the scroll position as they are.
void UIMarket::scrollToSpecialItem(int catalogId)
{
    int page = -1;
    if (lists_[kCrystal].byKey.contains(catalogId))
        page = 0;
    else if (lists_[kLimited].byKey.contains(catalogId) || lists_[kOther].byKey.contains(catalogId))
        page = 1;
    if (page < 0)
        return;
    doPage(page);
    UIMarketCom_Crystal* cell = nullptr;
    for (Cells& list : lists_) {
        if (auto found = list.byKey.find(catalogId); found != list.byKey.end())
            cell = found->second;
    }
    const float inner = grid_->getInnerContainerSize().height, shown = grid_->getContentSize().height;
    float percent = 0;
    // Aligns the top of the cell's row with the top of the view. With an inner height of 1050 and
    // 630 shown, a cell in the second row has y 630, giving (1050 - 840) / 420 = 50 percent. Lower
    // rows would pass 100 and are capped. A list that fits the view stays at 0, which also avoids
    // dividing by zero.
    if (inner - shown > 0)
        percent = std::min(100.0f, (inner - (cell->getPositionY() + kRowHeight)) / (inner - shown) * 100);
    grid_->jumpToPercentVertical(percent);
}

// Carries out the step the guide is waiting for, if it belongs to this page; other steps pass
// without effect.
void UIMarket::setOnActive()
{
    using uicontroler::guide;
    switch (guide().getWaitForSetNewbieGuideType()) {
    case kGuideSpecialPage:
        // Goes back to the first page, so that touching the second tab is a real change and doPage
        // does not return early.
        doPage(0);
        uicommon::UICommon::pointGuideAt(specialTab_, [this](engine::TouchPhase phase) {
            if (phase != engine::TouchPhase::Ended)
                return;
            doPage(1);
            AudioManager::getInstance()->playEffsound_ui_click();
        });
        break;
    case kGuideGoldHand: {
        const auto& others = lists_[kOther].items;
        const auto goldHand = std::ranges::find(others, static_cast<int>(EShopItemType::GoldHand), &ShopItem::kind);
        // The gold hand may be missing from the list, or its cell not built yet; the step is then
        // left for a later call.
        if (goldHand == others.end() || !lists_[kOther].byKey.contains(goldHand->key))
            break;
        scrollToSpecialItem(goldHand->key);
        UIMarketCom_Crystal* cell = lists_[kOther].byKey[goldHand->key];
        uicommon::UICommon::pointGuideAt(cell->getBackgroundObject(), [cell](engine::TouchPhase phase) {
            // Acts on release, through the same method as a real tap, so the guide opens the same
            // dialog.
            if (phase == engine::TouchPhase::Ended)
                cell->onTouchComEvent();
        });
        break;
    }
    default: break;
    }
}
