/*
 * Runs the popup that trades crystals for game money, and the hint shown when the day's allowance
 * is spent. A tap on the exchange button goes through the allowance and price checks, locks the
 * button, starts a fallback timer and sends the request. The player's crystals, money and daily
 * count change only when the reply arrives, after which the popup logs the exchange and draws the
 * next offer. That count is the state everything shares: it picks the price row, the text of what
 * is left and which hint opens.
 */
#include "screens/shop/exchange/CUIBuyGameMoney.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "screens/shop/market/CUIMarket.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/frames/ShopFrames.h"
#include "session/requests/MissionRequests.h"
#include "session/requests/ShopRequests.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/nodes/CommonUtility.h"
#include "ui/resources/AudioManager.h"
#include "ui/screen/ScreenFit.h"
#include "ui/screen/View.h"

#include <array>
#include <cmath>
#include <list>

namespace {

enum class Word {
    Exchange = 3,
    Unlocks = 64,
    Title = 652,
    Price = 653,
    Count = 654,
    Yield = 655,
    MoreAtHigherVip = 657,
    NoneLeft = 658,
    RaiseVip = 659,
    Gained = 660,
    GemsShort = 661,
};

constexpr int kExchangeSeenFlag = 666;
constexpr float kCrystalsPerUnit = 20;
constexpr float kSafeguardSeconds = 10;
constexpr const char* kSafeguard = "safeguardChangeButton";
// The position matters as well as the value: entry i drives the widgets numbered i + 1, and the
// offset of 6 to the lit pictures in updateInfo matches the six entries.
constexpr std::array<int, 6> kMultipliers = {2, 3, 4, 5, 6, 10};
constexpr int kDigits = 6;
constexpr int kFirstMoneyDigit = 25;
constexpr int kFirstMultiplierDigit = 36;
constexpr float kRowPitch = 35;
constexpr int kRowsInView = 5;
// AddBuyGameMoneyRecord fills a row by index (1 crystals, 5 money, 6 multiplier), and kRowZ runs
// parallel to this list, so a change of order or length must be made in all three places.
constexpr const char* kRowTemplates[] = {"Word_1", "Word_2", "UI_036_001", "Word_3", "UI_036_002", "Word_4", "Word_5"};
constexpr int kRowZ[] = {11, 11, 1, 11, 1, 11, 12};
// The frame's top and foot on the design screen: a short screen stands the chat ticker's talk button over its top-left
// corner, so the popup comes down below it there.
constexpr float kFrameTop = 900;
constexpr float kFrameFoot = 220;

const TABLES::TVIPType* playerVip()
{
    return TABLES::VIP::find(GameObjs::player().GetVipLv());
}

// Price rows are looked up by the ordinal of the exchange within the day: after 3 exchanges the
// row with id 4 is the next. Null means the table has no row for it, which callers must handle.
const TABLES::TBuyCoinType* nextExchange()
{
    return TABLES::BuyCoin::find(GameObjs::player().exchangesToday() + 1);
}

/// What an exchange yields before its multiplier, worked in single precision as the server does.
int yieldOf(const TABLES::TBuyCoinType& exchange, int level)
{
    // With a base of 1000, 100 per level, level 10 and a price of 50 crystals, perUnit is 2000 and
    // units is 2.5, giving 5000. The division is done in float so that a price which is not a
    // multiple of 20 keeps its fraction.
    const float perUnit = static_cast<float>(exchange.baseMoney + level * exchange.moneyPerLevel);
    const float units = static_cast<float>(exchange.crystalPrice) / kCrystalsPerUnit;
    return static_cast<int>(std::lround(perUnit * units));
}

/// A digit's picture, or none for a leading zero.
void showDigits(engine::Node* group, const char* format, int count, std::int64_t number, int firstPicture)
{
    // Keeps the last count digits and pads with zeros, so that character i always belongs to
    // picture i + 1: 4520 in six places becomes "004520".
    const std::string digits = fmt::format("{:0{}}", number % static_cast<std::int64_t>(std::pow(10, count)), count);
    bool leading = true;
    for (int i = 0; i < count; ++i) {
        auto* picture = CommonUtility::GetChildByPath(group, fmt::format(fmt::runtime(format), i + 1));
        const int digit = digits[i] - '0';
        // Stays true only until the first digit that is not zero, so "004520" hides two pictures
        // and still shows the final 0. It is worked out before the null check so that a missing
        // picture does not upset the digits after it. A number of 0 shows no digit at all.
        leading = leading && digit == 0;
        if (!picture)
            continue;
        picture->setVisible(!leading);
        // Pictures of the ten digits lie in sequence from firstPicture: a 7 with 25 as the first
        // gives UI_032_032.pkm.
        setPicture(picture, fmt::format("UI_032_0{}.pkm", digit + firstPicture));
    }
}

} // namespace

std::string exchangeCountText()
{
    // Without a VIP record the allowance is unknown, and the text shows a question mark instead of
    // a number.
    const auto* vip = playerVip();
    if (!vip)
        return ToWordString(Word::Count) + "(0/?)";
    const int allowed = vip->exchangesPerDay;
    // With 5 allowed and 2 done today the brackets read (3/5), what is left coming first.
    return fmt::format("{}({}/{})", ToWordString(Word::Count), allowed - GameObjs::player().exchangesToday(), allowed);
}

/// The exchange popup: the next exchange's price, yield and multipliers, and a log of this opening's exchanges.
class UIBuyGameMoney final : public View {
public:
    struct Handlers {
        std::function<void()> exchange;
        std::function<void()> close;
    };

    explicit UIBuyGameMoney(const Handlers& handlers) : View("GUI/UI_BuyCoin/BuyCoin.ExportJson")
    {
        blockTouches();
        loadPictures({"UI_000_049_0", "Frame_100", "Frame/Frame_101", "Frame/ScrollView/UI_036_001",
                      "Frame/ScrollView/UI_036_002", "Frame_010_1", "UI_000_094", "UI_036_001", "UI_036_002",
                      "Frame_010_2", "Frame_010_3", "GetNum/UI_000_048"});
        setCaptions({{"Word_1", Word::Title},
                     {"Word_2", Word::Title},
                     {"Word_4", Word::Price},
                     {"Word_5", Word::Yield},
                     {"Word_8", Word::Exchange},
                     {"Frame/ScrollView/Word_1", Word::Exchange},
                     {"Frame/ScrollView/Word_3", Word::Gained}});
        swallowTouches(image("Frame_100"));
        onTap(image("UI_000_049_0"), handlers.close);
        onTap(button("Button_038"), handlers.close);
        onTap(exchangeButton_, handlers.exchange);
        log_->setTouchEnabled(true);
        log_->setBounceEnabled(false);
        // These widgets serve only as templates: they stay hidden, and AddBuyGameMoneyRecord
        // clones them for each logged row.
        for (const char* path : kRowTemplates)
            setShown(fmt::format("Frame/ScrollView/{}", path), false);
        // The overlay with the gained amount is hidden by opacity, not visibility, because each
        // exchange sets it opaque and then fades it out.
        find("GetNum")->setOpacity(0);
        uicommon::fitBelowTheTalkButton(root(), kFrameTop, kFrameFoot, "UI_000_049_0");
        updateInfo();
    }

    // Redraws from the player's current count and level, so it must run after those have changed.
    // When no further price row exists the price and yield become 0, and the multiplier pictures
    // keep their last state.
    void updateInfo()
    {
        setText("Word_3", exchangeCountText());
        const auto* exchange = nextExchange();
        if (!exchange) {
            setText("Word_6", "0");
            setText("Word_7", "0");
            return;
        }
        setNumber("Word_6", exchange->crystalPrice);
        setNumber("Word_7", yieldOf(*exchange, GameObjs::player().GetLv()));
        for (std::size_t i = 0; i < kMultipliers.size(); ++i) {
            const int m = kMultipliers[i];
            // Both ends are included: a range of 2 to 4 lights the entries 2, 3 and 4.
            const bool lit = exchange->lowestMultiplier <= m && m <= exchange->highestMultiplier;
            setPicture(fmt::format("UI_032_018_{}", i + 1), lit ? "UI_032_019.pkm" : "UI_032_018.pkm");
            // Unlit labels use pictures 001 to 006 and lit ones 007 to 012, so the third
            // multiplier shows 003 or 009.
            setPicture(fmt::format("UI_032_00{}", i + 1), fmt::format("UI_032_0{:02}.pkm", i + 1 + (lit ? 6 : 0)));
        }
    }

    void setUseButtonGrayScale(bool usable)
    {
        exchangeButton_->setTouchEnabled(usable);
        setGrey(exchangeButton_, !usable);
        find("Word_8")->setColor(usable ? engine::Color{255, 255, 255} : engine::Color{150, 150, 150});
    }

    /// The widgets of one logged exchange: spend label, crystals, crystal icon, gain label, coin icon, gold,
    /// multiplier.
    using MyScrollViewData = std::vector<engine::Node*>;

    // Flashes the gained amount over the popup, then adds a row to the log. A multiplier of 1 uses
    // the plain number group; a higher one uses the second group, which has two more digits for
    // the multiplier.
    void AddBuyGameMoneyRecord(int crystals, int money, int multiplier)
    {
        const bool multiplied = multiplier > 1;
        engine::Node* shown = find(multiplied ? "GetNum/Num_2" : "GetNum/Num_1");
        showDigits(shown, "UI_032_025_{}", kDigits, money, kFirstMoneyDigit);
        if (multiplied)
            showDigits(shown, "UI_032_036_{}", 2, multiplier, kFirstMultiplierDigit);
        setShown("GetNum/Num_1", !multiplied);
        setShown("GetNum/Num_2", multiplied);
        engine::Node* overlay = find("GetNum");
        // A fade from the previous exchange may still be running; left alone it would hide the new
        // amount too early.
        overlay->stopAllActions();
        overlay->setOpacity(255);
        playAnimation("Animation");
        overlay->runAction(engine::act::sequence({engine::act::delay(0.9f), engine::act::fadeOut(0.1f)}));

        MyScrollViewData row;
        for (std::size_t i = 0; i < std::size(kRowTemplates); ++i) {
            auto* original = find<engine::Widget>(fmt::format("Frame/ScrollView/{}", kRowTemplates[i]));
            engine::Widget* copy = original->clone();
            log_->addChild(copy, kRowZ[i], 0);
            // The multiplier label is cloned for a plain exchange too and merely hidden, so every
            // row has seven widgets and the fixed indexes below hold.
            copy->setVisible(i != 6 || multiplied);
            row.push_back(copy);
        }
        ::setText(row[1], std::to_string(crystals));
        ::setText(row[5], std::to_string(money));
        ::setText(row[6], fmt::format("X {} UP", multiplier));
        // Newest first: updateScrollViewDisplay counts upwards from the bottom and relies on this
        // order.
        rows_.push_front(std::move(row));
        updateScrollViewDisplay();
    }

    void clearAllRecord()
    {
        // The widgets must leave the scroll view before the list is cleared, since rows_ holds the
        // pointers by which they are found.
        for (const auto& row : rows_) {
            for (engine::Node* widget : row)
                widget->removeFromParent();
        }
        rows_.clear();
    }

private:
    // Lays out the rows with the oldest on top and the newest at the bottom. Up to five rows hang
    // from the top of the view: with three, they stand 85, 50 and 15 below its upper edge, newest
    // to oldest. With more, the content grows and rows are counted from its foot: seven give a
    // height of 245, with the newest at 15 and the oldest at 225.
    void updateScrollViewDisplay()
    {
        const int n = static_cast<int>(rows_.size());
        const engine::Size view = log_->getContentSize();
        log_->setInnerContainerSize(n > kRowsInView ? engine::Size{view.width, kRowPitch * n} : view);
        int k = n > kRowsInView ? 0 : 1;
        for (const auto& row : rows_) {
            const float y = n > kRowsInView ? 15 + kRowPitch * k : view.height - 15 + kRowPitch * (k - n);
            // Only the height is set, so each clone keeps the horizontal place of its template.
            // The multiplier label sits one unit lower than the rest.
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i]->setPositionY(i == 6 ? y - 1 : y);
            ++k;
        }
        log_->scrollToBottom(0.5f);
    }

    // These two are looked up once the View base has loaded the layout and before the
    // constructor's body runs, which already uses both.
    engine::Button* exchangeButton_ = button("FrameBtn_051");
    engine::ScrollView* log_ = find<engine::ScrollView>("Frame/ScrollView");
    std::list<MyScrollViewData> rows_;
};

/// The hint that the day's exchanges are used up, with or without a higher VIP level to reach.
class UIBuyGameMoneyOtherInfo final : public engine::Widget {
public:
    struct Handlers {
        std::function<void()> levelUp;
        std::function<void()> close;
    };

    // Loads both hints into one widget and gives them the same frame and close handling;
    // updateInfo later decides which one is visible. Only the first has a button that leads on to
    // the market.
    explicit UIBuyGameMoneyOtherInfo(const Handlers& handlers)
        : levelUp_(Panel::load("GUI/UI_BuyCoin/BuyCoin_Info1.ExportJson", this)),
          noneLeft_(Panel::load("GUI/UI_BuyCoin/BuyCoin_Info2.ExportJson", this))
    {
        setName("UIBuyGameMoneyOtherInfo");
        setAnchorPoint({0, 0});
        setContentSize(levelUp_.root()->getContentSize());
        for (const Panel& hint : {levelUp_, noneLeft_}) {
            hint.loadPictures({"UI_000_049", "Frame_100"});
            hint.setCaptions({{"Word_1", Word::Title}, {"Word_2", Word::Title}});
            hint.swallowTouches(hint.image("Frame_100"));
            hint.onTap(hint.image("UI_000_049"), handlers.close);
            hint.onTap(hint.button("Button_038"), handlers.close);
        }
        levelUp_.loadPictures({"Frame_101"});
        levelUp_.setCaptions({{"Word_4", Word::RaiseVip}, {"Word_5", Word::MoreAtHigherVip}});
        levelUp_.onTap(levelUp_.button("FrameBtn_052"), handlers.levelUp);
        noneLeft_.loadPictures({"Frame_010_1", "Frame_010_2", "Frame_010_3"});
        noneLeft_.setCaptions({{"Word_4", Word::NoneLeft}});
    }

    // The numbers are those of EUIType: 0 shows the hint to raise the VIP level, 1 the one that
    // nothing is left. Any other value leaves the widget as it was.
    void updateInfo(int type)
    {
        if (type != 0 && type != 1)
            return;
        const Panel& shown = type == 0 ? levelUp_ : noneLeft_;
        levelUp_.root()->setVisible(type == 0);
        noneLeft_.root()->setVisible(type == 1);
        shown.setText("Word_3", exchangeCountText());
    }

private:
    Panel levelUp_;
    Panel noneLeft_;
};

namespace uicontroler {

CUIBuyGameMoney::CUIBuyGameMoney()
{
    setRedPointMask(RedPoint::Player);
}

bool CUIBuyGameMoney::openUI()
{
    // Without its record the exchange stays locked, and no number is read from it.
    if (!TABLES::CommonValue::find(FeatureValue::Exchange)) {
        CUIShowMessage::getInstance()->open("Error!", true);
        return false;
    }
    if (!CheckCommonValueCondition(&GameObjs::player(), FeatureValue::Exchange)) {
        CUIShowMessage::getInstance()->open(
            composeUIWord(WordId(Word::Unlocks), GetCommonValueValueByTableID(FeatureValue::Exchange)), true);
        return false;
    }
    setShowInfoBar(true);
    return ReturnBaseCUI::openUI();
}

engine::Node* CUIBuyGameMoney::makeView()
{
    return engine::make<UIBuyGameMoney>(UIBuyGameMoney::Handlers{
        .exchange = [this] { touchExchangeBtn(); },
        .close = [this] { closeUI(); },
    });
}

bool CUIBuyGameMoney::createUI()
{
    // A view kept from an earlier opening still shows old figures. On a first opening there is
    // none yet, and its constructor fills them in.
    if (view())
        view()->updateInfo();
    if (!Screen::createUI())
        return false;
    takeChange(PlayerDataKind::Player);
    // The flag is requested only while it is unset, so later openings do not send it again.
    if (!GameObjs::player().GetGameFlag(kExchangeSeenFlag) &&
        CheckCommonValueCondition(&GameObjs::player(), FeatureValue::Exchange))
        BATCH_COMMAND(RequestSetSpecFlag, kExchangeSeenFlag, true);
    return true;
}

// The log covers a single opening, so its rows go when the popup closes, provided the view still
// exists by then.
void CUIBuyGameMoney::closeUI()
{
    HalfMiddleLayerCUI::closeUI();
    if (view())
        view()->clearAllRecord();
}

void CUIBuyGameMoney::setRefresh()
{
    // The view is tested first, so takeChange is not called while there is nothing to redraw.
    if (view() && takeChange(PlayerDataKind::Player))
        view()->updateInfo();
}

int CUIBuyGameMoney::checkExchangeCondition()
{
    const auto* vip = playerVip();
    const int levels = TABLES::VIP::count();
    // The last record of the VIP table is taken as the highest level, so the table's order matters
    // here.
    const auto* top = levels > 0 ? TABLES::VIP::at(levels - 1) : nullptr;
    if (!vip || !top)
        return 0;
    const unsigned today = GameObjs::player().exchangesToday();
    // The top level's limit has to be tested first. With 3 exchanges allowed to the player and 10
    // at the top, a count of 3 offers a VIP level-up and a count of 10 says none are left; in the
    // other order a player who had used all 10 would be told to raise the level.
    if (today >= top->exchangesPerDay) {
        CUIBuyGameMoneyOtherInfo::getInstance()->openUI(CUIBuyGameMoneyOtherInfo::OutOfChangeCount);
        return 0;
    }
    if (today >= vip->exchangesPerDay) {
        CUIBuyGameMoneyOtherInfo::getInstance()->openUI(CUIBuyGameMoneyOtherInfo::VipLevelUp);
        return 0;
    }
    return 1;
}

void CUIBuyGameMoney::touchExchangeBtn()
{
    if (checkExchangeCondition() == 0)
        return;
    // The allowance and the prices come from different tables, so an allowed exchange may still
    // have no price row; then no request is sent.
    const auto* exchange = nextExchange();
    if (!exchange)
        return;
    if (GameObjs::player().GetRealMoney() < exchange->crystalPrice) {
        cuimessage::CUIMessageBox::getInstance()->show(ToWordString(Word::GemsShort),
                                                       [this](bool yes) { gotoShop(yes); });
        return;
    }
    if (view()) {
        // Locked before the request goes out, so that a second tap cannot send another while the
        // first is unanswered. The reply unlocks the button, or the timer after ten seconds.
        view()->setUseButtonGrayScale(false);
        if (!timers().isScheduled(kSafeguard))
            timers().once(kSafeguard, kSafeguardSeconds, [this] { safeguardChangeButton(); });
    }
    SEND_COMMAND(RequestBuyGameMoney);
}

void CUIBuyGameMoney::RecieveBuyGameMoneyRecord(const MSG_BUYGAMEMONEY_GTOC& reply)
{
    const BuyGameMoneyRecord& record = reply.record;
    // Unlocking and cancelling the timer come before the result is looked at, so a refused
    // exchange frees the button as well.
    if (view())
        view()->setUseButtonGrayScale(true);
    timers().cancel(kSafeguard);
    if (record.result != 0)
        return;
    // The exchange is the player's whether or not the popup still shows.
    Player& player = GameObjs::player();
    // The amounts are those of the reply, not the price and yield the popup displayed.
    player.DelRealMoney(record.crystals);
    player.AddGameMoney(record.gameMoney);
    // Must precede updateInfo below, which finds the next price by this count: going from 2 to 3
    // makes it show row 4.
    player.SetTodayGemChangedGameMoneyTime(static_cast<std::uint8_t>(player.exchangesToday() + 1), true);
    if (!view())
        return;
    view()->AddBuyGameMoneyRecord(record.crystals, static_cast<int>(record.gameMoney.get()), record.multiplier);
    view()->updateInfo();
    AudioManager::getInstance()->playEffsound_gold();
}

// Only the button changes here. The request is not withdrawn, and a reply that comes later is
// still booked in full.
void CUIBuyGameMoney::safeguardChangeButton()
{
    if (view())
        view()->setUseButtonGrayScale(true);
}

void CUIBuyGameMoney::gotoShop(bool yes)
{
    if (yes)
        CUIMarket::getInstance()->openUI(UIMarketPage::Crystal);
}

bool CUIBuyGameMoneyOtherInfo::openUI(EUIType type)
{
    // Stored before the base class opens the screen, because reloadUIData reads it to choose the
    // hint.
    type_ = type;
    return TopLayerCUI::openUI();
}

engine::Node* CUIBuyGameMoneyOtherInfo::makeView()
{
    return engine::make<UIBuyGameMoneyOtherInfo>(UIBuyGameMoneyOtherInfo::Handlers{
        .levelUp = [] { CUIMarket::getInstance()->openUI(UIMarketPage::Crystal); },
        .close = [this] { closeBoth(); },
    });
}

void CUIBuyGameMoneyOtherInfo::reloadUIData()
{
    view()->updateInfo(type_);
}

void CUIBuyGameMoneyOtherInfo::setRefresh()
{
    if (view() && takeChange(PlayerDataKind::Player))
        reloadUIData();
}

// With no exchange left the popup behind the hint has nothing to offer, so dismissing the hint
// closes that as well.
void CUIBuyGameMoneyOtherInfo::closeBoth()
{
    closeUI();
    CUIBuyGameMoney::getInstance()->closeThisUI();
}

} // namespace uicontroler
