/*
 * Runs the page of the refreshing shops. The page builds a fixed set of seat cells over several
 * timer ticks, and refreshShop then starts a second timer that fills one seat per tick from the
 * data its handlers supply. A tap on a filled seat opens the single detail popup, whose buy button
 * leads back to the page's checkBuy handler. The title drops down a menu of the other open shops,
 * and picking one is passed to the chooseShop handler. The page itself neither buys nor refreshes
 * anything.
 */
#include "screens/shop/shops/UIShopSystem.h"

#include "data/player/Player.h"
#include "data/rules/ShopRules.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "screens/shop/shops/ShopKinds.h"
#include "session/GameObjs.h"
#include "ui/common/UICommon.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/UIItemCom.h"
#include "ui/widgets/UIItemComEX.h"

namespace {

enum class Word {
    Ok = 1,
    Cancel = 2,
    Price = 67,
    NextRefresh = 758,
    Currency = 768,
    Refresh = 772,
    RefreshQuestion = 765,
    RefreshCaption = 44511,
};

// The cells are always created up to this number; a shop with fewer seats uses the last ones and
// hides the rest.
constexpr int kMaxCells = kMaxShopSlots;
constexpr float kCellSeconds = 0.01f;
// Tall enough for six rows of two seats: 6 * 205 + 200 = 1430, the same sum fillStep uses to
// shorten the area for fewer seats.
constexpr engine::Size kSeatArea{630, 1430};
constexpr float kRowPitch = 205;
constexpr float kCellTop = 175;
constexpr int kBackgroundRows = 7;
constexpr float kMenuShift = 700;
constexpr float kMenuSeconds = 0.3f;
// Longer than kMenuSeconds, so the title accepts touches again only after the menu has stopped
// moving.
constexpr float kMenuSettle = 0.4f;
constexpr int kMenuPairs = kShopKindCount;
constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kRed{255, 0, 0};
constexpr const char* kFill = "fillStep";
constexpr const char* kCreate = "createCell";
constexpr int kItemKindEquipment = 1;

/// The icon of a price, by its currency kind; 6 is the soul stones'.
const char* currencyPicture(int kind)
{
    constexpr const char* kPictures[] = {"UI_036_002.pkm", "UI_036_001.pkm", "UI_000_063.pkm",
                                         "UI_000_062.pkm", "UI_000_052.pkm", "UI_000_064.pkm"};
    // A kind outside 1 to 6 gives null, and the callers then leave the icon's picture unchanged.
    return kind >= 1 && kind <= 6 ? kPictures[kind - 1] : nullptr;
}

std::string shopName(eSHOP_TYPE_ENUM type)
{
    const auto* kind = shops::shopKind(type);
    return kind ? ToWordString(kind->nameWord) : std::string();
}

std::string refreshCurrencyName(const TABLES::TShopAllType* rules)
{
    constexpr int kWords[] = {19092, 19087, 760, 759, 761};
    // Missing rules count as kind 0, which falls outside the table and gives an empty name.
    const int kind = rules ? rules->refreshCurrency.get() : 0;
    return kind >= 1 && kind <= 5 ? ToWordString(kWords[kind - 1]) : std::string();
}

// The one open popup. The reference is weak, so it doesn't keep the popup alive; getInstance
// builds a new one once this is empty.
engine::Weak<UIShopInfo> openInfo;

} // namespace

// ---- One seat.

UIShopItemCom::UIShopItemCom() : View("GUI/UI_ShopMall/Shop_com.ExportJson")
{
    setContentSize({300, 160});
    setShown("ItemGrid", false);
    setShown("PuzzleGrid", false);
    setWord("Word_6", Word::Currency);
    // Both strips show the shared light box, which the layout tints dark under their light words.
    setPicture("Frame_103_1", "Frame_103.pkm");
    setPicture("Frame_103_2", "Frame_103.pkm");
    loadPictures({"Frame_037_2"});
    currency_->setVisible(false);
    soldOut_->setVisible(false);
    soldOut_->setLocalZOrder(1000);

    goods_ = UIItemComEX::create(root(), EUIItemScaleKind::Unbuilt, 5);
    goods_->setScaleEX(0.7f);
    goods_->setAnchorPoint({0, 0});
    goods_->setPosition({25, 60});
    goods_->setBtnAndWordVisible(false, false);
    goods_->setShowInfomation(true);
    soulStone_ = UIItemComEX::create(root(), EUIItemScaleKind::Unbuilt, 5);
    soulStone_->setScaleEX(0.35f);
    soulStone_->setPosition({32, 7});
    soulStone_->setBtnAndWordVisible(false, false);
    soulStone_->setShowInfomation(true);
    soulStone_->setVisibleEX(false);

    canEquip_ = engine::make<engine::ImageView>();
    ::setPicture(canEquip_, "UI_000_045.pkm");
    canEquip_->setPosition({120, 143});
    canEquip_->setVisible(false);
    root()->addChild(canEquip_, 500);

    // A tap needs both a seat that isn't sold out and a handler. refreshShop takes the handler
    // away from cells whose goods have changed, so they stay silent until refilled.
    onTap(seatButton_, [this] {
        if (!soldOut_->isVisible() && touched_)
            touched_(goodsId_, seat_);
    });
}

void UIShopItemCom::setItemID(int itemId)
{
    goods_->setByItemID(itemId);
}

// Undoes setSoulStone, since a cell is reused for whatever shop the page shows next. The
// soul-stone icon is hidden even when the kind has no picture.
void UIShopItemCom::setCurrencyType(int kind)
{
    if (const char* picture = currencyPicture(kind)) {
        currency_->setVisible(true);
        ::setPicture(currency_, picture);
    }
    soulStone_->setVisibleEX(false);
}

// The price icon is either a currency picture or an item; showing the item hides the picture.
void UIShopItemCom::setSoulStone(int itemId)
{
    currency_->setVisible(false);
    soulStone_->setVisibleEX(true);
    soulStone_->setByItemID(itemId);
}

// Passing an empty function detaches the cell: seat() then reports 0 whatever number was stored.
void UIShopItemCom::setTouchComEvent(std::function<void(int goodsId, int seat)> touched, int goodsId, int seat)
{
    touched_ = std::move(touched);
    goodsId_ = goodsId;
    seat_ = seat;
}

// Selling out also removes the can-equip mark, but clearing the sold-out state doesn't bring it
// back. fillStep therefore sets that mark for itself on every fill.
void UIShopItemCom::setSellOutOpen(bool soldOut)
{
    soldOut_->setVisible(soldOut);
    seatButton_->setTouchEnabled(!soldOut);
    if (soldOut)
        canEquip_->setVisible(false);
}

// ---- The detail popup.

UIShopInfo* UIShopInfo::getInstance(int goodsId, int infoKind)
{
    // An open popup is reused and only gets the new goods and kind. Its widgets still show the old
    // goods until updateShopInfo is called.
    UIShopInfo* info = openInfo.get();
    if (!info) {
        info = engine::make<UIShopInfo>();
        openInfo = info;
        info->registerAs(eUIName::ShopInfo);
    }
    info->goodsId_ = goodsId;
    info->infoKind_ = infoKind;
    return info;
}

UIShopInfo* UIShopInfo::existing()
{
    return openInfo.get();
}

// The reference is dropped at once while the removal runs as an action, so a getInstance call
// straight afterwards builds a fresh popup instead of reusing the one that is leaving. With no
// popup open this does nothing.
void UIShopInfo::destroyInstance()
{
    if (UIShopInfo* info = openInfo.get()) {
        info->stopAllActions();
        info->runAction(engine::act::removeSelf());
        openInfo.reset();
    }
}

UIShopInfo::UIShopInfo() : View("GUI/UI_ShopMall/Info.ExportJson")
{
    blockTouches();
    setCaptions({{"Word_1", Word::Currency}, {"Word_6", Word::Cancel}, {"Word_7", Word::Ok}});
    loadPictures({"UI_000_049_1", "UI_000_049_2", "Frame_100", "Frame_101", "UI_036_002"});
    setShown("Word_3", false);
    setShown("ItemGrid", false);
    goods_ = UIItemCom::create();
    goods_->setScale(0.82f);
    goods_->setPosition({111, 656});
    root()->addChild(goods_, 10);
    soulStone_ = UIItemCom::create();
    soulStone_->setScale(0.4f);
    soulStone_->setPosition({290, 446});
    soulStone_->setVisible(false);
    root()->addChild(soulStone_, 10);
    onTap(button("FrameBtn_054_2"), [this] { onBuy(); });
    onTap(button("FrameBtn_054_1"), [this] { onCancel(); });
    // Its dimming covers the button bar: a tap there, or anywhere outside the frame, cancels. Only OK buys.
    onTap("UI_000_049_1", [this] { onCancel(); });
}

UIShopInfo::~UIShopInfo()
{
    // A popup that was already replaced may be destroyed later, so it clears the reference only if
    // that still points to itself.
    if (openInfo.get() == this)
        openInfo.reset();
}

void UIShopInfo::setShopType(eSHOP_TYPE_ENUM type, int seat)
{
    type_ = type;
    seat_ = seat;
}

// Call this only for the soul-stone shop: it hides the currency icon, and updateShopInfo leaves
// the icon alone for that shop type alone.
void UIShopInfo::setSoulStone(int itemId)
{
    currency_->setVisible(false);
    soulStone_->setVisible(true);
    soulStone_->setByItemID(itemId);
}

// Draws from goodsId_, infoKind_ and type_, so getInstance and setShopType must come first. Only
// kind 0 is drawn. Goods without a record leave the texts as they were, while goods whose item
// record is missing still show price and count, with an empty name and description.
void UIShopInfo::updateShopInfo()
{
    if (infoKind_ != 0)
        return;
    setShown("Word_3", true);
    const auto goods = shops::goodsOf(type_, goodsId_);
    const auto* item = goods ? TABLES::Item::find(goods->item) : nullptr;
    if (!goods)
        return;
    goods_->setByItemID(goods->item);
    setText("Word_2", item ? ToWordString(item->nameWord.get()) : std::string());
    engine::Text* description = text("ScrollView/Word");
    auto* area = find<engine::ScrollView>("ScrollView");
    // Only the width is fixed here; the height is read back after the text is set, because it
    // depends on how the text wraps.
    description->setTextAreaSize({area->getContentSize().width, 0});
    description->setText(item && static_cast<int>(item->kind) == kItemKindEquipment
                             ? uicommon::UICommon::getEquipInfo(goods->item)
                             : (item ? ToWordString(item->descriptionWord.get()) : std::string()));
    // The scrolled area is never lower than its window. In a window 200 high, a text of 320 gives
    // 320 and scrolls, while a text of 120 gives 200 and hangs from the top edge, thanks to the
    // upper left anchor below.
    const float height = std::max(description->getContentSize().height, area->getContentSize().height);
    area->setInnerContainerSize({area->getContentSize().width, height});
    description->setAnchorPoint({0, 1});
    description->setPosition({0, height});
    if (type_ != eSHOP_TYPE_ENUM::SoulStone) {
        if (const char* picture = currencyPicture(goods->currency))
            ::setPicture(currency_, picture);
    }
    setText("Word_4", ToWordString(Word::Currency) + ToWordString(Word::Price));
    setText("Word_5", fmt::format("X{}", goods->price));
    setText("Word_3", fmt::format("X{}", goods->count));
}

// The popup closes and the sound plays whatever the handler decides, since its answer isn't passed
// back here. If the handler has already closed the popup, destroyInstance finds none and does
// nothing.
void UIShopInfo::onBuy()
{
    if (buy_)
        buy_(goodsId_, seat_);
    destroyInstance();
    AudioManager::getInstance()->playEffsound_gold();
}

void UIShopInfo::onCancel()
{
    if (cancel_)
        cancel_();
    destroyInstance();
}

// ---- The page.

UIShopSystem::UIShopSystem(eSHOP_TYPE_ENUM type, Handlers handlers)
    : View("GUI/UI_ShopMall/Shop.ExportJson"), handlers_(std::move(handlers)), type_(type)
{
    blockTouches();
    setPicture("UI_026_033", "UI_026_033.pkm");
    setText("Word_1", shopName(type_));
    setWord("Word_2", Word::RefreshCaption);
    setCountDownTime(0);

    seats_->setInnerContainerSize(kSeatArea);
    seats_->setTouchEnabled(true);
    seats_->setBounceEnabled(false);
    seats_->setInertiaEnabled(false);
    uicommon::shortenAboveTheButtonBar(seats_);
    loadPictures({"ScrollView/Frame_110", "ScrollView/Frame_112", "Frame/Frame_105", "Frame/UI_000_098", "UI_026_031",
                  "UI_030_004", "Frame_010", "Box/Frame_107_1", "Box/Frame_107_2", "Box/Frame_107_3", "Box/Frame_107_4",
                  "Box/Frame_108_1", "Box/Frame_108_2", "Box/Frame_111_1", "Box/Frame_111_2", "Box/UI_000_099"});
    onTap(button("FrameBtn_116"), [this] { openRefreshPrompt(); });
    // The panel takes touches only while the menu is open, so a tap on it can close the menu but
    // never open it.
    onTap(menuPanel_, [this] {
        if (menuOpen_)
            setMenuOpen(false);
    });
    menuPanel_->setTouchEnabled(false);

    titleLayer_ = engine::make<engine::Widget>();
    // From its lower left corner, so that it reaches over the whole title and its arrow.
    titleLayer_->setAnchorPoint({0, 0});
    titleLayer_->setContentSize({415, 50});
    titleLayer_->setPosition({40, 683});
    titleLayer_->setName("TitleLayer");
    root()->addChild(titleLayer_, 100);
    onTouchPhase(titleLayer_, [this](engine::TouchPhase phase) { onTitleTouch(phase); });

    startBlinking();
    // One cell is built per tick, which spreads the cost of loading the layouts over several
    // ticks. fillStep waits until the set is complete.
    timers().every(kCreate, kCellSeconds, [this] { createCell(); });
    layOutBackgrounds();
    initShopMenu();
    updateShopBtn();
    // The layout holds the menu at its open position. It is lifted here to start closed, because
    // setMenuOpen only moves the widgets by a relative distance and needs this starting point.
    for (engine::Node* widget : menuWidgets())
        widget->setPositionY(widget->getPositionY() + kMenuShift);
    menuOpen_ = false;
}

UIShopSystem::~UIShopSystem()
{
    // The popup's buy handler captures this page, so the popup must not stay open after it.
    UIShopInfo::destroyInstance();
}

std::array<engine::Node*, 3> UIShopSystem::menuWidgets() const
{
    return {menuList_, find("Frame/Frame_105"), find("Frame/UI_000_098")};
}

// A negative count from the rules is treated as no seats.
int UIShopSystem::seatCount() const
{
    return std::max(GetShopItemCount(type_), 0);
}

void UIShopSystem::startBlinking()
{
    engine::Node* eyes = find("UI_026_033");
    eyes->setVisible(false);
    using namespace engine::act;
    eyes->runAction(sequence({delay(0.5f), show(), delay(0.2f), hide()}));
    eyes->runAction(
        forever(sequence({delay(5), show(), delay(0.2f), hide(), delay(0.3f), show(), delay(0.2f), hide()})));
}

// Runs once per tick and cancels its own timer on the tick after the last cell. A new cell stays
// hidden until fillStep gives it goods.
void UIShopSystem::createCell()
{
    if (cells_.size() >= kMaxCells) {
        timers().cancel(kCreate);
        return;
    }
    const int k = static_cast<int>(cells_.size());
    auto* cell = engine::make<UIShopItemCom>();
    cell->setName(fmt::format("Cell_{}", k + 1));
    cell->setAnchorPoint({0, 0});
    // Even indices go left and odd ones right, and each pair starts a new row. At the full height
    // of 1430, cell 0 lies at 1430 - 175 = 1255 and cell 4, in the third row, at 1255 - 410 = 845.
    // These positions are never recomputed, which is why shops with fewer seats use the last,
    // lowest cells.
    cell->setPosition(
        {k % 2 == 0 ? 10.0f : 320.0f, seats_->getInnerContainerSize().height - kCellTop - (k / 2) * kRowPitch});
    cell->setVisible(false);
    cell->setTouchEnabled(true);
    seats_->addChild(cell, 1, 0);
    cells_.push_back(cell);
}

void UIShopSystem::layOutBackgrounds()
{
    auto* first = find<engine::Widget>("ScrollView/Frame_110");
    auto* second = find<engine::Widget>("ScrollView/Frame_112");
    for (int row = 0; row < kBackgroundRows; ++row) {
        // The rows are stacked down from the top of the full area, from 1225 for the first to -5
        // for the seventh. They lie at depth 0, under the cells at depth 1.
        const float y = kSeatArea.height - kRowPitch * (row + 1);
        engine::Widget* left = first->clone();
        left->setPosition({3, y});
        seats_->addChild(left, 0, 0);
        engine::Widget* right = second->clone();
        right->setPosition({301, y + 20});
        seats_->addChild(right, 0, 0);
    }
    first->setVisible(false);
    second->setVisible(false);
}

// Updates only the title and the menu. The seats keep the previous shop's goods until refreshShop
// is called.
void UIShopSystem::updateShop()
{
    setText("Word_1", shopName(type_));
    updateShopBtn();
    if (menuOpen_)
        setMenuOpen(false);
}

// Starts filling again from the first seat. Inertia stays off until the last seat is done, and the
// popup closes because its goods may no longer be on sale.
void UIShopSystem::refreshShop()
{
    filled_ = 0;
    seats_->jumpToTop();
    seats_->setInertiaEnabled(false);
    UIShopInfo::destroyInstance();
    // A cell whose seat sells other goods now opens nothing until it is filled again.
    const int seats = seatCount();
    for (int index = 0; index < static_cast<int>(cells_.size()); ++index) {
        // The inverse of the cell choice in fillStep. With twelve cells and eight seats, cell 4 is
        // seat 1 and cell 11 is seat 8, while cells 0 to 3 come out at 0 or below and have no
        // seat.
        const int seat = index + seats - kMaxCells + 1;
        const ShopItemProtocolType* now = seat >= 1 && handlers_.seatInfo ? handlers_.seatInfo(seat - 1) : nullptr;
        UIShopItemCom* cell = cells_[static_cast<std::size_t>(index)];
        if (!now || now->goodsId != cell->getTag() || cell->seat() != seat)
            cell->setTouchComEvent({}, 0, 0);
    }
    // An earlier fill may still be running, so its timer is cancelled before a new one starts.
    timers().cancel(kFill);
    timers().every(kFill, kCellSeconds, [this] { fillStep(); });
}

// Handles one seat per tick, with filled_ as the index of the next one. A tick that can't proceed
// leaves filled_ alone and tries again on the next; a tick that finds every seat handled tidies up
// and ends the timer.
void UIShopSystem::fillStep()
{
    const int seats = seatCount();
    if (filled_ >= seats) {
        // Hides the leading cells this shop doesn't use. The bound on cells_.size() matters for a
        // shop without seats, which gets here before all the cells are built.
        for (int i = 0; i < kMaxCells - seats && i < static_cast<int>(cells_.size()); ++i) {
            cells_[i]->setVisible(false);
            cells_[i]->setTouchEnabled(false);
        }
        seats_->setInertiaEnabled(true);
        // Shortens the scrolled area to the rows in use. Eight seats give 4 * 205 + 200 = 1020,
        // and their first cell, at 845 and 160 high, ends just below that top.
        seats_->setInnerContainerSize({kSeatArea.width, (seats / 2) * kRowPitch + 200});
        timers().cancel(kFill);
        return;
    }
    if (cells_.size() < kMaxCells || !handlers_.seatInfo)
        return;
    const int index = filled_;
    const ShopItemProtocolType* seat = handlers_.seatInfo(index);
    // The seats occupy the last cells: with eight seats out of twelve, index 0 uses cell 4.
    UIShopItemCom* cell = cells_[index - seats + kMaxCells];
    // An empty or unknown seat is hidden, and the filling goes on with the next one.
    const auto skip = [&] {
        cell->setVisible(false);
        ++filled_;
    };
    if (!seat) {
        engine::log("ShopItemProtocolType nullptr!");
        return skip();
    }
    const int goodsId = seat->goodsId;
    const bool soulStones = type_ == eSHOP_TYPE_ENUM::SoulStone;
    const int item = handlers_.itemId(goodsId);
    const int count = handlers_.count(goodsId);
    const int price = handlers_.price(goodsId);
    // The soul-stone shop is asked by seat index, the others by goods id. openBuyPage has to
    // follow the same convention.
    const int currency = handlers_.currency(soulStones ? index : goodsId);
    // A handler reports a failed lookup as -1, and one failure is enough to hide the seat. It also
    // keeps a negative -1 from reaching the unsigned price comparison below.
    if (goodsId == 0 || item == -1 || count == -1 || price == -1 || currency == -1)
        return skip();
    const std::string label = handlers_.seatLabel(index + 1);
    if (label.empty())
        return skip();

    cell->setVisible(true);
    cell->setTouchEnabled(true);
    cell->setItemID(item);
    cell->setTouchComEvent([this](int id, int number) { openBuyPage(id, number); }, goodsId, index + 1);
    cell->setItemName(label);
    cell->setItemNum(count);
    // White is set first because a reused cell may still be red from an earlier fill.
    cell->setPriceColor(kWhite);
    if (soulStones) {
        cell->setSoulStone(currency);
        if (GameObjs::player().GetItemCount(currency) < static_cast<uint32_t>(price))
            cell->setPriceColor(kRed);
    } else {
        cell->setCurrencyType(currency);
    }
    cell->setPrice(std::to_string(price));
    cell->setCanEquipHint(handlers_.canEquip && !seat->bought && handlers_.canEquip(item));
    cell->setSellOutOpen(seat->bought != 0);
    // The tag records which goods the cell shows; refreshShop and sellOutItem compare it before
    // they trust the cell.
    cell->setTag(goodsId);
    ++filled_;
}

// The seat counts from 1. Both the seat's cell and its goods must match, so a call for goods that
// have since been replaced marks nothing. With eight seats, seat 3 leads to cell 2 - 8 + 12 = 6.
void UIShopSystem::sellOutItem(int goodsId, int seat)
{
    const int seats = seatCount();
    if (seat < 1 || seat > seats)
        return;
    const std::size_t index = static_cast<std::size_t>(seat - 1 - seats + kMaxCells);
    if (index < cells_.size() && cells_[index]->getTag() == goodsId)
        cells_[index]->setSellOutOpen(true);
}

std::string UIShopSystem::countDownText(int seconds)
{
    // A time already past shows as zero.
    seconds = std::max(seconds, 0);
    return ToWordString(Word::NextRefresh) + ConvertSecondToHHMMSS(seconds);
}

void UIShopSystem::setCountDownTime(int seconds)
{
    setText("Word_3", countDownText(seconds));
}

void UIShopSystem::openRefreshPrompt()
{
    const auto* rules = TABLES::ShopAll::at(static_cast<int>(type_));
    const int done = rules ? GameObjs::player().GetGameCounter(rules->refreshCounter) : -1;
    // The table holds ten prices, and the last applies to every later refresh: after 12 refreshes
    // the index is 9. Without rules both numbers are shown as -1.
    const int price = rules ? rules->refreshPrices[std::clamp(done, 0, 9)].get() : -1;
    cuimessage::CUIMessageBox::getInstance()->show(
        ToWordString(Word::Refresh), composeUIWord(Word::RefreshQuestion, price, done, refreshCurrencyName(rules)),
        [this](bool yes) {
            if (yes && handlers_.refresh)
                handlers_.refresh();
        });
}

// The order matters: getInstance and setShopType store what updateShopInfo reads, so the drawing
// comes last. The handlers are set again each time because an open popup may be reused.
void UIShopSystem::openBuyPage(int goodsId, int seat)
{
    UIShopInfo* info = UIShopInfo::getInstance(goodsId, 0);
    info->setShopType(type_, seat);
    info->setShopBuyEvent([this](int id, int number) {
        if (handlers_.checkBuy)
            handlers_.checkBuy(id, number);
    });
    info->setShopCancelEvent([] {});
    if (type_ == eSHOP_TYPE_ENUM::SoulStone)
        info->setSoulStone(handlers_.currency(seat - 1));
    info->updateShopInfo();
}

// ---- The menu of the other open shops.

void UIShopSystem::initShopMenu()
{
    auto* buttonTemplate = find<engine::Button>("Frame/ScrollView/FrameBtn_054");
    auto* labelTemplate = find<engine::Text>("Frame/ScrollView/Word");
    manager::MyPicManager::loadByOwnName(buttonTemplate);
    buttonTemplate->setVisible(false);
    labelTemplate->setVisible(false);
    buttonHeight_ = buttonTemplate->getContentSize().height;
    const float grown = buttonHeight_ * (kMenuPairs - 1);
    menuList_->setPositionY(menuList_->getPositionY() - grown);
    menuList_->setContentSize({menuList_->getContentSize().width, menuList_->getContentSize().height + grown});
    menuList_->setInnerContainerSize(menuList_->getContentSize());
    engine::Node* background = find("Frame/Frame_105");
    background->setContentSize({background->getContentSize().width, background->getContentSize().height + grown});
    menuBaseHeight_ = background->getContentSize().height;
    for (int i = 0; i < kMenuPairs; ++i) {
        auto* button = dynamic_cast<engine::Button*>(buttonTemplate->clone());
        auto* label = dynamic_cast<engine::Text*>(labelTemplate->clone());
        // Pair 0 lies at the bottom and the last pair at the top, so updateShopBtn fills the list
        // from its end.
        const float y = i * buttonHeight_ + buttonHeight_ / 2 - 5;
        button->setName(fmt::format("ShopBtn_{}", i + 1));
        button->setPositionY(y);
        label->setPositionY(y);
        menuList_->addChild(button, 1, 0);
        menuList_->addChild(label, 2, 0);
        menuButtons_.emplace_back(button, label);
    }
}

// Counts the open shops and assigns the menu entries anew; the shop on display counts as open but
// gets no entry.
void UIShopSystem::updateShopBtn()
{
    std::vector<eSHOP_TYPE_ENUM> others;
    openCount_ = 0;
    for (int type = 0; type < kShopKindCount; ++type) {
        const auto shop = static_cast<eSHOP_TYPE_ENUM>(type);
        if (!CheckShopIsOpen(&GameObjs::player(), shop))
            continue;
        ++openCount_;
        if (shop != type_)
            others.push_back(shop);
    }
    engine::Node* background = find("Frame/Frame_105");
    // menuBaseHeight_ is the height with all pairs' growth added. With seven pairs and three open
    // shops it loses (3 - 7 - 1) = -5 button heights, which leaves room for the two other shops.
    background->setContentSize(
        {background->getContentSize().width, menuBaseHeight_ + (openCount_ - kMenuPairs - 1) * buttonHeight_});
    // With a single open shop there is nothing to choose, so neither arrow nor title reacts.
    arrow_->setTouchEnabled(openCount_ > 1);
    titleLayer_->setTouchEnabled(openCount_ > 1);

    // The last (open count - 1) pairs serve the other open shops, in ascending order, as many as the background holds.
    others.resize(std::min<std::size_t>(others.size(), std::max(openCount_ - 1, 0)));
    // With seven pairs and two other shops, first is 5, so pairs 5 and 6, the topmost, are used
    // and the rest are hidden.
    const std::size_t first = menuButtons_.size() - others.size();
    for (std::size_t i = 0; i < menuButtons_.size(); ++i) {
        auto [button, label] = menuButtons_[i];
        const bool used = i >= first;
        button->setVisible(used);
        label->setVisible(used);
        if (!used)
            continue;
        const eSHOP_TYPE_ENUM shop = others[i - first];
        ::setText(label, shopName(shop));
        // The page's type is read at the tap, not captured: setShopType can change it without
        // rebuilding the menu, and the entry may then name the shop already shown.
        onTap(button, [this, shop] {
            if (shop == type_) {
                if (menuOpen_)
                    setMenuOpen(false);
            } else if (handlers_.chooseShop) {
                handlers_.chooseShop(shop);
            }
        });
    }
}

void UIShopSystem::onTitleTouch(engine::TouchPhase phase)
{
    switch (phase) {
    case engine::TouchPhase::Began: arrow_->setScale(0.9f); break;
    case engine::TouchPhase::Cancelled: arrow_->setScale(1.0f); break;
    case engine::TouchPhase::Ended:
        arrow_->setScale(1.0f);
        arrow_->setTouchEnabled(false);
        setMenuOpen(!menuOpen_);
        break;
    default: break;
    }
}

// Call this only to change the state. The widgets move by a relative 700, so a second call with
// the same value would push them a further 700 away; the callers check or toggle menuOpen_ for
// that reason.
void UIShopSystem::setMenuOpen(bool open)
{
    menuOpen_ = open;
    ::setPicture(arrow_, open ? "UI_030_007.pkm" : "UI_030_006.pkm");
    menuPanel_->setTouchEnabled(open);
    titleLayer_->setTouchEnabled(false);
    const float shift = open ? -kMenuShift : kMenuShift;
    for (engine::Node* widget : menuWidgets())
        widget->runAction(engine::act::moveBy(kMenuSeconds, {0, shift}));
    // The title stays off during the movement. openCount_ is read when the delay ends, so a change
    // in the meantime is respected.
    runAction(engine::act::sequence({engine::act::delay(kMenuSettle), engine::act::call([this] {
                                         arrow_->setTouchEnabled(openCount_ > 1);
                                         titleLayer_->setTouchEnabled(openCount_ > 1);
                                     })}));
}
