/*
 * Tests the ranking screens from two sides: the lists, standings and rewards that the board keeps,
 * filled through its setters or the reply handlers, and the views that draw them, some of which
 * are built alone and attached to the running scene. The board's getters count rows from 1, and a
 * position outside a list gives 0, an empty text or null. A test that changes the screen size
 * restores 640 by 1136 at its end, and one that attaches a view to the scene removes it again,
 * since scene and viewport are shared.
 */
#include "data/player/Player.h"
#include "replies/Replies.h"
#include "screens/guild/hall/UIGuildMark.h"
#include "screens/guild/rank/CUIArenaList.h"
#include "screens/guild/rank/CUICommonInfo.h"
#include "screens/guild/rank/CUIRank.h"
#include "screens/guild/rank/CUIRankMainUI.h"
#include "screens/guild/rank/CUIRule.h"
#include "screens/guild/rank/UIArenaList.h"
#include "screens/guild/rank/UIRank.h"
#include "screens/guild/rank/UIRule.h"
#include "tests/ui/PackedUi.h"
#include "ui/widgets/DropDownLists.h"
#include "ui/widgets/UIHeadCom.h"

using uicontroler::CUIRank;

namespace {

// Adds helpers only and stores no ranking data, so a test that reads rows has to put them in
// first.
class Rank : public PackedUi {
protected:
    static CUIRank& board() { return *CUIRank::getInstance(); }
    static std::size_t pending() { return GameLogic::Instance().pendingCommandCount(); }

    // Fills the seats in the order given; hero id 0 makes an empty seat. The list must not hold
    // more heroes than the record has seats, as the index is not checked. Points are narrowed to
    // u16, so a value above 65535 would wrap. The team's own points go to a separate field.
    static PVPProtocolType row(std::initializer_list<std::pair<int, int>> heroes, int teamPoints = 0)
    {
        PVPProtocolType record;
        int seat = 0;
        for (const auto& [heroId, points] : heroes)
            record.heroes[seat++] = {.heroId = heroId, .battlePt = static_cast<u16>(points)};
        record.battlePt = teamPoints;
        return record;
    }
};

// The lists get a team's strength in different ways. The first adds up the heroes until an empty
// seat, so 100, 0, 900 gives 100 and the 900 is ignored. The second takes the points stored in the
// record, 4321, and not the 1000 of its heroes.
TEST_F(Rank, CountsTheFirstListsTeamUpToItsFirstEmptySeat)
{
    board().setRankData(eRANK_LIST_TYPE::First, row({{3, 100}, {0, 50}, {7, 900}}));
    board().setRankData(eRANK_LIST_TYPE::Second, row({{3, 100}, {7, 900}}, 4321));
    // There is no list with number 7, so the row is dropped and the size stays 0.
    board().setRankData(eRANK_LIST_TYPE{7}, row({{3, 100}}));
    EXPECT_EQ(board().getRankingBattlePt(eRANK_LIST_TYPE::First, 1), 100);
    EXPECT_EQ(board().getRankingBattlePt(eRANK_LIST_TYPE::Second, 1), 4321);
    EXPECT_EQ(board().getArenaDataSize(eRANK_LIST_TYPE{7}), 0);
    // A row outside the list gives nothing, also after the list was emptied for a new request.
    EXPECT_FALSE(board().getPVPData(eRANK_LIST_TYPE::First, 2));
    // Asking for a list empties it at once, before any answer, so the row stored above can no
    // longer be read.
    board().sendRankListRequest(eRANK_LIST_TYPE::First, 1);
    EXPECT_FALSE(board().getPVPData(eRANK_LIST_TYPE::First, 1));
    EXPECT_EQ(board().getRankingName(eRANK_LIST_TYPE::First, 1), "");
}

// Each field gets a different number, so a getter that reads its neighbour's field is noticed.
TEST_F(Rank, ReadsAnArenaRowsFieldsAndNothingOutsideItsRows)
{
    PVPProtocolType record;
    record.arenaId = 2;
    record.rank = 4;
    record.bestRank = 1;
    record.level = 33;
    record.titleRank = 5;
    record.headIcon = 7;
    record.headFrame = 3;
    board().setRankData(eRANK_LIST_TYPE::Second, record);
    EXPECT_EQ(board().getRankingCount(eRANK_LIST_TYPE::Second), 1);
    // The getters share one signature, so pointers to them let a single loop check both the valid
    // row and the positions outside the list.
    const struct {
        int (CUIRank::*get)(eRANK_LIST_TYPE, int) const;
        int expected;
    } kFields[] = {
        {&CUIRank::getRankingArenaID, 2},   {&CUIRank::getRankingRank, 4},      {&CUIRank::getRankingTopRank, 1},
        {&CUIRank::getRankingLv, 33},       {&CUIRank::getRankingTitleRank, 5}, {&CUIRank::getRankingHeadIcon, 7},
        {&CUIRank::getRankingHeadFrame, 3},
    };
    for (const auto& [get, expected] : kFields) {
        EXPECT_EQ((board().*get)(eRANK_LIST_TYPE::Second, 1), expected);
        // The list has one row: position 2 lies past its end and position 0 before its start. The
        // first list, asked in the last check, has no rows at all.
        EXPECT_EQ((board().*get)(eRANK_LIST_TYPE::Second, 2), 0);
        EXPECT_EQ((board().*get)(eRANK_LIST_TYPE::Second, 0), 0);
        EXPECT_EQ((board().*get)(eRANK_LIST_TYPE::First, 1), 0);
    }
}

// The ranking row and the arena cell are different classes that must shorten names alike, so both
// receive each name and go through the same checks.
TEST_F(Rank, RowsShowAtMostThirtyTwoBytesOfANameInTheFontOfEveryScript)
{
    engine::Node* scene = engine::director().runningScene();
    auto* row = engine::make<UIRank_com>(UIRank_com::Hold{});
    auto* cell = engine::make<UIArenaList_com>(1, "", false, nullptr);
    scene->addChild(row);
    scene->addChild(cell);
    // "Sir Reginald of the Far Northern" is exactly 32 bytes long, so the cut falls right behind
    // it. The last name is given with its length, 8, because a plain literal would end at the zero
    // byte; the row has to stop there by itself and drop "old".
    const struct {
        std::string_view given;
        std::string_view shown;
    } kNames[] = {
        {"Brynja", "Brynja"},
        {"Sir Reginald of the Far Northern Marches", "Sir Reginald of the Far Northern"},
        // A letter that would end past the 32nd byte goes whole.
        {"Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa \xc3\xa9", "Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa "},
        {std::string_view("Ymir\0old", 8), "Ymir"},
    };
    for (const auto& [given, expected] : kNames) {
        row->setName(given);
        cell->setName(given);
        // The casts give both objects one common type, without which the braced list could not be
        // looped over.
        for (engine::Node* holder : {static_cast<engine::Node*>(row), static_cast<engine::Node*>(cell)}) {
            const auto* name = dynamic_cast<engine::Text*>(shown("Word_1", holder));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->getText(), expected);
            EXPECT_EQ(name->getFontName(), "DroidSans");
            EXPECT_EQ(name->getFontSize(), 22);
        }
    }
    row->removeFromParent();
    cell->removeFromParent();
}

TEST_F(Rank, AGuildRowsEmblemStandsFiveLeftAndEightBelowTheCornerOfTheHeadItReplaces)
{
    engine::Node* scene = engine::director().runningScene();
    auto* row = engine::make<UIRank_com>(UIRank_com::Hold{});
    scene->addChild(row);
    // Switching to a guild row hides the head and does not remove it, which is why both nodes can
    // be found and measured below.
    row->setComType(UIRank_com::RankComType::Guild);
    engine::Node* grid = named(row, "HeadGrid");
    ASSERT_TRUE(grid);
    const engine::Widget* mark = nullptr;
    const engine::Widget* head = nullptr;
    // Goes through all children and not only the visible ones, since the hidden head has to be
    // found too.
    for (engine::Node* child : grid->getChildren()) {
        if (auto* widget = dynamic_cast<UIGuildMark*>(child))
            mark = widget;
        else if (auto* widget = dynamic_cast<UIHeadCom*>(child))
            head = widget;
    }
    ASSERT_TRUE(mark && head);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_FALSE(head->isVisible());
    EXPECT_EQ(mark->getLocalZOrder(), 10);
    // In the grid's own points: the head from its corner at its own size, the 100-point emblem at 0.7 beside it.
    const engine::Rect markBox = mark->getBoundingBox();
    EXPECT_FLOAT_EQ(markBox.origin.x, -5);
    EXPECT_FLOAT_EQ(markBox.origin.y, -8);
    EXPECT_FLOAT_EQ(markBox.size.width, 70);
    EXPECT_FLOAT_EQ(markBox.size.height, 70);
    const engine::Rect headBox = head->getBoundingBox();
    EXPECT_FLOAT_EQ(headBox.origin.x, 0);
    EXPECT_FLOAT_EQ(headBox.origin.y, 0);
    EXPECT_FLOAT_EQ(headBox.size.width, 140);
    row->removeFromParent();
}

// Covers the design height of 1136, a shorter screen and a taller one. The positions are relative
// to their parents and have to be the same on all three.
TEST_F(Rank, TheDropDownAndTheHeaderLinesKeepTheirPlacesOnShortAndTallScreens)
{
    engine::Node* scene = engine::director().runningScene();
    for (const float height : {1136.0f, 960.0f, 1386.0f}) {
        // The viewport is set before the view is made, so that the view is laid out for this
        // height from the start.
        engine::viewport().setFrameSize({640, height});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        // The view asks for its numbers through handlers. Zeros are enough here, as only positions
        // are checked.
        const auto none = [](eRANK_LIST_TYPE) { return 0; };
        auto* view = engine::make<UIRank>(UIRank::Handlers{.yourRank = none, .bestRank = none, .power = none});
        scene->addChild(view);
        view->updatePageInfo();
        const auto placeOf = [view](const char* name) { return named(view, name)->getPosition(); };
        EXPECT_EQ(placeOf("Word_3"), engine::Vec2(162, 811)) << height;
        EXPECT_EQ(placeOf("Word_5"), engine::Vec2(162, 756)) << height;
        const UIDownList* shownList = nullptr;
        // The lists are siblings of the header line, and only the visible one counts. Had several
        // been visible, the loop would keep the last.
        for (engine::Node* child : named(view, "Word_3")->getParent()->getChildren())
            if (auto* list = dynamic_cast<UIDownList*>(child); list && list->isVisible())
                shownList = list;
        ASSERT_TRUE(shownList) << height;
        EXPECT_EQ(shownList->getPosition(), engine::Vec2(180, 850)) << height;
        view->removeFromParent();
    }
    // The viewport is shared, so without this the tests that follow would run at a height of 1386.
    engine::viewport().setFrameSize({640, 1136});
    engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
}

TEST_F(Rank, TheContestRewardsShowTheRankAtItsPlaceOnEveryScreen)
{
    engine::Node* scene = engine::director().runningScene();
    for (const float height : {1136.0f, 960.0f, 1386.0f}) {
        engine::viewport().setFrameSize({640, height});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        auto* view = engine::make<UIRule>([] {}, [] {});
        scene->addChild(view);
        // Takes the position from the node's parent through world coordinates into the view. The
        // result is the place on the page, whatever containers lie between, where a plain
        // getPosition would give only the offset in the nearest one.
        const auto inView = [view](const char* name) {
            const engine::Node* node = named(view, name);
            return view->worldToLocal(node->getParent()->localToWorld(node->getPosition()));
        };
        using Coin = uicontroler::CUIRule::ERuleCoinType;
        view->setData(Coin::Shown, 61, {});
        EXPECT_EQ(inView("Word_4"), engine::Vec2(168, 858)) << height;
        // The same view is filled again without coins, which moves the rank from 858 up to 875.
        // Keeping the view shows that a second fill places the text anew.
        view->setData(Coin::Hidden, 1, {});
        EXPECT_EQ(inView("Word_4"), engine::Vec2(168, 875)) << height;
        view->removeFromParent();
    }
    engine::viewport().setFrameSize({640, 1136});
    engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
}

// The entries are checked for font and size without opening the lists, so the search has to ignore
// visibility and also any equal text that stands outside a list.
TEST_F(Rank, TheBoardsListsOfferTheirEntriesInTheTextFontAt24)
{
    ASSERT_TRUE(board().openUI());
    wait(1);
    // The entries stay hidden until a list opens, so they are looked for among every node of the lists.
    std::function<const engine::Text*(engine::Node*, std::string_view, bool)> entry =
        [&](engine::Node* node, std::string_view text, bool inList) -> const engine::Text* {
        // Once the search has gone below a drop-down list, everything deeper counts as inside it.
        // The flag is passed by value, so siblings outside the list are not affected.
        inList = inList || dynamic_cast<UIDownList*>(node);
        if (const auto* found = dynamic_cast<const engine::Text*>(node); inList && found && found->getText() == text)
            return found;
        for (engine::Node* child : node->getChildren())
            if (const engine::Text* inner = entry(child, text, inList))
                return inner;
        return nullptr;
    };
    for (std::string_view text : {"Your arena", "All arenas", "Guilds"}) {
        const engine::Text* label = entry(board().view(), text, false);
        ASSERT_TRUE(label) << text;
        EXPECT_EQ(label->getFontName(), "Cambria.ttf") << text;
        EXPECT_EQ(label->getFontSize(), 24) << text;
    }
}

TEST_F(Rank, KeepsBestPlayersOfTheFirstTwoListsOnly)
{
    // More names than the list keeps. The earliest stay: place 49 still reads P49, place 50 is
    // empty, and the later names push nothing out.
    for (int n = 0; n < 55; ++n)
        board().setBestPlayerName(eRANK_LIST_TYPE::First, "P" + std::to_string(n + 1));
    // The third list keeps no best players, so the name is dropped without an error and both the
    // lookup and the size below come back empty.
    board().setBestPlayerName(eRANK_LIST_TYPE::Third, "Nobody");
    EXPECT_EQ(board().getBestPlayrtName(eRANK_LIST_TYPE::First, 49), "P49");
    EXPECT_EQ(board().getBestPlayrtName(eRANK_LIST_TYPE::First, 50), "");
    EXPECT_EQ(board().getBestPlayrtName(eRANK_LIST_TYPE::Third, 1), "");
    EXPECT_EQ(board().getPlayerNameVectorSize(eRANK_LIST_TYPE::Third), 0);
}

// Standings are stored by contest and sub type, reward ids by contest, and flags by contest and
// reward place. Values that do not fit are dropped, and reading them back gives the default.
TEST_F(Rank, KeepsEachContestsStandingFlagsAndRewardApart)
{
    using Sub = eGuildContestSubType;
    const GuildContestData standing{.points = 40, .rank = 7, .bestRank = 3};
    board().setContestInfo(EContestKind::SoloPointRace, Sub::Players, standing);
    EXPECT_EQ(board().getContestInfo(EContestKind::SoloPointRace, Sub::Players).rank, 7);
    board().setContestInfo(EContestKind::SoloPointRace, Sub{3}, standing);
    // Sub type 3 is not kept for this contest, so a default standing with rank 0 comes back and
    // not the 7 just handed in.
    EXPECT_EQ(board().getContestInfo(EContestKind::SoloPointRace, Sub{3}).rank, 0);

    board().setRewardID(1, 99);
    // Reward 99 is not accepted for contest 1 and the id stays 0, while 502 is accepted for
    // contest 5.
    EXPECT_EQ(board().getRewardID(1), 0);
    board().setRewardID(5, 502);
    EXPECT_EQ(board().getRewardID(5), 502);
    board().setIsGetReward(5, 0, true);
    EXPECT_TRUE(board().getIsGetReward(5, 0));
    // The flag was set for contest 5 only; its neighbour must not share it.
    EXPECT_FALSE(board().getIsGetReward(4, 0));
    board().setIsEnableReward(3, 3, true);
    EXPECT_FALSE(board().getIsEnableReward(3, 3));

    // The pushed standing of a list that the contest does not have is dropped; its reward and flags are not.
    GuildRankInfoPush push;
    // The push carries the contest as a plain number: 5 is the solo race and 2, used below, the
    // guild race.
    push.contest = 5;
    push.subType = Sub::Guilds;
    // Differs from the 502 stored above, so the check can tell that the push replaced it.
    push.rewardId = 503;
    push.rewardAvailable = 1;
    push.standing.rank = 9;
    RespGuildRankInfo(push);
    EXPECT_EQ(board().getContestInfo(EContestKind::SoloPointRace, Sub::Guilds).rank, 0);
    EXPECT_EQ(board().getRewardID(5), 503);
    EXPECT_TRUE(board().getIsEnableReward(5, 0));
    // The guild race does have a list of guild members, so the same standing with rank 9 is now
    // kept.
    push.contest = 2;
    push.subType = Sub::GuildMembers;
    RespGuildRankInfo(push);
    EXPECT_EQ(board().getContestInfo(EContestKind::GuildPointRace, Sub::GuildMembers).rank, 9);
}

// Rows are stored under the contest and sub type named in the reply, so one meant for guild
// members must not add to the players' list.
TEST_F(Rank, RepliesPassOnlyTheRowsOfTheirKindAndSubType)
{
    GuildRankListReply reply;
    reply.contest = 3;
    reply.subType = eGuildContestSubType::GuildMembers;
    reply.rows[0].player.playerId = 5;
    RespGuildRankList(reply);
    EXPECT_EQ(board().getContestComSize(EContestKind::GuildRaid, eGuildContestSubType::Players), 0);

    reply.subType = eGuildContestSubType::Players;
    reply.rows[1].player.playerId = 0; // an empty row
    // The first row still holds player 5 from the reply before. With the empty second row skipped,
    // player 6 becomes row 2 of the list and not row 3.
    reply.rows[2].player.playerId = 6;
    RespGuildRankList(reply);
    EXPECT_EQ(board().getContestComSize(EContestKind::GuildRaid, eGuildContestSubType::Players), 2);
    EXPECT_EQ(board().getPersonRow(EContestKind::GuildRaid, 2)->playerId, 6);
    EXPECT_FALSE(board().getPersonRow(EContestKind::GuildRaid, 3));

    RankListReply list;
    // A result other than 0 is an error. The row filled in below must then be ignored, even though
    // it holds a hero.
    list.result = 3;
    list.rows[0].heroes[0].heroId = 12;
    RespRankList(list);
    frames(2);
    EXPECT_TRUE(shown("could not be read"));
    EXPECT_EQ(board().getArenaDataSize(eRANK_LIST_TYPE::First), 0);
}

TEST_F(Rank, AsksForTheFirstListOnlyOnceAfterOpening)
{
    // Taken as a starting value, so the test does not depend on an empty queue. The second update
    // comes without any answer to the first and still must not ask again.
    const std::size_t before = pending();
    board().updateRankPage();
    board().updateRankPage();
    EXPECT_EQ(pending(), before + 1);
}

// Refreshing has to replace the text and not add it again, which would double the number of lines
// found.
TEST_F(Rank, TheInformationPopupShowsItsTextOnceHoweverOftenItIsRefreshed)
{
    // Counts the lines that hold the text, wherever they are drawn.
    const auto lines = [](std::string_view what) {
        int count = 0;
        // A std::function, because the lambda has to call itself for the children.
        std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
            if (const auto* widget = dynamic_cast<engine::Widget*>(node);
                widget && widget->shownText().find(what) != std::string_view::npos)
                ++count;
            for (engine::Node* child : node->childrenInDrawOrder())
                visit(child);
        };
        visit(engine::director().runningScene());
        return count;
    };
    auto& info = *uicontroler::CUICommonInfo::getInstance();
    ASSERT_TRUE(info.openUI(55044));
    wait(1);
    const int once = lines("Monday");
    // If the text were never found, the count would be 0 both before and after the refresh, and
    // the comparison would pass for nothing.
    ASSERT_GT(once, 0);
    info.reloadUIData();
    info.reloadUIData();
    frames(1);
    EXPECT_EQ(lines("Monday"), once);
    shot("rank-info");
}

// Needs no page and no fixture, since these lookups are static and depend only on the contest
// number.
TEST(RankRule, ReadsARewardsItemsAndTheContestsWords)
{
    using uicontroler::CUIRule;
    EXPECT_EQ(CUIRule::getEventTimeUIWordID(4), 55044);
    EXPECT_EQ(CUIRule::getEventTimeUIWordID(5), 55089);
    EXPECT_EQ(CUIRule::getCoinType(3), CUIRule::ERuleCoinType::Hidden);
    EXPECT_EQ(CUIRule::getCoinType(2), CUIRule::ERuleCoinType::Shown);
}

TEST_F(Rank, ListsARewardsItemsWithoutItsEmptyPlaces)
{
    const auto items = uicontroler::CUIRule::getItemIDsByRewardID(5004);
    // Three entries remain after the places without an item are left out, so positions in the
    // result need not match places in the reward.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].itemId, 1087);
    EXPECT_EQ(items[0].count, 30);
    // A reward id that is not known gives an empty list.
    EXPECT_TRUE(uicontroler::CUIRule::getItemIDsByRewardID(4999).empty());
}

} // namespace

namespace {

// The menu and the arena list are opened by no screen yet; these open them as a caller would.

TEST_F(Rank, MenuListsItsThreeEntriesAndOpensTheBoardFromTheArenasOne)
{
    // Below level 10, from which the board opens, so the first attempt is turned down. Level 60
    // further down is well above it.
    GameObjs::player().SetLv(5);
    auto& menu = *uicontroler::CUIRankMainUI::getInstance();
    ASSERT_TRUE(menu.openUI());
    wait(1.5f);
    EXPECT_TRUE(shown("Guild ranking"));
    EXPECT_TRUE(shown("Training grounds"));
    shot("rank-menu");
    // Below the arena's level the menu stays and says from which level the board opens.
    uicontroler::CUIRankMainUI::gotoPVPRank();
    frames(2);
    EXPECT_TRUE(shown("Opens at team level 10."));
    // The refusal must leave the menu on top of the stack; the notice alone would not prove that
    // nothing was opened.
    EXPECT_EQ(stack().getNowOpenUI(), &menu);
    GameObjs::player().SetLv(60);
    uicontroler::CUIRankMainUI::gotoPVPRank();
    wait(1.5f);
    EXPECT_EQ(stack().getNowOpenUI(), &board());
}

TEST_F(Rank, ArenaListMarksTheOwnArenaAndHandsBackTheChosenOne)
{
    int chosen = 0;
    // Captured by reference in the count handler, so that raising it later is seen by the page
    // when it is filled again.
    int count = 3;
    // The caller supplies everything the list shows, and the choice comes back through select.
    // With current giving 2, the cell of arena 2 is the one marked as the player's own.
    ASSERT_TRUE(uicontroler::CUIArenaList::getInstance()->openUI({
        .count = [&count] { return count; },
        .current = [] { return 2; },
        .nameOf = [](int arena) { return "Best of " + std::to_string(arena); },
        .select = [&chosen](int arena) { chosen = arena; },
    }));
    wait(1);
    EXPECT_TRUE(shown("Best of 3"));
    EXPECT_TRUE(shown("Yours"));
    shot("rank-arenas");
    tap("Best of 3");
    EXPECT_EQ(chosen, 3);
    // More arenas than cells: the new ones are not shown.
    count = 4;
    uicontroler::CUIArenaList::getInstance()->reloadUIData();
    EXPECT_FALSE(shown("Best of 4"));
}

} // namespace
