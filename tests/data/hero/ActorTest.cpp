/*
 * Checks the values an actor holds, how an NPC is built from its table record, and how a skill
 * slot picks its record and timing. Setters clamp what they are given, while getters add the
 * battle changes and apply the floors again. A slot points at the record in the tables, so the
 * tables must outlive the actors and keep their records in place. Tests therefore declare the
 * tables first and the actors after them.
 */
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/hero/Npc.h"
#include "tests/support/TestTables.h"

#include <gtest/gtest.h>

namespace {

using enum SkillKindIndex;

TEST(Actor, ClampsWhatItIsGiven)
{
    Actor actor;
    actor.SetLv(0);
    actor.SetClan(9);
    actor.SetAtkSpeed(15001);
    actor.SetDodgeVal(1000);
    actor.SetMagicDef(10000);
    actor.SetMaxHp(4'000'000'001);
    // The physical setter stores at least 1 and the magic setter stores 0, so the same change of
    // 10 gives 11 and 10 below, although both read at least 1.
    actor.SetPhysicAtk(0);
    actor.SetMagicAtk(0);
    actor.SetRtBattleChangeProp(Prop::PhysicAtk, 10);
    actor.SetRtBattleChangeProp(Prop::MagicAtk, 10);

    EXPECT_EQ(actor.GetLv(), 1);
    EXPECT_EQ(actor.GetClan(), 5);
    EXPECT_EQ(actor.GetAtkSpeed(), 15000u);
    EXPECT_EQ(actor.GetDodgeVal(), 999);
    EXPECT_EQ(actor.GetMagicDef(), 9999);
    EXPECT_EQ(actor.GetMaxHp(), 4'000'000'000u);
    EXPECT_EQ(actor.GetPhysicAtk(), 11);
    EXPECT_EQ(actor.GetMagicAtk(), 10);
}

TEST(Actor, BuffsCannotPushAPropertyBelowItsFloor)
{
    Actor actor;
    actor.SetPhysicAtk(50);
    actor.SetDodgeVal(50);
    actor.SetAtkSpeed(2800);
    actor.SetRtBattleChangeProp(Prop::PhysicAtk, -100);
    actor.SetRtBattleChangeProp(Prop::Dodge, -100);
    EXPECT_EQ(actor.GetPhysicAtk(), 1);
    EXPECT_EQ(actor.GetDodgeVal(), 0);

    // The change is taken off the interval, so a negative one slows the actor: 2800 + 200 = 3000.
    // Below 2500 the interval does not fall: 2800 - 500 stays at 2500.
    for (const auto& [change, interval] : {std::pair{-200, 3000u}, {200, 2600u}, {500, 2500u}, {9000, 2500u}}) {
        actor.SetRtBattleChangeProp(Prop::AtkSpeed, change);
        EXPECT_EQ(actor.GetAtkSpeed(), interval);
    }
    // Indices that name no changeable property are ignored when set and read as 0.
    for (const int index : {-1, 3, 28}) {
        actor.SetRtBattleChangeProp(index, 5);
        EXPECT_EQ(actor.GetRtBattleChangeProp(index), 0);
    }
    EXPECT_EQ(actor.GetSkillInfo(SkillKindIndex{13}), nullptr);
}

TEST(Actor, DropsItsItemsLastFirst)
{
    Actor actor;
    // Item 0 stands for no item and is not kept, so the second pop gives 5; an empty list also
    // gives 0.
    for (const uint16_t item : {5, 0, 9})
        actor.PushDropItemID(item);
    EXPECT_EQ(actor.PopDropItemID(), 9);
    EXPECT_EQ(actor.PopDropItemID(), 5);
    EXPECT_EQ(actor.PopDropItemID(), 0);
}

// The four attacks and defences read at least 1, so nothing is worth 0.4 + 0.4 + 1.7 + 1.7 = 4.2 points.
TEST(Actor, AnEmptyActorStillCountsItsFloorsInItsBattlePower)
{
    Actor actor;
    EXPECT_EQ(actor.GetBattlePt(), 4);
    EXPECT_EQ(GetActorBattlePt(&actor), 4);
    // The immediate figure does not count the floors, so the two getters disagree on an empty
    // actor.
    EXPECT_EQ(actor.GetBattlePtImmediate(), 0);
    EXPECT_EQ(GetActorBattlePt(nullptr), 0);
}

TEST(Actor, FindsASkillInItsLowestSlotAndCountsWhatBuffsReward)
{
    TestTables tables;
    const auto& strike = tables.add<TABLES::SkillData>(30);
    Actor actor;
    // Active2 is filled first, yet the search finds Super: the slot's place decides, not the order
    // of filling.
    actor.GetSkillInfo(Active2)->Init(&strike, &actor, 1, Active2);
    actor.GetSkillInfo(Super)->Init(&strike, &actor, 1, Super);
    EXPECT_EQ(actor.GetSkillInfoById(30), actor.GetSkillInfo(Super));
    EXPECT_EQ(actor.GetSkillInfoById(31), nullptr);

    actor.AddTotalDmgReward(1);
    actor.AddTotalDmgReward(1);
    actor.AddTotalCure(250);
    EXPECT_EQ(actor.GetTotalDmgReward(), 2);
    EXPECT_EQ(actor.GetTotalCure(), 250);
    // Healing and its reward are separate sums; adding to one leaves the other alone.
    EXPECT_EQ(actor.GetTotalCureReward(), 0);
    actor.Clear();
    EXPECT_EQ(actor.GetTotalDmgReward(), 0);
    EXPECT_EQ(actor.GetSkillInfoById(30), nullptr);
}

TEST(Npc, IsBuiltFromItsRecordAndKeepsItsWoundsWhenItTransforms)
{
    TestTables tables;
    auto& skill = tables.add<TABLES::SkillData>(40);
    skill.basePower = 100;
    skill.powerPerLevel = 7;
    skill.stepNeeded = 9;
    auto& wolf = tables.add<TABLES::NPC>(3);
    wolf.maxHp = 900;
    wolf.attackInterval = 3000;
    wolf.majorResist = 6;
    wolf.minorResist2Level = 2;
    // The skill asks for step 9, but an NPC's slot is enabled regardless. Its power is 100 + 4 x 7
    // = 128, and the perform values count attack intervals: 2 x 3000 = 6000 and 5 x 3000 = 15000.
    wolf.skills[2] = {.id = 40, .level = 4, .firstPerform = 2, .secondPerform = 5};
    tables.add<TABLES::NPC>(4).maxHp = 5000;

    EXPECT_EQ(Npc::CreateNpc(99, ENpcKind::Normal), nullptr);
    const auto npc = Npc::CreateNpc(3, ENpcKind::Boss);
    EXPECT_TRUE(instanceof <Npc>(npc.get()));
    EXPECT_FALSE(instanceof <Hero>(npc.get()));
    EXPECT_EQ(npc->GetNowHp(), 900u);
    EXPECT_EQ(npc->getMajorResist(), 6);
    EXPECT_EQ(npc->getMinorResist2Lv(), 2);
    const SkillInfo& slot = *npc->GetSkillInfo(Active2);
    EXPECT_TRUE(slot.IsEnable());
    EXPECT_EQ(slot.power(), 128);
    EXPECT_EQ(slot.firstPerformValue(), 6000);
    EXPECT_EQ(slot.secondPerformValue(), 15000);
    EXPECT_FALSE(npc->GetSkillInfo(Super)->IsEnable());

    npc->SetNowHp(300);
    // An unknown id leaves the NPC as it was.
    npc->Transform(99);
    EXPECT_EQ(npc->GetID(), 3);
    npc->Transform(4);
    EXPECT_EQ(npc->GetMaxHp(), 5000u);
    EXPECT_EQ(npc->GetNowHp(), 300u);
    EXPECT_EQ(npc->GetNpcKind(), ENpcKind::Boss);
    // The slot object stays the same through the change, so the reference is still good, but the
    // new record lists no skill for it.
    EXPECT_EQ(slot.getData(), nullptr);
}

TEST(SkillInfo, TakesItsCastingTimeByPerformMode)
{
    // The three times differ in magnitude, so each result shows which were added: 3 is the
    // approach alone, 20 the effect delay, 100 the lead time, 120 lead and delay, 103 lead and
    // approach.
    TABLES::TSkillDataType skill;
    skill.leadTime = 100;
    skill.effectDelay = 20;
    skill.approachTime = 3;
    const std::pair<int, int> cases[] = {{1, 3},     {8, 3},     {2, 20},    {9, 20},    {100, 120},
                                         {117, 120}, {115, 100}, {121, 100}, {110, 103}, {55, 103}};
    for (const auto& [mode, time] : cases)
        EXPECT_EQ(SkillInfo::RecalSkillCastingTime(mode, &skill), time) << "mode " << mode;
}

TEST(SkillInfo, AnswersForItsLinkedVariantUntilItIsRecalculated)
{
    TestTables tables;
    auto& plain = tables.add<TABLES::SkillData>(1);
    plain.performMode = 1;
    plain.approachTime = 300;
    plain.linkedSkill = 2;
    Actor owner;
    SkillInfo slot;
    slot.Init(&plain, &owner, 1, NormalAttack);

    slot.RecalPerformParam(3000, 0, 1, 1);
    slot.useLinkedSkill();
    EXPECT_EQ(slot.getData(), &plain) << "the variant has no record yet";
    EXPECT_EQ(slot.getCastingTime(), 300);

    // The slot still points at the first record, so adding this one must not move it.
    auto& variant = tables.add<TABLES::SkillData>(2);
    variant.performMode = 2;
    variant.effectDelay = 450;
    // The recalculation returns the slot to its own skill; the variant has to be chosen again
    // after each one.
    slot.RecalPerformParam(3000, 0, 1, 1);
    EXPECT_EQ(slot.getData(), &plain);
    slot.useLinkedSkill();
    EXPECT_EQ(slot.getData(), &variant);
    EXPECT_EQ(slot.getCastingTime(), 450);
}

} // namespace
