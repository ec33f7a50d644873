// The friend screens: the texts they compose, the caches of the controller, the lists of the views, the search's
// rotation and the replies that feed them.
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/rules/RuleChecks.h"
#include "data/time/GameTime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "replies/Replies.h"
#include "screens/item/magic/CUIEquipMagicSelectHero.h"
#include "screens/social/friend/CUIFriend.h"
#include "screens/social/friend/CUIFriendAdd.h"
#include "screens/social/friend/CUIFriendSearch.h"
#include "screens/social/friend/FriendTexts.h"
#include "screens/social/friend/UIFriend.h"
#include "screens/social/friend/UIFriendAdd.h"
#include "screens/social/friend/UIFriendSearch.h"
#include "screens/social/ticker/CUITalkMessage.h"
#include "session/GameLogic.h"
#include "tests/ui/PackedUi.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/screen/RowList.h"

using uicontroler::CUIFriend;
using uicontroler::CUIFriendSearch;

namespace {

// These ids link the table records that addFriendBattle makes: the stage points to its stage set,
// and the first step of that set points to the battle. A battle record names the stage alone, so
// the other two are reached through it.
constexpr int kStage = 901, kStageSet = 902, kBattle = 903;
// The hero that tests lend out. A test that needs it owned adds it to the player first; the
// empty-slot test relies on its not being owned.
constexpr int kHero = 12;

// The ground each test starts from: a clock set by hand, a player with VIP level 15, and players
// 1, 2 and 3 as friends. The ids carry meaning in the tests below: a card for 1 to 3 belongs to a
// friend, while one for 9 belongs to a stranger.
class Friends : public PackedUi {
protected:
    // A fixed noon, so that the battles' and help heroes' times cannot cross a second while a test runs.
    Friends()
    {
        // The engine's clock takes milliseconds while the converted time is in seconds, hence the
        // factor of 1000.
        engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime::of(25, 6, 11, 12)) * 1000);
        TABLES::CleanAllTables();
        GameObjs::player().SetVipLv(15);
        for (i64 id = 1; id <= 3; ++id)
            GameObjs::player().addFriend(FriendBaseDataType{.playerId = id});
    }

    // The clock is shared by the whole program, so the fixed time must be given up here or later
    // tests would go on reading it.
    ~Friends() override { engine::clock::followSystem(); }

    // The name holds printf markers on purpose. A screen that used it as a format string would
    // change the text or read arguments that are not there, while one that shows it as it stands
    // leaves "Player %s%n" readable.
    static FriendInfoType card(i64 id, i64 lastLogin = 0)
    {
        FriendInfoType info;
        info.playerId = id;
        info.name = "Player %s%n";
        info.level = 10;
        info.lastLogin = lastLogin;
        return info;
    }
    static CUIFriend& friends() { return *CUIFriend::getInstance(); }
    static CUIFriendSearch& search() { return *CUIFriendSearch::getInstance(); }
    // Counts the occupied places of a cache. A place without a player has the id 0, so the span's
    // own size says nothing about how many players it holds.
    static int held(std::span<const FriendInfoType> cache)
    {
        return static_cast<int>(std::ranges::count_if(cache, [](const auto& entry) { return entry.playerId > 0; }));
    }
    /// The invitation popup, open on the one page of invitations that the server has sent.
    static void openInvitations(const std::array<FriendInfoType, 11>& page)
    {
        ASSERT_TRUE(uicontroler::CUIFriendAdd::getInstance()->openUI());
        frames(2);
        InviterDataReply inviters;
        inviters.head.flag = 1;
        inviters.players = page;
        RespInviterData(inviters);
        // A row list builds its rows over several frames, so the frames must run before a test may
        // look for a row by name.
        frames(4);
    }
    // Uses EXPECT_TRUE because the fatal assertions need a function that returns void, and this
    // one returns the view.
    static UIFriend& openFriends()
    {
        EXPECT_TRUE(friends().openUI());
        frames(2);
        return *friends().view();
    }
    // Lists drop a battle whose stage has no record, so a test that wants battles shown must call
    // this before it loads them.
    void addFriendBattle()
    {
        tables.add<TABLES::StageLayout>(kStage).columns[0].stageSet = kStageSet;
        tables.add<TABLES::StageDifficultyLayout>(kStageSet).steps[0].battle = kBattle;
        tables.add<TABLES::BattleData>(kBattle).energyCost = 7;
    }
    // By default the owner has VIP level 15 and no entry is used, so the battle still has entries
    // left. Tests pass level 99 for an owner without a VIP record. Both numbers are narrowed to
    // eight bits, so they must stay within 0 to 255.
    static FriendBattleMsgType battle(i64 owner, i64 endTime, int vipLevel = 15, int used = 0)
    {
        return {.ownerId = owner,
                .ownerName = "Owner",
                .vipLevel = static_cast<u8>(vipLevel),
                .stageLayoutId = kStage,
                .endTime = endTime,
                .entriesUsed = static_cast<u8>(used)};
    }
};

} // namespace

TEST_F(Friends, WordsTheLastLogInByDaysAndHours)
{
    // The cases sit on the borders of the wording. 23 hours are still told in hours, and 24 become
    // a day. 48 hours leave no rest, so the hours are dropped, while 74 hours are 3 days of 24 and
    // 2 more. A negative span, from a log-in later than the local time, reads like a fresh one.
    const std::pair<i64, std::string> cases[] = {
        {0, "Online recently"},
        {3600, "An hour ago"},
        {23 * 3600, "23 hours ago"},
        {24 * 3600, "A day ago"},
        {25 * 3600, "1 day, 1 hour ago"},
        {26 * 3600, "1 day, 2 hours ago"},
        {48 * 3600, "2 days ago"},
        {49 * 3600, "2 days, 1 hour ago"},
        {74 * 3600, "3 days, 2 hours ago"},
        {-50, "Online recently"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(lastLoginText(seconds), text) << seconds;
    // The numbers go into the %d markers from left to right: 7 into the first and 9 into the
    // second. Everything else with a percent sign stays untouched, even the doubled one, which
    // printf would have turned into a single sign.
    EXPECT_EQ(putNumbers("%s took %d%% of %d, %n", {7, 9}), "%s took 7%% of 9, %n") << "only %d is a marker";
    // Hours are written without padding, minutes and seconds with two digits: 7509 seconds are 2
    // hours, 5 minutes and 9 seconds.
    EXPECT_EQ(clockText(2 * 3600 + 5 * 60 + 9), "2:05:09");
    EXPECT_EQ(clockText(0), "0:00:00");
}

TEST_F(Friends, HoldsEachPlayerOnceAndEndsAFullRefreshAllTheSame)
{
    // Of these entries the repeated 1, the 0 and the -5 must be turned away, as must the six
    // places left at their default, so that 1 and 2 remain.
    std::array<FriendInfoType, 11> page{card(1), card(1), card(0), card(-5), card(2)};
    friends().loadFriendInfo(false, page);
    EXPECT_EQ(held(friends().friendCache()), 2);

    // The hint is cleared first, so that finding it set at the end can come from nothing but the
    // loading that follows.
    friends().setIsNeed(CUIFriend::GiveHeart, false);
    // Six pages with the ids 100 to 165 follow, which makes 68 different players with the two
    // already held. That is enough to fill the cache and have players left over.
    for (i64 first = 100; first < 160; first += 11) {
        for (i64 i = 0; i < 11; ++i)
            page[static_cast<std::size_t>(i)] = card(first + i);
        friends().loadFriendInfo(false, page);
    }
    EXPECT_EQ(held(friends().friendCache()), CUIFriend::kCacheSize);
    // An empty last page brings no player, yet it must still run the closing step that sets the
    // hints and asks for an update. Were that step tied to storing an entry, a full cache would
    // swallow it.
    friends().loadFriendInfo(true, {});
    EXPECT_TRUE(friends().hint(CUIFriend::GiveHeart)) << "the last page's step ran with a full cache";
    EXPECT_TRUE(friends().needUpdate());
}

TEST_F(Friends, ListsOnlyFriendsOfThePlayerAndClosesUpOverARemovedRow)
{
    UIFriend& view = openFriends();
    view.setFrame(CUIFriend::FriendPage);
    EXPECT_TRUE(shown("0/20")) << "the count reads the first limit until the friends come";
    std::array<FriendInfoType, 4> page{card(1), card(9), card(2), card(3)};
    friends().loadFriendInfo(true, page);
    ASSERT_EQ(view.friendsShown().size(), 3u) << "player 9 is no friend of the player";
    // The second removal of player 2 finds nobody, and index 7 lies past the end. Both must leave
    // the list alone, so 1 and 3 remain and 3 moves up to index 1.
    view.delFriend(2);
    view.delFriend(2);
    view.delFriendByIndex(7);
    frames(5);
    ASSERT_EQ(view.friendsShown().size(), 2u);
    EXPECT_EQ(view.friendsShown()[1].playerId, 3);
    EXPECT_TRUE(shown("Player %s%n")) << "a name is shown as it stands";
}

TEST_F(Friends, LaysEachRowOutByItsModeAndGivesEachHeartOnce)
{
    std::vector<i64> hearts;
    std::vector<std::pair<int, bool>> hints;
    // This view is made without the controller. Its handlers write down what it reports, so the
    // test can compare the exact sequence of hearts and hints.
    auto* view = engine::make<UIFriend>(UIFriend::Handlers{
        .giveHeart = [&](i64 id) { hearts.push_back(id); },
        .hint = [&](int kind, bool need) { hints.emplace_back(kind, need); },
    });
    town->addChild(view);
    view->setFrame(CUIFriend::FriendPage);
    // The two arrays are in different orders on purpose. Entries are paired by player id and not
    // by place: player 3 is third among the bases but fourth among the infos.
    const FriendBaseDataType bases[] = {{.playerId = 1},
                                        {.playerId = 2, .marks = FriendBaseDataType::kHeartGivenBit},
                                        {.playerId = 3},
                                        {.playerId = 4}};
    const FriendInfoType infos[] = {card(1), card(2), card(5), card(3), card(4)};
    // The count of 4 takes in the infos of 1, 2, 5 and 3. Player 4 has a base entry too, but its
    // info is the fifth and is not read.
    view->addFriend(bases, infos, 4);
    frames(5);
    ASSERT_EQ(view->friendsShown().size(), 3u) << "player 5 has no base entry, player 4 lies beyond the count";
    EXPECT_TRUE(shown("3/20", view));
    engine::Node* rows[] = {named(view, "Row1"), named(view, "Row2"), named(view, "Row3")};
    for (engine::Node* row : rows)
        ASSERT_TRUE(row);
    EXPECT_FALSE(named(view, "Row4"));
    auto part = [](engine::Node* row, std::string_view name) { return named(row, name); };
    // A heart is turned grey by a shader program on its node, so the program's presence tells the
    // state without comparing pixels.
    auto grey = [&](engine::Node* row) { return part(row, "Heart")->program() != nullptr; };
    // Y grows upwards, so the first row stands 160 above the second.
    EXPECT_EQ(rows[0]->getPosition().y - rows[1]->getPosition().y, 160);
    EXPECT_FALSE(grey(rows[0]));
    EXPECT_TRUE(grey(rows[1])) << "a heart already given today";

    // Where a part of a row stands in each mode. Edit mode makes room for the delete button on the
    // left: the texts and the frame move right, while the heart keeps its place.
    struct Place {
        const char* part;
        engine::Vec2 normal, edit;
    };
    const Place places[] = {
        {"Name", {170, 110}, {240, 110}},  {"Level", {170, 65}, {240, 66}}, {"LastLogin", {170, 35}, {240, 35}},
        {"Frame", {298, 112}, {347, 112}}, {"Heart", {500, 50}, {500, 50}}, {"Delete", {35, 79}, {35, 79}},
    };
    // Checks all rows for one mode. In edit mode the row's first child is 80 narrower, 497 instead
    // of 577, and the frame shrinks to 0.85 of its width. The delete button has the same position
    // in both modes, so its visibility is checked apart.
    auto laidOut = [&](bool edit) {
        SCOPED_TRACE(edit ? "edit" : "normal");
        for (engine::Node* row : rows) {
            for (const Place& place : places)
                EXPECT_EQ(part(row, place.part)->getPosition(), edit ? place.edit : place.normal) << place.part;
            EXPECT_EQ(part(row, "Delete")->isVisible(), edit);
            EXPECT_EQ(row->getChildren().front()->getContentSize(),
                      edit ? engine::Size(497, 172) : engine::Size(577, 172));
            EXPECT_EQ(part(row, "Frame")->getScaleX(), edit ? 0.85f : 1);
        }
    };
    laidOut(false);
    tap("FrameBtn_054_1");
    laidOut(true);
    // Edit mode must end when the page changes, and further down also when the view is hidden and
    // shown again. Otherwise the delete buttons would still be there when the player comes back.
    view->setFrame(CUIFriend::BattlePage);
    laidOut(false);
    EXPECT_FALSE(shown("FrameBtn_054_1", view)) << "the edit and give-all buttons belong to the friend list";
    view->setFrame(CUIFriend::FriendPage);
    tap("FrameBtn_054_1");
    view->setVisible(false);
    view->setVisible(true);
    laidOut(false);

    // The same heart is pressed twice. The first press marks the friend as given, so the second
    // must report neither a heart nor a hint.
    hold(part(rows[0], "Heart")->getWorldBox().centre(), 0);
    hold(part(rows[0], "Heart")->getWorldBox().centre(), 0);
    EXPECT_EQ(hearts, std::vector<i64>{1}) << "one heart a day";
    EXPECT_TRUE(grey(rows[0]));
    EXPECT_EQ(hints, (std::vector<std::pair<int, bool>>(2, {1, true}))) << "player 3 can still be given one";
    // Giving to all must pass over player 1, given just now, and player 2, whose mark came with
    // the data. That leaves player 3, and with it the last open heart goes, so the hint turns off.
    tap("FrameBtn_054_4");
    EXPECT_EQ(hearts, (std::vector<i64>{1, 3})) << "only the hearts not given yet";
    EXPECT_TRUE(grey(rows[2]));
    EXPECT_EQ(hints.back(), std::make_pair(1, false));

    // One more friend fills its own row; the rows above keep what they show.
    static_cast<engine::Text*>(part(rows[0], "Name"))->setText("kept");
    const FriendBaseDataType added[] = {{.playerId = 4}};
    const FriendInfoType addedInfo[] = {card(4)};
    view->addFriend(added, addedInfo, 1);
    frames(5);
    EXPECT_EQ(view->friendsShown().size(), 4u);
    ASSERT_TRUE(named(view, "Row4"));
    // The text was planted by hand and differs from the player's name, so it would be gone had the
    // first row been filled again.
    EXPECT_EQ(static_cast<engine::Text*>(part(rows[0], "Name"))->getText(), "kept");
    EXPECT_TRUE(shown("4/20", view));

    // A lower limit cuts a refill short; the surplus rows go, and the heart mark counts only the friends shown.
    tables.add<TABLES::VIP>(3).maxFriends = 2;
    view->setVipLv(3);
    // The new limit is in place before the list is emptied and filled again. The hints are cleared
    // after that, so the single one expected below belongs to the refill.
    view->cleanupFriendVec();
    hints.clear();
    const FriendBaseDataType given[] = {{.playerId = 1, .marks = FriendBaseDataType::kHeartGivenBit},
                                        {.playerId = 2, .marks = FriendBaseDataType::kHeartGivenBit},
                                        {.playerId = 3},
                                        {.playerId = 4}};
    // Of the five infos, 1 and 2 reach the limit of two. Players 3 and 4 have hearts open but are
    // not shown, so they must not keep the hint on.
    view->addFriend(given, infos, 5);
    frames(5);
    EXPECT_EQ(view->friendsShown().size(), 2u);
    EXPECT_TRUE(shown("2/2", view));
    EXPECT_FALSE(named(view, "Row3"));
    EXPECT_EQ(hints, (std::vector<std::pair<int, bool>>{{1, false}})) << "player 3 lies beyond the limit";
    EXPECT_NE(static_cast<engine::Text*>(part(named(view, "Row1"), "Name"))->getText(), "kept")
        << "a refill starts again from the top";
}

TEST_F(Friends, TheBuffsCountdownStandsBelowTheTickersBarOnEveryScreen)
{
    GameLogic::Instance().SetGameStage(GameStage::HomeTown, 0, false);
    // 7230 seconds read as 2:00:30. The test looks for "2:00:" alone, which goes on matching for
    // thirty seconds while the countdown runs.
    GameObjs::player().setAddBattleBufferTime(GetLocalGameTimeT() + 7230);
    uicontroler::CUITalkMessage& talk = *uicontroler::CUITalkMessage::getInstance();
    // The first height is shorter than the design and the second equals it, so the layout is
    // checked both where the screen has to be fitted and where it can stand as designed.
    for (const float height : {960.0f, 1136.0f}) {
        engine::viewport().setFrameSize({640, height});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        CUIFriend::destroyInstance(); // the view is fitted to the screen as it is made
        UIFriend& view = openFriends();
        view.setFrame(CUIFriend::BattlePage);
        ASSERT_TRUE(talk.openUI());
        talk.setTalkMessagePos(8);
        wait(1);
        const engine::Widget* label = shown("Time left:", &view);
        const engine::Widget* countdown = shown("2:00:", &view);
        ASSERT_TRUE(label && countdown) << height;
        // With the frame as large as the design the coordinates can be compared exactly. On the
        // shorter screen only the relation to the bar and to the button is checked.
        if (height == 1136) {
            EXPECT_EQ(label->getPosition(), (engine::Vec2{175, 930}));
            EXPECT_EQ(countdown->getPosition(), (engine::Vec2{260, 928}));
        }
        // The bar runs across the screen under the currency bar while a message shows.
        const engine::Rect bar = talk.view()->find("Frame")->getWorldBox();
        // Y grows upwards, so a text lies below the bar when its top does not rise above the bar's
        // lower edge.
        for (const engine::Widget* text : {label, countdown})
            EXPECT_LE(text->getWorldBox().top(), bar.bottom()) << height << ": " << text->shownText();
        EXPECT_FALSE(countdown->getWorldBox().intersects(view.find("FrameBtn_054_3")->getWorldBox())) << height;
        talk.closeUI(true);
    }
}

TEST_F(Friends, RemovesAnEntryWhoseRowIsNotBuiltYet)
{
    auto* scroll = engine::make<engine::ScrollView>();
    scroll->setContentSize({580, 400});
    town->addChild(scroll);
    std::vector<int> filledRows;
    RowList rows(
        scroll, 160, [](int) { return engine::make<engine::Node>(); },
        [&](engine::Node*, int index) { filledRows.push_back(index); });
    rows.fill(5);
    frames(2);
    const int built = rows.filled();
    // The test needs the last row still unbuilt at this point; had all five been built, removing
    // entry 4 would exercise the ordinary path.
    ASSERT_LT(built, 5);
    // Entry 4 has no row yet, so its removal can do no more than lower the count to 4. The same
    // index then lies past the end and is refused, like the negative one.
    EXPECT_TRUE(rows.remove(4));
    EXPECT_FALSE(rows.remove(4)) << "no such entry any more";
    EXPECT_FALSE(rows.remove(-1));
    // Removing the first entry leaves three, and the rows are numbered anew: the one now at index
    // 0 must answer to "Row1", or a lookup by name would hit the wrong entry.
    EXPECT_TRUE(rows.remove(0));
    frames(10);
    EXPECT_EQ(rows.count(), 3);
    EXPECT_EQ(rows.filled(), 3);
    EXPECT_FALSE(rows.row(3));
    EXPECT_EQ(rows.row(0)->getName(), "Row1");
    EXPECT_EQ(scroll->getInnerContainerSize().height, 400) << "three rows keep the list's own height";
}

TEST_F(Friends, DropsBattlesThatRunOutWhileTheRowsAreWalked)
{
    addFriendBattle();
    UIFriend& view = openFriends();
    const i64 now = GetLocalGameTimeT();
    // The two expired battles stand at indexes 0 and 2, with live ones after each. Taking one out
    // shifts the rest, so a walk that ignored this would skip an entry or run past the end. The
    // time of battle 4 equals the present moment, which already counts as over.
    const std::array records{battle(4, now), battle(5, now + 600), battle(6, now - 10), battle(7, now + 60, 99, 5)};
    friends().loadFriendBattleData(true, records);
    ASSERT_EQ(view.battlesShown().size(), 4u);
    frames(8);
    ASSERT_EQ(view.battlesShown().size(), 2u) << "both battles whose time is up, in one frame";
    EXPECT_EQ(view.battlesShown()[0].ownerId, 5);
    // Owner 7 has used 5 entries where three are allowed, and the difference of -2 is shown as 0.
    EXPECT_TRUE(shown("Entries: 0/3")) << "a missing VIP record allows three, and never less than none are left";
    // The second argument is added to the allowance: three for the missing record plus 2 makes 5.
    EXPECT_EQ(uicontroler::friendBattleAllowance(99, 2), 5);
}

TEST_F(Friends, RefusesWithTheFirstRecordOfItsWordAlone)
{
    constexpr i64 kNewFriend = 4;
    constexpr int kTooRecent = 272, kAnyOther = 273;
    // A friendship of sixty seconds is too young to be ended, so the deletion is answered with a
    // message.
    GameObjs::player().addFriend(FriendBaseDataType{.playerId = kNewFriend, .since = GetLocalGameTimeT() - 60});
    auto& word = const_cast<TABLES::TUIWordType&>(*TABLES::UIWord::find(kTooRecent));
    const auto continued = std::exchange(word.next, kAnyOther); // as if the text went on in another record

    // From here on the test uses EXPECT alone. A fatal check would return at once and leave the
    // changed word record and the extra friend behind for later tests.
    friends().deleteFriendEvent(kNewFriend);
    frames(2);
    EXPECT_NE(shown(std::string(word.text.view())), nullptr);
    EXPECT_EQ(shown(ToWordString(kTooRecent)), nullptr) << "the continuation is not shown";

    uicontroler::CUIShowMessage::getInstance()->close();
    word.next = continued;
    GameObjs::player().delFriendByGID(kNewFriend, true);
}

TEST_F(Friends, TurnsTheBattleHintOnlyForABattleWithAVipRecordAndEntriesLeft)
{
    addFriendBattle();
    const i64 later = GetLocalGameTimeT() + 600;
    // The list grants three entries to an owner without a VIP record, but the hint does not: it
    // needs the record itself.
    friends().loadFriendBattleData(true, std::array{battle(4, later, 99)});
    EXPECT_FALSE(friends().hint(CUIFriend::Battle));
    friends().loadFriendBattleData(true, std::array{battle(5, later, 15, 0)});
    EXPECT_TRUE(friends().hint(CUIFriend::Battle));

    friends().checkFunc();
    std::vector<FriendBattleMsgType> full;
    // Fills each place of the cache with a battle whose 99 used entries leave none over. Battle 6
    // would turn the hint on by itself but finds no place, so the hint must be judged from the
    // battles held and not from those on the last page.
    for (i64 owner = 100; owner < 100 + CUIFriend::kCacheSize; ++owner)
        full.push_back(battle(owner, later, 15, 99));
    friends().loadFriendBattleData(false, full);
    friends().loadFriendBattleData(true, std::array{battle(6, later, 15, 0)});
    EXPECT_FALSE(friends().hint(CUIFriend::Battle)) << "the last page's step ran with a full cache";
}

TEST_F(Friends, ClearsTheBattleHintWhenARefillLeavesNoBattleOverTheOldRows)
{
    addFriendBattle();
    UIFriend& view = openFriends();
    view.setFrame(CUIFriend::BattlePage);
    const i64 later = GetLocalGameTimeT() + 600;
    friends().loadFriendBattleData(true, std::array{battle(4, later)});
    frames(3);
    ASSERT_EQ(view.battlesShown().size(), 1u);
    EXPECT_TRUE(friends().hint(CUIFriend::Battle));

    FriendBattleMsgType unknown = battle(5, later);
    unknown.stageLayoutId = kStage + 50; // no stage record: the list drops it, the controller's count does not
    friends().checkFunc();
    // The view accepts none of the refill, so the old row becomes surplus and goes. Its removal
    // empties the list and clears the hint that the controller had just set from its own count.
    friends().loadFriendBattleData(true, std::array{unknown});
    frames(3);
    EXPECT_TRUE(view.battlesShown().empty());
    EXPECT_FALSE(friends().hint(CUIFriend::Battle)) << "the surplus row went, and with it the last battle";

    // The same refill is repeated over an empty list. No row goes this time, so nothing overrides
    // the controller's count and the hint stays on. The two outcomes differ only through the row
    // that was there before.
    friends().checkFunc();
    friends().loadFriendBattleData(true, std::array{unknown});
    EXPECT_TRUE(friends().hint(CUIFriend::Battle)) << "no row was left to remove";
}

TEST_F(Friends, ShowsAnEmptySlotForAHeroThatIsNotOwned)
{
    UIFriend& view = openFriends();
    view.setFrame(CUIFriend::HelperPage);
    // The slot names a hero that was not added to the player's own. The view must cope with
    // finding none and show the dispatch button, not the one that calls a hero back.
    GameObjs::player().setFriendHelpHero(0, kHero, GetLocalGameTime());
    friends().setMercenaryByIndex(0);
    frames(3);
    EXPECT_GT(view.helpHeroSlots(), 0);
    EXPECT_TRUE(shown("UI_000_056")) << "the slot offers to dispatch";
    EXPECT_FALSE(shown("FrameBtn_055"));
}

TEST_F(Friends, FlagsTheBusyHeroesFromTheDispatchOnAndOpensThePickerInAGuildOnlyWithTheExplorationReply)
{
    constexpr int kLent = 14, kExploring = 15, kFree = 16;
    using uicontroler::CUIEquipMagicSelectHero;
    openFriends();
    GameObjs::player().setFriendHelpHero(1, kLent, GetLocalGameTime());
    // Membership in a guild is what makes the dispatch ask for the exploration teams first.
    GameObjs::player().SetOrgID(77);
    CUIEquipMagicSelectHero* picker = CUIEquipMagicSelectHero::getInstance();
    // The picker is shared, so a check left by an earlier use could pass for the new one; clearing
    // it makes the assertion below meaningful.
    picker->filter = nullptr;

    friends().dispatchEvent(0, true);
    frames(3);
    EXPECT_TRUE(GameLogic::Instance().isAwaiting("RespGuildGetExploreData"));
    EXPECT_FALSE(picker->isOnTop()) << "the picker waits for the heroes in exploration teams";
    ASSERT_TRUE(picker->filter) << "the check is the picker's from the dispatch on";
    // The check answers true for a hero that is busy. Lent heroes are known from the player at
    // once, while those exploring are known once their page has arrived.
    EXPECT_TRUE(picker->filter(kLent));
    EXPECT_FALSE(picker->filter(kExploring));

    // This page is not the last, so its hero is noted and the picker stays closed. The empty last
    // page then opens it, with the hero from the first page still flagged.
    friends().loadExploreTeamData(false, std::array{kExploring});
    frames(3);
    EXPECT_FALSE(picker->isOnTop());
    friends().loadExploreTeamData(true, std::array<int, 0>{});
    frames(3);
    EXPECT_TRUE(picker->isOnTop());
    EXPECT_TRUE(picker->filter(kExploring));
    EXPECT_TRUE(picker->filter(kLent));
    EXPECT_FALSE(picker->filter(kFree));
    GameObjs::player().SetOrgID(0);
}

TEST_F(Friends, KeepsTheLentHeroesOfEachGroupThatHasAnOwner)
{
    GetFriendHeroDataReply reply;
    reply.head.flag = 1;
    HelpHeroGroup& lender = reply.groups[0];
    lender.ownerId = 2;
    lender.ownerName = "Lender";
    lender.vipLevel = 4;
    lender.uses = 1;
    // Place 1 is filled and place 0 left empty, to show that the heroes keep their places and are
    // not moved to the front.
    lender.heroes[1] = {.heroId = kHero, .level = 9, .star = 3};
    reply.groups[1].heroes[0].heroId = kHero; // no owner: an empty group, whatever it holds
    Player& player = GameObjs::player();

    // A result other than 0 must leave the player's groups untouched, although the reply carries
    // complete data.
    reply.result = 1;
    RespGetFriendHeroData(reply);
    EXPECT_TRUE(player.getFriendsBackingHero().empty()) << "refused";

    reply.result = 0;
    RespGetFriendHeroData(reply);
    const std::vector<FriendsBackingHeroType> kept = player.getFriendsBackingHero();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].playerId, 2);
    EXPECT_EQ(kept[0].name.str(), "Lender");
    // The unary plus turns the small integer into an int, so that a failure prints a number and
    // not a character.
    EXPECT_EQ(+kept[0].vipLevel, 4);
    EXPECT_EQ(+kept[0].uses, 1);
    const BackingHeroBaseType& hero = kept[0].heroes[1];
    // The reply names the owner once for the group; storing it copies that id into the hero as
    // well.
    EXPECT_EQ(hero.ownerId, 2);
    EXPECT_EQ(hero.heroId, kHero);
    EXPECT_EQ(hero.level, 9);
    EXPECT_EQ(+hero.star, 3);
    EXPECT_EQ(kept[0].heroes[0].heroId, 0) << "an empty place stays empty";
}

TEST_F(Friends, CountsAHelpersGuardInDaysHoursAndMinutesAndLetsItBackAfterAnHour)
{
    HeroProtocolTypes record;
    GetHeroInitData(kHero, record);
    GameObjs::GetPlayerInfoMgr().AddHero(Hero::CreateExistedHero(record, &GameObjs::GetPlayerInfoMgr()));
    Player& player = GameObjs::player();
    // Puts the hero in slot 0 as if lent that many seconds ago, then has the controller refresh
    // the slot, since the view does not follow the player's data by itself.
    const auto lend = [&](i64 secondsAgo) {
        player.setFriendHelpHero(0, kHero, ConvertTimeTToGlobalTime(GetLocalGameTimeT() - secondsAgo));
        friends().setMercenaryByIndex(0);
        frames(2);
    };
    UIFriend& view = openFriends();
    view.setFrame(CUIFriend::HelperPage);
    frames(3);

    // 86400 seconds make the day, 7200 the two hours and 300 the five minutes. The 59 left over
    // are dropped and not rounded up to a sixth minute.
    lend(86400 + 2 * 3600 + 5 * 60 + 59);
    EXPECT_TRUE(shown("Guarded for 1d 2h 5m"));

    const struct {
        i64 guarded;
        bool sent;
    } cases[] = {{3599, false}, {3600, true}};
    // One second short of the hour brings the message and sends nothing; the full hour sends one
    // command and shows no message.
    for (const auto& test : cases) {
        lend(test.guarded);
        const std::size_t before = GameLogic::Instance().pendingCommandCount();
        tap("FrameBtn_055");
        frames(2);
        EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), before + (test.sent ? 1 : 0)) << test.guarded;
        EXPECT_EQ(static_cast<bool>(shown("A hero guards for at least an hour before it can come back.")), !test.sent)
            << test.guarded;
        // Gives the message time to go, as the next case would otherwise find it still on the
        // screen.
        wait(4);
    }

    // Empties the slot as the server's answer would. The earnings have to come from the hero and
    // time the slot held before, since the player's data no longer has them.
    const auto callBack = [&] {
        player.setFriendHelpHero(0, 0, GetLocalGameTime());
        friends().setMercenaryByIndex(0);
        frames(1);
    };
    lend(0);
    callBack();
    EXPECT_FALSE(shown("Earned by guarding:")) << "nothing earned, nothing said";
    EXPECT_TRUE(shown("UI_000_056"));
    wait(4);
    lend(5 * 3600);
    // Worked out before the hero is called back, because that overwrites the start time on which
    // the income depends.
    const int income = GetHelpHeroCoin(player.getFriendHelpHeroTime(0), GameObjs::GetPlayerInfoMgr().GetHero(kHero));
    ASSERT_GT(income, 0);
    callBack();
    EXPECT_TRUE(shown(fmt::format("Earned by guarding: {} $", income)));
}

TEST_F(Friends, PaysTheIncomeOfAHeroThatComesBackBeforeTheSlotIsCleared)
{
    HeroProtocolTypes record;
    GetHeroInitData(kHero, record);
    GameObjs::GetPlayerInfoMgr().AddHero(Hero::CreateExistedHero(record, &GameObjs::GetPlayerInfoMgr()));
    Player& player = GameObjs::player();
    const GlobalTime lent = ConvertTimeTToGlobalTime(GetLocalGameTimeT() - 5 * 3600);
    player.setFriendHelpHero(1, kHero, lent);
    const int income = GetHelpHeroCoin(lent, GameObjs::GetPlayerInfoMgr().GetHero(kHero));
    ASSERT_GT(income, 0);
    const auto money = player.GetGameMoney();
    // The reply carries no amount. The handler must work out the income from the hero and time
    // still in slot 1 and clear the slot afterwards; in the other order it would find no hero to
    // pay for.
    SetFriendHeroReply reply{.result = 0, .slot = 1, .lend = 0, .heroId = 0, .time = GetLocalGameTime()};
    reply.head.flag = 1;
    RespSetFriendHero(reply);
    EXPECT_EQ(player.GetGameMoney(), money + static_cast<uint32_t>(income));
    EXPECT_EQ(player.getFriendHelpHeroID(1), 0);
}

TEST_F(Friends, TurnsTheSuggestionsTenAtATime)
{
    // Sends the players, numbered from 1000, in pages of eleven, and marks the page that reaches
    // the count as the last. 25 players make pages of 11, 11 and 3.
    const auto suggestPlayers = [](int count) {
        for (int first = 0; first < count; first += 11) {
            std::array<FriendInfoType, 11> page{};
            for (int i = 0; i < 11 && first + i < count; ++i)
                page[static_cast<std::size_t>(i)] = card(1000 + first + i);
            search().setSuggesterInfo(page, first + 11 >= count);
        }
    };
    const auto firstOf = [](const std::vector<FriendInfoType>& taken) { return taken.front().playerId - 1000; };
    suggestPlayers(25);
    EXPECT_EQ(firstOf(search().nextSuggestions()), 0);
    EXPECT_EQ(firstOf(search().nextSuggestions()), 10);
    const std::vector<FriendInfoType> third = search().nextSuggestions();
    EXPECT_EQ(firstOf(third), 20);
    // The third turn takes 20 to 24 and then 0 to 4 from the start, which leaves the cursor at 5.
    EXPECT_EQ(third.back().playerId, 1004) << "and on from the start";
    EXPECT_EQ(search().cursor(), 5);

    // Player 1002 stands before the cursor, so the list closes up and the cursor must step back
    // with it. At 4 it again points to 1005, the next one due.
    search().delSuggester(1002);
    EXPECT_EQ(search().cursor(), 4) << "nothing is skipped";
    InviteFriendReply refused{.result = 9, .playerId = 1006};
    refused.head.flag = 1;
    RespInviteFriend(refused);
    const std::vector<FriendInfoType> fourth = search().nextSuggestions();
    EXPECT_EQ(firstOf(fourth), 5) << "the one after the last shown";
    EXPECT_EQ(fourth[1].playerId, 1006) << "a refusal of kind 9 keeps the player";
    // The fourth turn moved the cursor from 4 to 14, where 1015 now stands. Removing the player
    // right at the cursor must not move it: 1016 slides into that place and comes next.
    InviteFriendReply gone{.result = 2, .playerId = 1015};
    gone.head.flag = 1;
    RespInviteFriend(gone);
    EXPECT_EQ(search().nextSuggestions().front().playerId, 1016);
}

TEST_F(Friends, TurnsNoFewerThanTenSuggestions)
{
    std::array<FriendInfoType, 11> page{};
    for (int i = 0; i < 7; ++i)
        page[static_cast<std::size_t>(i)] = card(2000 + i);
    search().setSuggesterInfo(page, true);
    // With seven players a turn takes the whole list. The cursor stays at 0, so the next turn
    // shows the same seven and nobody appears twice within one turn.
    EXPECT_EQ(search().nextSuggestions().size(), 7u);
    EXPECT_EQ(search().nextSuggestions().front().playerId, 2000);
    EXPECT_EQ(search().cursor(), 0);
}

TEST_F(Friends, TurnsOnFromTheStartWhenTheCursorOutlivesTheList)
{
    std::array<FriendInfoType, 11> page{};
    for (int i = 0; i < 11; ++i)
        page[static_cast<std::size_t>(i)] = card(3000 + i);
    search().setSuggesterInfo(page, true);
    // The result is dropped, as the call serves to bring the cursor to 10, where player 3010
    // stands.
    search().nextSuggestions();
    ASSERT_EQ(search().cursor(), 10);
    // Invited from the last page shown: behind the cursor's place, which stays.
    search().delSuggester(3010);
    EXPECT_EQ(search().cursor(), 10);
    // Ten players are left and the cursor is 10, one past the end. Taken modulo the length it is
    // 0, and the turn of ten that follows ends at 0 again.
    const std::vector<FriendInfoType> next = search().nextSuggestions();
    EXPECT_EQ(next.front().playerId, 3000) << "position 10 of ten is the first";
    EXPECT_EQ(search().cursor(), 0);
}

TEST_F(Friends, StacksEachPopupsRowPartsInItsOwnOrder)
{
    using uicontroler::CUIFriendAdd;
    // The drawing order expected of one part in the rows of the two popups. The texts lie one step
    // higher in the invitation row than in the suggestion row.
    struct Order {
        const char* part;
        int inviter, suggestion;
    };
    static constexpr Order kOrders[] = {
        {"Background", 0, 0}, {"Frame", 1, 1}, {"Name", 5, 4}, {"Level", 6, 5}, {"LastLogin", 7, 6}};

    const std::array<FriendInfoType, 11> page{card(7)};
    openInvitations(page);
    ASSERT_TRUE(search().openUI());
    frames(2);
    search().setSuggesterInfo(page, true);
    frames(4);

    engine::Node* inviter = named(CUIFriendAdd::getInstance()->view(), "Row1");
    engine::Node* suggestion = named(search().view(), "Row1");
    ASSERT_TRUE(inviter && suggestion);
    for (const Order& order : kOrders) {
        for (const auto& [row, z] : {std::pair{inviter, order.inviter}, std::pair{suggestion, order.suggestion}}) {
            // The background is fetched as the first child in drawing order and not by name, which
            // also checks that nothing is drawn beneath it.
            engine::Node* part = order.part == std::string_view("Background") ? row->childrenInDrawOrder()[0].get()
                                                                              : row->getChildByName(order.part);
            ASSERT_TRUE(part) << order.part;
            EXPECT_EQ(part->getLocalZOrder(), z) << order.part;
        }
    }
}

TEST_F(Friends, AnInvitationsTickAndCrossStandOnTheirButtonsBeforeTheirWords)
{
    using uicontroler::CUIFriendAdd;
    openInvitations({card(7)});

    engine::Node* row = named(CUIFriendAdd::getInstance()->view(), "Row1");
    ASSERT_TRUE(row);
    for (const char* button : {"Accept", "Refuse"}) {
        const engine::Node* picture = row->getChildByName(std::string(button) + "Picture");
        const engine::Node* label = row->getChildByName(std::string(button) + "Label");
        const engine::Node* face = row->getChildByName(button);
        ASSERT_TRUE(picture && label && face) << button;
        const engine::Rect mark = picture->getWorldBox();
        EXPECT_FALSE(mark.intersects(label->getWorldBox())) << button;
        // A rectangle cut with another stays unchanged when it lies wholly inside, so this
        // equality means that the picture nowhere sticks out of its button.
        EXPECT_EQ(face->getWorldBox().intersection(mark), mark) << button;
    }
}

TEST_F(Friends, SearchesOnlyForAnIdOfDigitsThatFits)
{
    ASSERT_TRUE(search().openUI());
    frames(2);
    auto* field = dynamic_cast<engine::EditBox*>(shown("IdField"));
    ASSERT_TRUE(field);
    // A letter among the digits, nothing at all, and 22 digits, more than a 64-bit integer can
    // hold. Each must be refused with the message and send no command.
    for (const char* text : {"12a4", "", "1234567890123456789012"}) {
        GameLogic::Instance().RecvCommand("RespServerTime");
        // Counted after the server's reply has been handed in, so that the reply has no part in
        // the difference measured.
        const std::size_t before = GameLogic::Instance().pendingCommandCount();
        field->setText(text);
        tap("FrameBtn_054");
        EXPECT_TRUE(shown("Please enter the player's id in digits.")) << text;
        EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), before) << text;
        wait(3);
    }
    // Each search puts the field's hint back, and the hint is no id either.
    ASSERT_FALSE(field->getText().empty());
    GameLogic::Instance().RecvCommand("RespServerTime");
    const std::size_t beforeHint = GameLogic::Instance().pendingCommandCount();
    tap("FrameBtn_054");
    EXPECT_TRUE(shown("Please enter the player's id in digits.")) << field->getText();
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), beforeHint);
    wait(3);

    // This id is larger than 32 bits can hold, so the search must read the number as a 64-bit one.
    field->setText("7000000002");
    const std::size_t before = GameLogic::Instance().pendingCommandCount();
    tap("FrameBtn_054");
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), before + 1);
}

TEST_F(Friends, KeepsThePlayersOwnBattleBlockAlsoWithoutABattle)
{
    addFriendBattle();
    // A key of 0 means that no battle is open. The cost and the number of openings must be stored
    // all the same, while the battle hint stays off.
    GetFriendBattleMyDataReply reply{.battle = {.energyCost = 4, .battleKey = 0, .openCount = 2}};
    reply.head.flag = 1;
    RespGetFriendBattleMyData(reply);
    EXPECT_EQ(GameObjs::player().friendBattle().energyCost, 4);
    EXPECT_EQ(GameObjs::player().friendBattle().openCount, 2);
    EXPECT_FALSE(friends().hint(CUIFriend::Battle));

    GameObjs::player().SetGID(1001);
    // The reply has no field for an owner, so the handler must fill in the player's own id, set to
    // 1001 just above. The view is opened before the reply comes, so that the battle has a list to
    // go into.
    reply.battle.battleKey = kStage;
    reply.battle.endTime = GetLocalGameTimeT() + 60;
    UIFriend& view = openFriends();
    RespGetFriendBattleMyData(reply);
    ASSERT_EQ(view.battlesShown().size(), 1u);
    EXPECT_EQ(view.battlesShown()[0].ownerId, 1001) << "the player's own battle";
}

TEST_F(Friends, RefillsTheInvitationRowsInPlaceAndLeavesAHiddenListEmpty)
{
    using uicontroler::CUIFriendAdd;
    openInvitations({card(7, 100), card(8, 100)});
    UIFriendAdd& view = *CUIFriendAdd::getInstance()->view();
    ASSERT_TRUE(named(&view, "Row2"));
    // Each list answers a request of its own, which empties what the controller collected.
    const auto answer = [](std::initializer_list<FriendInfoType> inviters) {
        CUIFriendAdd::getInstance()->requestData();
        InviterDataReply reply;
        reply.head.flag = 1;
        std::ranges::copy(inviters, reply.players.begin());
        RespInviterData(reply);
    };

    // A fresh list: the rows stand while they are refilled from the top, and the surplus goes.
    answer({card(9, 100)});
    EXPECT_TRUE(named(&view, "Row1")) << "the old row stays until it is refilled";
    // The surplus row is gone before a frame has run, while the first row waits for the builder to
    // fill it anew.
    EXPECT_FALSE(named(&view, "Row2"));
    frames(3);
    ASSERT_EQ(view.invitationsShown().size(), 1u);
    EXPECT_EQ(view.invitationsShown()[0].playerId, 9);

    // While the popup is hidden a last page empties its list and fills nothing.
    view.setVisible(false);
    // The two parts are checked apart: the list of invitations is empty, yet the row's node is
    // still there. Whoever reads the rows must not conclude from them that an invitation exists.
    answer({card(9, 100)});
    frames(3);
    EXPECT_TRUE(view.invitationsShown().empty());
    EXPECT_TRUE(named(&view, "Row1")) << "the rows wait for the next fill";

    // A fresh list that holds nobody takes the old rows away.
    view.setVisible(true);
    answer({});
    frames(2);
    EXPECT_FALSE(named(&view, "Row1"));
    EXPECT_FALSE(friends().hint(CUIFriend::Invite));
}

TEST_F(Friends, APushedInvitationGetsItsRowInTheNextFrameWhileTheRowsBeforeItStand)
{
    using uicontroler::CUIFriendAdd;
    openInvitations({card(7, 100), card(8, 100), card(9, 100)});
    UIFriendAdd& view = *CUIFriendAdd::getInstance()->view();
    ASSERT_TRUE(named(&view, "Row3"));
    auto* firstName = dynamic_cast<engine::Text*>(named(named(&view, "Row1"), "Name"));
    ASSERT_TRUE(firstName);
    // Planted by hand to show whether the builder fills the first row a second time.
    firstName->setText("as filled");

    ByInviteFriendPush push;
    push.player = card(10, 100);
    RespByInviteFriend(push);
    // One frame must be enough: three rows are filled already, so the builder has just the fourth
    // to make.
    frames(1);
    ASSERT_TRUE(named(&view, "Row4")) << "the builder goes on from the rows it has filled";
    EXPECT_EQ(firstName->shownText(), "as filled") << "a filled row is not filled again";
    ASSERT_EQ(view.invitationsShown().size(), 4u);
    EXPECT_EQ(view.invitationsShown()[3].playerId, 10);
    EXPECT_TRUE(friends().hint(CUIFriend::Invite));
}

TEST_F(Friends, AnswersEveryInvitationShownInOrderAndClearsTheMarkWithTheLast)
{
    using uicontroler::CUIFriendAdd;
    ASSERT_TRUE(CUIFriendAdd::getInstance()->openUI());
    frames(2);
    // Player 7 comes twice and the id 0 not at all, so three rows are expected. Unlike the friend
    // cache, this list does not merge repeated players.
    std::array<FriendInfoType, 11> page{card(7), card(8), card(7), card(0)};
    InviterDataReply reply;
    reply.head.flag = 1;
    reply.players = page;
    RespInviterData(reply);
    frames(6);
    ASSERT_TRUE(CUIFriendAdd::getInstance()->view());
    UIFriendAdd& view = *CUIFriendAdd::getInstance()->view();
    ASSERT_EQ(view.invitationsShown().size(), 3u) << "the same inviter twice is listed twice";
    EXPECT_TRUE(friends().hint(CUIFriend::Invite));

    tap("FrameBtn_052_2");
    frames(2);
    // Answering all invitations asks for a confirmation first, so a second tap is needed.
    tap("OK");
    frames(2);
    EXPECT_EQ(view.invitationsShown().size(), 3u) << "the rows wait for the answers";

    // The server answers each invitation by itself, so three answers are needed for the three
    // rows, two of them for player 7. An accepted one also makes the inviter a friend, as the
    // check on player 8 shows.
    for (const i64 inviter : {7, 8, 7}) {
        ReplyInviteReply answer{.result = 0, .accepted = 1, .inviterId = inviter, .inviter = card(inviter)};
        answer.head.flag = 1;
        RespReplyInvite(answer);
    }
    EXPECT_TRUE(view.invitationsShown().empty());
    EXPECT_FALSE(friends().hint(CUIFriend::Invite));
    EXPECT_TRUE(GameObjs::player().checkIsFriend(8));
}

TEST_F(Friends, InvitesTheGuidesSamplePlayerOnlyInName)
{
    struct InviteStep final : uicontroler::GuidePort {
        // Step 67 runs and waits for the search's widgets.
        int getNowNewbieGuideType() override { return 67; }
        int getWaitForSetNewbieGuideType() override { return 67; }
    } guide;
    uicontroler::GuidePort::bind(&guide);
    UIFriend& view = openFriends();
    view.setFrame(CUIFriend::FriendPage);
    tap("FrameBtn_054_2");
    frames(4);
    ASSERT_TRUE(search().view());
    ASSERT_FALSE(search().view()->suggestionsShown().empty());
    EXPECT_EQ(search().view()->suggestionsShown().front().playerId, 5) << "the sample on top";
    EXPECT_TRUE(shown("Leader Wanted")) << "the sample's name, which the character screen also asks with";
    EXPECT_TRUE(search().guideMode());

    const std::size_t before = GameLogic::Instance().pendingCommandCount();
    // The id 5 belongs to the sample and to no real suggestion. In guide mode its button must
    // finish the guide's step and leave that mode, and send no invitation.
    search().touchInviteBtnEvent(5);
    EXPECT_FALSE(search().guideMode());
    EXPECT_TRUE(search().view()->suggestionsShown().empty()) << "the sample leaves, and no invitation goes out";
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), before + 1) << "only the guide's flag";
}

TEST_F(Friends, TakesTheGuidesInviteStepFromTheStepThatRuns)
{
    // Step 67 runs, its targets already handed over.
    struct HandedOver final : uicontroler::GuidePort {
        int getNowNewbieGuideType() override { return 67; }
    } guide;
    uicontroler::GuidePort::bind(&guide);
    ASSERT_TRUE(search().openUI());
    frames(2);
    EXPECT_TRUE(search().guideMode()) << "the sample's invite only finishes the step";
}

TEST_F(Friends, PassesTheGuidesTouchOnAndClicksOnlyWhereTheStepDoes)
{
    // A guide that behaves like one step. Being handed its objects sets the waiting step to 0, by
    // which the test sees that the view has passed on its target.
    struct WaitingStep final : uicontroler::GuidePort {
        int getWaitForSetNewbieGuideType() override { return waiting; }
        int getNowNewbieGuideType() override { return step; }
        void setGuideObjects(std::span<engine::Node* const>) override { waiting = 0; }
        int step = 0;
        int waiting = 0;
    };
    // The search button and the helper page's tab click as the guide lets go of them; the dispatch button does not.
    struct Case {
        int step;
        std::function<bool()> done;
        int clicks;
    };
    const Case cases[] = {
        {66, [] { return search().isOnTop(); }, 1},
        {70, [] { return friends().view()->page() == CUIFriend::HelperPage; }, 1},
        {71, [] { return uicontroler::UIControler::getInstance()->getNowOpenUI() != &friends(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Each step needs a fresh start: a search left open by the first case would stay above the
        // friend screen in the next.
        uicontroler::UIControler::getInstance()->closeAllCUI();
        WaitingStep guide;
        uicontroler::GuidePort::bind(&guide);
        UIFriend& view = openFriends();
        if (c.step == 71) {
            // The dispatch button stands in an empty slot, so slot 0 is cleared and the helper
            // page filled before the guide asks for its target.
            GameObjs::player().setFriendHelpHero(0, 0, GetLocalGameTime());
            view.setFrame(CUIFriend::HelperPage);
            frames(3);
        }
        // Set once the screen is open and settled. The view hands over the targets when it becomes
        // active, so that call follows and not the other way round.
        guide.step = guide.waiting = c.step;
        view.setOnActive();
        ASSERT_EQ(guide.waiting, 0) << "the step's target is handed to the guide";
        std::vector<std::string> played;
        engine::Audio::instance().setObserver([&](std::string_view file) { played.emplace_back(file); });
        const std::string listener = uicommon::UICommon::NewBieTypeToListenerName(c.step);
        // Stands in for the guide's touch: the two events are the press and the release that reach
        // the button through the listener named after the step.
        engine::events().post(listener + "Begin");
        engine::events().post(listener + "End");
        // Taken off so that the listener of this step does not live on into the next case.
        uicommon::UICommon::unregisterNewBieEvent(listener);
        frames(3);
        // The observer writes into a local vector and the guide is a local object too, so both are
        // detached before the end of the loop body destroys them.
        engine::Audio::instance().setObserver({});
        uicontroler::GuidePort::bind(nullptr);
        EXPECT_TRUE(c.done());
        EXPECT_EQ(std::ranges::count(played, std::string("sound_ui_click.ogg")), c.clicks);
    }
}
