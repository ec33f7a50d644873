/*
 * Runs a player's bag, hero draws and hero upgrades against small rule tables that the tests fill
 * themselves. The usual path is to lay down rows with stock or defineHero, ask a Check method for
 * its verdict, then call the matching Result method and read the balances back. A refused Result
 * must leave counts as they were, which the later expectations in a test often prove. The three
 * suite names are aliases of one fixture, so each test starts with a fresh player.
 */
#include "tests/data/player/PlayerFixture.h"

namespace {

using Bag = PlayerFixture;
using Summoning = PlayerFixture;
using HeroUpgrades = PlayerFixture;

TEST_F(Bag, HoldsFromNoneTo999OfAKnownItem)
{
    // 995 + 4 reaches the cap of 999 exactly and one more is refused. INT32_MAX must be refused
    // too, although adding it to 995 would overflow an int, and item 6 has no row at all.
    stock(5, 995);
    EXPECT_TRUE(player.CheckItemCanAdd(5, 4));
    EXPECT_FALSE(player.CheckItemCanAdd(5, 5) || player.CheckItemCanAdd(5, INT32_MAX) || player.CheckItemCanAdd(6, 1));
    // The sum is 65536, which would wrap to 0 in 16 bits. AddItem does not refuse what
    // CheckItemCanAdd refuses: it fills the stack to 999 and drops the rest.
    EXPECT_EQ(player.AddItem(5, 65536 - 995), AddItemResult::BagItem);
    EXPECT_EQ(player.GetItemCount(5), 999);
    // Taking more than is held empties the stack and still succeeds; a negative count set directly
    // ends as 0 as well.
    EXPECT_TRUE(player.DelItem(5, 1500));
    EXPECT_EQ(player.GetItemCount(5), 0);
    player.SetItemCount(5, -3);
    EXPECT_EQ(player.GetItemCount(5), 0);
    EXPECT_EQ(player.AddItem(2001, 1), AddItemResult::Nothing);
}

TEST_F(Bag, TurnsCurrencyItemsIntoTheirCurrency)
{
    // The 12 VIP exp earned below stay short of this, so the VIP level holds and the balance reads
    // as plain 12.
    vip.expToLeave = 1000;
    const std::pair<int, std::function<uint32_t(Player&)>> cases[] = {
        {6, &Player::GetPower},       {7, &Player::GetRealMoney},
        {12, &Player::GetVipExp},     {13, &Player::GetExp},
        {16, &Player::GetGameMoney},  {17, &Player::GetFriendMoney},
        {21, &Player::getRedCrystal}, {22, &Player::getBlueCrystal},
        {25, &Player::GetPVPMoney},   {26, &Player::GetExpeditionMoney},
        {27, &Player::GetPvpToken},
    };
    for (const auto& [kind, balance] : cases) {
        // The credit is the item's value times the count, 3 * 4 = 12, and nothing may stay in the
        // bag besides. The 12 player exp are below the 100 a level takes, so no level-up disturbs
        // them.
        tables.item(kind, static_cast<ItemKind>(kind), 3);
        EXPECT_EQ(player.AddItem(kind, 4), AddItemResult::Currency);
        EXPECT_EQ(balance(player), 12u) << kind;
        EXPECT_EQ(player.GetItemCount(kind), 0);
    }
    // Item 100 is redefined on each pass. Only kind 28 yields a non-zero result, and none of the
    // five leaves an item behind.
    for (const int kind : {0, 24, 28, 29, 30}) {
        tables.item(100, static_cast<ItemKind>(kind), 3);
        EXPECT_EQ(static_cast<int>(player.AddItem(100, 4)), kind == 28 ? 27 : 0);
        EXPECT_EQ(player.GetItemCount(100), 0);
    }
    EXPECT_EQ(player.GetGameCounter(241), -1);
}

TEST_F(Bag, IsReplacedAtOnceWhenAllOfItHasArrived)
{
    stock(5, 9);
    stock(6, 1);
    // Pushed items wait outside the bag, so item 6 still counts 1 until AddItemFromStack runs.
    player.pushAddItemStack(6, 2);
    player.pushAddItemStack(0, 0);
    EXPECT_EQ(player.GetItemCount(6), 1);
    player.clearBag();
    player.AddItemFromStack();
    // The second call has nothing left to deliver and must neither empty nor double the new bag.
    // Item 6 ends at 2, not 3, because the old bag is replaced and not added to.
    player.AddItemFromStack();
    EXPECT_EQ(player.GetItemCount(6), 2);
    // Item 5 is absent from the new bag, so its loss has to be recorded as a new count of 0.
    EXPECT_EQ(model.bagChanges().at(5), 0);
}

TEST_F(Bag, SellsAndMixes)
{
    stock(5, 4).sellPrice = 30;
    auto& made = stock(6, 0);
    // The same material is listed twice, so the needs must be summed to 5. With 4 in stock each
    // entry would pass if it were looked at alone.
    made.recipe = {{{5, 3}, {5, 2}}};
    made.mixCost = 50;
    EXPECT_EQ(player.MixItemsCheck(6), MixResult::MaterialShort);
    EXPECT_EQ(player.MixItemsCheck(7), MixResult::BadItem); // no such item
    EXPECT_EQ(player.MixItemsResult(7), MixResult::BadItem);
    EXPECT_EQ(player.SellItemCheck(5, 5), SellResult::ItemShort);
    player.SetItemCount(5, 7);
    EXPECT_EQ(player.MixItemsCheck(6), MixResult::GameMoneyShort);

    // Selling 2 of the 7 brings 2 * 30 = 60 and leaves exactly the 5 the recipe needs. Mixing then
    // takes 50, which leaves 10, and all five items.
    player.SellItemResult(5, 2);
    EXPECT_EQ(player.MixItemsCheck(6), MixResult::Ok);
    player.MixItemsResult(6);

    EXPECT_EQ(player.GetGameMoney(), 10u);
    EXPECT_EQ(player.GetItemCount(5), 0);
    EXPECT_EQ(player.GetItemCount(6), 1);
}

TEST_F(Bag, UsesNoMoreExpItemsThanTheHeroCanTake)
{
    Hero& hero = recruit(1);
    // recruit has already made this row; calling defineHero again gets hold of it so that the clan
    // can be set.
    defineHero(1).clan = 2;
    // With a cap of level 2 and 100 exp a level, a new hero has room for 200.
    player.SetMaxHeroLv(2);
    auto& potion = stock(5, 10, ItemKind::HeroExp, 40);
    potion.favouredClan = 2;
    potion.clanMultiplier = 2;

    // The count goes in as what the player wants to use and comes back cut to what suffices. 200 /
    // 80 = 2.5 is rounded up to 3, and asking again with that 3 passes.
    int count = 10;
    EXPECT_EQ(player.UseItemCheck(5, 1, &count), ItemUseResult::FewerSuffice);
    EXPECT_EQ(count, 3); // 200 exp at 80 each
    EXPECT_EQ(player.UseItemCheck(5, 1, &count), ItemUseResult::Ok);
    EXPECT_EQ(player.UseItemCheck(5, 2, &count), ItemUseResult::NoHero);

    // The server grants the plain 40 each, as the model does: the clan's bonus only cut the batch.
    player.UseItemResult(5, 1, 2);
    EXPECT_EQ(hero.GetLv(), 1);
    EXPECT_EQ(hero.GetExp(), 80u);
    // 80 + 40 = 120 passes the 100 of level 1, and the remaining 20 carry over into level 2.
    player.UseItemResult(5, 1, 1);
    EXPECT_EQ(hero.GetLv(), 2);
    EXPECT_EQ(hero.GetExp(), 20u);
    EXPECT_EQ(player.UseItemCheck(5, 1, &count), ItemUseResult::FewerSuffice);
    EXPECT_EQ(count, 1); // 80 more fill the second level
    // Three items bring 120 where only 80 fit. All three are spent all the same: 10 - 2 - 1 - 3 =
    // 4.
    player.UseItemResult(5, 1, 3);
    EXPECT_EQ(hero.GetExp(), 100u); // full, the rest of the last item lost
    EXPECT_EQ(player.GetItemCount(5), 4);
    EXPECT_EQ(player.UseItemCheck(5, 1, &count), ItemUseResult::FullLevel);
}

TEST_F(Bag, GivesAHeroOfAnotherClanTheItemsPlainExperience)
{
    Hero& hero = recruit(1);
    defineHero(1).clan = 3;
    auto& potion = stock(5, 10, ItemKind::HeroExp, 40);
    potion.favouredClan = 2;
    potion.clanMultiplier = 2;
    EXPECT_EQ(player.UseItemResult(5, 1, 2), ItemUseResult::Ok);
    EXPECT_EQ(hero.GetExp(), 80u);
}

TEST_F(Bag, FeedsThePlayerOneExpItemAtATimeBelowTheTopLevel)
{
    stock(8, 3, ItemKind::PlayerExp, 40);
    // One level below the first at which these items are refused.
    player.SetLv(74);
    EXPECT_EQ(player.UseItemCheck(8, 0), ItemUseResult::Ok);
    // The reply's count means nothing for these: one item is used and its exp given once.
    EXPECT_EQ(player.UseItemResult(8, 0, 5), ItemUseResult::Ok);
    EXPECT_EQ(player.UseItemResult(8, 0, -1), ItemUseResult::Ok);
    EXPECT_EQ(player.GetExp(), 80u);
    EXPECT_EQ(player.GetItemCount(8), 1);

    // At 75 the check and the result both refuse, and the refused result must not take the last
    // item.
    player.SetLv(75);
    EXPECT_EQ(player.UseItemCheck(8, 0), ItemUseResult::FullLevel);
    EXPECT_EQ(player.UseItemResult(8, 0, 1), ItemUseResult::FullLevel);
    EXPECT_EQ(player.GetItemCount(8), 1);
}

TEST_F(Bag, OpensLuckyBagsIntoWhatTheServerDrew)
{
    stock(5, 3, ItemKind::LuckyBag, 1);
    stock(6, 0);
    // For lucky bags the second argument of UseItemResult picks this row, not a hero. Each bag
    // opened as row 12 gives 4 of item 6.
    tables.add<TABLES::LuckyBag>(12).prize = {6, 4};
    EXPECT_EQ(player.UseItemCheck(5, 4), ItemUseResult::ItemShort);
    // Row 13 does not exist, so no bag may be used up: the next call still finds all 3, leaves 1
    // and pays out 2 * 4 = 8.
    EXPECT_EQ(player.UseItemResult(5, 13, 2), ItemUseResult::NoItem);
    EXPECT_EQ(player.UseItemResult(5, 12, 2), ItemUseResult::Ok);
    EXPECT_EQ(player.GetItemCount(5), 1);
    EXPECT_EQ(player.GetItemCount(6), 8);
}

TEST_F(Bag, LeavesMailItemsInTheMailWhenThereIsNoRoom)
{
    stock(5, 998);
    tables.item(6, ItemKind::Energy, 1);
    tables.commonValue(73, 200);
    // 998 + 2 would pass 999, so the mail item is refused as a whole, unlike AddItem, which cuts
    // to fit.
    EXPECT_EQ(player.mailRecvItemResult(5, 2), eTEST_ADD_ITEM_RESULT::BagFull);
    // 1500 energy are accepted in one go although they go far over the 200 set above; only the
    // next single one is turned away.
    EXPECT_EQ(player.mailRecvItemResult(6, 1500), eTEST_ADD_ITEM_RESULT::Ok);
    EXPECT_EQ(player.mailRecvItemResult(6, 1), eTEST_ADD_ITEM_RESULT::PowerFull);
    EXPECT_EQ(player.GetItemCount(5), 998);
}

TEST_F(Summoning, ACardBringsItsHeroOnceAndSoulStonesAfter)
{
    defineHero(1);
    // A card's value is the id of the hero it brings. Hero 99 has no row, so item 6 yields
    // nothing.
    tables.item(5, ItemKind::HeroCard, 1);
    tables.item(6, ItemKind::HeroCard, 99);
    tables.commonValue(52, 14);
    // The first of the three cards creates the hero and the other two become 14 stones each. The
    // fourth card adds 14 more, so 3 * 14 = 42.
    EXPECT_EQ(player.AddItem(5, 3), AddItemResult::HeroCreatedAndConverted);
    EXPECT_EQ(player.AddItem(5, 1), AddItemResult::HeroConverted);
    EXPECT_EQ(player.AddItem(6, 1), AddItemResult::Nothing);
    EXPECT_EQ(model.GetAllHeroSize(), 1);
    EXPECT_EQ(player.GetItemCount(701), 42);
}

TEST_F(Summoning, TakesSoulStonesOnlyForAHeroThatArrives)
{
    defineHero(1);
    // Two stars cost 10 + 20 = 30 stones, so 29 is one short.
    player.SetItemCount(701, 29);
    EXPECT_EQ(player.HeroSummonCheck(1), StoneSummonResult::StoneShort);
    EXPECT_FALSE(model.SummonHero(1));
    player.SetItemCount(701, 70);
    EXPECT_EQ(player.HeroSummonResult(1), StoneSummonResult::Ok);
    EXPECT_EQ(player.HeroSummonCheck(1), StoneSummonResult::Owned);
    EXPECT_EQ(player.HeroSummonResult(1), StoneSummonResult::Failed);
    EXPECT_TRUE(model.SummonHero(1));
    // 70 - 30 = 40 would pay for a second summoning, so this shows that the repeated calls for an
    // owned hero took nothing.
    EXPECT_EQ(player.GetItemCount(701), 40);
    // An unknown hero gets a price that a stack capped at 999 can never meet.
    EXPECT_EQ(player.GetHeroSummonNeedStoneCount(99), 10000000);
}

TEST_F(Summoning, FreeDrawsWaitUntilTheirCoolDownHasPassed)
{
    player.SetTodayFreeBronzeBoxTime(1);
    player.ResetFreeBronzeBoxCD();
    player.ResetFreeGoldBoxCD();
    // A wait of exactly 600 seconds is still too short; one second more frees the draw.
    pass(600);
    EXPECT_EQ(player.HeroBoxLotteryCheck(EHeroBoxType::BronzeFreeOne), HeroBoxResult::BronzeCoolDown);
    pass(1);
    EXPECT_EQ(player.HeroBoxLotteryCheck(EHeroBoxType::BronzeFreeOne), HeroBoxResult::Ok);
    // With no draws left the answer is NoFreeDraw, even though the cool-down has passed.
    player.DelTodayFreeBronzeBoxTime();
    EXPECT_EQ(player.HeroBoxLotteryCheck(EHeroBoxType::BronzeFreeOne), HeroBoxResult::NoFreeDraw);
    // 601 seconds are already gone, so this brings the total to exactly 172800, again one second
    // too early.
    pass(172800 - 601);
    EXPECT_EQ(player.HeroBoxLotteryCheck(EHeroBoxType::GoldenFreeOne), HeroBoxResult::GoldenCoolDown);
    pass(1);
    EXPECT_EQ(player.HeroBoxLotteryCheck(EHeroBoxType::GoldenFreeOne), HeroBoxResult::Ok);
}

TEST_F(Summoning, EachBoxNamesWhatIsMissing)
{
    tables.commonValue(451, 100);
    tables.commonValue(452, 900);
    tables.commonValue(453, 30);
    // Exactly the price of box 2, which therefore passes with code 0, while the 900 for box 3 are
    // out of reach.
    player.SetGameMoney(100);
    // Box 11 needs items 1114 and 1116. With the first in stock, its code 16 has to stand for the
    // second.
    stock(1114, 1);
    const std::pair<int, int> codeByBox[] = {{2, 0}, {3, 5},   {5, 6},   {6, 12},  {7, 7},  {8, 8},
                                             {9, 9}, {10, 13}, {11, 16}, {12, 17}, {13, 11}};
    for (const auto& [box, code] : codeByBox)
        EXPECT_EQ(player.HeroBoxLotteryCheck(EHeroBoxType{box}), HeroBoxResult{code}) << box;
}

TEST_F(Summoning, AGrantedDrawIsChargedByItsBox)
{
    for (const auto& [id, value] : {std::pair{451, 100}, {452, 900}, {453, 30}, {454, 270}, {455, 40}})
        tables.commonValue(id, value);
    // These values hold the ids of the bonus items. Both items need rows of their own, because
    // AddItem ignores an unknown item.
    tables.commonValue(76, 1076);
    tables.commonValue(77, 1077);
    tables.item(1076, ItemKind::Sundry);
    tables.item(1077, ItemKind::Sundry);
    struct Case {
        int box;
        int money, crystals;                   // spent
        int bonus1076, bonus1077;              // added
        std::vector<std::pair<int, int>> used; // items taken, each from a stock of 3
    };
    const Case cases[] = {
        {2, 100, 0, 1, 0, {}},
        {3, 900, 0, 10, 0, {}},
        {5, 0, 30, 0, 1, {}},
        {6, 0, 270, 0, 10, {}},
        {7, 0, 0, 0, 0, {{1099, 1}}},
        {8, 0, 40, 0, 0, {}},
        {9, 0, 0, 0, 0, {{1103, 1}}},
        {11, 0, 0, 0, 0, {{1114, 1}, {1116, 1}}},
        {12, 0, 0, 0, 0, {{1115, 1}, {1117, 1}}},
    };
    for (const Case& c : cases) {
        // Every balance is put back before each box, so a row shows the charge of that box alone.
        // 1000 covers the dearest price, 900.
        player.SetGameMoney(1000);
        player.SetRealMoney(1000);
        player.SetItemCount(1076, 0);
        player.SetItemCount(1077, 0);
        for (const int item : {1099, 1103, 1114, 1115, 1116, 1117})
            stock(item, 3);
        player.HeroBoxLotteryResult(EHeroBoxType{c.box});
        EXPECT_EQ(player.GetGameMoney(), 1000u - c.money) << c.box;
        EXPECT_EQ(player.GetRealMoney(), 1000u - c.crystals) << c.box;
        EXPECT_EQ(player.GetItemCount(1076), c.bonus1076) << c.box;
        EXPECT_EQ(player.GetItemCount(1077), c.bonus1077) << c.box;
        for (const int item : {1099, 1103, 1114, 1115, 1116, 1117}) {
            // An item missing from the list must still count 3, which catches a box that takes the
            // wrong ticket.
            const auto used = std::ranges::find(c.used, item, &std::pair<int, int>::first);
            EXPECT_EQ(player.GetItemCount(item), 3 - (used == c.used.end() ? 0 : used->second)) << c.box << ' ' << item;
        }
    }
}

TEST_F(Summoning, AFreeDrawStartsItsCoolDownAndTheWheelsFirstTurnIsUsedUp)
{
    player.SetTodayFreeBronzeBoxTime(5);
    player.HeroBoxLotteryResult(EHeroBoxType::BronzeFreeOne);
    EXPECT_EQ(player.freeBronzeDraws(), 4);
    EXPECT_EQ(player.HeroBoxLotteryCheck(EHeroBoxType::BronzeFreeOne), HeroBoxResult::BronzeCoolDown);
    player.HeroBoxLotteryResult(EHeroBoxType::GoldenFreeOne);
    // The golden draw started a fresh wait, and exactly 172800 seconds do not yet end it.
    pass(172800);
    EXPECT_EQ(player.HeroBoxLotteryCheck(EHeroBoxType::GoldenFreeOne), HeroBoxResult::GoldenCoolDown);
    player.setCanFirstStoreTurn(true);
    player.HeroBoxLotteryResult(EHeroBoxType::TurnHero);
    EXPECT_FALSE(player.getCanFirstStoreTurn());
}

TEST_F(HeroUpgrades, ASetOfRuneStonesGrantsTheSkillOfItsWeakest)
{
    Hero& hero = recruit(1);
    const u8 grades[] = {3, 1, 2, 1, 5};
    // Stones 11 to 14 fit slots 1 to 4 and are held once each. Stone 15 fits slot 1 again but is
    // not in stock. Skill 21 + i tells which stone's group skill was granted.
    for (int i = 0; i < 5; ++i) {
        stock(11 + i, i < 4 ? 1 : 0, ItemKind::RuneStone);
        tables.add<TABLES::SkillData>(21 + i);
        auto& stone = tables.add<TABLES::TreasureSynthesis>(11 + i);
        stone.group = 1;
        stone.part = i % 4 + 1;
        stone.quality = grades[i];
        stone.groupSkill = 21 + i;
        stone.groupSkillLevel = 2;
    }
    // Stone 12 belongs to the second slot but is offered for the first.
    EXPECT_EQ(player.runeStoneSetCheck(&hero, {12, 0, 0, 0}), RuneStoneResult::WrongSlot);
    // The grades are 3, 1, 2, 1. Stones 12 and 14 tie for the weakest, and the earlier one
    // decides, which gives skill 22.
    player.runeStoneSetResult(1, {11, 12, 13, 14});
    EXPECT_EQ(hero.GetSkillId(SkillKindIndex::RuneGroup), 22);
    // The bag no longer holds these stones, yet the same set passes: stones the hero already wears
    // count as available.
    EXPECT_EQ(player.runeStoneSetCheck(&hero, {11, 12, 13, 14}), RuneStoneResult::Ok);
    EXPECT_EQ(player.runeStoneSetCheck(&hero, {15, 12, 13, 14}), RuneStoneResult::StoneShort);

    // Stone 12 stays in its slot while its stack is full. Handing the worn one back and taking it
    // again would lose one at the cap and leave 998. Stone 11 leaves its slot and returns to the
    // bag, and the broken set loses its skill.
    player.SetItemCount(12, 999);
    player.runeStoneSetResult(1, {0, 12, 13, 14});
    EXPECT_EQ(hero.GetSkillId(SkillKindIndex::RuneGroup), 0);
    EXPECT_EQ(player.GetItemCount(11), 1);
    EXPECT_EQ(player.GetItemCount(12), 999);
}

TEST_F(HeroUpgrades, ComposesRuneStones)
{
    stock(11, 4);
    stock(12, 0);
    // Assigning a whole row resets each field not named here, so the id has to be given along with
    // the rest.
    tables.add<TABLES::TreasureSynthesis>(12) = {
        .id = 12, .costsRedCrystals = 1, .redCrystalCost = 9, .material = {11, 3}};
    // The check is asked by material, 11, but the result by product, 12.
    EXPECT_EQ(player.runeStoneMixCheck(11), RuneStoneResult::RedCrystalShort);
    EXPECT_EQ(player.runeStoneMixResult(12), RuneStoneResult::RedCrystalShort);
    player.setRedCrystal(9);
    EXPECT_EQ(player.runeStoneMixResult(12), RuneStoneResult::Ok);
    EXPECT_EQ(player.GetItemCount(12), 1);
    // One stone of the four is left and no crystals; the missing stones are reported first. Stone
    // 12 is no row's material, hence NoSetting.
    EXPECT_EQ(player.runeStoneMixCheck(11), RuneStoneResult::StoneShort);
    EXPECT_EQ(player.runeStoneMixCheck(12), RuneStoneResult::NoSetting);
}

TEST_F(HeroUpgrades, RaisesAMinorResistThroughItsThreePrices)
{
    using enum eMinorResistResult;
    Hero& hero = recruit(1);
    // The price equals the row's index, so the crystals spent reveal which rows were charged. The
    // material sits in the fifth place with the first four empty, so a search that stops at the
    // first gap would miss it.
    for (int index = 10; index <= 12; ++index) {
        tables.add<TABLES::SubProperty>(index).crystalPrice = index;
        tables.add<TABLES::SubProperty>(index).materials[4] = {5, 2};
    }
    stock(5, 3);
    // 11 + 12, the prices of the second and third level. The first level is paid with 2 of the 3
    // items, which leaves too few for another.
    player.SetRealMoney(23);
    hero.SetStepLv(6);
    EXPECT_EQ(player.minorResistSetCheck(1, 6, 0, 2), StepTooLow);
    EXPECT_EQ(player.minorResistSetCheck(1, 6, 0, 1), WrongTypeForKind);
    hero.SetStepLv(7);
    EXPECT_EQ(player.minorResistSetCheck(1, 6, 0, 2), Ok);
    player.minorResistSetResult(1, 6, 0, 2);

    EXPECT_EQ(player.minorResistSetCheck(1, 6, 0, 2), TypeMismatch);
    EXPECT_EQ(player.minorResistUpCheck(1, 8, 0, 2), TypeMismatch);
    EXPECT_EQ(player.minorResistUpCheck(1, 6, 0, 2), MaterialShort);
    EXPECT_EQ(player.minorResistUpCheck(1, 6, 1, 2), VipTooLow);
    // The check has just refused this way of paying for the VIP level, but the result applies the
    // step regardless and charges 11, then 12.
    player.minorResistUpResult(1, 6, 1, 2);
    player.minorResistUpResult(1, 6, 1, 2);
    EXPECT_EQ(player.GetRealMoney(), 0u);
    EXPECT_EQ(player.getHeroResist2Lv(1), 3);
    EXPECT_EQ(player.minorResistUpCheck(1, 6, 1, 2), FullLevel);
}

TEST_F(HeroUpgrades, HoldsADrawnTalentUntilItIsPlaced)
{
    recruit(1);
    tables.commonValue(92, 20);
    tables.add<TABLES::SkillData>(40);
    dailyMission(14, 1);
    player.SetRealMoney(25);
    // An unknown skill must cost nothing: had it taken 20 of the 25, the next draw could not be
    // paid. The valid draw leaves 5, too little for another.
    EXPECT_EQ(player.GetTalentSkillResult(41, 3), TalentResult::UnknownSkill);
    EXPECT_EQ(player.GetTalentSkillResult(40, 3), TalentResult::Ok);
    EXPECT_EQ(player.GetTalentSkillCheck(), TalentResult::CrystalShort);
    EXPECT_TRUE(player.GetGameFlag(14));

    // Placing the skill uses up the offer, so a second placing finds none.
    player.ReplaceTalentSkillResult(1);
    EXPECT_EQ(player.getHeroTalentSkill(1), 40);
    EXPECT_EQ(player.getHeroTalentSkillLv(1), 3);
    EXPECT_EQ(player.ReplaceTalentSkillCheck(1), TalentResult::NoOffer);
}

} // namespace
