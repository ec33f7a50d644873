/*
 * Checks the battle's random table and the formulas for rates, damage, healing and hits against
 * results worked out by hand. Since formulas draw from that table, setRolls() decides each roll,
 * and GetBattleRandCount() tells how many were drawn. That number matters as much as the result:
 * one draw more or less shifts each later roll. The Formulas fixture sets up one attacker and one
 * target, and learn() puts further skills into the attacker's or target's slots.
 */
#include "battle/Formulas.h"
#include "tests/battle/BattleFixture.h"

#include <numeric>

namespace {

using BattleRandTest = BattleFixture;

// The record IDs equal their positions, so a roll tells where the walk stands. A seed is first cut
// to 16 bits (70000 - 65536 = 4464) and then wrapped at the 50000 records (60000 gives 10000).
TEST_F(BattleRandTest, WalksTheTableFromItsSeedAndWraps)
{
    std::vector<int> ids(50000);
    std::iota(ids.begin(), ids.end(), 1);
    setRolls(ids, ids.size());

    for (const auto& [seed, first] : {std::pair{0, 1u}, {60000, 10000u}, {70000, 4464u}, {50000, 50000u}}) {
        BattleRandSeed(1, seed);
        EXPECT_EQ(BattleRand(), first) << seed;
    }
    EXPECT_EQ(BattleRand(), 1u);
    EXPECT_EQ(GetBattleRandCount(), 2);

    // A refused seed must leave the walk where it was, so 2 follows 1.
    EXPECT_FALSE(BattleRandSeed(2, 7));
    EXPECT_EQ(BattleRand(), 2u);
    ASSERT_TRUE(SwitchRandPair(0));
    EXPECT_EQ(GetBattleRandCount(), 0) << "each pair keeps its own count";

    for (int i = 0; i < 65535; ++i)
        BattleRand();
    EXPECT_EQ(GetBattleRandCount(), 65535);
    BattleRand();
    // The count is 16 bits wide and goes from 65535 to 1, leaving out 0.
    EXPECT_EQ(GetBattleRandCount(), 1);
}

// Behind the last record the roll is 0 and the count stays at 1, so the walk does not move on.
TEST_F(BattleRandTest, StaysOnAMissingRecord)
{
    setRolls({7}, 1);
    EXPECT_EQ(BattleRand(), 7u);
    EXPECT_EQ(BattleRand(), 0u);
    EXPECT_EQ(GetBattleRandCount(), 1);
}

// Level 15 against level 10 has a level factor of 1, and 1000 attack against 190 defence deals
// 1000 * (1 - 0.8 * 190 / 950) = 840.
class Formulas : public BattleFixture {
protected:
    TABLES::TSkillDataType& record = skill(1);
    Npc& me = makeNpc({.level = 15, .skills = {{NormalAttack, 1}}});
    Npc& foe = makeNpc({.element = 2});
    SkillInfo* attack = me.GetSkillInfo(NormalAttack);

    SkillInfo* learn(Actor& actor, SkillKindIndex slot, const TABLES::TSkillDataType& learnt, std::uint16_t level = 1)
    {
        SkillInfo* info = actor.GetSkillInfo(slot);
        // Init() comes first, since it ties the slot to its record and level before the figures
        // are worked out.
        info->Init(&learnt, &actor, level, slot);
        info->RecalPerformParam(3000, 0, 1, 1);
        return info;
    }

    int damage(int roll, SkillInfo* with = nullptr)
    {
        setRolls({roll});
        // Damage comes back as a negative change of HP, so the sign is turned: losses read
        // positive here and heals negative.
        return -DmgResult(&me, &foe, with ? with : attack, false);
    }

    void setPercent(int attacker, int defender, std::uint8_t percent)
    {
        // Elements count from 1 but the columns from 0.
        tables.add<TABLES::HeroResist>(defender).percents.at(attacker - 1) = percent;
    }
};

// The hit rate is (100 / 10000) ^ 0.4 = 0.158489, and the critical rate is the same plus the
// skill's 5%, with 0.95 as its ceiling. Critical damage and life steal are square roots: 250
// thousandths give 0.5, 40 give 0.2. The level factor at 30 is 2 ^ 0.4 and stops at 1.5.
TEST_F(Formulas, RatesGrowWithRootsOfTheirValues)
{
    foe.SetDodgeVal(300);
    me.SetHitVal(100);
    me.SetCriticalDmg(250);
    me.SetSuckHpVal(40);
    me.SetCriticalPhyAtkVal(100);
    record.criticalBonus = 5;

    EXPECT_FLOAT_EQ(PropDodgeRate(&me, &foe), 0.30f);
    EXPECT_NEAR(PropHitRate(&me, &foe), 0.158489, 1e-6);
    EXPECT_FLOAT_EQ(PropCritDmgAddRate(&me, &foe), 0.5f);
    EXPECT_FLOAT_EQ(PropSuckHpRate(&me, &foe), 0.2f);
    EXPECT_NEAR(PropPhyCritRate(&me, &foe, attack), 0.208489, 1e-6);
    record.criticalBonus = 99;
    EXPECT_EQ(PropPhyCritRate(&me, &foe, attack), 0.95f);

    // Replays need the last bit: the exponent is the float 0.4 widened, 0.4000000059604645, and with the double 0.4
    // the rate of a hit of 8 would come out one step of the float lower.
    me.SetHitVal(8);
    EXPECT_EQ(PropHitRate(&me, &foe), 0x1.d8be72p-5f);

    me.SetLv(30);
    EXPECT_NEAR(PhyLevelDifference(&me, &foe), 1.3195, 1e-4);
    me.SetLv(45);
    EXPECT_EQ(PhyLevelDifference(&me, &foe), 1.5f);
    EXPECT_EQ(PropSuckHpRate(&me, nullptr), 0);
}

TEST_F(Formulas, DamageIsClampedBeforeTheCriticalAndTheAddedDamage)
{
    EXPECT_EQ(damage(50), 840);
    EXPECT_EQ(damage(100), 1050) << "a roll of 0 is critical at a rate of 0";
    EXPECT_EQ(DmgResult(&me, &foe, attack, true), -840);
    EXPECT_EQ(GetBattleRandCount(), 2) << "the roll is drawn even when it cannot count";

    auto& strong = skill(2);
    strong.powerRate = 200;
    strong.basePower = 40;
    strong.powerPerLevel = 10;
    // 840 at a rate of 200% is 1680, plus a base of 40 and 10 for one level.
    EXPECT_EQ(damage(50, learn(me, Active1, strong)), 1730);

    strong.powerRate = 5000;
    me.SetAddPhysicDmg(7);
    // The damage is cut to 25000 first, then the critical makes it 31250, and the 7 are added
    // last.
    EXPECT_EQ(damage(0, learn(me, Active1, strong)), 31257);

    foe.SetPhysicDef(9999);
    EXPECT_EQ(damage(50), 107) << "a tenth of the attack always gets through";
    foe.SetPhysicDef(500);
    me.SetPiercePhyAtkVal(999);
    // Piercing more than the defence leaves almost none and never a negative one: 999 of 1000 get
    // through, plus the 7.
    EXPECT_EQ(damage(50), 1006);

    record.damageKind = 8;
    EXPECT_EQ(damage(50), 840) << "magic has properties of its own";
    record.damageKind = 4;
    EXPECT_EQ(damage(50), 0);
    // A skill that deals no damage draws no roll.
    EXPECT_EQ(GetBattleRandCount(), 0);
}

// The factor stays between 0.8 and 1.2, so 50 percent deals 672 and 150 percent deals 1008 of 840.
TEST_F(Formulas, ElementsShiftDamageAndSkillLevel)
{
    const std::tuple<std::uint8_t, int, int> cases[] = {{50, 672, -5}, {150, 1008, 5}, {110, 100, 0}};
    for (const auto& [percent, dealt, levels] : cases) {
        setPercent(1, 2, percent);
        EXPECT_EQ(damage(50), dealt);
        EXPECT_EQ(CalRtFixSkillLv(&me, &foe, attack), levels);
    }

    setPercent(1, 2, 100);
    setPercent(3, 2, 125);
    setPercent(1, 6, 75);
    auto& mine = tables.add<TABLES::NPC>(me.GetID());
    auto& theirs = tables.add<TABLES::NPC>(foe.GetID());
    mine.minorResist = 3;
    mine.minorResistLevel = 2;
    theirs.minorResist2 = 6;
    theirs.minorResist2Level = 3;
    // 25 percent above or below 100 counts as 5% for each level of the minor resist: 2 levels add
    // 10%, 3 take 15%.
    EXPECT_FLOAT_EQ(CalRtNormalSkillOutput(&me, &foe, attack), 93.5f); // 100 * 1.10 * 0.85
}

// 30% of 1000 attack plus 100 is 400, and 50% more healing makes 600. Defence plays no part, and a
// critical heal is worth 1.5 times.
TEST_F(Formulas, ASkillOnTheOwnTeamHeals)
{
    record.targetCamp = 1;
    record.powerRate = 30;
    record.basePower = 100;
    foe.SetIncCureEff(50);
    EXPECT_EQ(damage(50, learn(me, Active1, record)), -600);
    EXPECT_EQ(damage(0, learn(me, Active1, record)), -900);
}

TEST_F(Formulas, HitChancesHaveAFloor)
{
    const auto hits = [&](int roll) { return setRolls({roll}), CheckHit_Normal(&me, &foe); };
    const auto lands = [&](int roll) { return setRolls({roll}), CheckHit_Skill(&me, 1, &foe); };

    EXPECT_TRUE(lands(54)); // 100 - 5 for each of the 9 levels that the skill lacks
    EXPECT_FALSE(lands(55));
    EXPECT_FALSE(CheckHit_Skill(&me, 77, &foe));

    foe.SetDodgeVal(75); // 15%
    EXPECT_TRUE(hits(84));
    EXPECT_FALSE(hits(86));
    me.SetRtBattleChangeProp(Prop::HitBonus, -2000);
    // The chance stops at 15% however large the penalty.
    EXPECT_TRUE(hits(14));
    EXPECT_FALSE(hits(15));
}

TEST_F(Formulas, AQueryRollsTheSkillAndThenBothUnitsPassives)
{
    const auto passive = [&](Actor& owner, SkillKindIndex slot, int id, std::uint16_t skillClass) {
        auto& learnt = skill(id);
        learnt.skillClass = skillClass;
        learnt.powerRate = 305;
        learnt.buffs[0].id = static_cast<std::uint16_t>(id);
        learn(owner, slot, learnt);
    };
    record.buffs[1].id = 9;
    passive(me, Talent, 21, 201);
    passive(me, RuneGroup, 20, 201); // outranked
    passive(foe, Talent, 30, 301);
    passive(foe, RuneGroup, 31, 302);

    ActionResult query;
    // The skill takes the first three, its 0 being the critical. A rate of 305 passes at 30 and
    // fails at 31, so passive 21 lands, 30 fails, and 31 lands on the final 0. The outranked
    // passive 20 draws nothing.
    setRolls({0, 50, 50, 30, 31, 0});
    QueryActionResult(&query, &me, &foe, attack);
    EXPECT_EQ(query.value, -1050);
    EXPECT_TRUE(query.hit && query.critical);
    EXPECT_EQ(query.resistance, 100);
    EXPECT_THAT(query.buffIds, ElementsAre(9, 21, 31));
    EXPECT_EQ(GetBattleRandCount(), 6);

    setRolls({50});
    QueryActionResult(&query, &me, &foe, learn(me, Active1, record));
    EXPECT_EQ(GetBattleRandCount(), 5) << "only the normal attack sets off the attacker's passives";
}

} // namespace
