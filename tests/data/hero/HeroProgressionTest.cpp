/*
 * Checks everything that makes a hero grow: experience, stars, steps, wake-ups, skills, equipment
 * and its magic, and the offers started by obtaining one. Most kinds of growth come as a pair: a
 * Check method that names the first obstacle and changes nothing, and a Result method that pays
 * from the player's bag and purse and then raises the hero. A test edits the saved data, builds
 * the hero from it and compares both sides, the hero and the player. The table records stay open
 * to change after the build, and the hero sees such changes at once.
 */
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "tests/data/hero/HeroFixture.h"

namespace {

using enum SkillKindIndex;

class HeroProgression : public HeroFixture {
protected:
    static constexpr int kStone = 200;
    static constexpr int kSword = 102;

    // Level n takes 100 n exp, and raising a skill from it 10 n.
    HeroProgression()
    {
        for (int level = 1; level <= 12; ++level) {
            auto& row = tables.add<TABLES::Exp>(level);
            row.heroExp = 100 * level;
            row.skillCosts[1] = 10 * level;
        }
        // The tables go up to level 12, so it is this cap and not a missing row that stops a hero
        // at 5.
        player.SetMaxHeroLv(5);
        tables.item(kStone, TABLES::ItemKind::SoulStone);
        tables.item(kSword, TABLES::ItemKind::Equipment).quality = 4;
        // The id is hero 7 times 100 plus step 1. No other step has a record, which later tests
        // use to get slots without a piece.
        tables.add<TABLES::HeroStep>(701).equipment.fill(kSword);
    }

    TABLES::THeroStarType& stars = tables.add<TABLES::HeroStar>(kHero);
    PlayerInfoMgr model;
    // Refers into model and must stay declared after it, since members are initialised in the
    // order of declaration.
    Player& player = model.player();
};

TEST_F(HeroProgression, ANewHeroStartsAtItsStarWithTheSkillsOfStepOne)
{
    stars.initialStar = 3;
    setting.skills = {10, 11, 12};
    tables.add<TABLES::SkillData>(10);
    // This skill needs step 2, so the new hero has it at level 0 and disabled, while the skill
    // that needs no step starts at 1.
    tables.add<TABLES::SkillData>(11).stepNeeded = 2;

    const auto hero = Hero::CreateNewHero(kHero, &model);
    EXPECT_EQ(hero->GetStarLv(), 3);
    EXPECT_EQ(hero->GetSkillLv(NormalAttack), 1);
    EXPECT_EQ(hero->GetSkillLv(Super), 0);
    EXPECT_FALSE(hero->GetSkillInfo(Super)->IsEnable());
    EXPECT_EQ(hero->getFarWarHP(), 2500u);
    // An initial star of 3 starts the clan's offer, even when the hero is created and not only
    // when the offer is checked by itself.
    EXPECT_GT(player.getPayHeroSummonTime(setting.clan), 0);
    EXPECT_EQ(Hero::CreateNewHero(99, &model), nullptr);
}

TEST_F(HeroProgression, ExpRaisesLevelsAndCrusadeHpUpToThePlayersCap)
{
    stars.growth[0].strength = 10; // 20 HP a level
    saved.farWarHp = 700;
    const auto hero = build(&model);

    // Levels 1 to 3 take 100 + 200 + 300 = 600, which leaves 50 at level 4. Three levels add 3 x
    // 20 to the 700 HP of the crusade.
    hero->IncExp(650);
    EXPECT_EQ(hero->GetLv(), 4);
    EXPECT_EQ(hero->GetExp(), 50u);
    EXPECT_EQ(hero->getFarWarHP(), 760u);

    // Added to the 50 already held, this would wrap in 32 bits. The hero must instead stop at the
    // cap with a full bar, 5 x 100.
    hero->IncExp(0xFFFFFFFF);
    EXPECT_EQ(hero->GetLv(), 5);
    EXPECT_EQ(hero->GetExp(), 500u);
    const auto version = model.dataVersions().hero;
    // A hero that is already full takes nothing, so the data version must not move either.
    hero->IncExp(1);
    EXPECT_EQ(model.dataVersions().hero, version);
}

TEST_F(HeroProgression, FeedingIsPreviewedWithTheClanMultiplier)
{
    auto& potion = tables.item(300, TABLES::ItemKind::HeroExp, 50);
    // A hero of the favoured clan gets 50 x 2 = 100 from each potion.
    potion.favouredClan = 2;
    potion.clanMultiplier = 2;
    const struct {
        int item, count, level, exp;
        float percent;
        // Twelve potions make 50 + 1200 = 1250; levels 1 to 4 take 1000, and 250 of 500 is half a
        // bar. The last case feeds an item that does not exist: level and exp stay, but the bar
        // reads full and there is no room.
        bool room;
    } cases[] = {
        {300, 0, 1, 50, 50, true},     {300, 1, 2, 50, 25, true},   {300, 12, 5, 250, 50, true},
        {300, 99, 5, 500, 100, false}, {301, 1, 1, 50, 100, false},
    };
    for (const auto& fed : cases) {
        SCOPED_TRACE(fed.count);
        EXPECT_EQ(calculateNewLV(&player, kHero, 50, 1, fed.item, fed.count), fed.level);
        EXPECT_EQ(calculateNewExp(&player, kHero, 50, 1, fed.item, fed.count), fed.exp);
        EXPECT_FLOAT_EQ(calculateNewExpPercent(&player, kHero, 50, 1, fed.item, fed.count), fed.percent);
        EXPECT_EQ(isCanExpUp(&player, kHero, 50, 1, fed.item, fed.count), fed.room);
    }
    // A level that takes no exp must give 0 percent, not a division by zero.
    tables.add<TABLES::Exp>(5).heroExp = 0;
    EXPECT_EQ(calculateNewExpPercent(&player, kHero, 0, 5, 300, 0), 0);
}

TEST_F(HeroProgression, StarsCostTheirItemsAndEndAtFive)
{
    using enum eHEROSTARUP_RESULT;
    saved.star = 4;
    // The index is the present star, so this is the price of the fifth. The entries before it are
    // empty and must not end the search for costs.
    stars.costs[4].items[5] = {kStone, 30};
    const auto hero = build(&model);

    player.SetItemCount(kStone, 29);
    EXPECT_EQ(hero->IncStarLvCheck(), ItemShort);
    player.SetItemCount(kStone, 31);
    EXPECT_EQ(hero->IncStarLvCheck(), Ok);
    // A result other than Ok is handed back and costs nothing: the 31 stones are all still there
    // for the next call, which leaves 1.
    EXPECT_EQ(hero->IncStarLvResult(ItemShort), ItemShort);
    EXPECT_EQ(hero->IncStarLvResult(Ok), Ok);
    EXPECT_EQ(hero->GetStarLv(), 5);
    EXPECT_EQ(player.GetItemCount(kStone), 1);
    EXPECT_EQ(hero->IncStarLvCheck(), FullStar);
    EXPECT_EQ(hero->IncStarLvResult(Ok), FullStar);
    // Without an owner there is no bag to pay from.
    EXPECT_EQ(build()->IncStarLvResult(Ok), NoHero);
}

TEST_F(HeroProgression, SummoningTakesTheStonesOfEveryStarUpToTheInitialOne)
{
    for (auto& cost : stars.costs)
        cost.items[0] = {kStone, 10};
    stars.initialStar = 2;
    EXPECT_EQ(GetHeroSummonNeedSoulStoneCount(kHero), 20);
    // Only five stars have costs, so a larger initial star adds up those five and reads no
    // further.
    stars.initialStar = 200;
    EXPECT_EQ(GetHeroSummonNeedSoulStoneCount(kHero), 50);
    // An unknown hero gets a huge price, so that it never looks free.
    EXPECT_EQ(GetHeroSummonNeedSoulStoneCount(99), 100'000'000);
}

TEST_F(HeroProgression, ObtainingAHeroStartsTheOffersThatItUnlocks)
{
    player.SetSex(0);
    constexpr int kClan = 4, kStarless = 98;
    for (const int heroId : {kWhiteHeroId, kLeadHeroOfSex0, kLeadHeroOfSex1, kStarless})
        tables.add<TABLES::Hero>(heroId).clan = kClan;
    // The clan's offer asks for an initial star of exactly 3: 1 and 4 start none. The lead hero's
    // offer also asks for the hero that goes with the player's sex, here 0.
    const struct {
        int heroId, initialStar;
        bool clanOffer, whiteOffer, leadOffer;
    } cases[] = {
        {kWhiteHeroId, 3, true, true, false},     {kWhiteHeroId, 1, false, true, false},
        {kLeadHeroOfSex0, 3, true, false, true},  {kLeadHeroOfSex1, 4, false, false, false},
        {kLeadHeroOfSex1, 3, true, false, false}, {kStarless, 3, false, false, false},
    };
    for (const auto& obtained : cases) {
        SCOPED_TRACE(obtained.heroId);
        // The starless hero keeps no star record, so it starts no offer.
        if (obtained.heroId != kStarless)
            tables.add<TABLES::HeroStar>(obtained.heroId).initialStar = static_cast<u8>(obtained.initialStar);
        player.setPayHeroSummonTime(kClan, 0);
        player.setWhiteHeroSummonTime(0);
        // This sets the time that is read below as leadHeroSummonTime. All three times are cleared
        // in each round, or an offer from the case before would count for this one.
        player.setVHoniroHeroSummonTime(0);

        EXPECT_EQ(CheckHeroSummonGiftPack(&player, obtained.heroId), 0);
        EXPECT_EQ(player.getPayHeroSummonTime(kClan) > 0, obtained.clanOffer);
        EXPECT_EQ(player.payData().whiteHeroSummonTime > 0, obtained.whiteOffer);
        EXPECT_EQ(player.payData().leadHeroSummonTime > 0, obtained.leadOffer);
    }
}

TEST_F(HeroProgression, DressingTakesTheItemFromTheBag)
{
    using enum eHEROEQUIPITEM_RESULT;
    const auto hero = build(&model);
    EXPECT_EQ(hero->DressEquipCheck(2), ItemMissing);
    player.SetItemCount(kSword, 2);
    EXPECT_EQ(hero->DressEquipCheck(6), Failed);
    // The slot is checked again here, so even an Ok cannot dress a slot outside 0 to 5.
    EXPECT_EQ(hero->DressEquipResult(Ok, 6, kSword), Failed);
    EXPECT_EQ(hero->DressEquipCheck(2), Ok);
    EXPECT_EQ(hero->DressEquipResult(Ok, 2, kSword), Ok);
    EXPECT_EQ(player.GetItemCount(kSword), 1);
    EXPECT_EQ(hero->DressEquipCheck(2), AlreadyDressed);
    // One slot is worn and the other five are still empty.
    EXPECT_EQ(hero->IncStepLvCheck(), eHEROADVANCED_RESULT::EquipMissing);
}

TEST_F(HeroProgression, AStepRefundsEquipMagicAndTeachesSkills)
{
    using enum eHEROADVANCED_RESULT;
    tables.item(1080, TABLES::ItemKind::Sundry);
    tables.item(1081, TABLES::ItemKind::Sundry);
    saved.equipStates = {1, 61, 161, 321, 621, 1121}; // magic levels 0 to 5
    // The saved level 0 means not yet taught. The step to 2 teaches this skill but not the next
    // one, which needs step 3.
    learn(Active1, 10, 0);
    learn(Active2, 11, 0);
    tables.add<TABLES::SkillData>(10).stepNeeded = 2;
    // Levels of this skill begin above the offset: the first is stored as 20 + 1 = 21 and shown as
    // 1.
    tables.add<TABLES::SkillData>(10).levelOffset = 20;
    tables.add<TABLES::SkillData>(11).stepNeeded = 3;
    const auto hero = build(&model);

    // The hero reads the bound from the table record, so changing it here affects the hero already
    // built.
    setting.maxStep = 1;
    EXPECT_EQ(hero->IncStepLvCheck(), FullStep);
    setting.maxStep = 2;
    EXPECT_EQ(hero->IncStepLvCheck(), Ok);
    EXPECT_EQ(hero->IncStepLvResult(Ok), Ok);
    EXPECT_EQ(hero->GetStepLv(), 2);
    // The pieces are used up by the step, so each slot starts the next one empty.
    EXPECT_EQ(hero->GetOriginEquipState(5), 0);
    EXPECT_EQ(player.GetItemCount(1080), 3);
    EXPECT_EQ(player.GetItemCount(1081), 3);
    EXPECT_EQ(hero->GetSkillLv(Active1), 21);
    EXPECT_EQ(hero->GetSkillInfo(Active1)->GetDisplayLv(), 1);
    EXPECT_EQ(hero->GetSkillLv(Active2), 0);
}

TEST_F(HeroProgression, AStepIsOpenWhenEverySlotIsWornEvenWithoutItsPiecesInTheTables)
{
    using enum eHEROADVANCED_RESULT;
    tables.item(1080, TABLES::ItemKind::Sundry);
    saved.step = 2; // the tables list no pieces for the second step
    saved.equipStates = {161, 161, 161, 161, 161, 0};
    EXPECT_EQ(build(&model)->IncStepLvCheck(), EquipMissing);

    saved.equipStates[5] = 161;
    const auto hero = build(&model);
    // GetEquipState answers by way of the piece and finds none, whereas the step check looks at
    // the raw states, where anything but 0 counts as worn.
    EXPECT_EQ(hero->GetEquipState(0), 0);
    EXPECT_EQ(hero->IncStepLvCheck(), Ok);
    EXPECT_EQ(hero->IncStepLvResult(Ok), Ok);
    EXPECT_EQ(hero->GetStepLv(), 3);
    EXPECT_EQ(hero->GetOriginEquipState(0), 0);
    EXPECT_EQ(player.GetItemCount(1080), 0) << "magic is refunded only by the pieces' own levels";
}

TEST_F(HeroProgression, TheLastWakeUpTransformsForGood)
{
    using enum HeroWakeupResult;
    saved.wakeup = 4;
    // The id is hero 7 times 100 plus wake-up 5, the one after the saved 4.
    tables.add<TABLES::HeroWakeup>(705).costs[5] = {kStone, 3};
    const auto hero = build(&model);

    EXPECT_EQ(hero->IncWakeupLvCheck(), ItemShort);
    player.SetItemCount(kStone, 3);
    EXPECT_EQ(hero->IncWakeupLvCheck(), Ok);
    EXPECT_EQ(hero->IncWakeupLvResult(), Ok);
    EXPECT_EQ(player.GetItemCount(kStone), 0);
    EXPECT_TRUE(hero->GetSuperFormMode());
    // There is no record for a sixth wake-up, which is how the hero learns that it has reached the
    // end.
    EXPECT_EQ(hero->IncWakeupLvCheck(), NoWakeupSetting);
}

TEST_F(HeroProgression, ASkillWaitsForItsWakeUpAndThenForItsStep)
{
    struct Case {
        int wakeupNeeded, stepNeeded, wakeup, step;
        bool enabled;
    };
    const Case cases[] = {
        {2, 0, 1, 5, false}, {2, 0, 2, 1, true}, // no step needed: any step once awake
        {0, 3, 0, 2, false}, {0, 3, 0, 3, true}, {1, 3, 0, 4, false}, {1, 3, 1, 4, true},
    };
    auto& skill = tables.add<TABLES::SkillData>(20);
    // This adds the same id again and gets the same record, so the reference above stays the one
    // in use.
    learn(Active1, 20, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "needs wake-up " << c.wakeupNeeded << " step " << c.stepNeeded);
        skill.wakeupNeeded = static_cast<uint16_t>(c.wakeupNeeded);
        skill.stepNeeded = static_cast<uint8_t>(c.stepNeeded);
        saved.wakeup = static_cast<uint8_t>(c.wakeup);
        saved.step = static_cast<uint8_t>(c.step);
        EXPECT_EQ(build(&model)->GetSkillInfo(Active1)->IsEnable(), c.enabled);
    }
}

TEST_F(HeroProgression, SkillLevelsArePaidForOneByOne)
{
    using enum eHEROSKILLUP_RESULT;
    saved.level = 5;
    learn(Super, 10, 2);
    learn(LeaderSuper, 11, 2);
    auto& skill = tables.add<TABLES::SkillData>(10);
    skill.costCurrency = 1;
    // Columns count from 1, so column 2 is skillCosts[1], filled by the fixture.
    skill.costColumn = 2;
    skill.costItem = kStone;
    const auto hero = build(&model);

    player.SetGameMoney(89);
    player.SetItemCount(kStone, 2);
    // Each raise also takes one stone. Two raises cost 20 + 30 = 50 and two stones; a third needs
    // 90 and three stones, and money is checked before stones.
    EXPECT_EQ(hero->addSkillLvUpCheck(Super, 2), Ok);
    EXPECT_EQ(hero->addSkillLvUpCheck(Super, 3), GameMoneyShort); // 20 + 30 + 40
    player.SetGameMoney(90);
    EXPECT_EQ(hero->addSkillLvUpCheck(Super, 3), ItemShort);
    // A skill may not pass its hero's level: 2 + 3 = 5 is the last raise allowed, 2 + 4 = 6 is too
    // much.
    EXPECT_EQ(hero->addSkillLvUpCheck(Super, 4), FullLevel);
    EXPECT_EQ(hero->IncSkillLvUpCheck(Active1), NoSkill);
    EXPECT_EQ(hero->IncSkillLvUpResult(SkillKindIndex{40}), NoSkillSetting);

    EXPECT_EQ(hero->IncSkillLvUpResult(Super), Ok);
    EXPECT_EQ(player.GetGameMoney(), 70u);
    EXPECT_EQ(player.GetItemCount(kStone), 1);
    EXPECT_EQ(hero->GetSkillLv(Super), 3);
    // The leader's form of the skill rises along with it, at no further cost.
    EXPECT_EQ(hero->GetSkillLv(LeaderSuper), 3);

    skill.costCurrency = 2;
    EXPECT_EQ(hero->IncSkillLvUpCheck(Super), BlueCrystalShort);
}

TEST_F(HeroProgression, EquipMagicLevelsFollowTheItemsQuality)
{
    const struct {
        uint8_t quality;
        uint16_t state;
        // A state is 1 for being worn plus the exp put in, so 21 means 20 exp, the first level at
        // quality 2. At quality 3, state 200 is 199 exp: level 3 begins at 160 and 39 are left
        // over.
        int level, rest;
    } cases[] = {{2, 20, 0, 19},  {2, 21, 1, 0}, {3, 81, 2, 0}, {3, 200, 3, 39},
                 {4, 1121, 5, 0}, {1, 1, 0, 0},  {1, 9, 1, 0}};
    for (const auto& item : cases) {
        tables.add<TABLES::Item>(kSword).quality = item.quality;
        EXPECT_EQ(ConvertEquipStateToMagicLV(kSword, item.state), item.level) << item.state;
        EXPECT_EQ(ConvertEquipStateToMagicNowLevelEXP(kSword, item.state), item.rest) << item.state;
    }
}

TEST_F(HeroProgression, EquipMagicTakesMaterialsAndMoneyAndStopsAtTheBound)
{
    using enum EquipMagicResult;
    saved.equipStates[0] = 1;
    tables.add<TABLES::Item>(kStone).magicExp = 70;
    tables.add<TABLES::EquipMagic>(kSword).growth.hit = 4;
    // Money per point of magic exp: one stone brings 70 and so costs 3 x 70 = 210.
    tables.commonValue(608, 3);
    const auto hero = build(&model);
    Material material;
    // An entry far down the list counts although the ones before it are empty.
    material.entries[224] = {kStone, 1};

    EXPECT_EQ(hero->incEquipMagicCheck(material, 1), SlotEmpty);
    EXPECT_EQ(hero->incEquipMagicResult(material, -1), SlotEmpty);
    // Materials are checked before money; the player has neither at this point.
    EXPECT_EQ(hero->incEquipMagicCheck(material, 0), MaterialShort);
    player.SetItemCount(kStone, 30);
    player.SetGameMoney(209);
    EXPECT_EQ(hero->incEquipMagicCheck(material, 0), GameMoneyShort);
    player.SetGameMoney(210);
    EXPECT_EQ(hero->incEquipMagicCheck(material, 0), Ok);
    EXPECT_EQ(hero->incEquipMagicResult(material, 0), Ok);
    EXPECT_EQ(player.GetGameMoney(), 0u);
    EXPECT_EQ(player.GetItemCount(kStone), 29);
    // The first level at quality 4 takes 60, so 70 exp give level 1 and 10 over, and that one
    // level adds 4 to hit.
    EXPECT_EQ(hero->GetEquipEXP(0), 10);
    EXPECT_EQ(hero->GetHitVal(), 4);

    // 65536 would become 0 if cut to 16 bits. The state must instead stop at the full 1 + 1120.
    hero->incEquipEXP(0, 65536);
    EXPECT_EQ(hero->GetOriginEquipState(0), 1121);
    EXPECT_EQ(hero->incEquipMagicCheck(material, 0), FullLevel);
    material.entries[0] = {kStone + 1, 1}; // no such item
    EXPECT_EQ(hero->incEquipMagicCheck(material, 0), NoSetting) << "an unknown material is named before the full slot";

    saved.step = 2; // the tables give no equipment for the second step
    const auto stepped = build(&model);
    EXPECT_EQ(stepped->incEquipMagicCheck(material, 0), SlotEmpty) << "only a piece of the current step fills a slot";
    EXPECT_EQ(stepped->incEquipMagicWithDiamondCheck(0), SlotEmpty);
    EXPECT_EQ(stepped->incEquipMagicWithDiamondResult(0), SlotEmpty);
}

TEST_F(HeroProgression, CrystalsFillEquipMagicForAVip)
{
    using enum EquipMagicResult;
    // 1100 of 1120 exp are in, so 20 are missing; at 2 crystals each the filling costs 40, which
    // 39 cannot pay and 41 can.
    saved.equipStates[0] = 1101;
    tables.commonValue(65, 2);
    auto& vip = tables.add<TABLES::VIP>(1);
    player.SetVipLv(1);
    player.SetRealMoney(39);
    const auto hero = build(&model);

    EXPECT_EQ(hero->incEquipMagicWithDiamondCheck(0), VipTooLow);
    vip.allowsCrystalEquipMagic = 1;
    EXPECT_EQ(hero->incEquipMagicWithDiamondCheck(0), CrystalShort);
    // The Result method makes the checks itself and takes nothing when one fails.
    EXPECT_EQ(hero->incEquipMagicWithDiamondResult(0), CrystalShort);
    player.SetRealMoney(41);
    EXPECT_EQ(hero->incEquipMagicWithDiamondCheck(0), Ok);
    EXPECT_EQ(hero->incEquipMagicWithDiamondResult(0), Ok);
    EXPECT_EQ(player.GetRealMoney(), 1u);
    // GetEquipState counts from 1 for a worn piece without magic, so 6 is magic level 5.
    EXPECT_EQ(hero->GetEquipState(0), 6);
    EXPECT_EQ(hero->incEquipMagicWithDiamondResult(0), FullLevel);
}

} // namespace
