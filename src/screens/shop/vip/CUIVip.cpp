/*
 * Shows the VIP page and connects it to the player's data. The view class draws the level, three
 * cards and the benefits of one level at a time, and reaches the outside through three callbacks
 * or by opening the market. The controller supplies those callbacks, pushes fresh values with
 * reloadUIData and sends the claim request. After each setData with a valid level, a one-second
 * timer asks again what can be claimed, so the first card follows the player's data without a
 * reload. Closing the page may open a poster, depending on a mark kept in a file.
 */
#include "screens/shop/vip/CUIVip.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "screens/missions/poster/CUIEventPoster.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/shop/vip/VipLevels.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ShopRequests.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/resources/AccountFile.h"
#include "ui/screen/ScreenFit.h"
#include "ui/screen/View.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Word {
    Claim = 731,
    Renew = 732,
    DaysLeft = 733,
    BuyPackage = 734,
    DailyCrystals = 735,
    Title = 740,
    InfoTitle = 741,
    Info = 742,
    NoMonthCard = 41001,
    NoGoddess = 41003,
    NoOdin = 41004,
};

// touchCard tests for at most 3 days and checkBuyBtn for fewer than 4, which is the same limit in
// whole days. Both have to change together, or the first card would look usable and do nothing.
constexpr int kRenewalDays = 3;
constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kGrey{150, 150, 150};
constexpr engine::Vec2 kTitleAt{11, 259};
constexpr engine::Vec2 kTextAt{11, 237};
constexpr float kTextWidth = 498;
constexpr float kSwipe = 150;
// The square root of 2: a swipe must be wider than its height times this, about 35 degrees from
// the horizontal at most, or it counts as vertical scrolling.
constexpr double kSwipeSlope = 1.4142135623730951;

// The frame's foot and the crest ribbon's top, and the crest medal's left edge, on the design screen.
constexpr float kFrameFoot = 90;
constexpr float kRibbonTop = 1060;
constexpr float kMedalLeft = 60;
// On a screen short enough to lower the chat ticker's talk button beside the medal, the medal keeps right of this, and
// the ribbon this far below the screen's top.
constexpr float kClearOfTalk = 90;
constexpr float kBelowTheTop = 8;

/// There the page shrinks about the middle of the width until the medal clears the talk button, and comes down from
/// the top edge.
void standBesideTheTalkButton(engine::Node* page)
{
    const float cut = engine::viewport().cutOff();
    if (cut < uicommon::kShortScreenCut)
        return;
    constexpr float kMiddle = 320;
    // Chosen so that the medal's edge lands on the limit: (320 - 90) / (320 - 60) = 230 / 260,
    // about 0.885, and 320 - 260 * 0.885 is 90.
    const float scale = (kMiddle - kClearOfTalk) / (kMiddle - kMedalLeft);
    // The ribbon keeps its design height unless the visible top is too low for it. The foot is
    // then measured down from there with the same scale, so the page keeps its proportions.
    const float top = std::min(kRibbonTop, engine::viewport().visibleRect().top() - kBelowTheTop);
    uicommon::shrinkPageInto(page, {kFrameFoot, kRibbonTop}, {top - (kRibbonTop - kFrameFoot) * scale, top},
                             {"UI_000_049_4"});
}

/// The word, or the developer's text when the word is missing.
std::string wordOrLogged(Word word, const char* fallback)
{
    // The lookup comes first so that a missing word is logged and the page still shows readable
    // text.
    if (!TABLES::UIWord::find(static_cast<int>(word))) {
        engine::log("Data Error: uiWord id({}) is wrong!", static_cast<int>(word));
        return fallback;
    }
    return ToWordString(word);
}

std::string withNumber(Word word, const char* fallback, int number)
{
    return vip::fillNumber(wordOrLogged(word, fallback), number);
}

/// Days left of a buff that ends at this time, truncated; below 1 it is not running.
std::int64_t daysLeftOfBuff(std::int64_t end)
{
    // The division cuts towards zero, so 47 hours left give 1 day. 23 hours left and one hour past
    // the end both give 0, so 0 doesn't tell a last day from an ended buff.
    return (end - GetLocalGameTimeT()) / kSecondsPerDay;
}

/// The poster mark; a missing or empty file is written with the poster due.
AccountFile readPosterFile()
{
    AccountFile poster(uicontroler::CUIVip::kPosterSuffix);
    if (poster.empty())
        poster.set("Poster", "0").save();
    return poster;
}

} // namespace

/// The VIP page's widgets.
class UIVip final : public View {
public:
    // claimable gives the number of crystals ready to be claimed, 0 for none. The page copes
    // without it; claim is called only when claimable is set and positive.
    struct Handlers {
        std::function<void()> close;
        std::function<void()> claim;
        std::function<int()> claimable;
    };

    explicit UIVip(Handlers handlers) : View("GUI/UI_ShopMall/VIP.ExportJson"), handlers_(std::move(handlers))
    {
        blockTouches();
        setCaptions({{"Word_9", Word::Title}, {"Word_10", Word::InfoTitle}});
        loadPictures({"Frame_100", "Frame_101", "UI_030_059", "UI_030_066", "UI_030_067"});
        for (int i = 1; i <= 4; ++i)
            setPicture(fmt::format("UI_000_049_{}", i), "UI_000_049.pkm");
        for (int i = 1; i <= 3; ++i) {
            setPicture(fmt::format("Frame_070_{}", i), "Frame_070.pkm");
            setPicture(fmt::format("UI_000_048_{}", i), "UI_000_048.pkm");
        }
        setPicture("UI_000_102_1", "UI_000_102.pkm");
        setPicture("UI_000_102_2", "UI_000_102.pkm");
        // The frame keeps its own touches, because a tap on UI_000_049_4 closes the page.
        swallowTouches(image("Frame_100"));
        onTap(find("UI_000_049_4"), handlers_.close);
        onTap(button("Button_038"), handlers_.close);
        for (int card = 1; card <= 3; ++card)
            onTap(cardButton(card), [this, card] { touchCard(card); });
        onTap(button("FrameBtn_054_4"), [] {
            auto* box = cuimessage::CUIMessageBox::getInstance();
            box->show(ToWordString(Word::InfoTitle), ToWordString(Word::Info));
            box->setBtnTypeAndWord(UIMessageBox::EBtnType::OneButton, "", "");
        });
        onTouchPhase(find("ScrollView"), [this](engine::TouchPhase phase) { browse(phase); });
        setShown({"ScrollView/Button_040_1", "ScrollView/Button_040_2"}, false);
        redPoint_->setVisible(false);
        standBesideTheTalkButton(root());
    }

    // Stores the values that the timer and the taps work with later. A level without a record
    // stops after the level number, so the bar, cards, benefits and timer aren't set up by that
    // call.
    void setData(int level, std::int64_t exp, int monthDays, std::int64_t goddessDays, std::int64_t odinDays)
    {
        level_ = level;
        monthDays_ = monthDays;
        goddessDays_ = goddessDays;
        odinDays_ = odinDays;
        // The benefits start at level 1, so a player at level 0 sees those of level 1.
        shown_ = std::max(level, 1);
        setNumber("Word_1", level);
        const auto* record = TABLES::VIP::find(level);
        if (!record) {
            engine::log("Data Error: vip id({}) is wrong!", level);
            return;
        }
        setText("Word_2", fmt::format("{}/{}", exp, record->expToLeave.get()));
        find<engine::LoadingBar>("Bar_017_01")->setPercent(vip::progressPercent(exp, record->expToLeave));
        const std::string buy = wordOrLogged(Word::BuyPackage, "Buy Package");
        setText("Word_7", buy);
        setText("Word_8", buy);
        for (const char* label : {"Word_6", "Word_7", "Word_8"})
            text(label)->setFontSize(20);
        checkBuyBtn();
        setVipBenefit();
        // Only the claimable amount is asked anew on each tick; the day counts stay as they were
        // at the last setData.
        timers().every("cards", 1.0f, [this] { checkBuyBtn(); });
    }

private:
    engine::Button* cardButton(int card) const { return find<engine::Button>(fmt::format("FrameBtn_054_{}", card)); }

    // Card 1 belongs to Word_6, card 2 to Word_7 and card 3 to Word_8, hence the offset of 5.
    void setCard(int card, bool touchable)
    {
        cardButton(card)->setTouchEnabled(touchable);
        const engine::Color colour = touchable ? kWhite : kGrey;
        cardButton(card)->setColor(colour);
        find(fmt::format("Word_{}", card + 5))->setColor(colour);
    }

    // Cards 2 and 3 can be bought when fewer than 4 days are left. The first card puts claiming
    // before renewing: with nothing to claim, 10 days left give a grey claim button, 3 days left
    // an active renew button, and 0 days the renew button with the text for no card.
    void checkBuyBtn()
    {
        setCard(2, goddessDays_ < 4);
        setCard(3, odinDays_ < 4);
        const int amount = handlers_.claimable ? handlers_.claimable() : 0;
        // Hidden first and shown again only when there is something to claim, so the mark goes
        // away after a claim.
        redPoint_->setVisible(false);
        if (amount > 0) {
            setWord("Word_6", Word::Claim);
            setCard(1, true);
            redPoint_->setVisible(true);
            setText("Word_3", withNumber(Word::DailyCrystals, "Daily %d Crystals", amount));
        } else {
            const bool renewable = monthDays_ < 4;
            setWord("Word_6", renewable ? Word::Renew : Word::Claim);
            setCard(1, renewable);
            if (monthDays_ < 1)
                setWord("Word_3", Word::NoMonthCard);
            else
                setText("Word_3", withNumber(Word::DaysLeft, "%d Day(s) Left.", monthDays_));
        }
        const auto line = [](std::int64_t days, Word none) {
            return days < 1 ? ToWordString(none)
                            : withNumber(Word::DaysLeft, "%d Day(s) Left.", static_cast<int>(days));
        };
        setText("Word_4", line(goddessDays_, Word::NoGoddess));
        setText("Word_5", line(odinDays_, Word::NoOdin));
    }

    // Cards 2 and 3 lead to the market. The first asks for the amount again instead of relying on
    // the label, which can be up to a second old; with nothing to claim and more than kRenewalDays
    // left, the tap does nothing.
    void touchCard(int card)
    {
        using uicontroler::CUIMarket;
        if (card != 1 || !handlers_.claimable) {
            CUIMarket::getInstance()->openUI(UIMarketPage::Crystal);
            return;
        }
        // A claim shows on the card at the next check, once the answer has reached the model.
        if (handlers_.claimable() > 0)
            handlers_.claim();
        else if (monthDays_ <= kRenewalDays)
            CUIMarket::getInstance()->openUI(UIMarketPage::Crystal);
    }

    void setVipBenefit() { vip::layBenefits(find("ScrollView"), shown_, kTitleAt, kTextAt, kTextWidth); }

    // Touching down shows the arrows for the directions that exist, and lifting or cancelling
    // hides them and judges the swipe.
    void browse(engine::TouchPhase phase)
    {
        auto* area = find<engine::ScrollView>("ScrollView");
        if (phase == engine::TouchPhase::Began) {
            setShown("ScrollView/Button_040_1", shown_ > 1);
            setShown("ScrollView/Button_040_2", shown_ < vip::kTopLevel);
            return;
        }
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Cancelled)
            return;
        setShown({"ScrollView/Button_040_1", "ScrollView/Button_040_2"}, false);
        const engine::Vec2 began = area->getTouchBeganPosition(), ended = area->getTouchEndPosition();
        // Positive dx means the finger moved left, which leads to the next level. From x 500 to
        // 300 with 100 of vertical movement, 200 exceeds 141 and the level changes; with 150 of
        // vertical movement the limit is 212 and nothing happens.
        const float dx = began.x - ended.x, dy = began.y - ended.y;
        if (std::abs(dx) <= std::abs(dy) * kSwipeSlope)
            return;
        if (dx > kSwipe && shown_ <= vip::kTopLevel - 1)
            ++shown_, setVipBenefit();
        else if (dx < -kSwipe && shown_ > 1)
            --shown_, setVipBenefit();
    }

    Handlers handlers_;
    // Built while the members are initialised, which works because the base class has loaded the
    // layout by then. The mark becomes a child of the first card's button and moves with it.
    engine::ImageView* redPoint_ = [this] {
        auto* point = engine::make<engine::ImageView>();
        ::setPicture(point, "UI_000_045.pkm");
        point->setPosition({120, 66});
        point->setName("RedPoint");
        cardButton(1)->addChild(point, 5, 0);
        return point;
    }();
    int level_ = 0;
    int monthDays_ = 0;
    std::int64_t goddessDays_ = 0;
    std::int64_t odinDays_ = 0;
    // The level whose benefits are on display, not the player's own; browse moves it between 1 and
    // vip::kTopLevel.
    int shown_ = 1;
};

namespace uicontroler {

CUIVip::CUIVip()
{
    settings().enter = UIAnimation::Drop;
    settings().exit = UIAnimation::None;
}

// The callbacks capture this controller, so it has to outlive the view.
engine::Node* CUIVip::makeView()
{
    return engine::make<UIVip>(UIVip::Handlers{
        .close = [this] { touchCloseBtnEvent(); },
        .claim = [this] { getRewardEvent(); },
        .claimable = [this] { return checkCanGetEvent(); },
    });
}

void CUIVip::reloadUIData()
{
    const Player& player = GameObjs::player();
    // The month card comes as a stored number of days, while the two buffs are worked out from
    // their end times at this moment.
    view()->setData(player.GetVipLv(), player.GetVipExp(), player.payData().monthCardDays, getGoddnessBufferDay(),
                    getOdinBufferDay());
}

std::int64_t CUIVip::getGoddnessBufferDay()
{
    return daysLeftOfBuff(GameObjs::player().payData().goddessBufferEnd);
}

std::int64_t CUIVip::getOdinBufferDay()
{
    return daysLeftOfBuff(GameObjs::player().payData().odinBufferEnd);
}

void CUIVip::getRewardEvent()
{
    // Only sends the request. The view notices the result when checkCanGetEvent gives a different
    // amount on a later tick.
    SEND_COMMAND(RequestGetMonthCard);
}

// Gives the crystals only if the player's own check allows the claim; for any other result it
// gives 0, which the view reads as nothing to claim.
int CUIVip::checkCanGetEvent() const
{
    const Player& player = GameObjs::player();
    return player.checkGetMonthCardAdd() != MonthCardResult::Ok ? 0 : int{player.payData().claimableCrystals};
}

// The poster opens only while the mark is "0". The mark is set to "1" and saved before the poster
// opens, so later closings skip it until resetPosterFile makes it due again.
void CUIVip::touchCloseBtnEvent()
{
    closeUI();
    AccountFile poster = readPosterFile();
    if (poster["Poster"].asString() != "0")
        return;
    poster.set("Poster", "1").save();
    CUIEventPoster::getInstance()->openUI(vip::kPoster, vip::kPosterEvent);
}

void CUIVip::resetPosterFile()
{
    AccountFile poster = readPosterFile();
    // Saves only when the mark really changes; a file that was missing or empty has already been
    // written as due by readPosterFile.
    if (poster["Poster"].asString() == "1")
        poster.set("Poster", "0").save();
}

} // namespace uicontroler
