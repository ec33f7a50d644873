#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "replies/Replies.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/guild/arena/ArenaCells.h"
#include "screens/guild/arena/ArenaRules.h"
#include "screens/guild/arena/CUIPVP.h"
#include "screens/guild/arena/UIPVP.h"
#include "tests/support/TestTables.h"
#include "tests/ui/PackedUi.h"

using uicontroler::CUIPVP;

namespace {

constexpr int kTank = 3, kWarrior = 1;
constexpr int kFirstPlaceFlag = 329;

// ---- The sums that need no screen

TEST(ArenaRules, CutsBonusesTowardZeroAndSizesItsLists)
{
    EXPECT_EQ(arena::withBonus(7, 1.5f - 1.0f), 3);
    EXPECT_EQ(arena::withBonus(100, 1.1f), 110);
    EXPECT_EQ(arena::withBonus(99, 0.0f), 0);
    EXPECT_EQ(arena::minutesAndSeconds(30), "00:30 ");
    EXPECT_EQ(arena::minutesAndSeconds(3725), "62:05 ");
    EXPECT_EQ(arena::minutesAndSeconds(-5), "00:00 ");
    EXPECT_EQ(arena::listHeight(0), 664);
    EXPECT_EQ(arena::listHeight(3), 664);
    EXPECT_EQ(arena::listHeight(4), 4 * 165 + 20);
    EXPECT_EQ(arena::cellY(680, 0), 515);
    EXPECT_EQ(arena::cellY(680, 3), 20);
}

// ---- The controller and its replies, on the sample content

class Arena : public PackedUi {
protected:
    Arena()
    {
        TABLES::CleanAllTables();
        for (const int id : {kTank, kWarrior}) {
            HeroProtocolTypes record;
            GetHeroInitData(id, record);
            GameObjs::GetPlayerInfoMgr().AddHero(Hero::CreateExistedHero(record, &GameObjs::GetPlayerInfoMgr()));
        }
        player().SetLv(60);
        player().SetGameFlag(kNameChosen, true);
    }

    static Player& player() { return GameObjs::player(); }
    static CUIPVP& arena() { return *CUIPVP::getInstance(); }
    static std::size_t pending() { return GameLogic::Instance().pendingCommandCount(); }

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
    static int pointsOf(int heroId) { return GetActorBattlePt(GameObjs::GetPlayerInfoMgr().GetHero(heroId)); }

    static constexpr int kNameChosen = 719;
};

TEST_F(Arena, TellsHowLongAgoAFightWasInTheLargestWholeUnit)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 s ago"},    {59, "59 s ago"},    {60, "1 min ago"},   {3599, "59 min ago"},
        {3600, "1 h ago"}, {86400, "24 h ago"}, {86401, "24 h ago"}, {10 * 86400, "24 h ago"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(arena::timeSince(seconds), text) << seconds;
    // The words come from the tables: whatever else they hold is shown as it stands.
    EXPECT_EQ(arena::fillNumber("%s: %d%% done %n", 7), "%s: 7%% done %n");
    EXPECT_EQ(arena::fillNumber("no number", 7), "no number");
}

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
    RespGetPVPOwnerData(ownerData(12, 7, {{kTank, pointsOf(kTank)}, {kWarrior, both - pointsOf(kTank)}}));
    EXPECT_EQ(player().GetPVPRank(), 12);
    EXPECT_EQ(player().GetPVPTopRank(), 7);
    EXPECT_EQ(player().GetPvpToken(), 4u);
    EXPECT_EQ(arena().GetBattlePower(), both);
    // No opponents are known yet, so they are asked for; the team is not sent again.
    EXPECT_EQ(pending(), before + 1);
    EXPECT_FALSE(player().GetGameFlag(kFirstPlaceFlag));

    RespGetPVPOwnerData(ownerData(1, 1, {{kTank, 1}, {999, 5}}));
    EXPECT_TRUE(player().GetGameFlag(kFirstPlaceFlag));
    EXPECT_EQ(arena().GetDefendHeros().size(), 7u);
    EXPECT_EQ(arena().GetDefendHeros()[1], nullptr); // a hero that the player does not hold
    EXPECT_EQ(pending(), before + 2);                // and the team, as the client counts it
    EXPECT_EQ(player().GetEnrollHero(0)->GetID(), kTank);
}

TEST_F(Arena, ListsOnlyTheRecordsThatHaveAnId)
{
    PVPRecordListReply reply;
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
    enemies.enemies[0].playerId = 5;
    enemies.enemies[1].playerId = 0;
    enemies.enemies[2].playerId = 6;
    RespGetPVPEnemyData(enemies);
    player().SetPvpToken(1);
    auto* formation = uicontroler::CUIFormation::getInstance();

    arena().goToBattleWithPlayer(4);
    arena().goToBattleWithPlayer(0);
    arena().goToBattleWithPlayer(2);
    EXPECT_FALSE(formation->isOnTop());

    player().SetPvpToken(0);
    arena().goToBattleWithPlayer(1);
    frames(2);
    EXPECT_TRUE(shown(ToWordString(44550)));
    EXPECT_FALSE(formation->isOnTop());
    EXPECT_EQ(arena().GetEnemyInfo(7).playerId, 0);
}

TEST_F(Arena, PicksTheChallengesDifficultyByTheTensOfTheLevel)
{
    player().SetPvpToken(3);
    player().SetLv(25);
    arena().goToBattleWithNPC(1);
    const SelectBattleType chosen = GameObjs::getSelectBattleData();
    EXPECT_EQ(chosen.levelType, LevelType::ArenaNpc);
    EXPECT_EQ(chosen.chapterId, 230);
    EXPECT_EQ(chosen.step, 2); // the difficulty of the twenties
    EXPECT_EQ(chosen.battleId, 230);
}

TEST_F(Arena, ClosingWithAPopupOpenClosesThePopupFirst)
{
    ASSERT_TRUE(arena().openUI());
    wait(1.5f);
    ASSERT_TRUE(arena().view());
    arena().view()->ShowDescription();
    frames(1);
    ASSERT_TRUE(shown("How the arena works"));

    arena().closeUI();
    frames(1);
    EXPECT_FALSE(shown("How the arena works"));
    EXPECT_EQ(stack().getNowOpenUI(), &arena());

    arena().closeUI();
    wait(1.5f);
    EXPECT_NE(stack().getNowOpenUI(), &arena());
}

TEST_F(Arena, ARecordShowsItsRankChangeOnlyWhenThereIsOneAndGreysAMissingReplay)
{
    auto* cell = UIPVPReplayCom::create();
    engine::director().runningScene()->addChild(cell);
    int replayed = -1;
    cell->setGotoReplay([&replayed](int position) { replayed = position; }, 4);

    cell->setState(UIPVPReplayCom::ECOMState::FirstKind, 0, false);
    EXPECT_FALSE(cell->find("Page_1/Word_2")->isVisible());
    EXPECT_FALSE(cell->find("Page_1/UI_027_009")->isVisible());
    EXPECT_FALSE(cell->find("Page_2")->isVisible());
    EXPECT_FALSE(cell->find("FrameBtn_054")->isTouchEnabled());

    cell->setState(UIPVPReplayCom::ECOMState::SecondKind, 3, true);
    EXPECT_TRUE(cell->find("Page_2")->isVisible());
    EXPECT_EQ(cell->text("Page_2/Word_2")->getText(), "-3");
    EXPECT_EQ(cell->text("Page_1/Word_2")->getText(), "3");
    frames(1);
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
    EXPECT_FALSE(shown("1001"));
    EXPECT_TRUE(shown("Frame")); // the first bracket's row
}

TEST_F(Arena, WithoutBracketsTheRulesListNoRowAndThePageNoHourlyReward)
{
    TestTables tables;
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
