/*
 * Drives a friend screen of four tabs, where one page shows at a time and the fourth tab opens a
 * separate shop. Each list is a RowList whose callbacks build and fill rows from a vector held
 * here, so the records change first and the rows follow. friendBases_ and friendInfos_ are a pair:
 * the same index means the same player in both, and the same row in friendRows_. Taps go out
 * through handlers_, and a repeating update refreshes the countdowns, drops battles that ran out
 * and sets the notes for empty lists.
 */
#include "screens/social/friend/UIFriend.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/Viewport.h"
#include "screens/shop/shops/CUIShopSystem.h"
#include "screens/social/friend/FriendRows.h"
#include "screens/social/friend/FriendTexts.h"
#include "session/GameObjs.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/screen/ScreenFit.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// FirstPage is a base, not a single text: the constructor adds the page index, so the four tabs
// take words 251 to 254.
enum class Word {
    FirstPage = 251,
    DeleteAsk = 297,
    BuffTip = 40020,
    SampleName = 957,
    NoFriends = 33964,
    NoBattles = 33965
};

// Values are compared directly with the numbers the newbie guide reports, so they must stay in
// step with the guide's own numbering.
enum class Step { Search = 66, HelperPage = 70, Dispatch = 71, SearchSample = 67 };

constexpr const char* kGiveAllButton = "FrameBtn_054_4";
constexpr const char* kEditButton = "FrameBtn_054_1";
constexpr const char* kInviteButton = "FrameBtn_054_3";
constexpr const char* kSearchButton = "FrameBtn_054_2";
constexpr const char* kNoFriendsNote = "Word_9";
constexpr const char* kNoBattlesNote = "Word_10";
// Zero-based, like each page index here, while the layout's widget names count from 1: page 3 is
// the button PageBtn_001_4.
constexpr int kShopPage = 3;
constexpr int kTimerZ = 5;

// The parts of a friend row that differ between the plain list and the edit mode; whatever is not
// listed keeps its place in both.
struct Layout {
    engine::Vec2 background;
    engine::Size backgroundSize;
    engine::Vec2 frame;
    engine::Vec2 frameScale;
    engine::Vec2 head;
    engine::Vec2 name;
    engine::Vec2 level;
    engine::Vec2 login;
};
constexpr Layout kNormal{{-6, -6}, {577, 172}, {298, 112}, {1, 1}, {25, 15}, {170, 110}, {170, 65}, {170, 35}};
// The background starts 79 further right (-6 to 73) and is 80 narrower (577 to 497), which frees
// the left side for the delete button at x 35. The frame is squeezed to 0.85 of its width for the
// same reason, and the texts move right by 70.
constexpr Layout kEdit{{73, -6}, {497, 172}, {347, 112}, {0.85f, 1}, {100, 15}, {240, 110}, {240, 66}, {240, 35}};

// The row holds no player data of its own: setFriendData binds it to a friend, and can bind it
// again to another. The buff picture starts hidden and is switched by updateBattleIcon, which
// looks it up by the child name "Buff", so that name must not change on one side only.
class FriendRow final : public PlayerRow {
public:
    FriendRow()
        : heart(addButton("Heart", "UI_023_003.pkm", {500, 50}, 2)),
          remove(addButton("Delete", "FrameBtn_074.pkm", {35, 79}, 3, 0.75f)),
          buff(hidden(addPicture("Buff", "UI_000_161.pkm", {495, 100}, 5)))
    {
        addAt(remove, makeImage("UI_023_008.pkm"), {52.5f, 40});
        // The buff is a picture and not a button, so touch is enabled here for the tap that
        // setFriendData attaches.
        buff->setTouchEnabled(true);
        remove->setVisible(false);
    }

    // Sets each value from one table and adds nothing to the current position, so it can be
    // repeated on the same row and switched back and forth without drift. fitName comes last, when
    // the name has its new place.
    void layOut(bool edit)
    {
        const Layout& at = edit ? kEdit : kNormal;
        background->setPosition(at.background);
        background->setContentSize(at.backgroundSize);
        frame->setPosition(at.frame);
        frame->setScaleX(at.frameScale.x);
        frame->setScaleY(at.frameScale.y);
        remove->setVisible(edit);
        head->setPositionEX(at.head);
        name->setPosition(at.name);
        level->setPosition(at.level);
        login->setPosition(at.login);
        fitName();
    }

    engine::Button* heart;
    engine::Button* remove;
    engine::ImageView* buff;
};

// Gives null for a null node as well as for a row of another type, so callers need just one test
// for a row that is not there.
FriendRow* friendRow(engine::Node* row)
{
    return dynamic_cast<FriendRow*>(row);
}

// Anchored at its lower left corner, so the text grows to the right from the given place. It is
// returned hidden; setBufferTime decides when it shows.
engine::Text* addTimerText(engine::Node* parent, std::string_view text, float size, engine::Vec2 place)
{
    engine::Text* label = engine::Text::create(text, "Cambria.ttf", size);
    label->setHorizontalAlignment(engine::TextAlign::Left);
    label->setVerticalAlignment(engine::VerticalAlign::Top);
    return hidden(addAt(parent, anchored(label, {0, 0}), place, kTimerZ));
}

i64 now()
{
    return GetLocalGameTimeT();
}

} // namespace

/// On a screen shorter than the design the tabs, the invitation and search buttons and the buff's countdown come down
/// with the top bar, the counters and the heart and edit buttons come up with the button bar, and the lists give way
/// between them. Left at its place the countdown would stand under the chat ticker's bar, which comes down too.
void UIFriend::standBetweenTheBars()
{
    const float cut = engine::viewport().cutOff();
    if (cut <= 0)
        return;
    // The talk button stands a little lower under the top bar there, so the tab row goes a little further down.
    const float lower = cut + uicommon::talkButtonLowering();
    // The shift is negative because moveUp counts upwards. The two buff texts are passed as nodes,
    // so they must exist before this runs; the constructor creates them in its initialiser list
    // for that reason.
    moveUp({"Frame_071", kInviteButton, "Word_7", kSearchButton, "Word_8", buffLabel_, buffCountdown_}, -lower);
    for (int page = 1; page <= kPages; ++page)
        moveUp({fmt::format("PageBtn_001_{}", page), fmt::format("Word_{}", page)}, -lower);
    moveUp({"UI_000_045_1", "UI_000_045_2", "UI_000_045_3"}, -lower);
    for (const char* part : {"Frame_010_1", "UI_000_054", "Word_5", "UI_000_052", "Word_6", "UI_000_090", kEditButton,
                             "UI_023_008", kGiveAllButton, "UI_023_004"})
        fit(part, uicommon::EFixUIPosition::Bottom);
    // Only the extra lowering is passed on, not the cut: with a cut of 100 and a lowering of 12
    // the tabs come down by 112, while the lists are told 12.
    uicommon::shortenBetweenTheBars(find("UI_000_049"), lower - cut);
    for (int page = 1; page <= kPages; ++page)
        uicommon::shortenBetweenTheBars(find(fmt::format("ScrollView_{}", page)), lower - cut);
}

UIFriend::UIFriend(Handlers handlers)
    : View("GUI/UI_Friend/Friend.ExportJson"), handlers_(std::move(handlers)),
      buffLabel_(addTimerText(root(), "Time left:", 20, {175, 930})),
      buffCountdown_(addTimerText(root(), "2:00:00", 25, {260, 928}))
{
    blockTouches();
    standBetweenTheBars();
    // The index is captured by value and counts from 0, the widget names from 1: page 2 wires
    // PageBtn_001_3 and labels it with word 253.
    for (int page = 0; page < kPages; ++page) {
        auto* button = find<engine::Button>(fmt::format("PageBtn_001_{}", page + 1));
        button->setTouchEnabled(true);
        onTap(button, [this, page] { touchPageBtn(page); });
        setWord(fmt::format("Word_{}", page + 1), static_cast<int>(Word::FirstPage) + page);
        find<engine::ScrollView>(fmt::format("ScrollView_{}", page + 1))->setClippingEnabled(true);
    }
    // friendLimit_ still has its default of 20 here, so the counter starts as 0/20.
    setText("Word_5", fmt::format("0/{}", friendLimit_));
    setText("Word_6", "0");
    setWord(kNoFriendsNote, Word::NoFriends);
    setWord(kNoBattlesNote, Word::NoBattles);
    for (const char* button : {kGiveAllButton, kEditButton, kInviteButton, kSearchButton})
        setPicture(button, "FrameBtn_054.pkm");
    onTap(kGiveAllButton, [this] { touchGiveEveryOneBtn(); });
    onTap(kEditButton, [this] { touchToolBtn(); });
    onTap(kInviteButton, [this] { touchInviteBtn(); });
    onTap(kSearchButton, [this] { touchSearchBtn(); });
    for (const char* mark : {"UI_000_045_2", "UI_000_045_1", "UI_000_045_3"}) {
        setPicture(mark, "UI_000_045.pkm");
        setShown(mark, false);
    }
    loadPictures({"UI_000_049", "UI_000_090", "UI_000_054", "UI_000_052", "Frame_071", "UI_023_004", "UI_023_008"});

    // ScrollView_2 belongs to page 1, the friend list. The row is laid out as soon as it is made,
    // because FriendRow's constructor leaves it without the places of either mode.
    friendRows_ = RowList(
        find<engine::ScrollView>("ScrollView_2"), kPitch,
        [this](int) {
            auto* row = engine::make<FriendRow>();
            row->layOut(editMode_);
            return row;
        },
        [this](engine::Node* row, int index) { setFriendData(row, index); });
    battleRows_ = RowList(
        find<engine::ScrollView>("ScrollView_1"), kPitch, [this](int index) { return makeBattleRowNode(index); },
        [this](engine::Node* row, int index) { setBattleData(row, index); });
    // The node is ignored, since both calls find the row again by its slot. Each slot is first set
    // to Empty, so that a slot without a hero has a definite look; showMercenary then turns it to
    // Occupied.
    helperRows_ = RowList(
        find<engine::ScrollView>("ScrollView_3"), helperPitch(), [this](int slot) { return makeMercenaryIcon(slot); },
        [this](engine::Node*, int slot) {
            changeMercenaryIconType(slot, Empty);
            if (helpers_[static_cast<std::size_t>(slot)].heroId != 0)
                showMercenary(slot);
        });
    // Comes last because setFrame works on the tabs, lists, timer texts and notes prepared above.
    setFrame(0);
}

UIFriend::~UIFriend()
{
    // The scheduled update captures this, so it must not outlive the screen.
    timers().cancelAll();
}

// ---- The frame

void UIFriend::touchPageBtn(int page)
{
    // The shop opens while page_ and the visible list stay as they were, so the player finds the
    // same page afterwards. Only the tap is diverted: setFrame itself accepts page 3.
    if (page == kShopPage) {
        uicontroler::CUIShopSystem::getInstance()->openUI(eSHOP_TYPE_ENUM::Friend);
        return;
    }
    setFrame(page);
}

// An index outside 0 to 3 changes nothing. page_ is stored first because setBufferTime and
// showEmptyNotes read it at the end.
void UIFriend::setFrame(int page)
{
    if (page < 0 || page >= kPages)
        return;
    page_ = page;
    for (int each = 0; each < kPages; ++each) {
        const bool on = each == page;
        find<engine::ScrollView>(fmt::format("ScrollView_{}", each + 1))->setVisible(on);
        styleTab(find<engine::Button>(fmt::format("PageBtn_001_{}", each + 1)), text(fmt::format("Word_{}", each + 1)),
                 on);
    }
    using uicontroler::guide;
    // The dispatch step points at a button inside the first helper row, so on page 2 it is
    // activated only when that row exists. The other pages offer the step that leads to the helper
    // tab.
    const Step wanted = page == 2 ? Step::Dispatch : Step::HelperPage;
    if (page != 2 || helperRows_.row(0)) {
        guide().activeNewbieGuide(std::array{static_cast<int>(wanted)});
        if (guide().getWaitForSetNewbieGuideType() == static_cast<int>(wanted))
            setOnActive();
    }
    // Goes through setEditMode, so that rows already built return to the plain layout too. Even a
    // tap on the tab already open ends the edit mode.
    if (editMode_)
        setEditMode(false);
    setShown({kGiveAllButton, "UI_023_004", kEditButton, "UI_023_008"}, page == 1);
    setBufferTime();
    showEmptyNotes();
}

// Does nothing unless the guide waits for one of the three steps handled here. For the dispatch
// step the first helper row may not be built, hence the test of the widget before pointing at it.
void UIFriend::setOnActive()
{
    using uicontroler::guide;
    const int step = guide().getWaitForSetNewbieGuideType();
    if (step == static_cast<int>(Step::Search)) {
        auto* button = find<engine::Button>(kSearchButton);
        uicommon::UICommon::pointGuideAtButton(step, {button}, button, uicommon::GuideClick::Clicks);
    } else if (step == static_cast<int>(Step::HelperPage)) {
        auto* button = find<engine::Button>("PageBtn_001_3");
        uicommon::UICommon::pointGuideAtButton(step, {button, find("Word_3")}, button, uicommon::GuideClick::Clicks);
    } else if (step == static_cast<int>(Step::Dispatch)) {
        if (auto* dispatch = helperRows_.part<engine::Widget>(0, "UI_000_056"))
            uicommon::UICommon::pointGuideAtButton(step, {dispatch}, dispatch, uicommon::GuideClick::Silent);
    }
}

// Hiding the screen ends the edit mode, so it does not come back with the delete buttons showing.
void UIFriend::setVisible(bool visible)
{
    View::setVisible(visible);
    if (!visible && editMode_)
        setEditMode(false);
}

// May be called repeatedly: the name check keeps a second timer from being added. The 0 handed to
// update has no effect, as its times come from the game clock.
void UIFriend::startUpdate()
{
    if (!timers().isScheduled("update"))
        timers().every("update", 0, [this] { update(0); });
}

// updateBattleIcon goes first because it can remove the last battle, and showEmptyNotes then sees
// the empty list in the same pass.
void UIFriend::update(float)
{
    updateBattleIcon();
    updateMercenayIcon();
    showEmptyNotes();
}

void UIFriend::showEmptyNotes()
{
    setShown(kNoBattlesNote, page_ == 0 && battles_.empty());
    setShown(kNoFriendsNote, page_ == 1 && friendInfos_.empty());
}

// An unknown level is logged and leaves the limit and the slots as they were. The limit can fall,
// but friends already listed stay, and the slots only grow, up to kHelpHeroSlotCount.
void UIFriend::setVipLv(int vipLevel)
{
    const auto* vip = TABLES::VIP::find(vipLevel);
    if (!vip) {
        engine::logLine(fmt::format("Data Error: vip ID({}) is wrong!", vipLevel));
        return;
    }
    friendLimit_ = vip->maxFriends;
    const std::size_t slots = std::min<std::size_t>(vip->helpHeroSlots, kHelpHeroSlotCount);
    if (helpers_.size() < slots)
        helpers_.resize(slots);
    if (helperRows_.count() < static_cast<int>(helpers_.size()))
        helperRows_.fillOn(static_cast<int>(helpers_.size()));
}

void UIFriend::setFriendMedalCount(int points)
{
    setNumber("Word_6", points);
}

void UIFriend::setBufferTime()
{
    // The end second itself still counts as running: with an end of 1000 the clock shows at 1000
    // with 0 left and is hidden at 1001. updateBattleIcon uses the same rule for the friends' buff
    // pictures.
    const i64 left = GameObjs::player().payData().addBattleBufferEnd - now();
    const bool on = left >= 0;
    buffLabel_->setVisible(on && page_ == 0);
    buffCountdown_->setVisible(on && page_ == 0);
    if (on)
        buffCountdown_->setText(clockText(left));
}

// ---- The friend list

void UIFriend::cleanupFriendVec()
{
    // Both vectors are emptied together to keep the pairing by index.
    friendBases_.clear();
    friendInfos_.clear();
    friendRows_.restart();
}

void UIFriend::addFriend(std::span<const FriendBaseDataType> bases, std::span<const FriendInfoType> infos, int count)
{
    // A negative count becomes 0 and one above the data is cut to it: a count of 50 with 30 infos
    // reads 30.
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    const auto baseCount = std::min(n, bases.size());
    for (std::size_t i = 0; i < std::min(n, infos.size()); ++i) {
        // The limit counts friends already held, so with 18 listed and a limit of 20 just two more
        // get in.
        if (static_cast<int>(friendInfos_.size()) >= friendLimit_)
            break;
        const FriendInfoType& info = infos[i];
        if (info.playerId <= 0)
            continue;
        // Bases and infos are matched by player id, not by position. An info without its base is
        // left out, which keeps friendBases_ and friendInfos_ the same length and in the same
        // order.
        const auto base =
            std::find_if(bases.begin(), bases.begin() + static_cast<std::ptrdiff_t>(baseCount),
                         [&](const FriendBaseDataType& entry) { return entry.playerId == info.playerId; });
        if (base == bases.begin() + static_cast<std::ptrdiff_t>(baseCount))
            continue;
        friendBases_.push_back(*base);
        friendInfos_.push_back(info);
    }
    // The builder goes on from the rows already filled: after a clean-up that is the top, after an addition the new
    // friends' rows alone.
    const int shownCount = static_cast<int>(friendInfos_.size());
    // Must be asked before fillOn changes the rows. With 5 friends, a row at index 5 is a sixth
    // one and belongs to nobody.
    const bool surplus = friendRows_.row(shownCount) != nullptr;
    friendRows_.fillOn(shownCount);
    updateFriendCount();
    // Rows left over go as removed friends' rows do, and the heart mark follows the friends still shown.
    if (surplus && handlers_.hint)
        handlers_.hint(1, someHeartLeft());
}

void UIFriend::setFriendData(engine::Node* node, int index)
{
    FriendRow* row = friendRow(node);
    if (!row || index >= static_cast<int>(friendInfos_.size()))
        return;
    const FriendInfoType& info = friendInfos_[static_cast<std::size_t>(index)];
    // The taps carry the player id and not the index, because a removal shifts the indices of the
    // friends behind it.
    const i64 id = info.playerId;
    setGrey(row->heart, friendBases_[static_cast<std::size_t>(index)].heartGiven());
    onTap(row->heart, [this, id] { touchGiveBtn(id); });
    onTap(row->remove, [this, id] { touchDeleteBtn(id); });
    onTap(row->buff, [this] { touchBufferPic(); });
    row->showPlayer(info);
    // Follows showPlayer so that fitName, called inside, works on the name just set.
    row->layOut(editMode_);
}

void UIFriend::delFriend(i64 playerId)
{
    const auto found =
        std::ranges::find_if(friendInfos_, [playerId](const auto& info) { return info.playerId == playerId; });
    if (found != friendInfos_.end())
        delFriendByIndex(static_cast<int>(found - friendInfos_.begin()));
}

void UIFriend::delFriendByIndex(int index)
{
    // The record and the row are checked apart: a row may not have been built yet.
    if (index < 0 || index >= static_cast<int>(friendInfos_.size()))
        return;
    // The same index leaves both vectors, then the row list. Erasing from one alone would pair
    // each later friend with a neighbour's heart.
    friendBases_.erase(friendBases_.begin() + index);
    friendInfos_.erase(friendInfos_.begin() + index);
    friendRows_.remove(index);
    updateFriendCount();
    // The friend removed may have been the last one whose heart was not given, so the mark is
    // worked out again.
    if (handlers_.hint)
        handlers_.hint(1, someHeartLeft());
}

void UIFriend::updateFriendCount()
{
    setText("Word_5", fmt::format("{}/{}", friendInfos_.size(), friendLimit_));
}

bool UIFriend::someHeartLeft() const
{
    return std::ranges::any_of(friendBases_, [](const auto& base) { return base.playerId > 0 && !base.heartGiven(); });
}

// Lays out the rows that exist; those built later read editMode_ themselves.
void UIFriend::setEditMode(bool on)
{
    editMode_ = on;
    friendRows_.forEachRow([on](engine::Node* row, int) {
        if (FriendRow* friendRowNode = friendRow(row))
            friendRowNode->layOut(on);
    });
}

void UIFriend::touchToolBtn()
{
    setEditMode(!editMode_);
}

// One pass both gives the heart and finds out whether another is left. With A and B open, a tap on
// A marks A and B sets left, so the mark stays; a tap on B then skips A, left remains false and
// the mark goes.
void UIFriend::touchGiveBtn(i64 playerId)
{
    bool left = false;
    for (std::size_t i = 0; i < friendBases_.size(); ++i) {
        FriendBaseDataType& base = friendBases_[i];
        if (base.heartGiven())
            continue;
        if (friendInfos_[i].playerId != playerId) {
            left = true;
            continue;
        }
        if (FriendRow* row = friendRow(friendRows_.row(static_cast<int>(i))))
            setGrey(row->heart, true);
        // Set at once without waiting for an answer, so a second tap finds heartGiven() true and
        // sends nothing. The OR keeps the other bits of marks.
        base.marks |= FriendBaseDataType::kHeartGivenBit;
        handlers_.giveHeart(playerId);
    }
    handlers_.hint(1, left);
}

void UIFriend::touchGiveEveryOneBtn()
{
    for (std::size_t i = 0; i < friendBases_.size(); ++i) {
        FriendBaseDataType& base = friendBases_[i];
        if (base.heartGiven())
            continue;
        if (FriendRow* row = friendRow(friendRows_.row(static_cast<int>(i))))
            setGrey(row->heart, true);
        base.marks |= FriendBaseDataType::kHeartGivenBit;
        handlers_.giveHeart(friendInfos_[i].playerId);
    }
    // The loop has marked each friend who was still open, so no heart can be left and no count is
    // needed.
    handlers_.hint(1, false);
}

void UIFriend::touchDeleteBtn(i64 playerId)
{
    // The answer comes later, when the list may have changed, so the box keeps the id. The row
    // stays after a yes, until delFriend is called.
    cuimessage::CUIMessageBox::getInstance()->show(ToWordString(Word::DeleteAsk), [this, playerId](bool yes) {
        if (yes)
            handlers_.deleteFriend(playerId);
    });
}

void UIFriend::touchInviteBtn()
{
    editMode_ = false;
    handlers_.openInvites();
}

void UIFriend::touchSearchBtn()
{
    editMode_ = false;
    handlers_.openSearch();
    if (uicontroler::guide().getNowNewbieGuideType() != static_cast<int>(Step::SearchSample))
        return;
    // A made-up player for the guide step, passed by reference from this function's stack, so the
    // handler must copy what it keeps.
    FriendInfoType sample;
    sample.playerId = 5;
    sample.name = ToWordString(Word::SampleName); // cut to the field
    sample.level = 1;
    sample.headIcon = 18;
    sample.headFrame = 1;
    sample.lastLogin = now();
    sample.reserved = 5;
    sample.reserved2 = 5;
    handlers_.searchGuideSample(sample);
}

void UIFriend::touchBufferPic()
{
    showToast(Word::BuffTip);
}
