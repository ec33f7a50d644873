/*
 * Tests the arena from its plain sums up to its page on screen. The sums are called directly; the
 * other tests share a fixture that gives the player two heroes and a level that opens the arena.
 * Server replies are built by hand and passed to the same Resp functions that real ones reach,
 * after which the tests read the player, the controller, the count of pending commands or the
 * words on the page. The controller, the player and the game clock are shared state, so a test
 * sets what it relies on before it opens the page, and lets frames pass before it reads the
 * result.
 */
#include "battle/BattleRand.h"
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Program.h"
#include "replies/Replies.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/guild/arena/ArenaCells.h"
#include "screens/guild/arena/ArenaRules.h"
#include "screens/guild/arena/CUIPVP.h"
#include "screens/guild/arena/CUIPVPRewardDetail.h"
#include "screens/guild/arena/UIPVP.h"
#include "screens/guild/arena/UIPVPRewardDetail.h"
#include "tests/session/Loopback.h"
#include "tests/support/TestTables.h"
#include "tests/ui/PackedUi.h"
#include "ui/shaders/CustomShaders.h"

using uicontroler::CUIPVP;

namespace {

constexpr int kTank = 3, kWarrior = 1;
constexpr int kFirstPlaceFlag = 329;

// ---- The sums that need no screen

TEST(ArenaRules, CutsBonusesTowardZeroAndSizesItsLists)
{
    // The product is cut, not rounded: 7 * 0.5 is 3.5 and gives 3.
    EXPECT_EQ(arena::withBonus(7, 1.5f - 1.0f), 3);
    EXPECT_EQ(arena::withBonus(100, 1.1f), 110);
    EXPECT_EQ(arena::withBonus(99, 0.0f), 0);
    EXPECT_EQ(arena::minutesAndSeconds(30), "00:30 ");
    // Minutes are not carried into hours: 3725 s is 62 * 60 + 5, hence 62:05. A time already past
    // reads as zero instead of a negative clock. The blank at the end belongs to the text, so a
    // comparison without it fails.
    EXPECT_EQ(arena::minutesAndSeconds(3725), "62:05 ");
    EXPECT_EQ(arena::minutesAndSeconds(-5), "00:00 ");
    // A cell is 165 high and the list adds 20. Three cells come to 515, less than the least height
    // of 664, so the height stays there; four come to 680 and exceed it.
    EXPECT_EQ(arena::listHeight(0), 664);
    EXPECT_EQ(arena::listHeight(3), 664);
    EXPECT_EQ(arena::listHeight(4), 4 * 165 + 20);
    // Cells hang from the top, while y counts from the bottom: in a list 680 high, cell 0 lies at
    // 680 - 165 = 515 and cell 3 at 680 - 4 * 165 = 20, which is just the list's margin.
    EXPECT_EQ(arena::cellY(680, 0), 515);
    EXPECT_EQ(arena::cellY(680, 3), 20);
}

// ---- The controller and its replies, on the sample content

class Arena : public PackedUi {
protected:
    Arena()
    {
        TABLES::CleanAllTables();
        // Both heroes are held by the player before a test starts, since replies name heroes by id
        // and an id that the player does not hold leaves its seat empty.
        for (const int id : {kTank, kWarrior}) {
            HeroProtocolTypes record;
            GetHeroInitData(id, record);
            GameObjs::GetPlayerInfoMgr().AddHero(Hero::CreateExistedHero(record, &GameObjs::GetPlayerInfoMgr()));
        }
        // High enough for the arena to open. The tests about level limits lower it themselves.
        player().SetLv(60);
        player().SetGameFlag(kNameChosen, true);
    }

    // Tests that call setClock leave the clock stopped; without this the next test would start at
    // their time.
    ~Arena() override { engine::clock::followSystem(); }

    static Player& player() { return GameObjs::player(); }
    static CUIPVP& arena() { return *CUIPVP::getInstance(); }
    static UIPVP& page() { return *arena().view(); }
    static std::string textOf(std::string_view path) { return std::string(page().text(path)->getText()); }
    /// Stops the game clock at a time of 10 January 2026; only `engine::clock::advance` moves it then.
    static void setClock(int hour, int minute, int second)
    {
        // The year counts from 2000. The conversion gives seconds and the clock takes
        // milliseconds, hence the factor of 1000.
        engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime{26, 1, 10, static_cast<u8>(hour),
                                                               static_cast<u8>(minute), static_cast<u8>(second), 0}) *
                           1000);
    }
    // A failed ASSERT in here returns from this helper only, and the calling test runs on; the
    // failure is still recorded against that test.
    static void openArena()
    {
        ASSERT_TRUE(arena().openUI());
        wait(1.5f); // in, its second tab set up, and its clocks run once
        ASSERT_TRUE(arena().view());
    }
    static std::size_t pending() { return GameLogic::Instance().pendingCommandCount(); }

    // Fills the seats from 0 in the order given and leaves the others as the reply creates them.
    // The points travel as 16 bits, so a value above 65535 would be cut by the cast.
    static GetPVPOwnerDataReply ownerData(int rank, int bestRank, std::initializer_list<std::pair<int, int>> seats)
    {
        GetPVPOwnerDataReply reply;
        reply.owner.rank = rank;
        reply.owner.bestRank = bestRank;
        reply.tokens = 4;
        int seat = 0;
        for (const auto& [heroId, points] : seats)
            reply.owner.heroes[seat++] = {.heroId = heroId, .battlePt = static_cast<u16>(points)};
        return reply;
    }
    // The battle points as the client counts them, which a reply must match for the defence to
    // count as unchanged.
    static int pointsOf(int heroId) { return GetActorBattlePt(GameObjs::GetPlayerInfoMgr().GetHero(heroId)); }

    static constexpr int kNameChosen = 719;
};

TEST_F(Arena, TellsHowLongAgoAFightWasInTheLargestWholeUnit)
{
    // The pairs sit on both sides of each change of unit: 59 s is still seconds and 60 s is a
    // minute, 3599 s is 59 whole minutes and 3600 s an hour. Hours stop at 24, so a day and ten
    // days read the same.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 s ago"},    {59, "59 s ago"},    {60, "1 min ago"},   {3599, "59 min ago"},
        {3600, "1 h ago"}, {86400, "24 h ago"}, {86401, "24 h ago"}, {10 * 86400, "24 h ago"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(arena::timeSince(seconds), text) << seconds;
    // The words come from the tables: whatever else they hold is shown as it stands.
    EXPECT_EQ(arena::fillNumber("%s: %d%% done %n", 7), "%s: 7%% done %n");
    // A text without a place for the number comes back unchanged, and the number is dropped.
    EXPECT_EQ(arena::fillNumber("no number", 7), "no number");
}

// Refusal must leave nothing behind: openUI answers false, a notice tells why, and neither a view
// nor an entry on the UI stack remains.
TEST_F(Arena, BelowItsLevelSaysSoAndCoversNothing)
{
    player().SetLv(1);
    EXPECT_FALSE(arena().openUI());
    frames(2);
    EXPECT_TRUE(shown("Level Limit"));
    EXPECT_EQ(stack().getNowOpenUI(), nullptr);
    EXPECT_EQ(arena().view(), nullptr);
}

TEST_F(Arena, OwnerDataTakesTheStandingAndSendsTheDefenceOnlyWhenItsPointsDiffer)
{
    const int both = pointsOf(kTank) + pointsOf(kWarrior);
    const std::size_t before = pending();
    // The second hero's points are the sum less the first's, so both seats carry exactly what the
    // client counts and the defence has no reason to be sent.
    RespGetPVPOwnerData(ownerData(12, 7, {{kTank, pointsOf(kTank)}, {kWarrior, both - pointsOf(kTank)}}));
    EXPECT_EQ(player().GetPVPRank(), 12);
    EXPECT_EQ(player().GetPVPTopRank(), 7);
    EXPECT_EQ(player().GetPvpToken(), 4u);
    EXPECT_EQ(arena().GetBattlePower(), both);
    // No opponents are known yet, so they are asked for; the team is not sent again.
    EXPECT_EQ(pending(), before + 1);
    // Rank 12 must leave the flag alone; the next reply, with rank and best rank both 1, sets it.
    EXPECT_FALSE(player().GetGameFlag(kFirstPlaceFlag));

    // One point for the first hero cannot match the client's count, which is what makes the team
    // go out this time. Hero 999 is not among the player's, so its seat stays null while the list
    // keeps all seven seats.
    RespGetPVPOwnerData(ownerData(1, 1, {{kTank, 1}, {999, 5}}));
    EXPECT_TRUE(player().GetGameFlag(kFirstPlaceFlag));
    EXPECT_EQ(arena().GetDefendHeros().size(), 7u);
    EXPECT_EQ(arena().GetDefendHeros()[1], nullptr); // a hero that the player does not hold
    EXPECT_EQ(pending(), before + 2);                // and the team, as the client counts it
    EXPECT_EQ(player().GetEnrollHero(0)->GetID(), kTank);
}

TEST_F(Arena, TheOwnSideSitsThePlayersHeroesWithoutAnOwnerLiveAndReplayed)
{
    // The player has an id of its own here, yet the seats below must carry kOwnHeroOwner and count
    // as the player's own heroes.
    player().SetGID(4242);
    // The other side's frame is still to come, so neither fight begins.
    PVPBattleReply live;
    live.head.flag = 0;
    live.side.isOwnSide = 1;
    // Seat 1 is left out on purpose, so that heroes must keep the seat the reply gives them and
    // not move up to fill the gap.
    live.side.heroes[0] = {.heroId = kTank};
    live.side.heroes[2] = {.heroId = kWarrior};
    RespPVPBattle(live);
    for (const int seat : {0, 2}) {
        ASSERT_NE(player().GetEnrollHero(seat), nullptr) << seat;
        EXPECT_EQ(player().enrollHeroOwner(seat), kOwnHeroOwner) << seat;
        EXPECT_EQ(player().enrollHeroUse(seat), eHeroUsedType::Own) << seat;
    }

    PlayPVPRecordReply replayed;
    replayed.head.flag = 0;
    replayed.side.isOwnSide = 1;
    // A replay brings a whole hero record where the live reply brings only an id. Both ways must
    // end with the same owner and the same use.
    GetHeroInitData(kWarrior, replayed.side.heroes[1]);
    RespPlayPVPRecord(replayed);
    ASSERT_NE(player().GetEnrollHero(1), nullptr);
    EXPECT_EQ(player().enrollHeroOwner(1), kOwnHeroOwner);
    EXPECT_EQ(player().enrollHeroUse(1), eHeroUsedType::Own);
}

TEST_F(Arena, AFightOrReplayDrawsItsFirstCursorFromByte604AndItsSecondFromByte600OfTheLastFrame)
{
    constexpr int kFirstSeed = 1234, kSecondSeed = 4321;
    // A cursor's first draw gives the value of the random table's row whose id is the seed, so
    // looking that row up tells which seed a cursor received.
    const auto valueAt = [](int id) { return TABLES::Random::find(id)->value.get(); };
    ASSERT_NE(valueAt(kFirstSeed), valueAt(kSecondSeed)); // else the test could not tell the cursors apart
    // The enemy's frame, the last one, as the protocol lays it out: own-side flag 0 at 29, the seeds at 600 and 604,
    // result 0 at 608.
    const std::vector<std::pair<int, std::string>> seeds = {{600, "e110"}, {604, "d204"}};

    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "fight");
        // The level type goes in before the replies, so that each pass runs as the kind of battle
        // its replies belong to.
        GameObjs::setSelectBattleData({.levelType = replay ? LevelType::ArenaReplay : LevelType::Arena});
        if (replay) {
            // The own side has to come first: a fight begins only when both frames are in, and the
            // seeds are taken from the last one.
            PlayPVPRecordReply own;
            own.head.flag = 0;
            own.side.isOwnSide = 1;
            GetHeroInitData(kTank, own.side.heroes[0]);
            RespPlayPVPRecord(own);
            RespPlayPVPRecord(readRecord<PlayPVPRecordReply>(rawFrame(2513, 612, seeds)));
        } else {
            PVPBattleReply own;
            own.head.flag = 0;
            own.side.isOwnSide = 1;
            own.side.heroes[0] = {.heroId = kTank};
            RespPVPBattle(own);
            RespPVPBattle(readRecord<PVPBattleReply>(rawFrame(2507, 612, seeds)));
        }

        // Nothing may have drawn yet, or the next value would not be the seed's own row. On the
        // second pass this also shows that the new frame started the count afresh, since the first
        // pass has drawn from both cursors.
        ASSERT_EQ(GetBattleRandCount(), 0);
        EXPECT_EQ(BattleRand(), valueAt(kSecondSeed)); // the cursor seeded last is the current one
        // Pair 0 is the cursor seeded first. It has not been drawn from in this pass, so it too
        // gives its seed's own row.
        ASSERT_TRUE(SwitchRandPair(0));
        EXPECT_EQ(BattleRand(), valueAt(kFirstSeed));
    }
}

TEST_F(Arena, ListsOnlyTheRecordsThatHaveAnId)
{
    PVPRecordListReply reply;
    // Rows 3 and 7 get id 0 and row 5 a negative one. Of ten rows seven remain, so a record needs
    // an id above zero. The last kept is row 9 with id 109, which shows that the order holds.
    for (int row = 0; row < 10; ++row)
        reply.records[row].recordId = row == 3 || row == 7 ? 0 : row + 100;
    reply.records[5].recordId = -4;
    RespPVPRecordList(reply);
    EXPECT_EQ(arena().GetRecordInfo().size(), 7u);
    EXPECT_EQ(arena().GetRecordInfo().back().recordId, 109);
}

TEST_F(Arena, FightsOnlyAListedOpponentAndOnlyWithAToken)
{
    GetPVPEnemyDataReply enemies;
    // Opponents are chosen by a position that counts from 1, so position 1 is player 5 and
    // position 2 is the entry without a player id.
    enemies.enemies[0].playerId = 5;
    enemies.enemies[1].playerId = 0;
    enemies.enemies[2].playerId = 6;
    RespGetPVPEnemyData(enemies);
    player().SetPvpToken(1);
    auto* formation = uicontroler::CUIFormation::getInstance();

    // With a token in hand, only the choice can be at fault: 4 was never filled, 0 lies before the
    // first position, and 2 has no player. None of them may bring up the formation page.
    arena().goToBattleWithPlayer(4);
    arena().goToBattleWithPlayer(0);
    arena().goToBattleWithPlayer(2);
    EXPECT_FALSE(formation->isOnTop());

    // Position 1 is a real opponent, so now it is the missing token that stops the fight, and this
    // time a notice says so.
    player().SetPvpToken(0);
    arena().goToBattleWithPlayer(1);
    frames(2);
    EXPECT_TRUE(shown(ToWordString(44550)));
    EXPECT_FALSE(formation->isOnTop());
    // A position without an opponent gives an empty record with player id 0 rather than one of the
    // listed ones.
    EXPECT_EQ(arena().GetEnemyInfo(7).playerId, 0);
}

TEST_F(Arena, PicksTheChallengesDifficultyByTheTensOfTheLevel)
{
    player().SetPvpToken(3);
    // Level 25 lies inside its ten and not on its edge: 25 / 10 is cut to 2, which is the step
    // expected below.
    player().SetLv(25);
    arena().goToBattleWithNPC(1);
    const SelectBattleType chosen = GameObjs::getSelectBattleData();
    EXPECT_EQ(chosen.levelType, LevelType::ArenaNpc);
    EXPECT_EQ(chosen.chapterId, 230);
    EXPECT_EQ(chosen.step, 2); // the difficulty of the twenties
    EXPECT_EQ(chosen.battleId, 230);
}

TEST_F(Arena, AsksForTheStandingOnEachOpeningAndOnceAtEachNewHour)
{
    GameLogic& session = GameLogic::Instance();
    // Notes whether the reply was awaited, then marks it as received. Without that second step the
    // request would stay pending, and a later check could not tell a new request from the old one.
    const auto asked = [&session](std::string_view reply) {
        const bool was = session.isAwaiting(reply);
        session.RecvCommand(reply);
        return was;
    };
    // Ten seconds before the hour, so that one short advance crosses it. Waiting runs frames but
    // leaves this clock where it is.
    setClock(12, 59, 50);
    openArena();
    EXPECT_TRUE(asked("RespGetPVPOwnerData"));
    EXPECT_TRUE(asked("RespPVPRecordList"));
    wait(3);
    EXPECT_FALSE(asked("RespGetPVPOwnerData")); // the hourly check sends nothing within the hour of the opening

    // Reopening within the same hour asks for both again, yet adds no hourly request: once the two
    // are answered, nothing is pending.
    arena().closeUI();
    wait(1.5f);
    openArena();
    EXPECT_TRUE(asked("RespGetPVPOwnerData"));
    EXPECT_TRUE(asked("RespPVPRecordList"));
    EXPECT_EQ(session.pendingCommandCount(), 0u);

    engine::clock::advance(10'000); // 13:00:00
    wait(3);
    EXPECT_TRUE(asked("RespGetPVPOwnerData"));
    EXPECT_EQ(session.pendingCommandCount(), 0u); // once, and the records not

    // Opened again in a later hour, the page shown as it was left asks on opening, and the hourly check once for the
    // hour that has turned since it last asked.
    arena().closeUI();
    wait(1.5f);
    engine::clock::advance(3'600'000); // 14:00:03
    // Opened without openArena, whose wait would let the hourly check run before the requests of
    // the opening are answered, and the two requests for the standing could not be told apart.
    ASSERT_TRUE(arena().openUI());
    frames(2);
    EXPECT_TRUE(asked("RespGetPVPOwnerData"));
    EXPECT_TRUE(asked("RespPVPRecordList"));
    wait(1.5f);
    EXPECT_TRUE(asked("RespGetPVPOwnerData"));
    EXPECT_EQ(session.pendingCommandCount(), 0u);
    wait(3);
    EXPECT_FALSE(asked("RespGetPVPOwnerData"));
}

TEST_F(Arena, CollectsOnlyWhatTheRankHasEarned)
{
    const std::size_t before = pending();
    // With no money earned the call sends nothing; a single amount above zero is enough to make it
    // ask the server.
    arena().onGotoGainReward();
    EXPECT_EQ(pending(), before);

    arena().setGainPVPMoney(20);
    arena().onGotoGainReward();
    EXPECT_TRUE(GameLogic::Instance().isAwaiting("RespGetPVPReward"));
}

TEST_F(Arena, TheTokenClockSaysFullAtTheMostAndCountsDownBelowIt)
{
    // Thirty seconds before the full hour, which is when the next payout falls; the stopped clock
    // keeps the 00:30 exact.
    setClock(12, 59, 30);
    const int most = TABLES::VIP::at(player().GetVipLv())->maxPvpTokens;
    player().SetPvpToken(most);
    openArena();
    EXPECT_EQ(textOf("Page_1/Word_30"), "Full");
    EXPECT_EQ(textOf("Page_2/Word_30"), "Full");
    EXPECT_EQ(textOf("Page_1/Word_12"), "Next payout 00:30 ");

    // One token short, the last came a minute ago: the next is 29 minutes away.
    player().SetPvpToken(most - 1);
    // The timer holds when the last token came. A token takes 30 minutes, so one that came 60 s
    // ago leaves 29:00. The wait that follows gives the page's clocks time to run again.
    player().SetGameTimer(GameTimer::PvpTokenRefill, static_cast<std::uint32_t>(GetLocalGameTimeT() - 60));
    wait(1.1f);
    EXPECT_EQ(textOf("Page_1/Word_30"), "29:00 ");
    EXPECT_EQ(textOf("Page_2/Word_30"), "29:00 ");
    EXPECT_EQ(textOf("Page_1/Word_29"), std::to_string(most - 1) + "/" + std::to_string(most));
}

TEST_F(Arena, TheOpponentCardShowsWhileAFingerHoldsAHead)
{
    GetPVPEnemyDataReply enemies;
    enemies.enemies[0].playerId = 5;
    enemies.enemies[0].name = "Quillon";
    RespGetPVPEnemyData(enemies);
    openArena();
    // The page must be open before the head's place on the screen can be read. The point is kept
    // for the touches below, also for the one sent after closing.
    const engine::Vec2 head = page().find("Page_1/HeadGrid_1")->getWorldBox().centre();

    engine::input().touch(engine::TouchPhase::Began, 0, head);
    frames(1);
    EXPECT_TRUE(shown("Best rank"));
    // Moving 40 to each side does not take the card away; only the end of the touch does, and a
    // cancelled touch counts as an end.
    engine::input().touch(engine::TouchPhase::Moved, 0, head + engine::Vec2{40, 40});
    frames(1);
    EXPECT_TRUE(shown("Best rank"));
    engine::input().touch(engine::TouchPhase::Cancelled, 0, head + engine::Vec2{40, 40});
    frames(1);
    EXPECT_FALSE(shown("Best rank"));

    // A short press that is let go in the ordinary way must leave no card either.
    hold(head, 0.2f);
    EXPECT_FALSE(shown("Best rank"));

    // A finger still on the head when the arena closes lifts where the page no longer hears it: the card goes then,
    // and the arena opens again without it.
    engine::input().touch(engine::TouchPhase::Began, 0, head);
    frames(1);
    EXPECT_TRUE(shown("Best rank"));
    arena().closeUI();
    wait(1.5f);
    engine::input().touch(engine::TouchPhase::Ended, 0, head);
    frames(1);
    openArena();
    EXPECT_FALSE(shown("Best rank"));
}

TEST_F(Arena, AChallengeIsLockedBelowItsLevelAndRestsAfterAWin)
{
    // The first challenge asks for level 6 and rests an hour after a win, the second asks for level 12.
    setClock(12, 0, 0);
    // Level 11 lies between the two limits, so the first challenge is open and the second locked.
    player().SetLv(11);
    const std::int64_t now = GetLocalGameTimeT();
    // The timer holds the time of the win, and the rest ends 3600 s after it. Set to now + 125 s,
    // it ends 3725 s from now, which reads 1:02:05 and so fills hours, minutes and seconds.
    player().SetGameTimer(GameTimer::FirstNpcChallenge, static_cast<std::uint32_t>(now + 3725 - 3600));
    openArena();
    // Tabs count from 0 while their nodes count from 1, so index 1 is Page_2.
    page().setPageIndex(1);
    wait(1.5f);

    auto* list = page().find("Page_2/ScrollView");
    // The challenges are found by their tags, 1 for the first and 2 for the second. Each cell
    // shows one of three pages: Page_1 when it can be fought, Page_2 while it rests, Page_3 while
    // it is locked.
    auto* resting = dynamic_cast<UIPVP_Page2_Com*>(list->getChildByTag(1));
    auto* locked = dynamic_cast<UIPVP_Page2_Com*>(list->getChildByTag(2));
    ASSERT_TRUE(resting && locked);
    EXPECT_TRUE(locked->find("Page_3")->isVisible());
    EXPECT_FALSE(locked->find("Page_1")->isVisible());
    EXPECT_EQ(locked->text("Page_3/Word")->getText(), "Opens at level 12");
    EXPECT_FALSE(locked->isTouchEnabled());

    EXPECT_TRUE(resting->find("Page_2")->isVisible());
    EXPECT_EQ(resting->text("Page_2/Word_5")->getText(), "1:02:05 ");
    EXPECT_FALSE(resting->isTouchEnabled());

    // Exactly the rest of the time in milliseconds: at zero the challenge must be open again, not
    // one second later.
    engine::clock::advance(3725'000);
    wait(1.5f);
    EXPECT_TRUE(resting->find("Page_1")->isVisible());
    EXPECT_FALSE(resting->find("Page_2")->isVisible());
    EXPECT_TRUE(resting->isTouchEnabled());
}

TEST_F(Arena, TheDefencePageTakesTheSeatsAtTheRefreshAfterItIsChosenAndKeepsTheirRing)
{
    // One hero with the client's own points gives the page a defence to show before it opens.
    RespGetPVPOwnerData(ownerData(12, 7, {{kTank, pointsOf(kTank)}}));
    openArena();
    engine::Node* holder = page().find("Page_3/CircleNode");
    EXPECT_EQ(holder->getPosition(), (engine::Vec2{10, -300}));
    EXPECT_FLOAT_EQ(holder->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(holder->getScaleY(), 0.9f);

    // The tab's own refresh comes before it is the current page, so the seats wait for the countdown's.
    page().setPageIndex(2);
    frames(2);
    EXPECT_TRUE(holder->getChildren().empty());
    wait(1.1f);
    ASSERT_EQ(holder->getChildren().size(), 1u);
    // The ring keeps its place on the formation's page, which the holder's offset brings into the tab.
    EXPECT_EQ(holder->getChildren().front()->getPosition(), (engine::Vec2{0, 490}));

    // Once it holds them, the refreshes ask for nothing more.
    engine::Node* ring = holder->getChildren().front();
    // Another refresh passes. The same node must still be there, since a holder that was filled
    // anew would also have one child.
    wait(1.1f);
    EXPECT_EQ(holder->getChildren().size(), 1u);
    EXPECT_EQ(holder->getChildren().front(), ring);
}

TEST_F(Arena, TheRewardDetailAddsThePacksAndTheVipsBonusToTheBracketsPay)
{
    // One bracket that covers rank 1 alone, so that rank 2 falls outside every bracket.
    TABLES::TPVPRewardType first{};
    first.id = 1;
    first.firstRank = 1;
    first.lastRank = 1;
    first.arenaMoneyPerHour = 100;
    first.gameMoneyPerHour = 50;
    tables.set<TABLES::PVPReward>({first});
    TABLES::TVIPType vip{};
    vip.id = 1;
    // Ten per cent keeps the results whole: 100 becomes 110 and 50 becomes 55.
    vip.arenaBonusPercent = 10;
    tables.set<TABLES::VIP>({vip});
    player().SetVipLv(1);
    auto* detail = uicontroler::CUIPVPRewardDetail::getInstance();
    using Kind = uicontroler::CUIPVPRewardDetail::EPVPRewardDetailType;
    // Joins the two bonuses, the pay before them and the pay with them, in that order. The view is
    // asked for at each call because each pass of the loop opens a new one.
    const auto texts = [detail] {
        std::string line;
        for (const char* word : {"Word_5", "Word_7", "Word_3", "Word_9"})
            line += std::string(detail->view()->text(word)->getText()) + " ";
        return line;
    };

    const struct {
        int rank;
        Kind kind;
        const char* shown;
    } cases[] = {
        {1, Kind::PvpMoney, "+0% +10% 100/h 110/h "},
        {1, Kind::GameMoney, "+0% +10% 50/h 55/h "},
        {2, Kind::PvpMoney, "+0% +10% 0/h 0/h "}, // no bracket holds the rank
    };
    // Inside this loop `shown` is the expected text and hides the helper of the same name.
    for (const auto& [rank, kind, shown] : cases) {
        player().SetPVPRank(rank);
        ASSERT_TRUE(detail->openUI(kind));
        frames(2);
        ASSERT_TRUE(detail->view());
        EXPECT_EQ(texts(), shown) << rank << ' ' << static_cast<int>(kind);
        detail->closeUI();
        // The view goes only some time after closeUI, and it must be gone before the next pass
        // opens the page for another rank.
        wait(1.2f);
        EXPECT_FALSE(detail->view());
    }
}

TEST_F(Arena, ClosingWithAPopupOpenClosesThePopupFirst)
{
    ASSERT_TRUE(arena().openUI());
    wait(1.5f);
    ASSERT_TRUE(arena().view());
    arena().view()->ShowDescription();
    frames(1);
    ASSERT_TRUE(shown("How the arena works"));

    // Each closeUI takes away one layer. With the description open the arena itself must stay on
    // top of the stack.
    arena().closeUI();
    frames(1);
    EXPECT_FALSE(shown("How the arena works"));
    EXPECT_EQ(stack().getNowOpenUI(), &arena());

    // The record list is a state of the page, so its closing is read from that state, which
    // returns to the opponents.
    arena().view()->openRecordList();
    frames(1);
    ASSERT_EQ(arena().getUINewbieState(), static_cast<int>(EPVP_PAGE_STATE::RecordPopup));
    arena().closeUI();
    frames(1);
    EXPECT_EQ(arena().getUINewbieState(), static_cast<int>(EPVP_PAGE_STATE::Opponents));
    EXPECT_EQ(stack().getNowOpenUI(), &arena());

    // With no popup left, the same call now closes the arena.
    arena().closeUI();
    wait(1.5f);
    EXPECT_NE(stack().getNowOpenUI(), &arena());
}

TEST_F(Arena, ARecordShowsItsRankChangeOnlyWhenThereIsOneAndGreysAMissingReplay)
{
    auto* cell = UIPVPReplayCom::create();
    // The cell is tested without the arena page, so it needs a place in the running scene to be
    // drawn and tapped.
    engine::director().runningScene()->addChild(cell);
    int replayed = -1;
    cell->setGotoReplay([&replayed](int position) { replayed = position; }, 4);

    // A change of 0 hides the number and its picture, and a missing replay makes the button grey
    // and deaf to touches.
    cell->setState(UIPVPReplayCom::ECOMState::FirstKind, 0, false);
    EXPECT_FALSE(cell->find("Page_1/Word_2")->isVisible());
    EXPECT_FALSE(cell->find("Page_1/UI_027_009")->isVisible());
    EXPECT_FALSE(cell->find("Page_2")->isVisible());
    EXPECT_FALSE(cell->find("FrameBtn_054")->isTouchEnabled());
    const auto* grey = engine::ProgramCache::instance().getGLProgram(CustomShaders::kGrayScale);
    EXPECT_EQ(cell->find("FrameBtn_054")->program(), grey);

    // The second kind shows a rank change of 3 as -3 on its own page. The same cell is used again,
    // so the button must also lose its grey program.
    cell->setState(UIPVPReplayCom::ECOMState::SecondKind, 3, true);
    EXPECT_TRUE(cell->find("Page_2")->isVisible());
    EXPECT_EQ(cell->text("Page_2/Word_2")->getText(), "-3");
    EXPECT_EQ(cell->text("Page_1/Word_2")->getText(), "3");
    EXPECT_EQ(cell->find("FrameBtn_054")->program(), nullptr);
    frames(1);
    // The callback gets the position handed over with it, 4, and not the rank change of 3.
    tap("Replay");
    EXPECT_EQ(replayed, 4);
}

TEST_F(Arena, TheRulesListEveryBracketButTheLast)
{
    ASSERT_TRUE(arena().openUI());
    wait(1.5f);
    arena().view()->ShowDescription();
    frames(1);
    EXPECT_TRUE(shown("Rank 1"));
    EXPECT_TRUE(shown("Ranks 201 to 1000"));
    // The last bracket would start at 1001, right after the one that ends at 1000, so that number
    // must appear nowhere.
    EXPECT_FALSE(shown("1001"));
    EXPECT_TRUE(shown("Frame")); // the first bracket's row
}

TEST_F(Arena, WithoutBracketsTheRulesListNoRowAndThePageNoHourlyReward)
{
    TestTables tables;
    // An empty bracket table must still let the page and its rules open; the hourly reward is then
    // an empty text, not a zero.
    tables.set<TABLES::PVPReward>({});
    ASSERT_TRUE(arena().openUI());
    wait(1.5f);
    arena().view()->ShowDescription();
    frames(1);
    ASSERT_TRUE(shown("How the arena works"));
    EXPECT_FALSE(shown("Frame"));
    EXPECT_EQ(arena().view()->text("Page_1/Word_9")->getText(), "");
}

} // namespace
