/*
 * Shows the guild's exploring teams and free slots on one page and the finished teams on another,
 * as cards built from plain records. addIcon appends records and starts a chain of queued tasks;
 * each run of setIcon makes or reuses one card and fills it through setData. When no record is
 * left, modifyIcon stacks the cards, addLine puts in the heading of the extra slots, and the teams
 * page opens. Each page keeps its records and cards in the same order, so one index serves both,
 * and `built` tells how many cards are filled. Touches and the running progress go out through
 * optional handlers.
 */
#include "screens/guild/explore/UIGuild_Explore.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "data/time/GameTime.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "screens/guild/explore/ExploreTip.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/text/Fonts.h"
#include "ui/text/TextFitting.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using Index = UIGuild_Explore::EGuildExplorePageIndex;
using State = GuildExploreData::State;

namespace {

// Ids in the word table. SlotName and ExtraSlotName are bases to which setData adds the slot: slot
// 3 reads word 60952 + 3 = 60955.
enum class Word {
    Day = 38,
    DaysLeft = 255,
    SlotName = 60952,
    ExtraSlotName = 60863,
    TeamsPage = 60950,
    FinishedPage = 60951,
    ExtraSlots = 60962,
    FreeSlot = 60970,
    Leader = 60968,
    Exploring = 60978,
    Collect = 60979,
    Finished = 60992,
};

constexpr int kSeats = 7;
constexpr int kTipZ = 10;
constexpr int kCollectSparkles = 13;
constexpr int kModelTrack = 0;
constexpr float kModelHeight = 163.5f;
constexpr std::string_view kTopBone = "top_dum";
constexpr int kSeatStep = 77;
constexpr int kHeaderHeight = 70;
// How long after its end a finished team's days are counted down: 30 days of 86400 seconds.
constexpr std::int64_t kCollectSeconds = 2592000;
constexpr float kCardWidth = 590;
/// A finished team's card is this much taller than an exploring one.
constexpr float kFinishedRaise = 80;
// The slot's number and title, on the same line in every card.
constexpr float kBadgeX = 31, kTensX = 24, kOnesOfTwoX = 39, kOnesOfTwoScale = 0.95f;
constexpr float kTitleX = 64, kTitleAboveNumber = 2;
// The seats run from the right, the first at the right end; a name stands right of its seat and is cut to fit.
constexpr float kLastSeatX = 25, kSeatScale = 0.55f, kSeatNameRight = 38;
constexpr int kSeatNameWidth = 50;
const Color kTitleBoxColour{255, 220, 150};
const Color kInnerBoxColour{79, 64, 45};

bool isExtra(int slot)
{
    return slot >= GuildExploreData::kFirstExtraSlot;
}

/// The z under which a card's widgets lie; the first card is drawn over the next.
int cardZ(std::size_t cards, int index)
{
    // Leaves each card a hundred steps, more than the ZStep values use. With three cards the first
    // starts at 300 and the last at 100, so even the last stays above the heading that addLine
    // puts at 0 to 3.
    constexpr int kZPerCard = 100;
    return (static_cast<int>(cards) - index) * kZPerCard;
}

std::string digit(int number)
{
    // Takes a single digit from 0 to 9; setData splits the slot's number before calling.
    return fmt::format("UI_000_107_{}.pkm", number);
}

// The z of each kind of a card's widgets, above the card's own hundred.
enum ZStep {
    // The order matters, as a later entry is drawn over an earlier one: the bar over its frame,
    // and the label, price box and caption over the button. The last value must stay below the
    // hundred that cardZ gives a card.
    BackgroundZ = 1,
    HeaderZ,
    TitleBoxZ,
    BadgeZ,
    DigitZ,
    BarFrameZ,
    BarZ,
    ActionZ,
    LabelZ,
    InnerBoxZ,
    TitleZ,
    Line1Z,
    Line2Z,
    PercentZ,
    CaptionZ,
    DaysZ,
    ModelZ,
    SeatZ,
    NameZ,
    HeadZ,
    CrystalZ,
};

ImageView* picture(Node* list, int z, std::string_view frame, Vec2 anchor, Color color = kWhite)
{
    auto* image = ImageView::create();
    setPicture(image, frame);
    image->setAnchorPoint(anchor);
    image->setColor(color);
    list->addChild(image, z);
    return image;
}

/// Insets are the stretching middle, from the picture's top-left corner.
template <class Kind>
Kind* sliced(Kind* widget, Rect insets, Size size = {})
{
    // Without a size the widget keeps the one it has; makeIcon leaves it out where setData sets
    // the size by state.
    widget->setScale9Enabled(true);
    widget->setCapInsets(insets);
    if (size.width > 0)
        widget->setContentSize(size);
    return widget;
}

Text* label(Node* list, int z, const char* font, float size, TextAlign align, Color color, Vec2 anchor,
            std::string_view shown = {})
{
    auto* text = Text::create(shown, font, size);
    text->setHorizontalAlignment(align);
    text->setColor(color);
    text->setAnchorPoint(anchor);
    list->addChild(text, z);
    return text;
}

void emptyHolder(Node* holder)
{
    // A card's figure runs an endless action that holds a plain pointer to it, so the actions are
    // stopped before the children are removed.
    for (Node* child : std::vector(holder->getChildren()))
        child->stopAllActions();
    holder->removeAllChildren();
}

} // namespace

/// Where a card's parts stand, from the card's foot, and their sizes. A finished team's card is an exploring one's
/// raised by `kFinishedRaise`, but for its button and the days left, which stay at its foot.
struct ExploreCardPlaces {
    // Places count upwards from the foot. The background hangs from its top-left corner, so its y
    // lies at the card's top, not at 0.
    float height;
    float numberLine; // the line of the slot's number and title
    Vec2 background, header, titleBox;
    Size titleBoxSize;
    Vec2 action;
    float actionScale;
    Size actionSize;
    Vec2 line1, line2;
    Vec2 innerBox; // a free extra slot's price box, or a team's inner box
    Size innerBoxSize;
    float innerBoxScale;
    Vec2 label, labelOfExtra, crystal; // a free slot's
    Vec2 bar, percent, days, model;    // a team's
    float seatLine, nameLine;
};

namespace {

using CardPlaces = ExploreCardPlaces;

// The bar, percentage, days and model have no place here and stay at zero; setData hides the first
// three on a free card and leaves the model's holder empty.
constexpr CardPlaces kFreeCard{
    .height = 150,
    .numberLine = 120,
    .background = {0, 149},
    .header = {23, 142},
    .titleBox = {24, 88},
    .titleBoxSize = {335, 60},
    .action = {466, 57},
    .actionScale = 0.7f,
    .actionSize = {280, 100},
    .line1 = {44, 58},
    .line2 = {472, 57},
    .innerBox = {438, 58},
    .innerBoxSize = {130, 60},
    .innerBoxScale = 0.7f,
    .label = {466, 57},
    .labelOfExtra = {514, 57},
    .crystal = {414, 57},
    .seatLine = 54,
    .nameLine = 45,
};

// The label and crystal have no place here, since only free slots show them.
constexpr CardPlaces kTeamCard{
    .height = 320,
    .numberLine = 290,
    .background = {0, 319},
    .header = {23, 312},
    .titleBox = {25, 259},
    .titleBoxSize = {540, 110},
    .action = {452, 62},
    .actionScale = 0.9f,
    .actionSize = {250, 80},
    .line1 = {45, 237},
    .line2 = {45, 210},
    .innerBox = {25, 146},
    .innerBoxSize = {540, 120},
    .innerBoxScale = 1,
    .bar = {293, 179},
    .percent = {288, 179},
    .days = {45, 62},
    .model = {480, 130},
    .seatLine = 54,
    .nameLine = 45,
};

// Works on its own copy, so kTeamCard stays as it is. A new part of a team's card must be added to
// this list if it is to rise with the top of the card.
constexpr CardPlaces raised(CardPlaces card, float by)
{
    card.height += by;
    card.numberLine += by;
    for (Vec2* place : {&card.background, &card.header, &card.titleBox, &card.line1, &card.line2, &card.innerBox,
                        &card.bar, &card.percent, &card.model})
        place->y += by;
    card.seatLine += by;
    card.nameLine += by;
    return card;
}

// Gives a height of 400 and a number line at 370, with the button still at 62. The 80 gained at
// the foot are the room for the button, which an exploring team does not show.
constexpr CardPlaces kFinishedCard = raised(kTeamCard, kFinishedRaise);

/// A state that the server may add later is laid out as an exploring team's.
const CardPlaces& placesOf(State state)
{
    switch (state) {
    case State::Free: return kFreeCard;
    case State::Finished: return kFinishedCard;
    case State::Exploring: break;
    }
    return kTeamCard;
}

} // namespace

// The room a card takes in the stack: 150 for a free slot, 320 for an exploring team and 400 for a
// finished one. modifyIcon and addLine both count with it, so it has to agree with the places
// setData uses.
int UIGuild_Explore::cardHeight(State state)
{
    switch (state) {
    case State::Free:
    case State::Exploring:
    case State::Finished: return static_cast<int>(placesOf(state).height);
    }
    return 0; // a state unknown here takes no room
}

// Slots count from 0 but are shown from 1, and extra slots start again at 1: slot 0 shows 1, extra
// slot 100 shows 1 too.
int UIGuild_Explore::shownNumber(int slot)
{
    return isExtra(slot) ? slot - 99 : slot + 1;
}

// Counts whole days and drops the rest: one hour after the end 2588400 seconds remain, which shows
// as 29. Once the time is over the result stays at 0 instead of going negative.
int UIGuild_Explore::daysLeft(std::int64_t endTime, std::int64_t now)
{
    return static_cast<int>(std::max<std::int64_t>(endTime + kCollectSeconds - now, 0) / kSecondsPerDay);
}

float UIGuild_Explore::progress(std::int64_t endTime, std::int64_t now, int minutes)
{
    // A point without a time is done at its end, and a share of no time would be no number.
    if (minutes <= 0)
        return now >= endTime ? 100.f : 0.f;
    // With 60 minutes in all and 900 seconds to go this is 1 - 900 / 3600, so 75. The times are
    // subtracted as 64-bit integers first, because a float could not hold them to the second. The
    // clamp covers an end already past and one further off than the whole duration.
    const float percent = (1.f - static_cast<float>(endTime - now) / static_cast<float>(minutes * 60)) * 100.f;
    return std::clamp(percent, 0.f, 100.f);
}

// The head exists only on a filled seat, while the seat and name widgets are there from makeIcon
// on.
void UIGuild_Explore::HeadIcon::moveBy(Vec2 offset) const
{
    if (head)
        head->setPosition(head->getPosition() + offset);
    seat->setPosition(seat->getPosition() + offset);
    name->setPosition(name->getPosition() + offset);
}

// Adds to the present position, so a card must first be set back to its own places by setData, or
// the offsets pile up. Needs a card from makeIcon, as no widget is tested for null. The sparkles
// are not listed because they hang on the button and move with it.
void UIGuild_Explore::Icon::moveBy(Vec2 offset) const
{
    for (Node* widget :
         std::initializer_list<Node*>{background, header, titleBox, innerBox, badge, ones, tens, barFrame, bar, action,
                                      label, crystal, title, line1, line2, percent, caption, days, model})
        widget->setPosition(widget->getPosition() + offset);
    for (const HeadIcon& seat : seats)
        seat.moveBy(offset);
}

// Takes the card's widgets out of the list and then clears the pointers, so a second call finds
// nothing to do. Heads go through purge instead of removeFromParent, and the sparkles leave with
// the button that holds them.
void UIGuild_Explore::Icon::remove()
{
    for (Node* widget :
         std::initializer_list<Node*>{background, header, titleBox, innerBox, badge, ones, tens, barFrame, bar, action,
                                      label, crystal, title, line1, line2, percent, caption, days, model})
        if (widget)
            widget->removeFromParent();
    for (HeadIcon& seat : seats) {
        if (seat.head)
            seat.head->purge();
        if (seat.seat)
            seat.seat->removeFromParent();
        if (seat.name)
            seat.name->removeFromParent();
    }
    *this = {};
}

float UIGuild_Explore::modelScale(float topBoneY)
{
    // Scales a figure so that its top bone stands 163.5 high: a bone at 327 gives 0.5. A bone at
    // or below 0 gives no usable height, and the figure keeps its own size.
    return topBoneY > 0 ? kModelHeight / topBoneY : 1.f;
}

/// On a screen shorter than the design the tabs, their mark and the information button come down with the top bar, and
/// both lists give way between the bars.
void UIGuild_Explore::standBetweenTheBars()
{
    const float cut = engine::viewport().cutOff();
    if (cut <= 0)
        return;
    // The talk button stands a little lower under the top bar there, so the tab row goes a little further down.
    const float lower = cut + uicommon::talkButtonLowering();
    // The tab row goes down by the cut and the talk button's lowering together; the lists below
    // are given only that lowering. With a cut of 40 and a lowering of 10 these are 50 and 10.
    moveUp({"Frame_071", "PageBtn_001_1", "Word_1", "PageBtn_001_2", "Word_2", "UI_000_045", "Button_055"}, -lower);
    for (const char* part : {"UI_000_049", "ScrollView_1", "ScrollView_2"})
        uicommon::shortenBetweenTheBars(find(part), lower - cut);
}

UIGuild_Explore::UIGuild_Explore(Handlers handlers)
    : View("GUI/UI_Guild/Guild_Explore.ExportJson"), handlers_(std::move(handlers))
{
    blockTouches();
    standBetweenTheBars();
    info_ = button("Button_055");
    info_->setLocalZOrder(2000);
    setPicture(info_, "Button_055.pkm");
    onTap("Button_055", [this] {
        if (handlers_.info)
            handlers_.info();
    });
    // The layout numbers its parts from 1 and the pages count from 0, so PageBtn_001_1 opens page
    // 0, the teams.
    for (int k = 0; k < 2; ++k) {
        Page& p = pages_[static_cast<std::size_t>(k)];
        p.button = button(fmt::format("PageBtn_001_{}", k + 1));
        p.caption = text(fmt::format("Word_{}", k + 1));
        p.list = find<ScrollView>(fmt::format("ScrollView_{}", k + 1));
        onTap(fmt::format("PageBtn_001_{}", k + 1), [this, k] { openPageByIndex(static_cast<Index>(k)); });
    }
    marker_ = image("UI_000_045");
    // Has to follow the loop and the setting of info_, since it styles both tabs and shows or
    // hides both lists and the button.
    openPageByIndex(Index::Teams);
    initInfoPanel();
    setCaptions({{"Word_1", Word::TeamsPage}, {"Word_2", Word::FinishedPage}});
    loadPictures({"UI_000_049", "Frame_071", "UI_000_045"});
}

UIGuild_Explore::~UIGuild_Explore()
{
    unscheduleUpdate();
}

void UIGuild_Explore::initInfoPanel()
{
    tip_ = makeExploreTip(root(), "NameTip", kTipZ);
    tip_.root()->setPosition({320, 640});
}

// Progress stands still until the owner calls this; the destructor ends the schedule again.
void UIGuild_Explore::startUpdate()
{
    scheduleUpdate();
}

void UIGuild_Explore::openPageByIndex(Index index)
{
    // Hides everything while cards are being built but leaves page_ alone, so the last chosen page
    // is still known.
    if (index == Index::None) {
        for (Page& p : pages_)
            p.list->setVisible(false);
        info_->setVisible(false);
        return;
    }
    // There are two pages, 0 and 1; a higher value changes nothing.
    if (static_cast<int>(index) > 1)
        return;
    page_ = index;
    for (int k = 0; k < 2; ++k) {
        Page& p = pages_[static_cast<std::size_t>(k)];
        const bool chosen = k == static_cast<int>(index);
        styleTab(p.button, p.caption, chosen);
        p.list->setVisible(chosen);
    }
    info_->setVisible(index == Index::Teams);
}

// Drops the records but keeps the widgets, which the next build fills again instead of making new
// ones. With `built` at 0, card() and update() pass over the old cards until then.
void UIGuild_Explore::clearVecByIndex(Index index)
{
    Page& p = page(index);
    p.records.clear();
    p.built = 0;
    if (index == Index::Finished)
        marker_->setVisible(false);
}

// Appends to the page's records; for a fresh list clearVecByIndex has to come first. It returns
// before the cards are ready, and both lists stay hidden until setIcon has finished.
void UIGuild_Explore::addIcon(Index index, const std::vector<GuildExploreData>& records)
{
    Page& p = page(index);
    p.records.insert(p.records.end(), records.begin(), records.end());
    // Cards left over from a longer list go from the end, so the others keep their index: with
    // five cards and three records, cards 4 and 3 are deleted.
    while (p.cards.size() > p.records.size())
        deleteIcon(index, static_cast<int>(p.cards.size()) - 1);
    openPageByIndex(Index::None);
    if (index == Index::Finished && !records.empty())
        marker_->setVisible(true);
    // Only one chain of tasks runs at a time. Records added meanwhile need no second one, because
    // setIcon looks for unfilled records at each step.
    if (!building_) {
        building_ = true;
        queueTask(this, [this] { setIcon(); });
    }
}

// Gives the page that still has records without a filled card, 0 for the teams and 1 for the
// finished ones, or -1 when all are done. setIcon casts the result straight to Index, so the
// numbers must match that enum.
int UIGuild_Explore::isAddIconCompleted() const
{
    if (page(Index::Teams).built < static_cast<int>(page(Index::Teams).records.size()))
        return 0;
    if (page(Index::Finished).built < static_cast<int>(page(Index::Finished).records.size()))
        return 1;
    return -1;
}

int UIGuild_Explore::cardCount(Index index) const
{
    return static_cast<int>(page(index).cards.size());
}

// Null for an index out of range or a card not filled yet. The pointer leads into the page's own
// list of cards and must not be kept across a build or a deletion.
const UIGuild_Explore::Icon* UIGuild_Explore::card(Index index, int i) const
{
    const Page& p = page(index);
    return i >= 0 && i < p.built && i < static_cast<int>(p.cards.size()) ? &p.cards[static_cast<std::size_t>(i)]
                                                                         : nullptr;
}

// Does one card per call and queues itself for the next, which spreads a long list over several
// tasks.
void UIGuild_Explore::setIcon()
{
    const int pending = isAddIconCompleted();
    if (pending < 0) {
        building_ = false;
        // The order is needed: addLine enlarges the scroll area that modifyIcon has just set and
        // moves cards that are already stacked. The page is shown only after both.
        modifyIcon();
        addLine();
        openPageByIndex(Index::Teams);
        return;
    }
    const auto index = static_cast<Index>(pending);
    Page& p = page(index);
    // A card kept from an earlier build is used again; a new one is made only when the page has
    // run out of them.
    if (static_cast<int>(p.cards.size()) <= p.built)
        p.cards.push_back(makeIcon(p, p.built));
    setData(index, p.built);
    // Raised only after the card is filled, so update() and card() do not meet a half-made one.
    ++p.built;
    queueTask(this, [this] { setIcon(); });
}

// Makes the widgets for all states at once, so that a card can later change from a free slot to a
// team without new ones. Places, most texts and visibility are left to setData.
UIGuild_Explore::Icon UIGuild_Explore::makeIcon(Page& p, int index)
{
    Node* list = p.list;
    const int z = cardZ(p.records.size(), index);
    Icon icon;
    icon.background = sliced(picture(list, z + BackgroundZ, "Frame_050_1.pkm", {0, 1}), Rect{{70, 70}, {1, 1}});
    icon.header = sliced(picture(list, z + HeaderZ, "Frame_113.pkm", {0, 1}), Rect{{50, 25}, {1, 1}}, {420, 51});
    icon.titleBox =
        sliced(picture(list, z + TitleBoxZ, "Frame_103.pkm", {0, 1}, kTitleBoxColour), Rect{{15, 15}, {1, 1}});
    icon.badge = picture(list, z + BadgeZ, "UI_059_054.pkm", {0.5f, 0.5f});
    icon.ones = picture(list, z + DigitZ, "UI_000_107_0.pkm", {0.5f, 0.5f});
    icon.tens = picture(list, z + DigitZ, "UI_000_107_0.pkm", {0.5f, 0.5f});
    icon.barFrame = picture(list, z + BarFrameZ, "Bar_013_00.pkm", {0.5f, 0.5f});
    icon.barFrame->setScaleX(0.9f);
    icon.bar = LoadingBar::create();
    setPicture(icon.bar, "Bar_013_01.pkm");
    icon.bar->setScaleX(0.9f);
    icon.bar->setAnchorPoint({0.5f, 0.5f});
    list->addChild(icon.bar, z + BarZ);
    icon.action = Button::create();
    setPicture(icon.action, "FrameBtn_054.pkm");
    icon.action->setName("FrameBtn_054");
    icon.action->setAnchorPoint({0.5f, 0.5f});
    icon.action->setTouchEnabled(true);
    sliced(icon.action, Rect{{50, 45}, {1, 1}});
    list->addChild(icon.action, z + ActionZ);
    icon.label = picture(list, z + LabelZ, "UI_000_156.pkm", {0.5f, 0.5f});
    icon.label->setScale(0.8f);
    icon.innerBox = sliced(picture(list, z + InnerBoxZ, "Frame_103.pkm", {0, 1}, kInnerBoxColour),
                           Rect{{15, 15}, {1, 1}}, {540, 120});
    // The sparkles may fail to be created, so each use tests the pointer. They stay off until
    // fillTeam starts them.
    if ((icon.particles = MyParticleSystem::create(kCollectSparkles))) {
        icon.particles->setPosition({125, 40});
        icon.particles->stopEmitting();
        icon.action->addChild(icon.particles);
    }
    icon.crystal = picture(list, z + CrystalZ, "UI_036_001.pkm", {0.5f, 0.5f});
    icon.crystal->setScale(0.6f);
    icon.title = label(list, z + TitleZ, kTextFont, 28, TextAlign::Left, {255, 255, 149}, {0, 0.5f});
    icon.line1 = label(list, z + Line1Z, kTextFont, 20, TextAlign::Left, kBlack, {0, 0.5f});
    icon.line2 = label(list, z + Line2Z, kTextFont, 20, TextAlign::Left, kBlack, {0, 0.5f});
    icon.percent = label(list, z + PercentZ, kTextFont, 24, TextAlign::Centre, kWhite, {0.5f, 0.5f}, "100%");
    icon.caption = label(list, z + CaptionZ, kDisplayFont, 20, TextAlign::Centre, kWhite, {0.5f, 0.5f},
                         ToWordString(Word::Collect));
    icon.caption->setScaleX(1.2f);
    icon.days = label(list, z + DaysZ, kTextFont, 20, TextAlign::Left, {255, 255, 0}, {0, 0.5f});
    // An empty holder for the leader's figure, so that emptyHolder can clear the old figure
    // without touching the card's other parts.
    icon.model = Layout::create();
    list->addChild(icon.model, z + ModelZ);
    for (int s = 0; s < kSeats; ++s) {
        HeadIcon& seat = icon.seats[static_cast<std::size_t>(s)];
        seat.seat = picture(list, z + SeatZ, "UI_000_056.pkm", {0, 0});
        seat.seat->setName(fmt::format("Seat_{}", s + 1));
        // The same scale as kSeatScale, with which fillSeats sizes the head that takes this seat's
        // place.
        seat.seat->setScale(0.55f);
        seat.seat->setTouchEnabled(true);
        seat.name = label(list, z + NameZ, kTextFont, 18, TextAlign::Centre, {227, 196, 117}, {0.5f, 0.5f}, "Name");
    }
    return icon;
}

// An index out of range is ignored. The widgets must leave the list before the entry is erased, as
// the entry holds the pointers to them. Later cards move down by one, while their touch handlers
// keep the index they were given.
void UIGuild_Explore::deleteIcon(Index index, int i)
{
    Page& p = page(index);
    if (i < 0 || i >= static_cast<int>(p.cards.size()))
        return;
    p.cards[static_cast<std::size_t>(i)].remove();
    p.cards.erase(p.cards.begin() + i);
}

// Fills card i from record i; both must exist, as the index is not tested. The visible parts get
// places measured from the card's own foot, which also undoes the offsets of an earlier stacking.
void UIGuild_Explore::setData(Index index, int i)
{
    Page& p = page(index);
    const GuildExploreData& record = p.records[static_cast<std::size_t>(i)];
    const Icon& c = p.cards[static_cast<std::size_t>(i)];
    const bool extra = isExtra(record.slot);
    const bool free = record.state == State::Free;
    const bool exploring = record.state == State::Exploring;
    const bool finished = record.state == State::Finished;
    const CardPlaces& at = placesOf(record.state);

    setPicture(c.background, extra ? "Frame_050_13.pkm" : "Frame_050_1.pkm");
    setPicture(c.titleBox, extra ? "Frame_116.pkm" : "Frame_103.pkm");
    c.titleBox->setColor(extra ? kWhite : kTitleBoxColour);
    c.title->setText(
        ToWordString(WordId{static_cast<int>(extra ? Word::ExtraSlotName : Word::SlotName) + record.slot}));
    c.model->setPosition({0, 0});
    // Clears the figure of the card's last use; fillTeam adds a new one, and a free slot shows
    // none.
    emptyHolder(c.model);

    c.badge->setPosition({kBadgeX, at.numberLine});
    c.tens->setPosition({kTensX, at.numberLine});
    // Slot number 12 puts a 1 at x 24 and a slightly smaller 2 at 39; number 7 puts one full-size
    // digit in the middle of the badge, at 31, and hides the tens.
    const int number = shownNumber(record.slot);
    setPicture(c.ones, digit(number % 10));
    setPicture(c.tens, digit(number / 10));
    const bool twoDigits = number >= 10;
    c.ones->setPosition({twoDigits ? kOnesOfTwoX : kBadgeX, at.numberLine});
    c.ones->setScale(twoDigits ? kOnesOfTwoScale : 1.f);
    c.tens->setVisible(twoDigits);

    c.background->setPosition(at.background);
    c.background->setContentSize({kCardWidth, at.height});
    c.header->setPosition(at.header);
    c.titleBox->setPosition(at.titleBox);
    c.titleBox->setContentSize(at.titleBoxSize);
    c.title->setPosition({kTitleX, at.numberLine + kTitleAboveNumber});
    c.action->setPosition(at.action);
    c.action->setScale(at.actionScale);
    c.action->setContentSize(at.actionSize);
    c.line1->setPosition(at.line1);
    if (free)
        fillFreeSlot(p, c, record, at);
    else
        fillTeam(i, c, record, at);
    fillSeats(p, i, record, at);

    // A free slot shows its button with the label, an exploring team the bar without a button, and
    // a finished team the bar, the button with its caption, and the days left.
    c.barFrame->setVisible(!free);
    c.bar->setVisible(!free);
    c.percent->setVisible(!free);
    c.action->setVisible(!exploring);
    c.label->setVisible(free);
    if (c.particles)
        c.particles->setVisible(finished);
    c.caption->setVisible(finished);
    c.days->setVisible(finished);
}

// Handles both kinds of free slot; only an extra one shows a price with its crystal. The tap
// carries the slot itself, not the card's index.
void UIGuild_Explore::fillFreeSlot(const Page& p, const Icon& c, const GuildExploreData& record, const CardPlaces& at)
{
    const bool extra = isExtra(record.slot);
    const int slot = record.slot;
    ::onTap(c.action, [this, slot] { touchAddBtn(slot); });
    c.line1->setText(ToWordString(Word::FreeSlot));
    c.innerBox->setVisible(extra);
    c.line2->setVisible(extra);
    c.crystal->setVisible(extra);
    // On an extra slot the label moves right, from 466 to 514, to leave room on the button for the
    // crystal and the price.
    c.label->setPosition(extra ? at.labelOfExtra : at.label);
    if (extra) {
        // The inner box becomes the price box.
        setPicture(c.innerBox, "Frame_037_2.pkm");
        // Picture, colour, insets, scale, anchor and place of the box, and the style of line2,
        // differ from a team's. Cards are reused, so whatever is changed here has to be set again
        // in fillTeam.
        c.innerBox->setColor({26, 62, 74});
        sliced(c.innerBox, Rect{{16, 16}, {1, 1}}, at.innerBoxSize);
        c.innerBox->setScale(at.innerBoxScale);
        c.innerBox->setAnchorPoint({0.5f, 0.5f});
        c.innerBox->setPosition(at.innerBox);
        c.line2->setPosition(at.line2);
        c.line2->setAnchorPoint({1, 0.5f});
        c.line2->setHorizontalAlignment(TextAlign::Right);
        c.line2->setColor(kWhite);
        // The price rises with the number of extra teams now exploring; free and finished ones do
        // not count. With two under way, row 2 of the table is read, counting from 0. This relies
        // on addIcon storing all its records before the first card is filled.
        const auto exploringExtra = std::ranges::count_if(p.records, [](const GuildExploreData& team) {
            return isExtra(team.slot) && team.state == State::Exploring;
        });
        const auto* price = TABLES::ExploreEX::at(exploringExtra);
        // With more teams under way than the table has rows there is no price, and the text shows
        // "Error" instead.
        c.line2->setText(price ? std::to_string(price->crystalPrice.get()) : std::string("Error"));
        c.crystal->setPosition(at.crystal);
    }
}

// Fills exploring and finished teams alike; what only one of them shows is hidden by setData
// afterwards. That is why the sparkles are started and the days written here for both.
void UIGuild_Explore::fillTeam(int i, const Icon& c, const GuildExploreData& record, const CardPlaces& at)
{
    const bool extra = isExtra(record.slot);
    const bool finished = record.state == State::Finished;
    // Sets back all that fillFreeSlot may have changed on the box and on line2.
    setPicture(c.innerBox, "Frame_103.pkm");
    c.innerBox->setColor(extra ? Color{97, 55, 31} : kInnerBoxColour);
    sliced(c.innerBox, Rect{{15, 15}, {1, 1}}, at.innerBoxSize);
    c.innerBox->setScale(at.innerBoxScale);
    c.innerBox->setAnchorPoint({0, 1});
    c.innerBox->setPosition(at.innerBox);
    c.innerBox->setVisible(true);
    c.barFrame->setPosition(at.bar);
    c.bar->setPosition(at.bar);
    c.percent->setPosition(at.percent);
    ::onTap(c.action, [this, i] { touchGetBtn(i); });
    if (c.particles)
        c.particles->startSystem();
    c.caption->setPosition(at.action);
    c.crystal->setVisible(false);
    // Seat 0 is the leader's; setModel takes the figure from the same seat.
    c.line1->setText(composeUIWord(Word::Leader, record.seats[0].name.view()));
    c.line2->setVisible(true);
    c.line2->setPosition(at.line2);
    c.line2->setAnchorPoint({0, 0.5f});
    c.line2->setHorizontalAlignment(TextAlign::Left);
    c.line2->setColor(kBlack);
    if (const auto* point = TABLES::ExplorePoint::find(record.pointId))
        c.line2->setText(
            composeUIWord(finished ? Word::Finished : Word::Exploring, ToWordString(WordId{point->nameWord.get()})));
    c.days->setText(fmt::format("{}{} {}", ToWordString(Word::DaysLeft), daysLeft(record.endTime, GetServerGameTimeT()),
                                ToWordString(Word::Day)));
    c.days->setPosition(at.days);
    setModel(c, record, at.model);
}

// A seat holds either a head or an empty place to join. Heads are made only when needed and kept
// while the seat stays filled.
void UIGuild_Explore::fillSeats(Page& p, int i, const GuildExploreData& record, const CardPlaces& at)
{
    const bool free = record.state == State::Free;
    const bool exploring = record.state == State::Exploring;
    for (int s = 0; s < kSeats; ++s) {
        const GuildExploreSeat& seat = record.seats[static_cast<std::size_t>(s)];
        HeadIcon& icon = p.cards[static_cast<std::size_t>(i)].seats[static_cast<std::size_t>(s)];
        // Seat 0 stands at 77 * 6 + 25 = 487 and seat 6 at 25.
        const Vec2 place{static_cast<float>(kSeatStep * (kSeats - 1 - s) + kLastSeatX), at.seatLine};
        const bool filled = seat.playerId != 0;
        if (free || !filled) {
            // The pointer is cleared after the purge, because moveBy and remove take a set pointer
            // for a living head.
            if (icon.head)
                icon.head->purge();
            icon.head = nullptr;
        } else {
            if (!icon.head) {
                // The head is added to the list itself and not to the seat, so it needs the card's
                // z and has to be moved along by HeadIcon::moveBy.
                const int z = cardZ(p.records.size(), i) + HeadZ;
                icon.head = UIHeadComEX::create(p.list, EUIHeadComScaleKind::Unbuilt, z);
                icon.head->setScaleEX(kSeatScale);
            }
            icon.head->setPosition(place);
            icon.head->setHeadAndStepLvByHeroID(seat.heroId, seat.step, seat.star);
            icon.head->setVisibleEX(true);
            icon.head->setTouchEnabled(true);
            // The listener needs its own copy of the name, since the records may be cleared while
            // the head is still on the page.
            const std::string name(seat.name.view());
            icon.head->addTouchEventListener(
                [this, name](UISpecialCom*, TouchPhase phase) { touchHeadCom(phase, name); });
        }
        // Placed even when a head covers it, so that seat and name keep a right place for the
        // later shift by moveBy.
        icon.seat->setPosition(place);
        ::onTap(icon.seat, [this, i] { touchJoinBtn(i); });
        icon.name->setPosition({place.x + kSeatNameRight, at.nameLine});
        autoCutOffWord(icon.name, seat.name.view(), kSeatNameWidth);
        // Empty places show only on an exploring team, the one kind that can be joined; a free
        // slot shows neither places nor names.
        icon.seat->setVisible(exploring && !filled);
        icon.name->setVisible(!free && filled);
    }
}

// Adds the leader's figure to the card's holder. With no such hero or no figure the holder stays
// empty and the rest of the card is unaffected.
void UIGuild_Explore::setModel(const Icon& icon, const GuildExploreData& record, Vec2 place)
{
    const auto* hero = TABLES::Hero::find(record.seats[0].heroId);
    if (!hero)
        return;
    const std::string skeleton = hero->skeleton.str();
    CustomSpAnim* figure =
        CustomSpAnim::createWithFile(skeleton + ".json", skeleton + ".atlas", 1, CustomSpAnim::EReplacement::ErrorRole);
    if (!figure)
        return;
    figure->setName("Figure");
    if (!TABLES::EmptyStrField(hero->skin.str()))
        figure->setSkin(hero->skin.str());
    if (record.state == State::Exploring) {
        // An exploring team's leader walks without pause; a finished one's stands idle for two
        // seconds, plays "win" once through, and starts over.
        figure->setAnimation(kModelTrack, "move", true);
    } else {
        figure->runAction(act::forever(act::sequence({
            act::call([figure] { figure->setAnimation(kModelTrack, "idle", true); }),
            act::delay(2),
            act::call([figure] { figure->setAnimation(kModelTrack, "win", true); }),
            act::delay(figure->getDuration("win")),
        })));
    }
    figure->setDrawSilhouette(false);
    // Brings the pose up to date without moving time on, before the top bone's height is read for
    // the scale.
    figure->update(0);
    const float scale = modelScale(figure->getBonePosition(kTopBone).y);
    figure->setScaleX(-scale); // facing the other way
    figure->setScaleY(scale);
    figure->setPosition(place);
    icon.model->addChild(figure);
}

void UIGuild_Explore::touchAddBtn(int slot)
{
    if (handlers_.createTeam)
        handlers_.createTeam(slot);
}

void UIGuild_Explore::touchJoinBtn(int index)
{
    // The index was fixed when the card was filled, but clearVecByIndex may since have emptied the
    // records while the old card remains, so it is tested again at the tap.
    const Page& teams = page(Index::Teams);
    if (index >= 0 && index < static_cast<int>(teams.records.size()) && handlers_.joinTeam)
        handlers_.joinTeam(teams.records[static_cast<std::size_t>(index)]);
}

void UIGuild_Explore::touchGetBtn(int index)
{
    // Looks in the finished page only; the button that leads here is hidden on exploring teams.
    const Page& finished = page(Index::Finished);
    if (index >= 0 && index < static_cast<int>(finished.records.size()) && handlers_.getReward)
        handlers_.getReward(finished.records[static_cast<std::size_t>(index)]);
}

// Stacks each page from its foot upwards, raising each card by the heights of those below it. An
// exploring team followed by two free slots gives offsets of 300, 150 and 0 and a sum of 620.
void UIGuild_Explore::modifyIcon()
{
    for (Page& p : pages_) {
        const int count = std::min(static_cast<int>(p.records.size()), static_cast<int>(p.cards.size()));
        float sum = 0;
        for (int i = count - 1; i >= 0; --i) {
            p.cards[static_cast<std::size_t>(i)].moveBy({0, sum});
            sum += static_cast<float>(cardHeight(p.records[static_cast<std::size_t>(i)].state));
        }
        const Size size = p.list->getContentSize();
        // Cards taller than the list make it scroll. Otherwise the scroll area equals the list and
        // all cards move up by the gap, so that the first touches the top: 180 for a sum of 620 in
        // a list of 800.
        if (sum > size.height) {
            p.list->setInnerContainerSize({size.width, sum});
            continue;
        }
        p.list->setInnerContainerSize(size);
        for (const Icon& c : p.cards)
            c.moveBy({0, size.height - sum});
    }
}

// Expects the extra slots after the normal ones in the records, as h adds up their cards from the
// foot and the heading goes above them. Two free extra slots give 300, which puts the banner at
// 337.
void UIGuild_Explore::addLine()
{
    Page& p = page(Index::Teams);
    float h = 0;
    for (const GuildExploreData& record : p.records)
        if (isExtra(record.slot))
            h += static_cast<float>(cardHeight(record.state));
    // Made once and only moved on later builds. Its z of 0 to 3 keeps it behind the cards.
    if (!header_.backdrop) {
        Node* list = p.list;
        header_.backdrop = sliced(picture(list, 0, "UI_000_049.pkm", {0, 1}, kBlack), Rect{{15, 15}, {1, 1}});
        header_.line = sliced(picture(list, 1, "UI_000_070.pkm", {0, 1}), Rect{{15, 5}, {1, 1}}, {kCardWidth, 10});
        header_.banner = sliced(picture(list, 2, "Frame_104.pkm", {0.5f, 0.5f}), Rect{{90, 0}, {1, 1}}, {400, 60});
        header_.text = label(list, 3, kTextFont, 28, TextAlign::Centre, {255, 230, 124}, {0.5f, 0.5f},
                             ToWordString(Word::ExtraSlots));
    }
    header_.backdrop->setPosition({0, h + 40});
    header_.backdrop->setContentSize({kCardWidth, h + 40});
    header_.line->setPosition({0, h + 42});
    header_.banner->setPosition({294, h + 37});
    header_.text->setPosition({294, h + 38});
    const Size inner = p.list->getInnerContainerSize();
    // Adds 70 to the area modifyIcon has just set, so it may run only once after each stacking.
    // The normal cards then rise by the same 70 to clear the heading.
    p.list->setInnerContainerSize({inner.width, inner.height + kHeaderHeight});
    const int count = std::min(static_cast<int>(p.records.size()), static_cast<int>(p.cards.size()));
    for (int i = 0; i < count; ++i)
        if (!isExtra(p.records[static_cast<std::size_t>(i)].slot))
            p.cards[static_cast<std::size_t>(i)].moveBy({0, kHeaderHeight});
}

void UIGuild_Explore::update(float)
{
    // Read once, so that all cards are measured against the same moment.
    const std::int64_t now = GetServerGameTimeT();
    for (Page& p : pages_) {
        // Stops at `built`, so cards still waiting for their record are left out.
        for (int i = 0; i < p.built && i < static_cast<int>(p.cards.size()); ++i) {
            const GuildExploreData& record = p.records[static_cast<std::size_t>(i)];
            const Icon& c = p.cards[static_cast<std::size_t>(i)];
            if (record.state == State::Finished) {
                c.bar->setPercent(100);
                c.percent->setText("100%");
                continue;
            }
            if (record.state != State::Exploring)
                continue;
            // Without its point the card has no time to measure; its bar stays as it is.
            const auto* point = TABLES::ExplorePoint::find(record.pointId);
            if (!point)
                continue;
            const float percent = progress(record.endTime, now, point->minutes.get());
            c.bar->setPercent(percent);
            // The fraction is cut off, not rounded: 99.9 still shows 99%, and 100% appears only
            // when the time is really up.
            c.percent->setText(fmt::format("{}%", static_cast<int>(percent)));
            // Leaves the page's loop right after the call, since the handler may lead to new
            // records and `record` and `c` must not be used after that. The call comes again with
            // each update as long as the record still says Exploring.
            if (percent >= 100 && handlers_.completed) {
                handlers_.completed();
                break;
            }
        }
    }
}

// Shows the full name, which the card may have cut short, for as long as the head is held. Other
// phases, such as a moving finger, leave the tip as it is.
void UIGuild_Explore::touchHeadCom(TouchPhase phase, const std::string& name)
{
    if (phase == TouchPhase::Began)
        showExploreTip(tip_, name);
    else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        tip_.root()->setVisible(false);
    }
}
