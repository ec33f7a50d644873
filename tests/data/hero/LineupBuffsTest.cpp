/*
 * Checks which heroes of a lineup receive auras, friendship skills, battlefield buffs and title
 * bonuses. seat() builds heroes into a lineup of seven places, where seat 0 is the leader's and an
 * empty place is null. The Compute functions are then run on that lineup, and their effect is read
 * from the heroes' own getters or from the returned list of target and source seats.
 */
#include "data/hero/LineupBuffs.h"

#include "tests/data/hero/HeroFixture.h"

namespace {

using Reach = std::vector<std::pair<int, int>>; // target seat, source seat

class LineupBuffs : public HeroFixture {
protected:
    // Position must be 0 to 6, as the array access is unchecked. `heroes` owns the hero and
    // `lineup` only points to it; the reference stays valid when the vector grows, because the
    // hero itself does not move.
    Hero& seat(int position, int heroId, uint8_t clan = 2)
    {
        tables.add<TABLES::Hero>(heroId).clan = clan;
        saved.heroId = heroId;
        heroes.push_back(build());
        // Skills are cleared after each build, otherwise an aura from bringAura() would pass on to
        // the next hero seated.
        saved.skills = {};
        return *(lineup[position] = heroes.back().get());
    }

    // The next hero seated brings an aura of 10 hit.
    void bringAura(uint8_t condition)
    {
        auto& aura = passive(20, Prop::Hit, 10);
        aura.damageKind = 4;
        aura.targetKind = 9;
        aura.targetRule = condition;
        learn(SkillKindIndex::Aura, 20, 1);
    }

    static Reach reachOf(const std::vector<AuraInfo>& auras)
    {
        Reach reach;
        for (const AuraInfo& aura : auras)
            reach.emplace_back(aura.targetSeat, aura.sourceSeat);
        return reach;
    }

    std::vector<std::unique_ptr<Hero>> heroes;
    std::array<Hero*, 7> lineup{};
};

TEST_F(LineupBuffs, ALeadersAuraReachesEveryHeroThatMeetsItsCondition)
{
    bringAura(2);
    seat(0, 1);
    seat(1, 2, 3);
    seat(6, 3);
    // Source -1 marks the bearer's own entry. Seat 1 is missing because its clan is 3 and the
    // condition asks for 2.
    EXPECT_EQ(reachOf(ComputeLeaderAuraState(lineup)), (Reach{{6, 0}, {0, -1}}));

    ComputeAura(lineup, 7);
    EXPECT_EQ(lineup[0]->GetHitVal(), 10);
    EXPECT_EQ(lineup[1]->GetHitVal(), 0);

    // The record changes after the heroes were built, so the requirement has to be read on each
    // computation.
    tables.add<TABLES::SkillData>(20).wakeupNeeded = 1;
    EXPECT_TRUE(ComputeLeaderAuraState(lineup).empty());
}

TEST_F(LineupBuffs, AMembersAuraReachesItsNeighboursInTheRing)
{
    for (int position = 0; position < 5; ++position) {
        if (position == 1 || position == 4)
            bringAura(0);
        seat(position, position + 1);
    }
    // The ring leaves out the leader: seats 1 to 4 follow each other and 4 is next to 1. Seat 1
    // therefore reaches 4 and 2, and seat 4 reaches 3 and 1.
    EXPECT_EQ(reachOf(ComputeMenberAuraState(lineup, 5)), (Reach{{1, -1}, {4, 1}, {2, 1}, {4, -1}, {3, 4}, {1, 4}}));

    lineup[4] = nullptr;
    // With a count of 3 only seats 1 and 2 form the ring, so seat 2 is both neighbours of seat 1
    // and is listed twice.
    EXPECT_EQ(reachOf(ComputeMenberAuraState(lineup, 3)), (Reach{{1, -1}, {2, 1}, {2, 1}}));
    EXPECT_EQ(reachOf(ComputeMenberAuraState(lineup, 0)), (Reach{{1, -1}}));
}

TEST_F(LineupBuffs, AFriendshipNeedsAllItsMembersQualifiedAndTheRightBattle)
{
    using enum BuffMemberInfo::State;
    auto& skill = passive(21, Prop::Dodge, 6);
    skill.stepNeeded = 2;
    skill.friendlyKind = 3;
    auto& friendship = tables.add<TABLES::Friendly>(1);
    friendship.skill = 21;
    friendship.members = {12, 30};
    tables.add<TABLES::BattleData>(5).friendlyKind = 3;
    tables.add<TABLES::BattleData>(6).friendlyKind = 4;

    Hero& stranger = seat(0, 1);
    EXPECT_TRUE(getBuffInfo(lineup, 0).empty());
    Hero& first = seat(1, 12);
    // Hero 12 is seated but below step 2, and hero 30 is not in the lineup.
    EXPECT_EQ(getBuffInfo(lineup, 0).at(0).members, (std::vector{Unqualified, Absent}));

    first.SetStepLv(2);
    ComputeBuff(lineup, 5);
    seat(2, 30).SetStepLv(2);
    ComputeBuff(lineup, 6);
    // Neither run grants the skill: the first lacks hero 30, the second has a battle of friendly
    // kind 4 where the skill needs 3.
    EXPECT_EQ(first.GetDodgeVal(), 0);
    ComputeBuff(lineup, 5);
    EXPECT_EQ(first.GetDodgeVal(), 6);
    EXPECT_EQ(stranger.GetDodgeVal(), 0);
}

TEST_F(LineupBuffs, AStackingBattlefieldBuffGrowsWithTheHeroesThatQualify)
{
    auto& stacking = tables.add<TABLES::BattleBuff>(1);
    stacking.firstCondition = 2;
    stacking.stacks = 1;
    stacking.bonus.hit = 10;
    auto& single = tables.add<TABLES::BattleBuff>(2);
    single.secondCondition = 15;
    single.bonus.dodge = 5;
    tables.add<TABLES::BattleData>(5).fieldBuffs = {1, 2};
    tables.add<TABLES::BattleData>(6).fieldBuffs = {0, 2};
    for (int position = 0; position < 4; ++position) {
        seat(position, position + 1, position == 3 ? 1 : 2);
        tables.add<TABLES::Hero>(position + 1).heroClass = position == 0 ? 1 : 2;
    }

    ComputeBattleFieldBuff(lineup, 6);
    EXPECT_EQ(lineup[3]->GetDodgeVal(), 0) << "the second buff needs a first";
    ComputeBattleFieldBuff(lineup, 5);
    // Three heroes meet the first buff's condition, so each of them gets 3 x 10 hit.
    EXPECT_EQ(std::tuple(lineup[0]->GetHitVal(), lineup[0]->GetDodgeVal()), std::tuple(30, 0));
    EXPECT_EQ(std::tuple(lineup[3]->GetHitVal(), lineup[3]->GetDodgeVal()), std::tuple(0, 5));
}

TEST_F(LineupBuffs, ATitleRaisesEveryonesHp)
{
    tables.add<TABLES::Title>(4).hpBonusPercent = 50;
    const Hero& hero = seat(3, kHero);
    ComputePVPBuff(lineup, 4);
    EXPECT_EQ(hero.GetMaxHp(), 3750u);
    // A title without a record takes the earlier bonus away, since a new computation replaces the
    // last one.
    ComputePVPBuff(lineup, 99);
    EXPECT_EQ(hero.GetMaxHp(), 2500u);
}

} // namespace
