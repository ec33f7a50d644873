// UIRank: the tabs, their drop-downs and header lines, and the reward and information buttons.

#include "screens/guild/rank/UIRank.h"

#include "data/tables/Tables.h"
#include "engine/scene/Viewport.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/screen/Toast.h"
#include "ui/text/Fonts.h"
#include "ui/widgets/DropDownLists.h"
#include "ui/widgets/UIHeadCom.h"

#include <fmt/format.h>

using namespace engine;
using Sub = eGuildContestSubType;

namespace {

enum class Word { GuildList = 55019, MemberList = 55020, NoGuild = 55046, Rewards = 55033 };

// Horizontal step between neighbouring open tabs, added to the first tab's own x by
// initTitleButton.
constexpr float kTabSpacing = 185;
constexpr Size kDownListRow{280, 45};
constexpr float kDownListFontSize = 24;
constexpr Vec2 kDownListPlace{180, 850};
constexpr Color kDownListColour{255, 230, 124};
// Above the cloned frames and labels, which are added to the same root at 3 and 4, so an opened
// list covers them.
constexpr int kDownListZ = 50;
// Places of Word_3 and Word_5. The arena shows three lines, 811 down to 756; a contest hides the
// middle one and draws the outer two closer, 804 and 763.
constexpr Vec2 kArenaLine1{162, 811}, kArenaLine3{162, 756}, kContestLine1{162, 804}, kContestLine3{162, 763};
constexpr int kRewardGlow = 13;

// One line of a drop-down. The value need not equal the line's index: the raid's second entry has
// index 1 and value 2, so a touched index has to be translated through DownList::values.
struct Entry {
    WordId word;
    int value; // the arena list or the sub-type
    bool needsGuild = false;
};

// What tells one tab from another: its contest, its title and hint, the words before the three
// header figures, and its drop-down entries.
struct TabPlan {
    std::optional<EContestKind> kind; // none for the arena
    WordId title;
    WordId hint;
    std::array<WordId, 3> header;
    std::vector<Entry> entries;
};

// The table is indexed by RankType, so its order must follow that enum, and a new tab also needs
// its place in tabs_, downLists_ and subTypes_. Each plan needs at least one entry, as
// initDownList reads entries[0]. It is built once, on the first call.
const std::array<TabPlan, 5>& plans()
{
    static const std::array<TabPlan, 5> kPlans{{
        {{}, 55006, 55014, {55011, 55012, 55013}, {{55007, 0}, {55009, 1}}},
        {EContestKind::GuildBattlePoints, 55018, 55024, {55021, 55022, 55023}, {{55019, 0}, {55020, 1, true}}},
        {EContestKind::GuildPointRace, 55027, 55034, {55030, 55031, 55032}, {{55019, 0}, {55020, 1, true}}},
        {EContestKind::SoloPointRace, 55079, 55085, {55081, 55082, 55083}, {{55079, 2}}},
        {EContestKind::GuildRaid, 56501, 56595, {56512, 56523, 56525}, {{56538, 0}, {56537, 2}}},
    }};
    return kPlans;
}

/// The raid's header names what its person list counts; a raid list of another sub-type has none.
std::optional<std::array<WordId, 3>> headerOf(UIRank::RankType tab, Sub sub)
{
    if (tab != UIRank::GuildRaid || sub == Sub::Guilds)
        return plans()[tab].header;
    if (sub == Sub::Players)
        return std::array<WordId, 3>{56511, 56523, 56524};
    // With no words to show, setPageInfo leaves the header's texts as they are.
    return std::nullopt;
}

/// A drop-down's entry; the list draws it in its own colour.
Text* entryLabel(WordId word)
{
    return Text::create(ToWordString(word), kTextFont, kDownListFontSize);
}

} // namespace

/// On a screen shorter than the design the chat ticker's bar, which comes down with the top bar, would stand over the
/// tabs above the header, while the drop-down and the header lines keep their places on every screen. There the tabs
/// stand below the header instead, the header's frame ends below the ticker's bar, and the list gives way at its top.
void UIRank::standBetweenTheBars()
{
    // A cut of zero or less means the screen is no shorter than the design, and the layout keeps
    // its own places.
    const float cut = viewport().cutOff();
    if (cut <= 0)
        return;
    constexpr float kStripTop = 924, kStripBelowHeader = 668;
    constexpr float kHintPlace = 698, kHintBelowTabs = 652;
    constexpr float kListGive = 43;
    constexpr float kFrameFoot = 732, kFrameTop = 925;
    constexpr float kTickerBarFoot = 997;
    // The offsets are differences of design places and are negative: the strip and its markers
    // move by 668 - 924 = -256, the hint by 652 - 698 = -46.
    moveUp({"ScrollView_1", "UI_058_010"}, kStripBelowHeader - kStripTop);
    moveUp("Word_7", kHintBelowTabs - kHintPlace);
    // The frame keeps its foot at 732 and only its top comes down. With a cut of 100 and no
    // lowering of the talk button the top is min(925, 997 - 100) = 897, so the height becomes 165
    // and the centre 814.5.
    const float frameTop = std::min(kFrameTop, kTickerBarFoot - cut - uicommon::talkButtonLowering());
    Node* frame = find("Frame_104");
    frame->setContentSize({frame->getContentSize().width, frameTop - kFrameFoot});
    // The y set here is the middle between foot and top; a change of height alone would move the
    // foot too.
    frame->setPositionY((frameTop + kFrameFoot) / 2);
    rows_->setContentSize({rows_->getContentSize().width, rows_->getContentSize().height - kListGive});
}

UIRank::UIRank(Handlers handlers)
    : View("GUI/UI_Rank/Rank.ExportJson"), handlers_(std::move(handlers)), rewardButton_(button("FrameBtn_054")),
      infoButton_(button("Button_055")), tabStrip_(find<ScrollView>("ScrollView_1")),
      rows_(find<ScrollView>("ScrollView_2"))
{
    blockTouches();
    // Uses rows_, which the initialiser list has already found.
    standBetweenTheBars();
    tabStrip_->setDirection(ScrollView::Direction::Horizontal);
    tabStrip_->setTouchEnabled(true);
    tabStrip_->setInertiaEnabled(true);
    const Panel strip = panel("ScrollView_1");
    // The layout holds one tab only. It becomes the arena's, and initTitleButton clones the others
    // from it, so it must be filled in first.
    tabs_[0] = {strip.button("FrameBtn_054"), strip.text("Word"), strip.image("UI_058_005")};
    initTitleButton();

    // The same range of tabs as in updateHintBtn: the arena and the guild battle points have
    // neither rewards nor information, and a touch there does nothing.
    onTap(rewardButton_, [this] {
        if (tab_ >= GuildPointRace && tab_ <= GuildRaid && handlers_.rewardButton)
            handlers_.rewardButton();
    });
    setWord("Word_6", Word::Rewards);
    onTap(infoButton_, [this] {
        if (tab_ >= GuildPointRace && tab_ <= GuildRaid && handlers_.infoButton)
            handlers_.infoButton();
    });
    infoButton_->setVisible(false);
    rows_->setTouchEnabled(true);
    loadPictures({"UI_000_049", "Frame_070", "Frame_037_2_3", "Frame_104"});

    // The layout's single frame and label serve the arena; initDownList clones them for the other
    // tabs. The colour is set before that, so that the clones carry it too.
    downLists_[0].frame = image("UI_000_155_1");
    downLists_[0].label = text("Word_1");
    downLists_[0].label->setColor(kDownListColour);
    initDownList();
    setShown("List_1", false);
    // The effect may fail to be created; glow_ then stays null, and updateHintBtn tests it before
    // each use.
    if ((glow_ = MyParticleSystem::create(kRewardGlow))) {
        find("PT_13")->addChild(glow_);
        glow_->stopEmitting();
    }

    pool_.reserve(kMostRows);
    // Room for a full pool, 100 * 145 = 14500, until starSetRankCom fits the height to the real
    // count.
    nextRowY_ = kMostRows * kRowHeight;
    rows_->setInnerContainerSize({rows_->getContentSize().width, nextRowY_});
    // Rows are built by a timer from here on, so the board can be shown before its pool is
    // complete.
    updateCreateRankCom();
    // Comes last, because it touches the tabs, the drop-downs and the glow, and already sends the
    // first request. It takes effect since tab_ is still None.
    setButtonDown(Arena);
}

UIRank::~UIRank() = default;

// ---- Tabs and drop-downs

bool UIRank::checkActivityOpen(int id)
{
    // An id without a row in the table counts as closed.
    const auto* event = TABLES::GuildEvent::find(id);
    return event && event->contestOpen == 1;
}

void UIRank::initTitleButton()
{
    Node* strip = tabStrip_->getInnerContainer();
    const Tab& first = tabs_[0];
    // The first tab's places, from which the x of each part of each tab is reckoned.
    const std::array<float, 3> homes{first.button->getPositionX(), first.title->getPositionX(),
                                     first.marker->getPositionX()};
    // Counts open tabs only, so a closed one leaves no gap: with the guild battle points closed,
    // the guild point race stands 185 to the right of the arena instead of 370.
    int placed = 0;
    for (int tab = 0; tab < std::ssize(tabs_); ++tab) {
        const TabPlan& plan = plans()[tab];
        // Closed tabs are cloned as well and merely hidden, so setButtonDown can go through all of
        // tabs_ without testing for null.
        if (tab > 0)
            tabs_[tab] = {cloneOf(first.button), cloneOf(first.title), cloneOf(dynamic_cast<Widget*>(first.marker))};
        const std::array<Node*, 3> parts{tabs_[tab].button, tabs_[tab].title, tabs_[tab].marker};
        // The arena has no contest kind and is therefore open at all times. For the others the
        // kind's number is also the id of the guild event.
        const bool open = !plan.kind || checkActivityOpen(static_cast<int>(*plan.kind));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (tab > 0)
                strip->addChild(parts[i]);
            parts[i]->setVisible(open);
            parts[i]->setPositionX(homes[i] + static_cast<float>(placed) * kTabSpacing);
        }
        if (!open)
            continue;
        tabs_[tab].title->setText(ToWordString(plan.title));
        onTap(tabs_[tab].button, [this, tab] { setButtonDown(RankType(tab)); });
        ++placed;
    }
    // Wide enough for the open tabs alone: 5 * 185 + 25 = 950 with all open, 210 with the arena by
    // itself.
    tabStrip_->setInnerContainerSize(
        {static_cast<float>(placed) * kTabSpacing + 25, tabStrip_->getInnerContainerSize().height});
}

void UIRank::initDownList()
{
    // Read once, at construction; entries that need a guild are not added later if the player
    // joins one.
    const bool inGuild = handlers_.guildId && handlers_.guildId() != 0;
    for (int tab = 0; tab < std::ssize(downLists_); ++tab) {
        DownList& downList = downLists_[tab];
        if (tab > 0) {
            downList.frame = cloneOf(dynamic_cast<ImageView*>(downLists_[0].frame));
            downList.label = cloneOf(downLists_[0].label);
            root()->addChild(downList.frame, 3);
            root()->addChild(downList.label, 4);
        }
        downList.frame->setVisible(false);
        downList.label->setVisible(false);
        const std::vector<Entry>& entries = plans()[tab].entries;
        downList.list = UIDownList::createUI(entryLabel(entries[0].word), kDownListRow);
        for (const Entry& entry : entries) {
            // Skipped in the list and in values alike, so index i of one still belongs to index i
            // of the other.
            if (entry.needsGuild && !inGuild)
                continue;
            downList.list->addItem(entryLabel(entry.word));
            // For the arena the number is a list type, not a sub-type. It is only carried as a
            // Sub, and touchDownListItemLeft turns it back.
            downList.values.push_back(Sub(entry.value));
        }
        downList.list->setSelectedIndex(0);
        downList.list->setPosition(kDownListPlace);
        downList.list->setCascadeOpacity(true);
        // Works on the tab chosen when the touch comes, not on the one being set up in this loop.
        // None is one past the end of the array, hence the test.
        downList.list->setTouchDownListEvent([this](bool open) {
            if (tab_ < None)
                downLists_[tab_].list->setDownListVisible(open);
        });
        downList.list->setTouchItemEvent([this](int index) { touchDownListItemLeft(index); });
        // The list's own text stays hidden because the separate label shows the chosen entry.
        downList.list->setShowTextVisible(false);
        downList.list->setVisible(false);
        root()->addChild(downList.list, kDownListZ);
    }
}

void UIRank::closeAllDownList()
{
    // A list is null until initDownList has created it.
    for (const DownList& downList : downLists_)
        if (downList.list)
            downList.list->setDownListVisible(false);
}

std::optional<EContestKind> UIRank::currentContest() const
{
    // The arena's plan has no kind, so the arena and None both give an empty result.
    return tab_ < None ? plans()[tab_].kind : std::nullopt;
}

Sub UIRank::subTypeOf(RankType tab) const
{
    // Outside the five tabs the answer is Guilds, which lets chosenSubType be asked before a tab
    // is chosen.
    return tab >= 0 && tab < None ? subTypes_[tab] : Sub::Guilds;
}

void UIRank::setButtonDown(RankType tab)
{
    // Touching the current tab again sends no new request.
    if (tab == tab_ || tab < 0 || tab >= None)
        return;
    // Must precede the change of tab: the fill timer reads tab_ at each tick and would go on
    // writing the new tab's data into rows of the old list.
    stopComSchedule();
    hideNowRankCom();
    tab_ = tab;
    setWord("Word_7", plans()[tab].hint);
    for (int i = 0; i < std::ssize(downLists_); ++i) {
        const DownList& downList = downLists_[i];
        const bool chosen = i == tab;
        downList.list->setDownListVisible(false);
        downList.frame->setVisible(chosen);
        downList.label->setVisible(chosen);
        downList.list->setVisible(chosen);
        // A caller can choose a tab whose button is hidden; its contents then show, but no marker
        // stands in the strip where there is no button.
        tabs_[i].marker->setVisible(chosen && tabs_[i].button->isVisible());
        if (chosen)
            downList.label->setText(downList.list->getSelectedString());
    }
    sendPageRequest();
    updateHintBtn();
    // Zeros stand in the header until updatePageInfo reads the new tab's figures.
    setPageInfo(0, 0, 0);
}

void UIRank::sendPageRequest()
{
    if (tab_ == Arena) {
        if (handlers_.sendOpen)
            handlers_.sendOpen(list_);
        // Without an arena id only the opening request goes out; the rank list needs an id other
        // than 0.
        if (arenaId_ != 0 && handlers_.sendRankList)
            handlers_.sendRankList(list_, arenaId_);
    } else if (tab_ < None && handlers_.sendActivity) {
        // Past the arena each plan has a kind, so the optional can be read directly.
        handlers_.sendActivity(*plans()[tab_].kind, subTypeOf(tab_));
    }
}

void UIRank::touchDownListItemLeft(int index)
{
    DownList& downList = downLists_[tab_];
    downList.list->setDownListVisible(false);
    if (index < 0 || index >= std::ssize(downList.values))
        return;
    if (tab_ == Arena) {
        const auto list = eRANK_LIST_TYPE(static_cast<int>(downList.values[index]));
        // Choosing the entry already shown keeps the rows and sends nothing.
        if (list == list_)
            return;
        list_ = list;
        // The fill reads list_ at each tick, so one left running would mix two lists on the board.
        // The rows stay visible here and are overwritten by the next fill.
        stopComSchedule();
        handlers_.sendOpen(list_);
        handlers_.sendRankList(list_, arenaId_);
    } else if (tab_ != SoloPointRace) {
        const Sub value = downList.values[index];
        if (value == subTypes_[tab_])
            return;
        // Only a notice: the choice is still stored and the request still sent. The raid is left
        // out because none of its entries needs a guild.
        if (tab_ != GuildRaid && handlers_.guildId() == 0)
            showToast(Word::NoGuild);
        subTypes_[tab_] = value;
        stopComSchedule();
        handlers_.sendActivity(*plans()[tab_].kind, value);
    }
    if (tab_ != SoloPointRace) // its one entry changes nothing
        downList.label->setText(downList.list->getSelectedString());
    updateHintBtn();
}

// ---- Header lines and buttons

void UIRank::updatePageInfo()
{
    if (tab_ == Arena) {
        // Places and visibility first, then the figures; a contest's best rank goes to Word_4,
        // which is hidden there.
        setInfoType(InfoType::Arena);
        setPageInfo(handlers_.yourRank(list_), handlers_.bestRank(list_), handlers_.power(list_));
    } else if (tab_ < None) {
        setInfoType(InfoType::Contest);
        const GuildContestData standing = handlers_.contestInfo(*plans()[tab_].kind, subTypeOf(tab_));
        setPageInfo(standing.rank, standing.bestRank, standing.points);
    }
    updateHintBtn();
}

void UIRank::setInfoType(InfoType type)
{
    const bool arena = type == InfoType::Arena;
    find("Word_3")->setPosition(arena ? kArenaLine1 : kContestLine1);
    setShown("Word_4", arena);
    find("Word_5")->setPosition(arena ? kArenaLine3 : kContestLine3);
}

void UIRank::setPageInfo(int a, int b, int c)
{
    if (tab_ >= None)
        return;
    const auto words = headerOf(tab_, subTypeOf(tab_));
    if (!words)
        return;
    setText("Word_3", ToWordString((*words)[0]) + to_string(a));
    setText("Word_4", ToWordString((*words)[1]) + to_string(b));
    setText("Word_5", ToWordString((*words)[2]) + to_string(c));
}

void UIRank::updateHintBtn()
{
    // Put out before any of the returns below, so that no glow outlasts the tab or sub-type it
    // belonged to.
    if (glow_)
        glow_->stopEmitting();
    if (!handlers_.isGetReward || !handlers_.isEnableReward)
        return;
    // Rewards belong to tabs 2 to 4, but in the guild point race only to the list of guilds, not
    // to that of members.
    const bool offered =
        tab_ >= GuildPointRace && tab_ <= GuildRaid && !(tab_ == GuildPointRace && subTypeOf(tab_) != Sub::Guilds);
    for (Node* part : std::initializer_list<Node*>{rewardButton_, find("Word_6"), infoButton_})
        part->setVisible(offered);
    setWord("Word_6", Word::Rewards);
    if (!offered)
        return;
    const int kind = static_cast<int>(*plans()[tab_].kind);
    const int sub = static_cast<int>(subTypeOf(tab_));
    // Glows only while a reward can be taken and has not been.
    if (glow_ && !handlers_.isGetReward(kind, sub) && handlers_.isEnableReward(kind, sub))
        glow_->startSystem();
}
