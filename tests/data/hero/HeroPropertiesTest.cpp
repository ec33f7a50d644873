/*
 * Checks how a hero's property values are put together from table records and a saved hero state.
 * A test writes its records into `tables`, the state into `saved` and the hero's own record into
 * `setting`, then calls build() and reads totals through the getters. Later calls on a built hero,
 * such as adding a buff or switching its form, must bring those totals up to date by themselves.
 * The growth functions are also called directly, without a hero, because their rounding feeds
 * straight into the sums.
 */
#include "data/hero/HeroGrowth.h"
#include "tests/data/hero/HeroFixture.h"

namespace {

using enum SkillKindIndex;
using HeroProperties = HeroFixture;

TEST_F(HeroProperties, AddUpFromEverySource)
{
    saved.level = 11;
    saved.star = 2;
    // Row star - 1 holds the growth for ten levels above the first, in the order strength,
    // intelligence, agility. Level 11 is exactly ten above it, so the gains are 25, 10 and 15.
    tables.add<TABLES::HeroStar>(kHero).growth[1] = {25, 10, 15};

    saved.step = 2;
    // The key is hero id x 100 + step. Equipment of a step already passed counts in full without
    // any saved state, and the same item counts once per slot: 2 x 3 strength and 2 x 40 HP.
    tables.add<TABLES::HeroStep>(701).equipment = {101, 101};
    auto& step = tables.add<TABLES::HeroStep>(702);
    step.equipment = {102, 101}; // only the first is worn
    // Step growth is multiplied by the number of earlier steps. At step 2 that is one, so 4, 2 and
    // 6 are added once.
    step.strengthGrowth = 4;
    step.intelligenceGrowth = 2;
    step.agilityGrowth = 6;
    auto& belt = tables.add<TABLES::Item>(101).bonus;
    belt.strength = 3;
    belt.maxHp = 40;
    auto& sword = tables.add<TABLES::Item>(102);
    sword.quality = 3;
    sword.bonus.physicAtk = 10;
    sword.bonus.attackInterval = 100;
    sword.bonus.skillLevels = 1;

    // A state of 0 leaves the slot empty; any other value is the exp points + 1, so 81 holds 80
    // points.
    saved.equipStates[0] = 81; // magic level 2
    auto& magic = tables.add<TABLES::EquipMagic>(102).growth;
    magic.physicAtk = 5;
    magic.agility = 1;
    magic.maxHp = 999; // never counts

    saved.runeStones[3] = 103;
    auto& rune = tables.add<TABLES::Item>(103).bonus;
    rune.dodge = 7;
    rune.skillLevels = 2;

    learn(Super, 10, 4);
    learn(Passive1, 20, 3);
    // A passive's value rises with the skill's level: 10 + 2 x 5 = 20 at level 3.
    passive(20, Prop::PhysicDef, 10, 5);
    tables.add<TABLES::BuffData>(20).secondProperty = Prop::HpRecover; // beyond a passive's reach

    const auto hero = build();
    EXPECT_EQ(hero->GetStrength(), 100 + 25 + 4 + 2 * 3);
    EXPECT_EQ(hero->GetIntelligence(), 20 + 10 + 2);
    EXPECT_EQ(hero->GetAgility(), 50 + 15 + 6 + 2);
    // Each point of strength is worth 20 HP, whatever source it came from: 500 + 80 + 2700 = 3280.
    EXPECT_EQ(hero->GetMaxHp(), 500u + 2 * 40 + 20 * 135);
    // The 164 comes from the summed attributes: 135 strength x 1.0 + 73 agility x 0.4 = 164.2,
    // rounded. Attributes therefore have to be complete before this part is worked out.
    EXPECT_EQ(hero->GetPhysicAtk(), 30 + 10 + 2 * 5 + 164);
    EXPECT_EQ(hero->GetMagicAtk(), 58);
    EXPECT_EQ(hero->GetPhysicDef(), 27 + 20);
    EXPECT_EQ(hero->GetHpRecover(), 0u);
    // This is an interval, so the sword's 100 is taken off the 3000 and a smaller number means
    // faster attacks.
    EXPECT_EQ(hero->GetAtkSpeed(), 2900u);
    EXPECT_EQ(hero->GetSkillInfo(Super)->bonusLevel(), 3);
    EXPECT_EQ(hero->GetComposeEx(PropSource::Equipment, Prop::PhysicAtk), 20);
    // A source outside the rows gives -1, not the 0 of an empty row.
    EXPECT_EQ(hero->GetComposeEx(10, 1), -1);
    // 164 + 85.6 + 23.2 + 79.9 + 5.1 + 11.6 (critical 29) + 8.4 + 16 (skill levels)
    EXPECT_EQ(hero->GetBattlePtImmediate(), 393);

    // The compact record carries the magic level + 1, which its reader takes for 2 exp points: level 0.
    const HeroBaseDataType compact = hero->transferToHeroBaseDataType();
    EXPECT_EQ(compact.equipStates[0], 3);
    // The rune is not carried over, which costs 7 dodge. With the magic's 10 attack and 2 agility
    // gone as well, the points drop by 4.4 + 0.4 + 8.4, from 393.8 to 380.6, and the fraction is
    // cut off.
    EXPECT_EQ(compact.runeStones[3], 0);
    // Without magic and rune: 203 attack, critical 28, no dodge.
    EXPECT_EQ(GetHeroBattlePT(compact), 380);
    EXPECT_EQ(GetHeroBattlePT(HeroBaseDataType{}), 0);
}

TEST_F(HeroProperties, ComeFromTheWireRecordAndGoBackIntoIt)
{
    tables.add<TABLES::SkillData>(0x0102);
    // Fields are little-endian and need not be aligned: bytes 24 and 25 hold 2 and 1 for skill
    // 0x0102, and the 1 in byte 96 is the second byte of the crusade HP, hence 256. Bytes left at
    // 0 and the odd values in bytes 2 and 94 must not leak into a neighbouring field.
    std::array<u8, 105> bytes{};
    const std::pair<int, u8> filled[] = {{0, kHero}, {2, 0xFF}, {4, 99},  {8, 12},  {10, 3}, {11, 2},
                                         {12, 4},    {24, 2},   {25, 1},  {26, 9},  {74, 5}, {88, 8},
                                         {94, 77},   {96, 1},   {99, 44}, {101, 6}, {104, 3}};
    for (const auto& [offset, value] : filled)
        bytes[offset] = value;
    saved = readRecord<HeroProtocolTypes>(bytes);
    // The hero is written out and built once more, so a field lost in either direction fails the
    // checks below.
    saved = build()->toProtocolRecord();

    const auto hero = build();
    EXPECT_EQ(hero->GetID(), kHero);
    EXPECT_EQ(std::tuple(hero->GetExp(), hero->GetLv(), hero->GetStarLv(), hero->GetWakeupLv(), hero->GetStepLv()),
              std::tuple(99u, 12, 3, 2, 4));
    EXPECT_EQ(std::pair(hero->GetSkillId(Super), hero->GetSkillLv(Super)), std::pair(u16{0x0102}, u16{9}));
    EXPECT_EQ(std::tuple(hero->GetOriginEquipState(1), hero->getRuneStone(1), hero->getRuneStone(4)),
              std::tuple(5, 8, 0));
    EXPECT_EQ(std::tuple(hero->getFarWarHP(), hero->getFarWarMP(), hero->getMinorResist(), hero->getMinorResist2Lv()),
              std::tuple(256u, 44, 6, 3));
    // The second level is already 3 and must stay there, while the first still rises from 0 to 1.
    hero->addMinorResist2Lv();
    hero->addMinorResistLv();
    EXPECT_EQ(std::pair(hero->getMinorResistLv(), hero->getMinorResist2Lv()), std::pair(u8{1}, u8{3}))
        << "a minor resist stops at level 3";
}

TEST_F(HeroProperties, FollowPercentageBuffsInTheirOrder)
{
    const auto percentage = [this](int id) -> auto&
    {
        // Asking for the same id again has to return the record already there, since buff 1 gets
        // its two values in separate calls.
        auto& buff = tables.add<TABLES::BattleBuff>(id);
        buff.mode = 1;
        buff.stacks = 1;
        return buff.bonus;
    };
    // Multipliers are in thousandths: 1500 turns 150 attack into 225.
    percentage(1).physicAtk = 1500;
    percentage(1).attackInterval = 750;
    percentage(2).maxHp = 400;
    const auto hero = build();

    hero->AddBattlefieldBuff(1);
    EXPECT_EQ(hero->GetPhysicAtk(), 225);
    // For the interval the multiplier works the other way round: 750 is 250 short of 1000, so 3000
    // grows by a quarter.
    EXPECT_EQ(hero->GetAtkSpeed(), 3750u);
    hero->AddBattlefieldBuff(2);
    EXPECT_EQ(hero->GetPhysicAtk(), 150) << "a 0 wipes the earlier multiplier";
    EXPECT_EQ(hero->GetMaxHp(), 1000u);
    // Two multipliers add up their distance from 1000: 1000 - 600 - 600 = -200. HP must not fall
    // to 0 or below, so 2500 / 100 = 25 is left.
    hero->AddBattlefieldBuff(2);
    EXPECT_EQ(hero->GetMaxHp(), 25u) << "a multiplier below nothing leaves a hundredth";
    // One call removes both copies of buff 2. The multipliers are then worked out again from buff
    // 1 alone, which brings its 1500 back.
    hero->DelBattlefieldBuff(2);
    EXPECT_EQ(hero->GetMaxHp(), 2500u);
    EXPECT_EQ(hero->GetPhysicAtk(), 225);
}

TEST_F(HeroProperties, CountABattlefieldBuffOnceUnlessItStacks)
{
    for (const auto& [id, stacks] : {std::pair{1, 0}, {2, 1}}) {
        auto& buff = tables.add<TABLES::BattleBuff>(id);
        buff.stacks = static_cast<u8>(stacks);
        buff.bonus.dodge = 10;
    }
    const auto hero = build();
    // Buff 1 is refused the second time, while buff 2 is kept twice, so dodge is 10 + 2 x 10 = 30.
    for (const int id : {1, 1, 2, 2})
        hero->AddBattlefieldBuff(id);
    EXPECT_EQ(hero->battlefieldBuffs(), (std::vector{1, 2, 2}));
    EXPECT_EQ(hero->GetDodgeVal(), 30);
    hero->AddBattlefieldBuff(3); // no such record
    EXPECT_EQ(hero->battlefieldBuffs().size(), 3u);
    hero->DelBattlefieldBuff(2);
    EXPECT_EQ(hero->GetDodgeVal(), 10);
}

TEST_F(HeroProperties, TakeANegativeSumForNothing)
{
    learn(Passive1, 20, 1);
    passive(20, Prop::Dodge, -40);
    auto& percentage = tables.add<TABLES::BattleBuff>(1);
    percentage.mode = 1;
    percentage.bonus.dodge = 500;
    const auto hero = build();
    hero->AddBattlefieldBuff(1);
    // The row keeps its negative value; only the sum over the rows is held at 0, so the multiplier
    // has nothing to work on.
    EXPECT_EQ(hero->GetComposeEx(PropSource::Passives, Prop::Dodge), -40);
    EXPECT_EQ(hero->SumupPropComposeEx(Prop::Dodge), 0);
    EXPECT_EQ(hero->GetDodgeVal(), 0);
}

TEST_F(HeroProperties, KeepEveryRowWhenTheHeroRecordIsGone)
{
    auto& flat = tables.add<TABLES::BattleBuff>(1);
    flat.bonus.physicAtk = 40;
    auto& percentage = tables.add<TABLES::BattleBuff>(2);
    percentage.mode = 1;
    percentage.bonus.physicAtk = 2000;
    const auto hero = build();
    hero->AddBattlefieldBuff(2);
    EXPECT_EQ(hero->GetPhysicAtk(), 300);

    // Without its own record the hero cannot work out its rows again. Both calls below must leave
    // the old rows alone instead of clearing them halfway.
    tables.set<TABLES::Hero>({});
    hero->AddBattlefieldBuff(1);
    hero->ClearBattlefieldBuff();
    EXPECT_EQ(hero->GetComposeEx(PropSource::Base, Prop::PhysicAtk), 30);
    EXPECT_EQ(hero->GetComposeEx(PropSource::Clan, Prop::PhysicAtk), 120); // 100 x 1.0 + 50 x 0.4
    // A 0 shows that the flat 40 was not written either.
    EXPECT_EQ(hero->GetComposeEx(PropSource::Battlefield, Prop::PhysicAtk), 0);
    EXPECT_EQ(hero->GetPhysicAtk(), 300) << "the doubling stays with the rows";
}

TEST_F(HeroProperties, CountOnlyOneOfATalentAndARuneSkillOfOneClass)
{
    for (const auto& [id, skillClass] : {std::pair{30, 5}, {31, 5}, {32, 6}, {33, 306}}) {
        // The value equals the skill's id, so the hit total tells which skills were counted.
        auto& skill = passive(id, Prop::Hit, id);
        skill.damageKind = 3;
        skill.skillClass = skillClass;
    }
    const auto hero = build();
    // Skills 30 and 31 share class 5, and 31 wins from either slot. Skill 32 has a class of its
    // own, so 30 + 32 = 62. Class 306 adds nothing even when it stands alone.
    for (const auto& [talent, rune, hit] :
         {std::tuple{30, 31, 31}, {31, 30, 31}, {30, 30, 30}, {30, 32, 62}, {33, 0, 0}}) {
        hero->ReplaceHeroSkill(Talent, talent, 1);
        hero->ReplaceHeroSkill(RuneGroup, rune, 1);
        EXPECT_EQ(hero->GetHitVal(), hit) << talent << " with " << rune;
    }
    // This skill is not accepted in an active slot, which stays empty.
    hero->ReplaceHeroSkill(Active1, 30, 1);
    EXPECT_EQ(hero->GetSkillId(Active1), 0);
}

TEST_F(HeroProperties, TakeFromPassivesOnlyWhatTheirKindsRaise)
{
    learn(Super, 10, 1);
    struct Case {
        int kind;
        int64_t strength, hp, interval, superBonus;
    };
    // A value of 20 at the skill's first level, 3 more at each further one.
    for (const Case& c : {Case{Prop::Strength, 120, 2900, 3000, 0},
                          {Prop::AtkSpeed, 100, 2500, 2980, 0},
                          {31, 100, 2500, 3000, 20},
                          {32, 100, 2550, 3000, 0}}) {
        learn(Passive3, 20, 1);
        passive(20, static_cast<u8>(c.kind), 20, 3);
        const auto hero = build();
        EXPECT_EQ(std::tuple(int64_t{hero->GetStrength()}, int64_t{hero->GetMaxHp()}, int64_t{hero->GetAtkSpeed()},
                             int64_t{hero->GetSkillInfo(Super)->bonusLevel()}),
                  std::tuple(c.strength, c.hp, c.interval, c.superBonus))
            << "kind " << c.kind;
    }
    learn(Passive3, 20, 3);
    passive(20, Prop::AtkSpeed, 20, 3);
    // The row holds the change to the interval, hence the minus sign: -(20 + 2 x 3).
    EXPECT_EQ(build()->GetComposeEx(PropSource::Passives, Prop::AtkSpeed), -26) << "at the third level";

    // Unknown kinds and those a passive may not raise must leave the whole row at 0, not just the
    // property with that number.
    for (const int ignored : {0, 11, 12, 16, 19, 27, 30, 33, 255}) {
        passive(20, static_cast<u8>(ignored), 20);
        const auto hero = build();
        for (int index = 0; index < Prop::Count; ++index)
            EXPECT_EQ(hero->GetComposeEx(PropSource::Passives, index), 0) << "kind " << ignored;
    }
}

TEST(HeroGrowth, RoundsHalfAwayFromZeroAsEveryPhoneMust)
{
    TestTables tables;
    auto& stars = tables.add<TABLES::HeroStar>(7);
    stars.growth[0] = {5, 25, 15};
    stars.growth[4] = {1, 2, 3};
    auto& step = tables.add<TABLES::HeroStep>(704);
    step.strengthGrowth = 4;
    step.agilityGrowth = 5;
    step.intelligenceGrowth = 6;
    // The record for step 11 exists, so the 0 expected for it comes from the step limit and not
    // from a failed lookup.
    tables.add<TABLES::HeroStep>(711).strengthGrowth = 9;

    // (level, star, kind) -> round(b x (level - 1) / 10)
    for (const auto& [level, star, kind, gain] : {std::tuple{2, 1, 1, 1}, // 0.5
                                                  {2, 1, 2, 3},           // 2.5
                                                  {2, 1, 3, 2},           // 1.5
                                                  {0, 1, 1, -1},          // -0.5
                                                  {11, 5, 3, 3},
                                                  {11, 0, 1, 0},
                                                  {11, 6, 1, 0},
                                                  {11, 1, 4, 0}})
        EXPECT_EQ(GetStarAddProp(level, 7, star, kind), gain) << level << " " << star << " " << kind;
    EXPECT_EQ(GetStarAddProp(11, 8, 1, 1), 0) << "no star record";

    // Three earlier steps of the record's bytes 14 (strength), 16 (intelligence) and 15 (agility).
    EXPECT_EQ(std::tuple(GetStepAddProp(7, 4, 1), GetStepAddProp(7, 4, 2), GetStepAddProp(7, 4, 3)),
              std::tuple(12, 18, 15));
    EXPECT_EQ(GetStepAddProp(7, 4, 4), 0);
    EXPECT_EQ(GetStepAddProp(7, 11, 1), 0) << "past the tenth step";
    EXPECT_EQ(GetStepAddProp(7, 5, 1), 0) << "no step record";

    // 0.1 x 5 = 0.5, 0.1 x 25 = 2.5: up, not to even.
    EXPECT_EQ(GetClanAddProp(Prop::MagicDef, 3, 0, 5, 0), 1);
    EXPECT_EQ(GetClanAddProp(Prop::MagicDef, 3, 0, 25, 0), 3);
    // The last three arguments are strength, intelligence and agility: 100 x 1.0 + 50 x 0.4 = 120.
    EXPECT_EQ(GetClanAddProp(Prop::PhysicAtk, 2, 100, 0, 50), 120);
    EXPECT_EQ(GetClanAddProp(Prop::MaxHp, 2, 100, 0, 50), 2000);
    EXPECT_EQ(GetClanAddProp(Prop::CriticalMagAtk, 2, 100, 100, 100), 0);
    EXPECT_EQ(GetClanAddProp(Prop::Agility, 2, 100, 100, 100), 0);
}

TEST_F(HeroProperties, RoundTheHpBonusesUp)
{
    setting.base.maxHp = 501;
    learn(Passive2, 20, 1);
    passive(20, 32, 20);
    const auto hero = build();
    // The two percentages are added before they are applied. Multiplied one after the other, 1.05
    // x 1.02 would end at 2679.
    hero->SetIncPercentHP(5);
    EXPECT_EQ(hero->GetMaxHp(), 2677u); // 2501 x 1.07 = 2676.07
}

TEST_F(HeroProperties, GainSkillLevelsFromWakeUp)
{
    saved.wakeup = 3;
    // The bonus is multiplied by the wake-up level - 1, here 2. The 1, 2 and 3 belong to Super,
    // Active1 and Aura; a 9 read by mistake would show up as 18.
    tables.add<TABLES::HeroWakeup>(703).skillBonuses = {1, 9, 2, 9, 9, 9, 3, 9};
    for (const auto kind : {NormalAttack, Super, LeaderSuper, Active1, Aura})
        learn(kind, 10, 1);
    // A skill at level 0 is not learned yet and gets no bonus.
    learn(Active2, 10, 0);

    const auto hero = build();
    std::vector<int> bonuses;
    for (const auto kind : {NormalAttack, Super, LeaderSuper, Active1, Active2, Aura})
        bonuses.push_back(hero->GetSkillInfo(kind)->bonusLevel());
    EXPECT_EQ(bonuses, (std::vector{0, 2, 0, 4, 0, 6}));

    saved.wakeup = 1;
    tables.add<TABLES::HeroWakeup>(701).skillBonuses = {1, 9, 2, 9, 9, 9, 3, 9};
    EXPECT_EQ(build()->GetSkillInfo(Super)->bonusLevel(), 0) << "the first wake-up level grants nothing";
}

TEST_F(HeroProperties, ChangeWithTheSuperForm)
{
    learn(Super, 10, 6);
    learn(Passive1, 11, 1);
    setting.superForm = 8;
    setting.skills[1] = 10;
    auto& form = tables.add<TABLES::Hero>(8);
    form.base.strength = 200;
    // The form offers skill 12 in every slot, so a slot that keeps its old skill was left alone on
    // purpose.
    form.skills.fill(12);
    tables.add<TABLES::SkillData>(12);

    auto hero = build();
    hero->SetSuperFormMode(true);
    EXPECT_EQ(hero->GetStrength(), 200);
    EXPECT_EQ(hero->GetSkillId(Super), 12);
    // The swapped skill keeps the level of the one it replaces.
    EXPECT_EQ(hero->GetSkillLv(Super), 6);
    EXPECT_EQ(hero->GetSkillId(Passive1), 11);
    hero->SetSuperFormMode(false);
    EXPECT_EQ(hero->GetStrength(), 100);
    EXPECT_EQ(hero->GetSkillId(Super), 10);

    saved.wakeup = 5;
    hero = build();
    hero->SetSuperFormMode(false);
    EXPECT_EQ(hero->GetSkillId(Super), 12) << "a fully woken hero stays transformed";
}

TEST_F(HeroProperties, KeepADrawnTalentInBothFormsButNotAnInbornOne)
{
    setting.superForm = 8;
    // Slot 5 is the talent's. The hero's own record does not name skill 30 there, which marks it
    // as drawn.
    tables.add<TABLES::Hero>(8).skills[5] = 12;
    tables.add<TABLES::SkillData>(12);
    learn(Talent, 30, 4);

    const auto hero = build();
    for (const bool transformed : {true, false}) {
        hero->SetSuperFormMode(transformed);
        EXPECT_EQ(hero->GetSkillId(Talent), 30);
        EXPECT_EQ(hero->GetSkillLv(Talent), 4);
    }
    saved.wakeup = 5;
    EXPECT_EQ(build()->GetSkillId(Talent), 30);

    // Now the record names the learned talent itself, so it is inborn and gives way to the form's
    // skill 12.
    tables.add<TABLES::Hero>(kHero).skills[5] = 30;
    EXPECT_EQ(build()->GetSkillId(Talent), 12);
}

TEST_F(HeroProperties, ScaleTheCrusadeHpToWhatTheLineupAdds)
{
    saved.farWarHp = 1250;
    const auto hero = build();
    SkillInfo lent;
    lent.Init(&passive(20, Prop::Strength, 25), nullptr, 1, Aura);
    hero->AddRtPassive2(lent);
    EXPECT_EQ(hero->GetMaxHp(), 3000u);
    EXPECT_EQ(hero->GetMaxHPWithoutRtPassive2(), 2500u);
    // The saved HP keeps its share of the maximum: 25 strength adds 500 HP, so 1250 x 3000 / 2500
    // = 1500.
    EXPECT_EQ(hero->GetFarWarMaxHPWithRtPassive2(), 1500u);
    hero->DelRtPassive2(lent);
    EXPECT_EQ(hero->GetMaxHp(), 2500u);

    // A hero without a record has a maximum of 0, which must not become the divisor.
    Hero lifeless(nullptr);
    lifeless.setFarWarHP(10, false);
    EXPECT_EQ(lifeless.GetFarWarMaxHPWithRtPassive2(), 0u);
}

} // namespace
