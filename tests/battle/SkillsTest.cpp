/*
 * Checks whom a skill reaches and when its blows land. Targets rewrites the record of skill 1
 * before each selection and reads the answer from the targets of the acting unit. EffectModes
 * skips the selection, sets the targets by hand, runs one perform mode and reads the queued
 * actions back as text. Both change table records after start(), so they rely on the battle
 * reading the record at the time of the call.
 */
#include "battle/skills/ActionEffectSelector.h"
#include "battle/skills/ActionTargetSelector.h"
#include "tests/battle/BattleFixture.h"

namespace {

using namespace ActionTargetSelector;

// Both teams stand on cells 1, 2, 3 and 5, with a fifth hero on the bench. Each is the best at something else.
class Targets : public BattleFixture {
protected:
    Targets()
    {
        skill(1);
        for (const BattleCamp camp : {BattleCamp::Team1, BattleCamp::Team2}) {
            addHero({.hp = 9000, .interval = 2600}, camp).actor->SetClan(1);
            addHero({.hp = 20000, .interval = 4000}, camp).actor->SetMagicAtk(2000);
            // 9500 of 10000 HP is a loss of 5 percent, while the first hero is unhurt at 9000.
            // This pair tells the share lost from the amount left.
            addHero({.defence = 500, .skills = {{NormalAttack, 1}}}, camp).actor->SetNowHp(9500);
            addHero({}, camp).actor->SetPhysicAtk(2000);
            addHero({}, camp);
        }
        start(Kind::Crusade);
    }

    // The third hero always acts, as the only one with a normal attack; camp 2 means the other
    // team and camp 1 its own. Each call must replace the targets of the last, or the expected
    // names would pile up.
    std::string aim(std::uint8_t camp, std::uint8_t range, std::uint8_t rule)
    {
        auto& record = skill(1);
        record.targetCamp = camp;
        record.targetKind = range;
        record.targetRule = rule;
        SelectActionTarget(*a(2).actor->GetSkillInfo(NormalAttack), a(2));
        return names(a(2).targets);
    }
};

TEST_F(Targets, FollowTheSkillsRangeAndRule)
{
    struct Case {
        std::uint8_t range, rule;
        const char* enemies;
        const char* friends;
    };
    // Ranges 5 to 7 may name a unit more than once: range 6 goes round the front row until it has
    // five. Against its own camp, ranges 5 to 8 give only the acting unit: {7, 2} gives A2, though
    // rule 2 alone picks A1. The unknown range 99 ignores the rule and gives B2, not the B1 of
    // rule 2.
    const Case cases[] = {
        {1, 1, "B2", "A2"},       {1, 2, "B1", "A1"},
        {1, 3, "B2", "A2"}, // the largest share lost, not the least left
        {1, 4, "B2", "A2"},       {1, 5, "B2", "A2"},
        {1, 6, "B3", "A3"},       {1, 7, "B1", "A1"},
        {1, 8, "B2", "A2"},       {1, 9, "B0", "A0"},
        {1, 10, "B1", "A1"},      {2, 0, "B0 B1 B2", "A0 A1 A2"},
        {3, 0, "B3", "A3"},       {4, 0, "B0 B1 B2 B3", "A0 A1 A2 A3"},
        {5, 3, "B2 B2 B2", "A2"}, {6, 5, "B0 B1 B2 B0 B1", "A2"},
        {7, 2, "B3 B3", "A2"},    {8, 1, "B0 B1 B2 B3", "A2"},
        {24, 0, "B4", "A4"},      {99, 2, "B2", "A2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("range {} rule {}", c.range, c.rule));
        EXPECT_EQ(aim(2, c.range, c.rule), c.enemies);
        EXPECT_EQ(aim(1, c.range, c.rule), c.friends);
    }
}

TEST_F(Targets, NearestGoesRoundTheColumns)
{
    EXPECT_EQ(names(SelectSingleFrontRowEnemy(a(3), 0)), "B1");
    EXPECT_EQ(names(SelectSingleBackRowEnemy(a(1), 0)), "B3");

    // With the fourth enemy dead, cells 1, 3 and 6 are left, and none in the column of the acting
    // unit on cell 5.
    b(1).cell = ECampGrid::Back3;
    kill(b(3));
    EXPECT_EQ(names(SelectSingleFrontRowEnemy(a(3), 0)), "B2") << "from cell 5, cell 3 comes before 6 and 1";

    b(1).cell = ECampGrid::Front2;
    EXPECT_EQ(names(SelectBackRowEnemy(a(0), 0)), "B0 B1 B2") << "an empty row stands for the team";
    // The centre counts as part of both rows: B1 is now the whole back row and still appears in
    // the front row below.
    b(1).cell = ECampGrid::Centre;
    EXPECT_EQ(names(SelectBackRowEnemy(a(0), 0)), "B1");
    EXPECT_EQ(names(SelectFrontRowEnemy(a(0), 0)), "B0 B1 B2");
}

TEST_F(Targets, BuffsDrawSingleAttacksAndHideUnits)
{
    buff(1, BuffKind::Taunted, 0);
    buff(2, BuffKind::Untargetable, 0);
    // The giver is the taunter and the receiver the one who is drawn to it. B3 stands in the back,
    // yet all ten single rules yield to it; the front row of range 2 does not.
    give(1, b(3), a(2));
    for (std::uint8_t rule = 1; rule <= 10; ++rule)
        EXPECT_EQ(aim(2, 1, rule), "B3") << int{rule};
    EXPECT_EQ(aim(2, 2, 0), "B0 B1 B2");

    BattleAction opener{.actingUnit = &a(0)};
    buffs.CreateNewSysBuff(SystemBuffId::Combo, opener);
    // The combo takes both the system buff and this queued action, whose target the other
    // attackers then share.
    battle.AddBattleAction({.actingUnit = &a(0), .target = &b(0), .time = 9999, .combo = true});
    EXPECT_EQ(aim(2, 1, 4), "B0") << "a combo outranks a taunt";

    kill(b(3));
    // Rule 2 would take B1 with its 20000 HP. Once B1 hides itself, B2 with 10000 comes before B0
    // with 9000.
    give(2, b(1), b(1));
    EXPECT_EQ(aim(2, 1, 2), "B2") << "the taunter is dead and the sturdiest is hidden";
}

TEST_F(Targets, AnEndedTauntNoLongerDrawsAttacks)
{
    buff(1, BuffKind::Taunted, 0);
    // The pointer stays good because no step runs in this test, and ended buffs are purged only at
    // the end of a step.
    TblDefBuff* first = give(1, b(3), a(2));
    give(1, b(0), a(2));
    EXPECT_EQ(aim(2, 1, 2), "B3") << "the first taunt holds";

    first->ended = true; // ended in this step, purged at the end of it
    EXPECT_EQ(aim(2, 1, 2), "B0");
    for (const auto& buff : buffs.GetTblDeffBuffs(&a(2), BuffKind::Taunted, false))
        buff->ended = true;
    EXPECT_EQ(aim(2, 1, 2), "B1") << "the sturdiest, as if no one taunted";
}

TEST_F(Targets, TotemsAndAurasPickTheirOwnWay)
{
    using enum ECampGrid;
    const auto cells = [&](std::uint8_t range, std::uint8_t rule) {
        return SelectTotemPosition(TargetCamp::Enemy, TargetRange{range}, SelectTargetRule{rule}, a(0));
    };
    EXPECT_THAT(cells(1, 6), ElementsAre(Back2));
    // For totems, ranges 2 and 3 are no rows but two interlocking triangles, which together fill
    // the six cells of range 4.
    EXPECT_THAT(cells(2, 0), ElementsAre(Front1, Front3, Back2));
    EXPECT_THAT(cells(3, 0), ElementsAre(Front2, Back1, Back3));
    EXPECT_THAT(cells(4, 0), SizeIs(6));
    // The result fits a rule read as a mask of cells: 0xE4 is 1110 0100, where bit 2 gives Front3
    // and bit 5 Back3, while bits 6 and 7 add nothing.
    EXPECT_THAT(cells(23, 0xE4), ElementsAre(Front3, Back3));
    EXPECT_THAT(cells(24, 0), IsEmpty());

    EXPECT_EQ(names(SelectAllNearByFriend(a(0), SelectTargetNearByRule::Any)), "A0 A1 A2 A3");
    EXPECT_EQ(names(SelectAllNearByFriend(a(0), SelectTargetNearByRule::Tank)), "A0");
    // Nearness is not mutual: A0 reaches A2, but A2 does not reach A0, and A3 reaches no one, not
    // even itself.
    EXPECT_EQ(names(SelectAllNearByFriend(a(2), SelectTargetNearByRule::Any)), "A1 A2 A3");
    EXPECT_EQ(names(SelectAllNearByFriend(a(3), SelectTargetNearByRule::Any)), "");
}

class EffectModes : public BattleFixture {
protected:
    EffectModes()
    {
        // The times differ in size, so an expected sum shows which of them went into it.
        record.effectDelay = 7;
        record.approachTime = 100;
        record.tailTime = 1000;
        record.finalGap = 55;
        skill(2).performMode = 1;
        addHero({.skills = {{NormalAttack, 1}}});
        addNpc({.skills = {{NormalAttack, 2}}});
        addNpc({});
        start();
        a(0).targets = {&b(0), &b(1)};
    }

    // The queue is emptied and the generator seeded anew, so the hits and the roll count belong to
    // this cast alone.
    int cast(int mode)
    {
        battle.ClearBattleActions();
        BattleRandSeed(0, 1);
        return ActionEffectSelector::ActionEffectMode(mode, a(0), *a(0).actor->GetSkillInfo(NormalAttack));
    }

    const std::list<BattleAction>& queued() { return battle.GetBattleActions(a(0)); }

    /// Each hit as its target, x or y, and its delay.
    std::string timeline()
    {
        std::string text;
        // The hits stand in the order of the queue, which need not be that of time: mode 1 lists
        // all blows on x before those on y.
        for (const BattleAction& action : queued())
            text += fmt::format("{}{}{}", text.empty() ? "" : " ", action.target == &b(0) ? 'x' : 'y',
                                action.time - battle.GetLastStep());
        return text;
    }

    TABLES::TSkillDataType& record = skill(1);
};

TEST_F(EffectModes, TurnTheRecordsTimesIntoHits)
{
    // What a field means depends on the mode: first is the moment 200 in mode 1, but a count of
    // two blows in mode 6.
    struct Case {
        std::vector<int> modes;
        std::uint16_t first, second, third;
        const char* hits;
        int duration;
    };
    // Mode 1 lasts 200 + 30 + 40 + 1000 = 1270; a gap of 0 drops that blow. Mode 6 lasts 100 + (2
    // - 1) * 30 = 130, and with no blows 100 - 30 = 70. Mode 8 takes the approach off, 250 - 100 =
    // 150, but never goes below 1. Mode 100 shares 301 between two targets, so hits come 150
    // apart. Mode 118 puts the final gap of 55 before its last blow. Mode 121 counts time for
    // three blows but queues two.
    const Case cases[] = {
        {{1, 120}, 200, 30, 40, "x200 x230 x270 y200 y230 y270", 1270},
        {{1}, 200, 0, 500, "x200 x700 y200 y700", 1700},
        {{2, 3}, 200, 30, 40, "x100 y100", 100},
        {{4}, 200, 30, 40, "", 100},
        {{5}, 200, 30, 40, "", 7},
        {{6, 9, 101, 106}, 2, 30, 40, "x100 y100 x130 y130", 130},
        {{6}, 0, 30, 40, "", 70},
        {{7, 109, 111, 117}, 2, 30, 40, "x100 y130", 1130},
        {{8, 119}, 250, 30, 40, "x150 y150", 1000},
        {{8}, 100, 30, 40, "x1 y1", 1000},
        {{100, 116}, 2, 301, 40, "x100 y250 x400 y550", 401},
        {{102, 112, 114}, 2, 30, 40, "x100 y100 x130 y130", 1130},
        {{103, 104, 105, 108}, 200, 30, 40, "x200 y200", 1200},
        {{107}, 200, 30, 40, "x1 y1", 1001},
        {{110}, 200, 30, 40, "x200 y200", 180000},
        {{113}, 200, 2, 40, "x200 y200 x240 y240", 1240},
        {{115}, 2, 30, 40, "x0 y0 x30 y30", 1030},
        {{118}, 200, 3, 40, "x200 y200 x240 y240 x295 y295", 295},
        {{121}, 200, 3, 40, "x200 y200 x240 y240", 1280},
        {{0, 10, 99, 122, 300}, 200, 3, 40, "", 0},
    };
    for (const Case& c : cases) {
        record.firstHit = c.first;
        record.secondHit = c.second;
        record.thirdHit = c.third;
        for (const int mode : c.modes) {
            SCOPED_TRACE(mode);
            EXPECT_EQ(cast(mode), c.duration);
            EXPECT_EQ(timeline(), c.hits);
            for (const BattleAction& action : queued())
                EXPECT_EQ(action.melee, mode == 1 || mode == 8 || mode == 119 || mode == 120);
        }
    }

    // The record still holds the last case, 200, 3 and 40. Mode 100 gives 100 + 199 * 3 = 697.
    // Mode 7 counts targets instead: 100 + (0 - 1) * 3 + 1000 = 1097.
    a(0).targets.clear();
    EXPECT_EQ(cast(100), 697) << "no target is no divisor";
    EXPECT_EQ(cast(7), 1097);
}

TEST_F(EffectModes, DrawAsOftenAsTheServerExpects)
{
    a(0).targets = {&b(1)};
    cast(2);
    EXPECT_EQ(GetBattleRandCount(), 5);

    record.secondHit = 30;
    cast(1);
    // 7 is the 5 rolls of a full blow and 2 more for the second one.
    EXPECT_EQ(GetBattleRandCount(), 7) << "the second blow rolls to hit, but not for damage";

    record.targetCamp = 1;
    a(0).targets = {&a(0)};
    cast(2);
    EXPECT_EQ(GetBattleRandCount(), 4) << "a heal cannot miss";
    EXPECT_GT(queued().front().hint.value, 0);
}

TEST_F(EffectModes, MarkWhatTheHitWillDo)
{
    tables.add<TABLES::HeroResist>(1).percents[0] = 125;
    record.damageKind = 7;
    cast(2);
    EXPECT_LT(queued().front().hint.value, 0);
    EXPECT_TRUE(queued().front().stopped) << "the value is only for the skill's buffs";
    EXPECT_EQ(queued().front().hint.resistance, AgainstResistance::WeakPoint);

    run(101); // B0 sets off on its melee attack
    // A0 has had a round of its own meanwhile and may have aimed elsewhere. B0 is moving now and
    // B1, without a skill, stands still, so one cast shows both outcomes.
    a(0).targets = {&b(0), &b(1)};
    record.missesMovingTarget = 1;
    cast(2);
    EXPECT_FALSE(queued().front().hit);
    EXPECT_TRUE(queued().back().hit);
    cast(103);
    EXPECT_TRUE(queued().front().hit) << "only shots miss a moving target";
}

} // namespace
