/*
 * Tests the guild's boss raid with its rules page, and the cost of a guild exploration. Times are
 * checked by stopping the clock inside or between the event's daily runs, purchases and results by
 * passing server replies to their Resp functions and reading the player's counters and money, and
 * the pages by the words and pictures they show. The battle replies leave their outcome in shared
 * state, namely the selected battle, the boss data and the level manager's drops, which the tests
 * read afterwards.
 */
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/text/Words.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "level/LevelManager.h"
#include "replies/Replies.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/guild/boss/CUIGuildBoss.h"
#include "screens/guild/boss/CUIGuildBossRule.h"
#include "screens/guild/boss/UIGuildBoss.h"
#include "screens/guild/boss/UIGuildBossRule.h"
#include "screens/guild/hall/CUIGuild_Main.h"
#include "tests/ui/PackedUi.h"

using uicontroler::CUIGuildBoss;

namespace {

// The sample boss event comes out every day at 05:00 and goes at 04:00 the next morning.
constexpr int kBossEvent = 3;
constexpr int kLootItem = 1076;

class GuildBoss : public PackedUi {
protected:
    // A known sum, from which the tests work out what a purchase or an exploration has taken.
    GuildBoss() { GameObjs::player().SetRealMoney(1000); }
    // Gives the clock back to the system after tests that stopped it.
    ~GuildBoss() override { engine::clock::followSystem(); }

    // Stops the clock on a day of June 2025, at the full minute. Seconds become milliseconds by
    // the factor of 1000.
    static void setClock(int day, int hour, int minute)
    {
        engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime{25, 6, static_cast<u8>(day), static_cast<u8>(hour),
                                                               static_cast<u8>(minute), 0, 0}) *
                           1000);
    }
    static std::size_t pending() { return GameLogic::Instance().pendingCommandCount(); }
    static int counter(int id) { return GameObjs::player().GetGameCounter(id); }
};

TEST_F(GuildBoss, RunsFromFiveInTheMorningUntilFourTheNext)
{
    // From noon on the 11th to 04:00 on the 12th is 16 hours.
    setClock(11, 12, 0);
    EXPECT_EQ(uicontroler::CUIGuild_Main::getCurrentGuildBossID(), kBossEvent);
    EXPECT_EQ(CUIGuildBoss::getGuildBossCountdownTime(kBossEvent), 16 * 3600);
    EXPECT_TRUE(CUIGuildBoss::checkBossEventOpened(kBossEvent));

    setClock(12, 4, 30); // between two runs: the window of the 11th closed half an hour ago
    EXPECT_EQ(uicontroler::CUIGuild_Main::getCurrentGuildBossID(), 0);
    // Between runs the countdown goes below zero instead of stopping there: 04:30 is 30 minutes
    // past the end. An unknown event gives 0, so the countdown alone does not tell it from one
    // that ends this moment.
    EXPECT_EQ(CUIGuildBoss::getGuildBossCountdownTime(kBossEvent), -30 * 60);
    EXPECT_FALSE(CUIGuildBoss::checkBossEventOpened(kBossEvent));

    EXPECT_EQ(CUIGuildBoss::getGuildBossCountdownTime(99), 0); // no such event
    EXPECT_FALSE(CUIGuildBoss::getInstance()->openUI(99));
}

TEST_F(GuildBoss, BuysAnAttemptOnlyOnceTheDaysTokensAreSpent)
{
    CUIGuildBoss& boss = *CUIGuildBoss::getInstance();
    // Agreeing to buy is not enough while attempts remain: nothing is sent until all three are
    // used.
    boss.confirmToBuyToken(true);
    EXPECT_EQ(pending(), 0u) << "three tokens are left";

    GameObjs::player().SetGameCounter(GameCounter::GuildBossUsed, 3);
    // With the attempts spent, declining must still send nothing.
    boss.confirmToBuyToken(false);
    EXPECT_EQ(pending(), 0u);
    boss.confirmToBuyToken(true);
    EXPECT_EQ(pending(), 1u);

    // The server's reply does the booking. A bought attempt is counted by lowering the used ones
    // from 3 to 2, and the purchases of the day rise to 1.
    RespBuyGuildBossToken({});
    EXPECT_EQ(GameObjs::player().GetRealMoney(), 1000u - 30u); // the first purchase of the day
    EXPECT_EQ(counter(GameCounter::GuildBossUsed), 2);
    EXPECT_EQ(counter(GameCounter::GuildBossBought), 1);
}

TEST_F(GuildBoss, TheFightIsRefusedOutsideTheEventAndWhenNoAttemptIsLeftToBuy)
{
    CUIGuildBoss& boss = *CUIGuildBoss::getInstance();
    setClock(12, 4, 30); // between two runs
    // The page itself opens between two runs; it is only the fight that is refused.
    ASSERT_TRUE(boss.openUI(kBossEvent));
    frames(5);
    boss.goToGuildBossBattle();
    frames(2);
    EXPECT_NE(shown(ToWordString(WordId{56595})), nullptr); // the raid is not running
    EXPECT_FALSE(uicontroler::CUIFormation::getInstance()->isOnTop());

    // All attempts used and ten bought. The clock has not moved, so this notice comes up although
    // the event is closed as well.
    GameObjs::player().SetGameCounter(GameCounter::GuildBossUsed, 3);
    GameObjs::player().SetGameCounter(GameCounter::GuildBossBought, 10);
    boss.goToGuildBossBattle();
    frames(2);
    EXPECT_NE(shown(ToWordString(WordId{56535})), nullptr); // nothing more to buy today
}

TEST_F(GuildBoss, TheLevelReadsFromTheHundredsWithItsLeadingZeros)
{
    ASSERT_TRUE(CUIGuildBoss::getInstance()->openUI(kBossEvent));
    frames(5);
    UIGuildBoss& view = *CUIGuildBoss::getInstance()->view();
    struct Case {
        int level;
        const char* hundreds;
        const char* tens;
        const char* ones;
    };
    // Small levels are filled with zeros: 7 shows as 007 and 0 as 000.
    const Case cases[] = {{0, "UI_000_107_0", "UI_000_107_0", "UI_000_107_0"},
                          {7, "UI_000_107_0", "UI_000_107_0", "UI_000_107_7"},
                          {352, "UI_000_107_3", "UI_000_107_5", "UI_000_107_2"}};
    // Picture 1 is the hundreds, 2 the tens and 3 the ones.
    const auto digit = [&](int n) { return view.find<engine::ImageView>(fmt::format("UI_000_107_0_{}", n)); };
    for (const Case& c : cases) {
        view.setBossLevel(c.level);
        EXPECT_TRUE(digit(1)->isVisible());
        // Only the start of the picture's name is compared, so whatever follows the digit does not
        // matter.
        EXPECT_TRUE(digit(1)->shownPicture().starts_with(c.hundreds)) << c.level << " " << digit(1)->shownPicture();
        EXPECT_TRUE(digit(2)->shownPicture().starts_with(c.tens)) << c.level;
        EXPECT_TRUE(digit(3)->shownPicture().starts_with(c.ones)) << c.level;
    }
    // A fourth digit has no place, so 1000 hides all three pictures instead of showing part of the
    // number.
    view.setBossLevel(1000);
    EXPECT_FALSE(digit(1)->isVisible() || digit(2)->isVisible() || digit(3)->isVisible());
}

TEST_F(GuildBoss, KeepsNoMoreLootThanTheRaidHoldsWhateverTheServerCounts)
{
    setClock(11, 12, 0);
    GuildBossBattleBeginReply reply{};
    reply.eventId = kBossEvent;
    reply.boss.level = 1;
    reply.boss.hp = 12000;
    // The two entries together count 60008, far above the ten that the raid can hold.
    reply.bossLoot[0] = {kLootItem, 8};
    reply.bossLoot[1] = {kLootItem, 60000}; // beyond the ten ids of the raid's loot record
    RespGuildBossBattleBegin(reply);

    EXPECT_EQ(GameObjs::getSelectBattleData().levelType, LevelType::GuildBoss);
    EXPECT_EQ(GameObjs::getSelectGuildBossData().hp, 12000);
    DropItemInfo& drops = LevelManager::getInstance()->drops();
    // Twenty tries are more than the limit, so the ten below come from the limit and not from the
    // number of tries.
    for (int i = 0; i < 20; ++i)
        drops.collect(ENpcKind::Boss, kLootItem);
    EXPECT_EQ(drops.collected(ENpcKind::Boss).size(), 10u);
}

TEST_F(GuildBoss, CountsARaidOnlyWhenTheServerTakesItsEnd)
{
    // Any result but 0 is meant to leave the attempt unused; 3 stands for a refusal here, and the
    // empty reply after it has result 0.
    GuildBossBattleEndReply refused{};
    refused.result = 3;
    RespGuildBossBattleEnd(refused);
    EXPECT_EQ(counter(GameCounter::GuildBossUsed), 0);

    RespGuildBossBattleEnd({});
    EXPECT_EQ(counter(GameCounter::GuildBossUsed), 1);
}

TEST_F(GuildBoss, TheRulesShowForAMemberAndGoWhenThePlayerHasLeftTheGuild)
{
    auto& rules = *uicontroler::CUIGuildBossRule::getInstance();
    GuildFullData guild{};
    guild.guildId = 7;
    GameObjs::player().setGuildFullData(guild);
    ASSERT_TRUE(rules.openUI());
    frames(5);
    EXPECT_TRUE(rules.isOnTop());
    EXPECT_NE(shown("Guild rank 5"), nullptr);

    GameObjs::player().clearGuildFullData();
    // The page notices the missing guild when it reloads its data, and then closes itself and lets
    // its view go.
    rules.reloadUIData();
    frames(5);
    EXPECT_FALSE(rules.isOnTop());
    EXPECT_EQ(rules.view(), nullptr);
}

TEST_F(GuildBoss, TheRulesOpenFromTheTablesAloneAndGoAtTheNextReloadWithoutAGuild)
{
    auto& rules = *uicontroler::CUIGuildBossRule::getInstance();
    // Opening does not ask for a guild, unlike the reload further down, which closes the page.
    GameObjs::player().clearGuildFullData();
    ASSERT_TRUE(rules.openUI());
    frames(5);
    EXPECT_TRUE(rules.isOnTop());
    EXPECT_NE(shown("Guild rank 5"), nullptr);

    rules.reloadUIData();
    frames(5);
    EXPECT_FALSE(rules.isOnTop());
}

// One reply is changed step by step and sent again, so each step keeps what the earlier ones set;
// from the second on, the slot stays 100 and the crystals 40.
TEST_F(GuildBoss, AStartedExplorationTakesOneOfItsPointsItemAndFromAnExtraSlotItsCrystals)
{
    constexpr int kFirstPoint = 1, kPointsItem = 1116; // the item that the first point of the map asks for
    Player& player = GameObjs::player();
    player.SetItemCount(kPointsItem, 3);
    GuildExploreActReply started{};
    started.op = eGUILD_EXPLORE_OP::Start;
    started.pointId = kFirstPoint;
    started.crystals = 40;
    started.slot = 99; // the last of the slots that the guild level gives
    RespGuildExploreAct(started);
    EXPECT_EQ(player.GetItemCount(kPointsItem), 2);
    EXPECT_EQ(player.GetRealMoney(), 1000u);

    // Slots up to 99 cost only the item. From 100 on the 40 crystals are taken as well, 1000 - 40
    // = 960.
    started.slot = 100; // the first extra slot
    RespGuildExploreAct(started);
    EXPECT_EQ(player.GetItemCount(kPointsItem), 1);
    EXPECT_EQ(player.GetRealMoney(), 960u);

    // The two costs are independent: without a table row there is no item to take, but the extra
    // slot is still paid, 960 - 40 = 920.
    started.pointId = 77; // a point the tables lack takes no item
    RespGuildExploreAct(started);
    EXPECT_EQ(player.GetItemCount(kPointsItem), 1);
    EXPECT_EQ(player.GetRealMoney(), 920u);

    started.pointId = kFirstPoint;
    started.result = 28; // refused: nothing is taken
    RespGuildExploreAct(started);
    EXPECT_EQ(player.GetItemCount(kPointsItem), 1);
    EXPECT_EQ(player.GetRealMoney(), 920u);

    started.result = 0;
    started.op = eGUILD_EXPLORE_OP::Join; // only a start pays
    RespGuildExploreAct(started);
    EXPECT_EQ(player.GetItemCount(kPointsItem), 1);
    EXPECT_EQ(player.GetRealMoney(), 920u);
}

TEST_F(GuildBoss, TheRaidIsFoughtAsTheBattleOfItsLevelOrAsBattleOneWhenThereIsNone)
{
    setClock(11, 12, 0);
    // The sample boss fights battle 900 at level 1 and 980 from level 2; below level 1 there is none.
    const std::pair<int, int> cases[] = {{2, 980}, {5, 980}, {1, 900}, {0, 1}};
    for (const auto& [level, battle] : cases) {
        GuildBossBattleBeginReply reply{};
        reply.eventId = kBossEvent;
        reply.boss.level = static_cast<u16>(level);
        // The HP is 12884901895, too large for 32 bits; if the upper half were lost, only 7 would
        // remain.
        reply.boss.hp = (std::int64_t{3} << 32) + 7; // both halves of the HP are kept
        RespGuildBossBattleBegin(reply);

        const SelectBattleType selected = GameObjs::getSelectBattleData();
        // The whole selection is compared, so every field not named here must have its default
        // value and nothing may be left from an earlier choice.
        EXPECT_EQ(selected, (SelectBattleType{.levelType = LevelType::GuildBoss, .battleId = battle})) << level;
        const SelectGuildBossData boss = GameObjs::getSelectGuildBossData();
        EXPECT_EQ(boss.eventId, kBossEvent) << level;
        EXPECT_EQ(boss.level, level) << level;
        EXPECT_EQ(boss.hp, reply.boss.hp.get()) << level;
        EXPECT_EQ(GameLogic::Instance().GetState(), E_GameState::InPlay) << level;
    }
}

TEST_F(GuildBoss, TheRulesListTheGuildRewardsThenThePersonalOnesInTableOrder)
{
    GuildFullData guild{};
    guild.guildId = 7;
    GameObjs::player().setGuildFullData(guild);
    auto& rules = *uicontroler::CUIGuildBossRule::getInstance();
    ASSERT_TRUE(rules.openUI());
    frames(5);

    // The list opens with two headings, then come the guild rewards, a third heading and the
    // personal rewards.
    std::vector<std::string> expected{ToWordString(WordId{56550}), ToWordString(WordId{56516})};
    for (const auto& reward : TABLES::BossKillGuildReward::all())
        expected.push_back(composeUIWord(WordId{56509}, reward.threshold));
    expected.push_back(ToWordString(WordId{56517}));
    for (const auto& reward : TABLES::BossKillPersonalReward::all())
        expected.push_back(composeUIWord(WordId{56510}, reward.threshold * 10000));
    // Three entries are headings, so more than three proves that the tables gave at least one
    // reward; otherwise the comparison could pass on headings alone.
    ASSERT_GT(expected.size(), 3u);

    std::vector<std::string> captions;
    for (engine::Node* row : rules.view()->find<engine::ScrollView>("ScrollView")->getInnerContainer()->getChildren()) {
        // Rows name their caption either Word_1 or Word, so the second name is tried only when the
        // first is missing.
        engine::Node* caption = row->getChildByName("Word_1");
        if (!caption)
            caption = row->getChildByName("Word");
        ASSERT_NE(caption, nullptr);
        // The cast is to a reference, so a caption that is not a Text throws instead of giving a
        // null pointer.
        captions.emplace_back(dynamic_cast<engine::Text&>(*caption).getText());
    }
    EXPECT_EQ(captions, expected);
}

} // namespace
