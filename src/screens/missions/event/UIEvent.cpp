/*
 * Builds the events page from the event table and carries out what an event leads to. The
 * constructor and updateUI both go through InitScrollview, which drops finished and untimely
 * events, sorts the rest into rows and banners, and makes the rows over several frames but the
 * banner pages at once. A tap on either ends in goNextUIEvent, which reads the record's action for
 * that occasion and passes it to a handler of the page, a poster, another screen or a link. A
 * timer turns the banners, and updateHint keeps the dots in step with the page shown.
 */
#include "screens/missions/event/UIEvent.h"

#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/base/Files.h"
#include "screens/missions/poster/CUIEventPoster.h"
#include "session/GameObjs.h"
#include "session/platform/PlatformImpl.h"
#include "ui/common/TableHelpers.h"
#include "ui/common/UICommon.h"
#include "ui/resources/I18NUtils.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

constexpr int kListKind = 2;
constexpr float kRowHeight = 140;
constexpr float kBottomMargin = 10;
constexpr float kRowX = -3;
constexpr engine::Size kListSize{593, 599};
constexpr engine::Vec2 kListPlace{24, 180};
constexpr engine::Size kBannerSize{640, 345};
constexpr int kHintCount = 10;
constexpr float kTurnSeconds = 10;
constexpr float kTurnFactor = 4;
constexpr int kEntryFrame = 50;

enum class Action { Detail = 1, Poster = 2, Screen = 3, Link = 4 };

// The events whose action of kind 4 leads out of the game.
enum LinkedEvent { FanPage = 7, EventPage = 10, Forum = 12, OfferWall = 19 };

// The events that a player can finish, and the records that tell when.
enum FinishedEvent {
    SevenDayLogin = 1,
    SevenDaySpending = 2,
    FirstPack = 6,
    ChapterOffer = 11,
    FirstCrystalDraw = 15,
    SecondPack = 17,
    StoreOffer = 20,
    FirstStoreTurn = 21,
};
constexpr int kFirstPackEntry = 27;
constexpr int kSecondPackEntry = 35;
constexpr int kStoreOfferEntry = 62;
constexpr int kStoreTurnVersion = 352;
constexpr int kOfferChapter = 1;
constexpr int kOfferLastHiddenStep = 17;

/// A missing catalogue entry counts as never bought.
bool everBought(int catalogEntry)
{
    const auto* entry = TABLES::SalesCatalog::find(catalogEntry);
    return entry && GameObjs::player().getPayEverMark(entry->everMark);
}

TABLES::EventAction actionOf(const TABLES::TEventListType& event, UIEvent::EExitType exit)
{
    switch (exit) {
    case UIEvent::EExitType::Touched: return event.exit0;
    case UIEvent::EExitType::FirstButton: return event.exit1;
    case UIEvent::EExitType::SecondButton: return event.exit2;
    case UIEvent::EExitType::PosterClosed: return event.exit3;
    }
    return {};
}

void openLink(const TABLES::TEventListType& event, const UIEvent::Handlers& handlers)
{
    PlatformImpl& platform = PlatformImpl::getInstance();
    const PlatformSettings settings = PlatformHost::current().settings();
    const std::string title = ToWordString(event.titleWord);
    switch (event.id) {
    case FanPage: platform.openURL(settings.fanPageURL); break;
    // The doubled braces come out of fmt as single ones, so the address ends in
    // signed_key={signed_key}, a mark to be replaced later.
    case EventPage:
        // The access key goes in only on the way to the web view, so that no log of this address holds it.
        if (handlers.openWebPage)
            handlers.openWebPage(fmt::format("{}events/?gid={}&qevid={}&signed_key={{signed_key}}",
                                             settings.eventPageURL, settings.eventProductId, platform.getQevID()),
                                 title);
        break;
    case Forum:
        if (handlers.openWebPage)
            handlers.openWebPage(platform.getForumURL(), title);
        break;
    case OfferWall: platform.openTapjoyAdsWall(); break;
    default: break;
    }
}

} // namespace

// The strict comparison gives std::ranges::sort the ordering it requires; with >= two events of
// equal priority would each come before the other. Equal priorities end up in no fixed order, as
// that sort is not stable.
bool sortEvent(int first, int second)
{
    const auto* a = TABLES::EventList::find(first);
    const auto* b = TABLES::EventList::find(second);
    return a && b && a->priority > b->priority;
}

bool UIEvent::isEventOnTime(int eventId)
{
    return checkInEventShowTime(eventId);
}

bool UIEvent::isEventComplete(int eventId)
{
    const Player& player = GameObjs::player();
    const ActivityDataBlock& activity = player.activityData();
    const std::int64_t now = GetLocalGameTimeT();
    switch (eventId) {
    // At the recorded time itself the event still shows; it is finished once the clock has passed
    // it.
    case SevenDayLogin: return now > activity.day7LoginLastTime;
    case SevenDaySpending: return now > activity.day7CostLastTime;
    case FirstPack: return everBought(kFirstPackEntry);
    // Besides a purchase, early progress hides the offer: at chapter 1 step 17 it counts as
    // complete, while at step 18 or in chapter 2 it shows until bought. Without the catalogue
    // entry the answer is false before progress is looked at.
    case ChapterOffer: {
        if (!TABLES::SalesCatalog::find(kStoreOfferEntry))
            return false;
        const LevelProgress progress = player.levelInfo().getLevelProgress(LevelType::Normal);
        return everBought(kStoreOfferEntry) ||
               (progress.chapterId == kOfferChapter && progress.step <= kOfferLastHiddenStep);
    }
    case FirstCrystalDraw: return player.getHeroBoxLotteryIsFirstDiaLottery();
    case SecondPack: return everBought(kSecondPackEntry);
    case StoreOffer: return everBought(kStoreOfferEntry);
    // Both must hold: the player's record carries the version now in the common table, and
    // getCanFirstStoreTurn says no. A new version in the table therefore brings the event back
    // whatever the second answer is.
    case FirstStoreTurn: {
        if (!TABLES::CommonValue::find(kStoreTurnVersion))
            return false;
        return activity.firstStoreTurnVersion == GetCommonValueValueByTableID(kStoreTurnVersion) &&
               !player.getCanFirstStoreTurn();
    }
    default: return false;
    }
}

void UIEvent::goNextUIEvent(int eventId, EExitType exit, const Handlers& handlers)
{
    const auto* event = TABLES::EventList::find(eventId);
    if (!event)
        return;
    const TABLES::EventAction action = actionOf(*event, exit);
    // The parameter means a poster for Poster and a screen index for Screen; Link leaves it unread
    // and chooses by the event's id.
    switch (static_cast<Action>(action.kind)) {
    case Action::Detail:
        if (handlers.openDetail)
            handlers.openDetail(eventId);
        break;
    case Action::Poster: uicontroler::CUIEventPoster::getInstance()->openUI(action.parameter, eventId); break;
    case Action::Screen: goNextUI(action.parameter); break;
    case Action::Link: openLink(*event, handlers); break;
    default: break;
    }
}

void UIEvent::goNextUI(int index)
{
    uicommon::UICommon::openUIWithUIIndex(index);
}

UIEventCom::UIEventCom() : View("GUI/UI_Event/Event_com.ExportJson")
{
    setPicture("Frame_050", fmt::format("Frame_{:03}_1.pkm", kEntryFrame));
    loadPictures({"Frame_037_1", "Frame_025"});
    playAnimation("Animation");
}

void UIEventCom::setInfomationByID(int eventId)
{
    const auto* event = TABLES::EventList::find(eventId);
    if (!event)
        return;
    setWord("Word_1", event->titleWord);
    setWord("Word_2", event->summaryWord);
    setWord("Word_3", event->timeWord);
    manager::MyPicManager::loadToLayout(find<engine::Layout>("ItemGrid"), fmt::format("{}.pkm", event->icon.view()));
    setShown("Frame_025", event->marked != 0);
}

UIEvent::UIEvent(Handlers handlers) : View("GUI/UI_Event/Event.ExportJson"), handlers_(std::move(handlers))
{
    root()->setTouchEnabled(false);
    setShown("InfomationPage", false);
    list_->setContentSize(kListSize);
    list_->setPosition(kListPlace);
    onTap(image("UI_000_049"), handlers_.close);
    onTap(button("Button_038"), handlers_.close);
    // It stands so near the design's top edge that a shorter screen would leave it above its own.
    fit("Button_038", uicommon::EFixUIPosition::Top);
    swallowTouches(image("Frame_100"));
    loadPictures({"UI_000_102_1", "UI_000_102_2", "Frame_101"});
    setPicture("UI_000_102_1", "UI_000_102.pkm");
    setPicture("UI_000_102_2", "UI_000_102.pkm");
    pages_->setTurnFactor(kTurnFactor);
    pages_->addTurnListener([this](engine::PageView*) { updateHint(); });
    // InitScrollview ends in updateHint, which indexes ten hints and uses the pointers without a
    // check, so the list must be full before that call and the design must hold nodes UI_061_001_1
    // to UI_061_001_10.
    for (int i = 1; i <= kHintCount; ++i)
        hints_.push_back(find<engine::ImageView>(fmt::format("UI_061_001_{}", i)));
    timers().every("turn", kTurnSeconds, [this] { onAutoPlayTimer(); });
    InitScrollview();
}

void UIEvent::analysisData()
{
    entries_.clear();
    banners_.clear();
    for (const auto& event : TABLES::EventList::all()) {
        if (isEventComplete(event.id) || !isEventOnTime(event.id))
            continue;
        (event.displayKind == kListKind ? entries_ : banners_).push_back(event.id);
    }
    std::ranges::sort(entries_, sortEvent);
    std::ranges::sort(banners_, sortEvent);
}

void UIEvent::InitScrollview()
{
    list_->removeAllChildren();
    pages_->removeAllPages();
    analysisData();

    // The inner height never falls below the visible one: 3 rows need 420 and get 599, 5 rows get
    // 700. addEntry places rows down from this height, so it must be set before the first row is
    // made.
    listHeight_ = std::max(static_cast<float>(entries_.size()) * kRowHeight, list_->getContentSize().height);
    list_->setInnerContainerSize({list_->getContentSize().width, listHeight_});
    list_->jumpToTop();

    building_ = true;
    fillRows(
        list_, static_cast<int>(entries_.size()), [this](int index) { addEntry(index); },
        [this] { building_ = false; });

    for (const int eventId : banners_) {
        const auto* event = TABLES::EventList::find(eventId);
        if (!event)
            continue;
        auto* page = engine::make<engine::Layout>();
        page->setContentSize(kBannerSize);
        page->setClippingEnabled(true);
        page->setTag(eventId);
        page->setName(fmt::format("Banner_{}", eventId));
        onTap(page, [this, eventId] { goNextUIEvent(eventId, EExitType::Touched); });
        const std::string file =
            I18NUtils::appendI18nPath(fmt::format("GUI/UI_EventPoster/{}.pkm", event->banner.view()));
        // A missing picture leaves the page blank but still tappable, and it still counts for the
        // dots.
        if (engine::files::exists(file)) {
            auto* picture = engine::ImageView::create(file, engine::PictureSource::File);
            // The picture hangs from the page's top left corner and is scaled to its width: one
            // 320 wide is doubled to 640. What then reaches below the page's height of 345 is cut
            // off by the clipping. A width of 0 would divide by zero, so the scale is left alone.
            picture->setAnchorPoint({0, 1});
            picture->setPosition({0, kBannerSize.height});
            if (const float width = picture->getContentSize().width; width > 0)
                picture->setScale(kBannerSize.width / width);
            page->addChild(picture);
        }
        pages_->addPage(page);
    }
    updateHint();
}

void UIEvent::addEntry(int index)
{
    // Rows come one a frame, so analysisData may have refilled entries_ with fewer events since
    // the count was taken; the range check drops such late indexes.
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    const int eventId = entries_[static_cast<std::size_t>(index)];
    auto* row = engine::make<UIEventCom>();
    row->setTag(eventId);
    row->setName(fmt::format("Event_{}", eventId));
    row->setInfomationByID(eventId);
    onTap(row, [this, eventId] { goNextUIEvent(eventId, EExitType::Touched); });
    // Heights count upwards, so the first row has the largest y: with listHeight_ at 599 three
    // rows stand at 449, 309 and 169.
    row->setPosition({kRowX, std::trunc(listHeight_) - static_cast<float>(index + 1) * kRowHeight - kBottomMargin});
    list_->addChild(row);
}

// The dots run opposite to the pages: with 3 pages, page 0 lights hint index 2 and page 2 lights
// index 0. Hints from the page count upwards are hidden, so with no pages none shows.
void UIEvent::updateHint()
{
    const int count = pages_->pageCount();
    const int current = pages_->getCurrentPage();
    for (int i = 0; i < kHintCount; ++i) {
        engine::ImageView* hint = hints_[static_cast<std::size_t>(i)];
        hint->setVisible(i < count);
        ::setPicture(hint, i == count - 1 - current ? "UI_061_002.pkm" : "UI_061_001.pkm");
    }
}

void UIEvent::onAutoPlayTimer()
{
    const int count = pages_->pageCount();
    if (count == 0)
        return;
    // After the last page it goes back to the first: with 3 pages, 2 + 1 reaches the count and
    // becomes 0.
    const int next = pages_->getCurrentPage() + 1;
    pages_->scrollToPage(next >= count ? 0 : next);
}
