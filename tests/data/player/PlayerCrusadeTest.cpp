/*
 * Plays the crusade mode from reset to victory: resets and their price, the shifting difficulty,
 * stage bonuses, hired helpers and the reports that end a fight. A report is first judged by
 * checkFarWarHeroConsume against the stored enemy teams and heroes, and handleFarWarHeroConsume
 * then writes the wounds back and may advance the stage. Resetting sends the run back to stage 1,
 * and how far the run came feeds the tallies that move the difficulty. The battle level is the
 * stage now being fought, so 11 means that all ten were cleared.
 */
#include "engine/base/Random.h"
#include "tests/data/player/PlayerFixture.h"

namespace {

using Mode = eFAR_WAR_BATTLE_MODE;

class Crusade : public PlayerFixture {
protected:
    // The tests below spend these values: 100 game money for a friend's help, 15 crystals for an
    // outsider and 50 for a paid reset. Level 3 means stages 1 and 2 are cleared.
    Crusade()
    {
        tables.commonValue(19, 1);
        tables.commonValue(20, 100);
        tables.commonValue(21, 15);
        tables.commonValue(24, 50);
        vip.crusadeResetsPerDay = 2;
        player.setFarWarBattleLV(3);
    }

    // Three teams of one hero each, and a report in which the player's hero survives them untouched.
    FarWarSonsumeData meetEnemies()
    {
        // Writes the teams into the player and builds a report that matches them, so an unchanged
        // report is accepted. Each call also puts the enemies back to 500 health.
        FarWarSonsumeData report;
        for (int position = 0; position < kFarWarTeamCount; ++position) {
            FarWarEnemyTeamData2 team{.playerId = 20 + position};
            team.seats[0] = {compactHero(1), 500, 0};
            player.setFarWarEnemyData(position, team);
            report.enemies[position][0].hp = 500;
        }
        report.ownHeroes[0] = {1, 400, 30};
        return report;
    }

    // Set up after the fixture and before the constructor body above, so the hero exists in every
    // test.
    Hero& hero = recruit(1);
};

TEST_F(Crusade, ResetsFreeOnceThenForCrystals)
{
    befriend(7);
    player.setIsFarWarUse(7, true);
    player.handleFarWarGetBonus(2);
    // The hero is down, a friend's help used and a bonus taken, so that the reset has each of
    // these to undo.
    hero.setFarWarHP(0, false);

    EXPECT_EQ(player.checkResetFarWar(), FarWarResetResult::Ok);
    player.handleResetFarWar();
    EXPECT_EQ(player.farWarState().battleLevel, 1);
    EXPECT_EQ(hero.getFarWarHP(), hero.GetMaxHp());
    EXPECT_FALSE(player.getFarWarGetBonus(2) || player.getIsFarWarUse(7));

    EXPECT_EQ(player.checkResetFarWar(), FarWarResetResult::CrystalShort);
    EXPECT_EQ(player.handleResetFarWar(), FarWarResetResult::CrystalShort);
    // The refused reset must not have used up the second try. 100 - 50 = 50 would pay for a third,
    // so the last refusal comes from the limit of two a day.
    player.SetRealMoney(100);
    player.handleResetFarWar();
    EXPECT_EQ(player.GetRealMoney(), 50u);
    EXPECT_EQ(player.checkResetFarWar(), FarWarResetResult::NoneLeftToday);
}

TEST_F(Crusade, MovesItsDifficultyWithHowRunsEnd)
{
    // Easy rises after one finish or two runs that reach nine, even with a poor run between.
    // Elsewhere most streaks must be unbroken: {11, 10, 11} leaves Normal as it is. In {11, 9, 11,
    // 10, 11} no two finishes follow each other, but all five runs reached nine and Hard rises.
    // Falling works alike: {5, 1, 5} are three early stops in a row, while the 6 in {5, 5, 6, 5}
    // breaks them.
    const struct {
        Mode from;
        std::vector<u8> endings;
        Mode to;
    } cases[] = {
        {Mode::Easy, {11}, Mode::Normal},
        {Mode::Easy, {9, 2, 10}, Mode::Normal},
        {Mode::Easy, {8, 8, 9}, Mode::Easy},
        {Mode::Normal, {11, 11}, Mode::Hard},
        {Mode::Normal, {11, 10, 11}, Mode::Normal},
        {Mode::Normal, {5, 1, 5}, Mode::Easy},
        {Mode::Normal, {5, 5, 6, 5}, Mode::Normal},
        {Mode::Hard, {11, 11}, Mode::Hell},
        {Mode::Hard, {11, 9, 11, 10, 11}, Mode::Hell},
        {Mode::Hard, {10, 10}, Mode::Normal},
        {Mode::Hell, {9, 9}, Mode::Hard},
        {Mode::Hell, {9, 10, 9}, Mode::Hell},
    };
    for (const auto& history : cases) {
        player.setFarWarBattleMode(history.from);
        for (const u8 level : history.endings) {
            // Keeps each reset the free one. A second reset would cost crystals the player lacks,
            // and a paid one may also drop the mode by chance.
            player.resetFarWarResetCount();
            player.setFarWarBattleLV(level);
            player.handleResetFarWar();
        }
        EXPECT_EQ(player.farWarState().battleMode, history.to) << testing::PrintToString(history.endings);
    }
}

TEST_F(Crusade, TalliesHowFarEachRunCame)
{
    constexpr int kKinds = 7; // ReachedNineEver to StoppedByTen
    using Counts = std::array<int, kKinds>;
    // A run raises the counts it fits and clears the streaks it breaks; the first count is never
    // cleared. Level 9, for example, raises both counts of reaching nine, clears the finishes and
    // the stops by five and by eight, and raises the stops by nine and by ten.
    const struct {
        u8 level;
        Counts after; // from counts of 1 each
    } rows[] = {
        {5, {1, 0, 0, 2, 2, 2, 2}},  {6, {1, 0, 0, 0, 2, 2, 2}},  {8, {1, 0, 0, 0, 2, 2, 2}},
        {9, {2, 2, 0, 0, 0, 2, 2}},  {10, {2, 2, 0, 0, 0, 0, 2}}, {11, {2, 2, 2, 0, 0, 0, 0}},
        {12, {2, 2, 2, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        for (int kind = 0; kind < kKinds; ++kind)
            player.setFarWarPointCount(eFAR_WAR_POINT_ADD_KIND{kind}, 1);
        player.setFarWarBattleLV(row.level);
        player.checkFarWarBattleModePoint();
        Counts counts{};
        for (int kind = 0; kind < kKinds; ++kind)
            counts[kind] = player.getFarWarPointCount(eFAR_WAR_POINT_ADD_KIND{kind});
        EXPECT_EQ(counts, row.after) << int{row.level};
    }
    // The level is still 12, so this count is due to rise, but it must stay at 255 and not wrap to
    // 0.
    player.setFarWarPointCount(eFAR_WAR_POINT_ADD_KIND::ReachedNineEver, 255);
    player.checkFarWarBattleModePoint();
    EXPECT_EQ(player.getFarWarPointCount(eFAR_WAR_POINT_ADD_KIND::ReachedNineEver), 255);
}

TEST_F(Crusade, DropsToEasyOnOnePaidResetInTwenty)
{
    // A fixed seed makes the count of drops repeatable.
    engine::random().seed(1);
    player.SetRealMoney(50 * 2000);
    int drops = 0;
    for (int reset = 0; reset < 2000; ++reset) {
        // Replaces the whole state each time: one reset already used makes the next a paid one,
        // and the tallies start empty, so Easy can only come from the random drop.
        player.setFarWarState({.resetCount = 1, .battleMode = Mode::Hell, .battleLevel = 11});
        player.handleResetFarWar();
        drops += player.farWarState().battleMode == Mode::Easy;
    }
    // One in twenty of 2000 is 100. The spread is about 10, so 30 leaves three times that on
    // either side.
    EXPECT_NEAR(drops, 100, 30);
}

TEST_F(Crusade, PaysEachClearedStageOnce)
{
    EXPECT_EQ(player.checkFarWarGetBonus(3), FarWarBonusResult::NotCleared);
    EXPECT_EQ(player.checkFarWarGetBonus(2), FarWarBonusResult::Ok);
    player.handleFarWarGetBonus(2);
    EXPECT_EQ(player.checkFarWarGetBonus(2), FarWarBonusResult::Taken);
    EXPECT_EQ(player.handleFarWarGetBonus(11), FarWarBonusResult::BadStage);
}

TEST_F(Crusade, HiresFriendsForGameMoneyAndOutsidersForCrystals)
{
    for (const int64_t id : {7, 8, 9})
        befriend(id);
    // Friend 7 has been used and friend 8 already has a hero here, so only friend 9 is left and
    // asking for two fails.
    player.setIsFarWarUse(7, true);
    player.addFarWarHelpHero(8, "Eight", compactHero(1), false);
    EXPECT_EQ(player.checkFarWarFriendHelpAdd(2), FarWarFriendHelpResult::TooFewFriends);
    EXPECT_EQ(player.handleFarWarHelpCountSet(1), FarWarFriendHelpResult::GameMoneyShort);
    player.SetGameMoney(130);
    EXPECT_EQ(player.handleFarWarHelpCountSet(1), FarWarFriendHelpResult::Ok);
    EXPECT_EQ(player.GetGameMoney(), 30u);

    player.SetRealMoney(20);
    // Room is looked at before money. Two outsiders would cost 30 of the 20 crystals, while one
    // costs 15 and leaves 5.
    EXPECT_EQ(player.checkFarWarOutHelpAdd(20), FarWarOutHelpResult::NoRoom);
    EXPECT_EQ(player.checkFarWarOutHelpAdd(2), FarWarOutHelpResult::CrystalShort);
    EXPECT_EQ(player.handleFarWarJoinOutHelp(50, std::string(40, 'x'), compactHero(1)), FarWarHireResult::Ok);
    EXPECT_EQ(player.GetRealMoney(), 5u);
    EXPECT_EQ(player.getFarWarOutSideHelpHeroCount(), 1);
    // The outsider stands behind the friend's hero at 0, and a name of 40 characters is cut to 31.
    EXPECT_EQ(player.getCrusadeHero().at(1).ownerName.view(), std::string(31, 'x'));
}

TEST_F(Crusade, KeepsThreeEnemyTeamsFilledFromTheBack)
{
    // The first team goes to position 2, the next to 1. The second 1 is a duplicate and takes no
    // place, 3 gets position 0, and 4 finds no room and is dropped.
    for (const int64_t id : {1, 2, 1, 3, 4})
        player.addFarWarEnemyTeamData({.playerId = id});
    EXPECT_EQ(player.farWarEnemyTeams()[2].playerId, 1);
    EXPECT_EQ(player.farWarEnemyTeams()[0].playerId, 3);
    EXPECT_EQ(player.getFarWarEnemyByUserID(4), nullptr);
}

TEST_F(Crusade, RefusesAReportThatDoesNotFitTheRun)
{
    using enum FarWarConsumeResult;
    // Each change breaks one thing in a valid report: a hero the player does not own, too much
    // health, no hero at all, a helper entry with count 0, a helper who was never added, and
    // health in an empty enemy seat.
    const std::pair<void (*)(FarWarSonsumeData&), FarWarConsumeResult> cases[] = {
        {[](FarWarSonsumeData&) {}, Ok},
        {[](FarWarSonsumeData& report) { report.ownHeroes[1].heroId = 2; }, NoHero},
        {[](FarWarSonsumeData& report) { report.ownHeroes[0].hp = 999999; }, BadHero},
        {[](FarWarSonsumeData& report) { report.ownHeroes = {}; }, BadHero},
        {[](FarWarSonsumeData& report) {
             report.helpHeroes[0] = {5, 0};
         },
         BadHelpHero},
        {[](FarWarSonsumeData& report) {
             report.helpHeroes[0] = {5, 1};
         },
         NoHelpHero},
        {[](FarWarSonsumeData& report) { report.enemies[2][4].hp = 1; }, BadEnemy},
    };
    for (const auto& [spoil, result] : cases) {
        // Built anew for every case, so one spoiled report cannot affect the next.
        FarWarSonsumeData report = meetEnemies();
        spoil(report);
        EXPECT_EQ(player.checkFarWarHeroConsume(report), result);
    }
}

TEST_F(Crusade, TakesAWoundOnlyWithinTheHeroesHealth)
{
    using enum FarWarConsumeResult;
    const auto fullHealth = static_cast<int32_t>(hero.GetMaxHp());
    // Both ends, 0 and full health, are allowed. Negative values must not slip through as huge or
    // wrapped numbers.
    const std::pair<int32_t, FarWarConsumeResult> cases[] = {
        {fullHealth, Ok}, {0, Ok}, {fullHealth + 1, BadHero}, {-1, BadHero}, {INT32_MIN, BadHero}};
    for (const auto& [hp, result] : cases) {
        FarWarSonsumeData report = meetEnemies();
        report.ownHeroes[0].hp = hp;
        EXPECT_EQ(player.checkFarWarHeroConsume(report), result) << hp;
    }

    // A hero already at 0 cannot fight again, even though the reported 400 would be in range.
    hero.setFarWarHP(0, false);
    EXPECT_EQ(player.checkFarWarHeroConsume(meetEnemies()), HeroFallen);
}

TEST_F(Crusade, CarriesWoundsOverAndAdvancesWhenTheLastEnemyFalls)
{
    player.addFarWarHelpHero(8, "Eight", compactHero(1), false);
    FarWarSonsumeData report = meetEnemies();
    report.helpHeroes[0] = {8, 1};
    // Only one of the three teams falls, so the wounds are stored and the helper is used up but
    // the stage stays at 3.
    report.enemies[0][0].hp = 0;
    EXPECT_EQ(player.handleFarWarHeroConsume(report), FarWarConsumeResult::Ok);
    EXPECT_EQ(hero.getFarWarHP(), 400u);
    EXPECT_EQ(hero.getFarWarMP(), 30);
    EXPECT_EQ(player.getFarWarHelpHeroCount(), 0);
    EXPECT_EQ(player.farWarState().battleLevel, 3);

    // The helper is gone, so naming him again would make the report invalid.
    report.helpHeroes = {};
    report.enemies = {};
    // The first team is already down, and the 500 reported for it is ignored. The zeros for the
    // other two complete the victory.
    report.enemies[0][0].hp = 500; // the fallen do not rise
    player.handleFarWarHeroConsume(report);
    EXPECT_EQ(player.farWarState().battleLevel, 4);
    EXPECT_EQ(player.checkFarWarHeroConsume(report), FarWarConsumeResult::AlreadyWon);
}

} // namespace
