/*
 * Tests the player's stored state: loading it from the wire and writing it back, clearing it at
 * log-out, names, icons, flags, counters and timers, and the model's heroes and seats. Changes
 * surface in two separate ways: the model raises versions by kind of data, and static handlers on
 * Player report changes that are to be notified. Many tests therefore check a value together with
 * its version or report, as a change can affect one and not the other. Because the handlers are
 * static, what they write to is static as well.
 */
#include "tests/data/player/PlayerFixture.h"

#include <numeric>

using testing::ElementsAre;

namespace {

using PlayerRecord = PlayerFixture;
using PlayerFlags = PlayerFixture;
using PlayerModel = PlayerFixture;

TEST_F(PlayerRecord, TakesTheLogInRecordAsItLiesOnTheWireAndGivesItBack)
{
    std::array<u8, 340> wire;
    // The u8 wraps after 255, so from offset 256 on a byte holds its offset less 256; the last
    // one, 339, reads 83. A field's value thus shows where it was read: level 0x2a29 comes from
    // bytes 41 and 42, low byte first.
    std::iota(wire.begin(), wire.end(), u8{0}); // every byte holds its own offset
    // Bytes 8 to 39 hold the name after the eight-byte id. The name keeps 31 bytes at most, so its
    // last byte must be zero to come back unchanged.
    wire[39] = 0;
    const uint64_t version = model.dataVersions().player;

    player.SyncPlayerData(readRecord<PlayerProtocolTypes>(wire));

    EXPECT_EQ(model.dataVersions().player, version + 1);
    EXPECT_EQ(player.GetGID(), 0x0706050403020100);
    EXPECT_EQ(player.GetLv(), 0x2a29); // nothing is clamped
    EXPECT_EQ(player.GetRealMoney(), 0x3f3e3d3cu);
    EXPECT_EQ(player.GetExpeditionToken(), 0x605f5e5du);
    EXPECT_EQ(player.levelInfo().getLevelProgress(LevelType::Elite).step, 132);
    EXPECT_EQ(player.mineTime(EMagicMineType::BigCrystal).year, 232);
    EXPECT_EQ(player.GetBlackShopOpenTime().year, 253);
    EXPECT_EQ(player.getRedCrystal(), 0x48474645u);
    EXPECT_EQ(player.GetReferralNum(), 339 - 256);
    EXPECT_EQ(player.leadHeroId(), 75);
    const PlayerProtocolTypes written = player.toProtocolRecord();
    // Comparing whole records also catches fields that the getters above do not touch.
    EXPECT_THAT(bytesOf(written), testing::ElementsAreArray(wire));
}

TEST_F(PlayerRecord, TakesItsLeadHeroFromTheSexOfEachRecord)
{
    // Sex 0 leads to hero 76 and other values to 75. A record keeps an odd value such as 2 as it
    // came, while SetSex turns it into 1.
    const std::tuple<u8, u8, int> cases[] = {{0, 0, 76}, {1, 1, 75}, {2, 2, 75}}; // sent, kept, lead hero
    for (const auto& [sex, kept, lead] : cases) {
        const uint64_t version = model.dataVersions().player;
        player.SyncPlayerData({.sex = sex});
        EXPECT_EQ(player.GetSex(), kept) << int(sex);
        EXPECT_EQ(player.leadHeroId(), lead) << int(sex);
        EXPECT_EQ(model.dataVersions().player, version + 1) << int(sex);
    }
    player.SetSex(2);
    EXPECT_EQ(player.GetSex(), 1);
    EXPECT_EQ(player.leadHeroId(), 75);
}

TEST_F(PlayerRecord, BoundsNamesFromTheWire)
{
    // All 32 bytes are letters with no terminator; the last is dropped so that reading cannot run
    // past the field.
    player.SyncPlayerData({.name = PlayerName::unterminated(std::string(32, 'a'))});
    EXPECT_EQ(player.GetName(), std::string(31, 'a'));
    // In UTF-8 the accented letter takes two bytes, which would make 32. It is cut off whole, as
    // half a letter would leave broken text.
    player.SetNameResult(std::string(30, 'b') + "é and more");
    EXPECT_EQ(player.GetName(), std::string(30, 'b'));
}

TEST_F(PlayerRecord, ClearLogsOutButKeepsWhatTheNextLogInReplaces)
{
    player.SyncPlayerData({.playerId = 5, .level = 30, .lastRename = timeAt(-5), .silent = 1});
    stock(3, 9);
    befriend(77);
    player.SetGameFlag(641, true);
    player.InsertEnrollHeros(&recruit(1), 0);
    player.setGuildFullData({.guildId = 4});

    // Clearing also destroys the heroes, so the seat must not keep its pointer. The flags are
    // emptied, which takes the guide back from 642 to 641. The rename time, the silence and the
    // guild data stay.
    model.Clear();

    EXPECT_EQ(player.GetGID(), 0);
    EXPECT_EQ(player.GetLv(), 1);
    EXPECT_EQ(player.GetGameMoney() + player.GetItemCount(3) + player.getFriendCount() + model.GetAllHeroSize(), 0u);
    EXPECT_EQ(player.GetNewbieGuideStep(), 641);
    EXPECT_EQ(player.GetEnrollHero(0), nullptr);
    EXPECT_EQ(player.freeBronzeDraws(), 5);
    EXPECT_EQ(player.goldBoxReadyTime(), timeAt(0));
    EXPECT_EQ(player.lastRenameTime(), timeAt(-5));
    EXPECT_TRUE(player.GetSilent());
    EXPECT_EQ(player.guildFullData().guildId, 4u);
}

TEST_F(PlayerRecord, RenamesOnceInThirtyDays)
{
    player.SetNameResult("Ida");
    // Thirty days are 2,592,000 seconds; this is one second short. The wait runs from the last
    // rename.
    pass(2'591'999);
    EXPECT_EQ(player.SetNameCheck("Oda"), RenameResult::TooSoon);
    pass(1);
    // Names may have 1 to 31 bytes. The check changes nothing, so the cases do not influence one
    // another.
    const std::pair<std::string, RenameResult> cases[] = {
        {"Oda", RenameResult::Ok},         {std::string(31, 'x'), RenameResult::Ok},
        {"", RenameResult::BadLength},     {std::string(32, 'x'), RenameResult::BadLength},
        {"O da", RenameResult::Forbidden}, {"Ida", RenameResult::SameName},
    };
    for (const auto& [name, result] : cases)
        EXPECT_EQ(player.SetNameCheck(name), result) << name;
}

TEST_F(PlayerRecord, UnlocksHeadIconsByHeroStepOrFlag)
{
    Hero& hero = recruit(1);
    defineHero(1).headPicture = 11;
    defineHero(1).headIconKind = 2;
    defineHero(2).headPicture = 12;
    defineHero(2).headIconKind = 1;
    tables.add<TABLES::HeadFlag>(1) = {1, 300, 1001};

    // Kind 1 is open although hero 2 was never recruited. Kind 2 needs the owned hero at step 7,
    // and 1001 needs flag 300.
    EXPECT_EQ(player.SetHeadIconCheck(12), HeadChoiceResult::Ok);
    hero.SetStepLv(6);
    EXPECT_EQ(player.SetHeadIconCheck(11), HeadChoiceResult::Locked);
    hero.SetStepLv(7);
    EXPECT_EQ(player.SetHeadIconCheck(11), HeadChoiceResult::Ok);
    EXPECT_EQ(player.SetHeadIconCheck(1001), HeadChoiceResult::Locked);
    player.SetGameFlag(300, true);
    EXPECT_EQ(player.SetHeadIconCheck(1001), HeadChoiceResult::Ok);
}

TEST_F(PlayerRecord, ReportsOnlyNotifiedChangesOfALoggedInPlayer)
{
    using Report = std::tuple<ePlayerUpdateKind, ePlayerUpdateKind, int64_t, int64_t, int64_t>;
    static std::vector<Report> reported;
    reported.clear();
    Player::AddPlayerUpdateHandle = [](ePlayerUpdateKind kind, ePlayerUpdateKind part, int64_t id, int64_t value) {
        reported.emplace_back(kind, part, id, value, 0);
    };
    Player::AddPlayerUpdateHandle2 = [](ePlayerUpdateKind kind, ePlayerUpdateKind part, int64_t id, int first,
                                        int second) { reported.emplace_back(kind, part, id, first, second); };
    // Without the third argument the flag changes but nothing is reported.
    player.SetGameFlag(5, true);
    player.SetGameFlag(6, true, true);
    player.addUpdateData(ePlayerUpdateKind::FarWarEnemyHero, 2, 3);
    // An id of 0 means that nobody is logged in, which silences both handlers.
    player.SetGID(0);
    player.SetGameFlag(7, true, true);
    player.addUpdateData(ePlayerUpdateKind::FarWarEnemyHero, 4, 5);
    // The handler is static and would otherwise stay in place for the tests that follow.
    Player::AddPlayerUpdateHandle2 = nullptr;

    using enum ePlayerUpdateKind;
    EXPECT_THAT(reported, ElementsAre(Report{GameFlag, GameFlag, kPlayerId, 6, 0},
                                      Report{FarWarEnemyHero, FarWarEnemyHero, kPlayerId, 2, 3}));
}

TEST_F(PlayerRecord, TakesOnlyAKnownLanguageAndOnlyWhenItChanges)
{
    static int reports;
    reports = 0;
    Player::AddPlayerUpdateHandle = [](ePlayerUpdateKind, ePlayerUpdateKind, int64_t, int64_t) { ++reports; };
    const uint64_t version = model.dataVersions().player;

    player.SetLanguage(2, true);
    // 0 and 5 are no known languages, and 2 is the current one, so no second report is due.
    for (const int refused : {0, 5, 2})
        player.SetLanguage(static_cast<uint8_t>(refused), true);

    EXPECT_EQ(player.GetLanguage(), 2);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(model.dataVersions().player, version) << "the language is no part of what the screens compare";
}

TEST_F(PlayerFlags, StayWithinTheirRanges)
{
    // Flags run from 1 to 1600, counters from 1 to 256 and timers up to 100. A refused call must
    // not raise a version.
    EXPECT_FALSE(player.SetGameFlag(0, true) || player.SetGameFlag(1601, true));
    EXPECT_FALSE(player.SetGameCounter(257, 1) || player.IncGameCounter(0) || player.SetGameTimer(101, 1));
    EXPECT_EQ(model.dataVersions().counterFlag, 0u);

    player.SetGameFlag(1600, true);
    // Counters are signed 16-bit values: 40000 stops at 32767 instead of turning negative, while
    // lowering an empty counter does go to -1.
    player.SetGameCounter(256, 40000);
    player.DecGameCounter(1);
    // Flags fill a byte from the lowest bit, so flag 1600 is the top bit of the last byte.
    EXPECT_EQ(player.GetAllGameFlag().back(), 0x80);
    EXPECT_EQ(player.GetGameCounter(256), 32767);
    EXPECT_EQ(player.GetGameCounter(1), -1);
}

TEST_F(PlayerFlags, IgnoreAHalfOfTheCountersThatLiesOutsideThem)
{
    const std::vector<LeI16> half(128, 7);
    // The 128 values must start at a half. From 129 they end exactly at 256; from 256 they would
    // run past the end, and from 128 they would fit but shift the halves. One accepted call makes
    // one version.
    for (const int position : {128, 129, 256, -128})
        player.SyncGameCounterData(half, position);
    EXPECT_EQ(player.GetGameCounter(128), 0);
    EXPECT_EQ(player.GetGameCounter(129), 7);
    EXPECT_EQ(model.dataVersions().counterFlag, 1u);
}

TEST_F(PlayerFlags, CountAWholeSyncOfTheFlagsOnceAndOneOfTheTimersNotAtAll)
{
    GameFlagBlock flags{};
    flags[0] = 0x01;
    GameTimerBlock timers{};
    timers[0] = 77;
    // Taken after the blocks are filled but before the syncs, so that the comparison covers every
    // kind of version at once.
    const DataVersions before = model.dataVersions();

    player.SyncGameTimerData(timers);
    EXPECT_EQ(model.dataVersions(), before);
    player.SyncGameFlagData(flags);

    EXPECT_EQ(model.dataVersions().counterFlag, before.counterFlag + 1);
    EXPECT_EQ(model.dataVersions().player, before.player);
    EXPECT_TRUE(player.GetGameFlag(1));
    EXPECT_EQ(player.GetGameTimer(1), 77u);
}

TEST_F(PlayerFlags, GiveTheFirstOpenGuideStep)
{
    player.SetGameFlag(641, true);
    player.SetGameFlag(643, true);
    EXPECT_EQ(player.GetNewbieGuideStep(), 642);
    // With no step left open the answer stays at 649, though 650 is set too.
    for (int flag = 641; flag <= 650; ++flag)
        player.SetGameFlag(flag, true);
    EXPECT_EQ(player.GetNewbieGuideStep(), 649);
}

TEST_F(PlayerFlags, LimitStagePlaysByTheBattleOrForEliteByVipLevel)
{
    auto& battle = tables.add<TABLES::BattleData>(4);
    battle.playsPerDay = 3;
    battle.playCounter = 120;
    vip.elitePlaysPerDay = 9;
    player.AddLevelJoinCount(LevelType::Hell, 4);
    EXPECT_EQ(player.GetGameCounter(120), 1);
    EXPECT_EQ(player.GetLevelMaxJoinCount(LevelType::Hell, 4), 3);
    // Elite takes the VIP number instead of the stage's 3, but no more than 5, so 9 becomes 5.
    // TimeHole has no limit here and gives 0.
    EXPECT_EQ(player.GetLevelMaxJoinCount(LevelType::Elite, 4), 5);
    EXPECT_EQ(player.GetLevelMaxJoinCount(LevelType::TimeHole, 4), 0);
}

TEST_F(PlayerFlags, ReportEachChangeByItsKindAndCountOnlyFlagsAndCounters)
{
    static std::vector<std::pair<ePlayerUpdateKind, int64_t>> reported;
    reported.clear();
    Player::AddPlayerUpdateHandle = [](ePlayerUpdateKind kind, ePlayerUpdateKind again, int64_t, int64_t id) {
        EXPECT_EQ(again, kind);
        reported.emplace_back(kind, id);
    };
    const uint64_t before = model.dataVersions().counterFlag;

    player.SetGameFlag(8, true, true);
    player.SetGameCounter(3, 5, true);
    // Called without notification, so the list below holds a single GameCounter entry.
    player.IncGameCounter(3);
    player.SetGameTimer(2, 9, true);
    EXPECT_THAT(reported, ElementsAre(std::pair{ePlayerUpdateKind::GameFlag, int64_t{8}},
                                      std::pair{ePlayerUpdateKind::GameCounter, int64_t{3}},
                                      std::pair{ePlayerUpdateKind::GameTimer, int64_t{2}}));
    EXPECT_EQ(model.dataVersions().counterFlag, before + 4) << "the increment raises it twice, the timer not at all";
    EXPECT_EQ(std::tuple(player.GetGameCounter(3), player.GetGameTimer(2)), std::tuple(6, 9u));
    // Reading outside the range gives 0 instead of touching a neighbour.
    EXPECT_EQ(std::tuple(player.GetGameTimer(0), player.GetGameTimer(101), player.GetGameCounter(0)),
              std::tuple(0u, 0u, 0));
}

TEST_F(PlayerFlags, CountNoPlaysOfAStageThatTheTablesLack)
{
    // The stage record names the counter to raise; without a record there is none, so nothing
    // changes.
    player.AddLevelJoinCount(LevelType::Normal, 9);
    EXPECT_EQ(model.dataVersions().counterFlag, 0u);
    EXPECT_EQ(player.GetLevelJoinCount(LevelType::Normal, 9), 0);
    EXPECT_EQ(player.GetLevelMaxJoinCount(LevelType::Normal, 9), 0);

    auto& unlimited = tables.add<TABLES::BattleData>(5);
    unlimited.playCounter = 121;
    vip.elitePlaysPerDay = 3;
    EXPECT_EQ(player.GetLevelMaxJoinCount(LevelType::Elite, 5), 0) << "a stage without a limit has none for elite";
    auto& limited = tables.add<TABLES::BattleData>(6);
    limited.playsPerDay = 2;
    EXPECT_EQ(
        std::tuple(player.GetLevelMaxJoinCount(LevelType::Normal, 6), player.GetLevelMaxJoinCount(LevelType::Elite, 6)),
        std::tuple(2, 3));
    // The VIP record is needed even for a normal stage, whose limit of 2 does not depend on it.
    player.SetVipLv(7);
    EXPECT_EQ(player.GetLevelMaxJoinCount(LevelType::Normal, 6), 0) << "no record of VIP level 7";
}

TEST_F(PlayerModel, TellsItsOwnListenerOfEachChange)
{
    // Declared before the model, and so destroyed after it, because the model's callback writes to
    // this list.
    std::vector<std::pair<PlayerDataKind, uint64_t>> heard;
    PlayerInfoMgr other;
    other.setDataChangeCallback([&](PlayerDataKind kind, uint64_t version) { heard.emplace_back(kind, version); });
    stock(3, 1);
    other.player().AddItem(3, 4);
    other.player().SetGameFlag(1, true);
    other.player().SetGameTimer(1, 5);

    // Versions start at 0 in each model and count by kind. The timer raises none, and the
    // fixture's own model is not heard.
    EXPECT_THAT(heard, ElementsAre(std::pair(PlayerDataKind::Bag, 1), std::pair(PlayerDataKind::CounterFlag, 1)));
    EXPECT_EQ(other.bagChanges().at(3), 4);
    EXPECT_EQ(player.GetItemCount(3), 1);
}

TEST_F(PlayerModel, RanksItsStrongestHeroes)
{
    // Hero 3 is the weakest, 6 the strongest, and the rest are equal. Equals are ranked by id,
    // which gives 1, 2, 4, 5 after 6.
    for (int heroId = 1; heroId <= 8; ++heroId)
        recruit(heroId, heroId == 3 ? 100 : heroId == 6 ? 9000 : 2000);
    EXPECT_FALSE(model.AddHero(model.CreateHeroByHeroID(1)));

    std::vector<uint16_t> top;
    player.getTop5PowerHeroID(top);
    EXPECT_THAT(top, ElementsAre(6, 1, 2, 4, 5));
    // Eight heroes less the best seven leave the weakest, hero 3.
    EXPECT_EQ(model.GetAllHeroBattlePt() - model.GetTop7HeroBattlePT(), model.GetHero(3)->GetBattlePt());
}

TEST_F(PlayerModel, SeatsHeroesWithTheirOwnersAndGivesTheLeaderMoreSp)
{
    Hero& own = recruit(1);
    Hero& lent = recruit(2);
    EXPECT_TRUE(player.InsertEnrollHeros(&own, 0));
    EXPECT_TRUE(player.InsertEnrollHeros(&lent, 6, 77, eHeroUsedType::Help));
    // Seat 0 is taken and must keep its hero, and seat 7 lies past the last one, 6.
    EXPECT_FALSE(player.InsertEnrollHeros(&lent, 0, 55, eHeroUsedType::Supporter) ||
                 player.InsertEnrollHeros(&lent, 7));
    EXPECT_EQ(player.GetEnrollHero(0), &own);
    EXPECT_EQ(player.enrollHeroOwner(0), kOwnHeroOwner);
    EXPECT_EQ(player.enrollHeroUse(0), eHeroUsedType::Own);
    // The second index of the enemy seats ends at 2, so 3 is refused, as is a negative first
    // index.
    EXPECT_FALSE(player.InsertEnrollEnemyHeros(&own, -1, 0) || player.InsertEnrollEnemyHeros(&own, 0, 3));
    EXPECT_EQ(player.GetEnrollEnemyHeros(3, 3), nullptr);
    EXPECT_EQ(player.GetEnrollHero(6), &lent);
    EXPECT_EQ(player.enrollHeroOwner(6), 77);

    // Owner and use travel with the hero. The status is set up after the swap, as the 1500 SP
    // belong to seat 0 and not to the hero.
    player.SwapEnrollHeros(0, 6);
    model.InitEnrollHeroStatus();

    EXPECT_EQ(player.GetEnrollHero(0), &lent);
    EXPECT_EQ(player.enrollHeroOwner(0), 77);
    EXPECT_EQ(player.enrollHeroUse(0), eHeroUsedType::Help);
    EXPECT_EQ(player.GetEnrollHero(6), &own);
    EXPECT_EQ(player.enrollHeroOwner(6), kOwnHeroOwner);
    EXPECT_EQ(player.enrollHeroUse(6), eHeroUsedType::Own);
    EXPECT_EQ(lent.GetMaxSp(), 1500u);
    EXPECT_EQ(own.GetMaxSp(), 1000u);
}

TEST_F(PlayerModel, GivesTheLeadersSpToNobodyWhileTheFirstSeatIsEmpty)
{
    Hero& first = recruit(1);
    Hero& second = recruit(2);
    player.InsertEnrollHeros(&first, 1);
    player.InsertEnrollHeros(&second, 3);
    first.SetNowSp(300);
    first.SetNowHp(1);

    // The leader's extra SP is tied to seat 0 and does not pass on to the first occupied seat. The
    // setup also empties the SP and fills the HP.
    model.InitEnrollHeroStatus();

    EXPECT_EQ(first.GetMaxSp(), 1000u);
    EXPECT_EQ(second.GetMaxSp(), 1000u);
    EXPECT_EQ(first.GetNowSp(), 0u);
    EXPECT_EQ(first.GetNowHp(), first.GetMaxHp());
}

TEST_F(PlayerModel, AHeroSeatedTwiceEndsWithTheShareOfItsLastSeat)
{
    // A duplicate of the player's own hero is the same hero in two seats; the seats are set up in order.
    Hero& twice = recruit(1);
    player.InsertEnrollHeros(&twice, 0);
    player.InsertEnrollHeros(&twice, 3);
    model.InitEnrollHeroStatus();
    // Seat 0 first gives it 1500, then seat 3 writes 1000 over that.
    EXPECT_EQ(twice.GetMaxSp(), 1000u);
}

TEST_F(PlayerModel, EmptiesTheSeatsOfTemporaryHeroesThatItDestroys)
{
    Hero& own = recruit(1);
    // All three heroes share id 1, so they can be told apart by their pointers alone, and the
    // model has to search the seats by pointer.
    Hero* helper = model.AddTemporaryHero(model.CreateHeroByHeroID(1));
    Hero* enemy = model.AddTemporaryHero(model.CreateHeroByHeroID(1));
    player.InsertEnrollHeros(&own, 0);
    player.InsertEnrollHeros(helper, 1, 77, eHeroUsedType::Help);
    player.InsertEnrollMercenaryHeros(helper, 19);
    player.InsertEnrollEnemyHeros(enemy, 4, 2);

    // The player's own hero is not on the temporary list and is refused.
    EXPECT_FALSE(model.DelTemporaryHero(&own));
    // Seats hold bare pointers, so every seat of the helper must be emptied, in both line-ups, or
    // it would point at a destroyed hero. The owner goes back to 0, which differs from the mark of
    // an own hero.
    EXPECT_TRUE(model.DelTemporaryHero(helper));
    EXPECT_EQ(player.GetEnrollHero(1), nullptr);
    EXPECT_EQ(player.enrollHeroOwner(1), 0);
    EXPECT_EQ(player.enrollMercenaryHeroes()[19], nullptr);
    model.ClearTemporaryHero();
    EXPECT_EQ(player.GetEnrollEnemyHeros(4, 2), nullptr);
    EXPECT_EQ(player.GetEnrollHero(0), &own);
}

TEST_F(PlayerModel, FilesTheDaysStrongestHeroesByTrialAndDifficulty)
{
    std::array<TodayMostPowerHero, 6> page{};
    page[1].hero.heroId = 21;
    page[5].hero.heroId = 25;
    // Entries are filed five to a difficulty, 50 in all. From 5, page[1] lands at 6 and page[5] at
    // 10. From 48 two entries fit, so page[1] takes the last place, 49, and the rest is dropped. A
    // negative start is refused whole, otherwise page[1] would land at 0.
    for (const int first : {5, 48, -1})
        player.setTodayMostPower(page, first);

    // Difficulty 2 begins at 5, and kind 2 is second in its group, which makes 6. Kind 3 comes
    // first, so difficulty 3 gives 10.
    EXPECT_EQ(player.getTodayMostPowerByResistKind(2, 2)->hero.heroId, 21u);
    EXPECT_EQ(player.getTodayMostPowerByResistKind(3, 3)->hero.heroId, 25u);
    EXPECT_EQ(player.getTodayMostPowerByResistKind(8, 10)->hero.heroId, 21u);
    EXPECT_EQ(player.getTodayMostPowerByResistKind(3, 1)->hero.heroId, 0u);
    // Kind 4 has no place in the list, and difficulty 11 would begin at 50, past the end. An empty
    // place, by contrast, gives a record with hero id 0.
    EXPECT_EQ(player.getTodayMostPowerByResistKind(4, 1), nullptr);
    EXPECT_EQ(player.getTodayMostPowerByResistKind(3, 11), nullptr);
}

} // namespace
