/*
 * Shows one event poster as a full-screen scroll view and fills it with the player's figures for
 * that event. The controller keeps the poster and event ids, builds the view from them, and
 * refills the same view on a reload or a repeated opening. The view loads a layout by poster id,
 * then sets marks, numbers or buttons according to that id. A tap on the page runs the close
 * callback, which destroys the view and then moves the event on. A button does the same before it
 * opens its own page. The spending and deadline sums are free functions, apart from the view.
 */
#include "screens/missions/poster/CUIEventPoster.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/text/PlayerCode.h"
#include "data/time/GameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "screens/missions/event/CUIEvent.h"
#include "screens/social/web/CUIWebPage.h"
#include "session/GameObjs.h"
#include "session/platform/PlatformHost.h"
#include "ui/common/UICommon.h"
#include "ui/screen/Panel.h"

#include <array>

#include <fmt/format.h>

namespace {

// The values are the poster ids: they complete the layout's file name as well as choose the case
// in setParameterByID. An id outside this list still loads its layout, with nothing filled in.
enum Poster { SevenDayLogin = 1, SevenDaySpending = 2, SpendingBonus = 3, Video = 4, Referral = 5 };
enum class Word { Go = 172, VideoTitle = 53483, VideoText = 53484 };
enum ButtonTag { VideoButton = 1, SpecialPageButton = 2, ReferralButton = 3 };

constexpr int kBonusStep = 1000;
constexpr int kLoginDays = 7;
// The mark after the seven daily ones; it has a picture of its own on the page.
constexpr int kLoginFinalMark = 8;
constexpr int kReferralSlots = 4;
constexpr std::array kSpendingThresholds{2010, 2011, 2012, 2013, 2014};
constexpr int kLastThreshold = 2015;
// One entry more than the thresholds: the sixth rate, at index 5, is for a player who has passed
// all five of them.
constexpr std::array kSpendingRates{2016, 2018, 2020, 2022, 2024, 2026};
constexpr int kSpecialPageIndex = 26;
constexpr int kReferralCodeIndex = 24;
constexpr const char* kPosterName = "poster";

} // namespace

namespace poster {

// The tier is the index of the first threshold above the amount spent. With thresholds of 100 and
// 200 and 100 spent, the first is no longer above it, so tier 1 applies and 100 are still to
// spend.
SpendingTier spendingTier(std::int64_t spent)
{
    // The start value means that no threshold lies above the amount; it stays when the loop finds
    // none.
    std::size_t tier = kSpendingThresholds.size();
    for (std::size_t i = 0; i < kSpendingThresholds.size(); ++i) {
        const auto* threshold = TABLES::Event::find(kSpendingThresholds[i]);
        // A threshold whose row is missing is passed over. The first match ends the search, so the
        // ids must stand in rising order of their amounts.
        if (threshold && threshold->amount > spent) {
            tier = i;
            break;
        }
    }
    // Past the five thresholds the amount comes from the row of kLastThreshold, while the rate
    // still comes from the tier's index.
    const int amountId = tier < kSpendingThresholds.size() ? kSpendingThresholds[tier] : kLastThreshold;
    const auto* amount = TABLES::Event::find(amountId);
    const auto* rate = TABLES::Event::find(kSpendingRates[tier]);
    if (!amount || !rate)
        return {};
    // Past the last tier nothing is left to spend.
    const std::int64_t toSpend = std::max<std::int64_t>(0, std::int64_t{amount->amount} - spent);
    // The rate is a percentage and the bonus is rounded up: 101 spent at 15 gives (1515 + 99) /
    // 100 = 16. A negative amount counts as 0 and earns 0.
    const std::int64_t bonus = (std::int64_t{rate->value} * std::max<std::int64_t>(spent, 0) + 99) / 100;
    return {.toSpend = toSpend, .bonus = bonus};
}

std::int64_t daysLeft(std::int64_t deadline, std::int64_t now)
{
    const std::int64_t left = deadline - now;
    if (left <= 0)
        return 0;
    // One second more than a full day gives 1 + 1 = 2, exactly one day gives 1.
    return left / kSecondsPerDay + (left % kSecondsPerDay != 0 ? 1 : 0);
}

} // namespace poster

/// A scroll view as large as the screen, holding the poster's page.
class UIEventPoster final : public engine::Widget {
public:
    explicit UIEventPoster(std::function<void()> close) : close_(std::move(close)) { setAnchorPoint({0, 0}); }

    // Builds the page anew on every call, so it also serves as the refresh. The old scroll view is
    // found by its name and removed first, or the pages would pile up.
    void setPosterByID(int posterId)
    {
        if (engine::Node* old = getChildByName(kPosterName))
            old->removeFromParent();
        auto* scroll = engine::ScrollView::create();
        scroll->setContentSize(engine::viewport().visibleSize());
        const Panel page = Panel::load(fmt::format("GUI/UI_EventPoster/EventPage_{}.ExportJson", posterId));
        engine::Widget* layout = page.root();
        setContentSize(scroll->getContentSize());
        addChild(scroll, 1);
        // The name goes on the direct child of this widget, where the next call looks for it. The
        // scroll view is added before the layout is tested, so it stands there empty when the
        // layout fails to load.
        scroll->setName(kPosterName);
        if (!layout)
            return;
        scroll->setInnerContainerSize(layout->getContentSize());
        layout->setName(kPosterName);
        scroll->addChild(layout, 1);
        page_ = Panel(layout);
        if (close_)
            onTap(layout, close_);
        // Comes after page_ is set, since the parts are looked up through it.
        setParameterByID(posterId);
    }

private:
    void setParameterByID(int posterId)
    {
        const Player& player = GameObjs::player();
        const ActivityDataBlock& activity = player.activityData();
        switch (posterId) {
        case SevenDayLogin:
            for (int day = 1; day <= kLoginDays; ++day)
                page_.setShown(fmt::format("UI_063_001_2_{}", day), player.getIsGetDay7LoginMark(day));
            page_.setShown("UI_063_001_3", player.getIsGetDay7LoginMark(kLoginFinalMark));
            break;
        case SevenDaySpending: {
            const std::int64_t spent = activity.day7CostCrystals;
            const poster::SpendingTier tier = poster::spendingTier(spent);
            page_.setNumber("Word_1", spent);
            page_.setNumber("Word_2", poster::daysLeft(activity.day7CostLastTime, GetLocalGameTimeT()));
            page_.setNumber("Word_3", tier.toSpend);
            page_.setNumber("Word_4", tier.bonus);
            break;
        }
        case SpendingBonus: {
            const std::int64_t bonus = activity.costBonusCrystals;
            page_.setNumber("Word_1", bonus);
            // What is missing to the next full step: 2300 gives 700. An exact multiple such as
            // 2000 gives a whole step of 1000, not 0.
            page_.setNumber("Word_2", kBonusStep - bonus % kBonusStep);
            break;
        }
        case Video:
            addButton("FrameBtn_054_1", VideoButton);
            addButton("FrameBtn_054_2", SpecialPageButton);
            // This page has a scroll view of its own, which gets the closing tap besides the
            // layout around it.
            page_.onTap("ScrollView", close_);
            page_.setWord("Word_1", Word::VideoTitle);
            page_.setWord("Word_2", Word::VideoText);
            break;
        case Referral: {
            addButton("FrameBtn_054", ReferralButton);
            page_.setWord("FrameBtn_054/Word", Word::Go);
            page_.onTap("ScrollView", close_);
            const int referred = player.GetReferralNum();
            page_.setText("ScrollView/Word_1", Hex_10_36(player.GetGID()));
            page_.setNumber("ScrollView/Word_2", referred);
            for (const auto& reward : TABLES::ReferralCode::all())
                if (reward.rewardSlot >= 1 && reward.rewardSlot <= kReferralSlots)
                    page_.setShown(fmt::format("ScrollView/UI_063_005_3_{}", int{reward.rewardSlot}),
                                   referred >= reward.id);
            break;
        }
        default: break;
        }
    }

    void addButton(const char* path, ButtonTag tag)
    {
        page_.onTap(page_.button(path), [this, tag] { onTouchButtonEvent(tag); });
    }

    void onTouchButtonEvent(ButtonTag tag)
    {
        // The poster goes first, and its event's closing action with it.
        std::function<void()> close = close_;
        if (close)
            close();
        switch (tag) {
        case VideoButton:
            uicontroler::CUIWebPage::getInstance()->openUI(PlatformHost::current().settings().videoPageURL);
            break;
        case SpecialPageButton: uicommon::UICommon::openUIWithUIIndex(kSpecialPageIndex); break;
        case ReferralButton: uicommon::UICommon::openUIWithUIIndex(kReferralCodeIndex); break;
        }
    }

    std::function<void()> close_;
    Panel page_;
};

namespace uicontroler {

bool CUIEventPoster::openUI(int posterId, int eventId)
{
    // Both ids are stored before the opening, because makeView and createUI read the poster id on
    // the way.
    posterId_ = posterId;
    eventId_ = eventId;
    return FullTopLayerCUI::openUI();
}

engine::Node* CUIEventPoster::makeView()
{
    auto* view = engine::make<UIEventPoster>([this] { onTouchPoster(); });
    view->setPosterByID(posterId_);
    return view;
}

bool CUIEventPoster::createUI()
{
    settings().enter = UIAnimation::Pop;
    // Read before showView, after which a new view and a kept one look the same. A new view was
    // filled by makeView and needs only fitting to the screen; a kept one is filled again for the
    // current id.
    const bool existed = view() != nullptr;
    if (!showView())
        return false;
    if (existed)
        view()->setPosterByID(posterId_);
    else
        uicommon::fitToScreen(view(), uicommon::EFixUIPosition::Bottom);
    return true;
}

void CUIEventPoster::closeUI()
{
    // Without a view nothing is closed, and the event is not moved on either.
    if (!view())
        return;
    ReturnBaseCUI::closeUI();
    destroyUI();
    // Last, so that whatever the event does next finds this poster already taken down.
    CUIEvent::getInstance()->goNextUIEvent(eventId_, UIEvent::EExitType::PosterClosed);
}

void CUIEventPoster::reloadUIData()
{
    if (view())
        view()->setPosterByID(posterId_);
}

} // namespace uicontroler
