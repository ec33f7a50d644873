// What the game takes for granted about its tables. The packer has checked the references already.
#include "tests/world/SampleTables.h"

#include <ranges>

using namespace TABLES;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::IsSupersetOf;
using testing::Ne;

namespace {

// Both ends belong to the result, and a first number above the last gives an empty list. Numbers
// in the exception set are left out, so range(1, 5, {3}) gives 1, 2, 4, 5.
std::vector<int> range(int first, int last, const std::set<int>& except = {})
{
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number)
        if (!except.contains(number))
            numbers.push_back(number);
    return numbers;
}

class SampleRules : public SampleTables {
protected:
    template <class Table>
    static void expectRows(const std::vector<int>& ids)
    {
        // A failed lookup is reported with its id and the loop goes on, so one run names all the
        // rows that are missing from the list.
        for (const int id : ids)
            EXPECT_NO_THROW(row<Table>(id)) << id;
    }

    /// All that a listed hero or a monster has, or that a talent or a rune set can give.
    static std::set<int> skillsInUse()
    {
        std::set<int> ids;
        for (const int hero : listedHeroes())
            ids.insert(row<TABLES::Hero>(hero).skills.begin(), row<TABLES::Hero>(hero).skills.end());
        for (const auto& npc : NPC::all())
            for (const NpcSkill& skill : npc.skills)
                ids.insert(skill.id);
        for (const auto& talent : TalentSkill::all())
            ids.insert(talent.id);
        for (const auto& stone : TreasureSynthesis::all())
            ids.insert(stone.groupSkill);
        // Zero marks an empty slot in the records gathered above. Left in the set, it would make
        // the caller look up a skill 0.
        ids.erase(0);
        return ids;
    }
    // Adds a buff and, by recursion, the buffs that it leads to. An id of 0 ends a chain, and one
    // already in the set is not followed again, so buffs that point back at each other cannot make
    // this run forever.
    static void addWithFollowUps(std::set<int>& buffs, int id)
    {
        if (id == 0 || !buffs.insert(id).second)
            return;
        addWithFollowUps(buffs, row<BuffData>(id).consumerBuff);
        addWithFollowUps(buffs, row<BuffData>(id).extendedBuff);
    }
    // Looks only at the table of first drops; an item that a battle gives in some other way does
    // not count here.
    static bool drops(int battle, int item)
    {
        return std::ranges::any_of(row<DropItem>(row<BattleData>(battle).firstDrops).drops,
                                   [item](const DropEntry& drop) { return drop.item == item; });
    }
};

} // namespace

TEST_F(SampleRules, TheRowsThatTheGameNamesExist)
{
    expectRows<TABLES::Hero>({1, 2, 5, 7, 9, 11, 12, 20, 22, 27, 30, 36, 37, 42, 45, 71, 75, 76, 136, 1030});
    expectRows<Item>({706,  712,  745,  746,  1076, 1077, 1078, 1079, 1080, 1081, 1083, 1087, 1088, 1089,
                      1090, 1098, 1099, 1103, 1114, 1115, 1116, 1117, 1161, 1164, 1176, 1189, 1435});
    expectRows<BattlePos>({1, 2, 3, 6, 14, 15, 16});
    expectRows<BattleScene>({2, 7, 10});
    expectRows<EffectData>({50, 1000, 1031, 1032, 1033, 1045, 1046});
    expectRows<Exp>(range(1, 75));
    expectRows<SubProperty>(range(1, 15));
    expectRows<TABLES::Random>(range(1, 50000));
    // Compares addresses, not contents: at() must hand out the very record whose id is the level,
    // from level 0 on.
    for (const int level : range(0, 15))
        EXPECT_EQ(VIP::at(level), &row<VIP>(level));
    for (const int kind : range(1, 8))
        EXPECT_THAT(row<HeroResist>(kind).percents, Each(AnyOf(50, 75, 100, 125, 150)));
    // With an empty list the loop below would pass without having checked a word.
    EXPECT_FALSE(BanWord::all().empty());
    for (const auto& banned : BanWord::all())
        EXPECT_FALSE(std::ranges::any_of(banned.word.view(), [](char c) { return std::isupper(c); })) << int{banned.id};
}

TEST_F(SampleRules, EveryUnitCanFight)
{
    // The resist kind must be one of the eight whose rows are checked above, and the normal attack
    // must deal damage of kind 1 or 2, which the skill texts call physical and magic.
    const auto expectFit = [](int resist, int interval, int normalAttack) {
        EXPECT_THAT(resist, AllOf(Ge(1), testing::Le(8)));
        EXPECT_THAT(interval, AllOf(Ge(2500), testing::Le(15000)));
        EXPECT_THAT(row<SkillData>(normalAttack).damageKind, AnyOf(1, 2));
    };
    for (const auto& npc : NPC::all()) {
        SCOPED_TRACE(int{npc.id});
        expectFit(npc.majorResist, npc.attackInterval, npc.normalAttack);
    }
    for (const int id : listedHeroes()) {
        SCOPED_TRACE(id);
        const auto& hero = row<TABLES::Hero>(id);
        expectFit(hero.majorResist, hero.base.attackInterval, hero.skills[0]);
        // Slot 1 holds the super skill, whose perform mode must come from the numbers from 100 up.
        EXPECT_GE(int{row<SkillData>(hero.skills[1]).performMode}, 100);
        // The skill tips depend on this order too: they find the numbers of the leader's form by
        // adding 1 to the id of the super skill.
        EXPECT_EQ(int{hero.skills[2]}, hero.skills[1] + 1) << "the leader's super skill is described as the next one";
    }
}

TEST_F(SampleRules, EveryHeroCanGrowAndEverythingThatItNeedsCanBeFound)
{
    // An item without a recipe must have a row of sources; one with a recipe can be had if all its
    // parts can, down to items without a recipe. Empty parts are passed over. The lambda is a
    // std::function so that it can call itself, and it keeps no record of items visited, so it
    // relies on recipes that never lead back to themselves.
    const std::function<bool(int)> canBeHad = [&](int item) {
        const auto& recipe = row<Item>(item).recipe;
        if (recipe[0].item == 0)
            return ItemFrom::find(item) != nullptr;
        return std::ranges::all_of(recipe, [&](const ItemCost& part) { return part.item == 0 || canBeHad(part.item); });
    };
    for (const int id : listedHeroes()) {
        SCOPED_TRACE(id);
        const auto& hero = row<TABLES::Hero>(id);
        // The first item of the first star cost must be the hero's own soul stone, and the next
        // line asks that this stone has a source.
        EXPECT_EQ(row<HeroStar>(id).costs[0].items[0].item, hero.soulStoneItem);
        EXPECT_TRUE(ItemFrom::find(hero.soulStoneItem));
        // Steps count from 1 up to and including the hero's highest, and each must have a row. The
        // kind is tested first, so recipes are followed only for real equipment.
        for (const int step : range(1, hero.maxStep))
            for (const int item : row<HeroStep>(THeroStepType::idOf(id, step)).equipment)
                EXPECT_TRUE(row<Item>(item).kind == ItemKind::Equipment && canBeHad(item)) << item;
        for (const int wakeup : range(1, 5))
            expectRows<HeroWakeup>({THeroWakeupType::idOf(id, wakeup)});
    }
}

TEST_F(SampleRules, ItemsDropWhereTheyAreSaidTo)
{
    for (const auto& item : ItemFrom::all()) {
        SCOPED_TRACE(int{item.id});
        const auto isFilled = [](const ItemSource& source) { return source.battle != 0; };
        // Filled sources must come before the empty ones. A gap, such as filled, empty, filled,
        // fails here even if each filled source is right.
        EXPECT_TRUE(std::ranges::is_partitioned(item.sources, isFilled));
        for (const ItemSource& source : item.sources) {
            if (!isFilled(source))
                continue;
            EXPECT_TRUE(drops(source.battle, item.id)) << int{source.battle};
            // Stage sets go round the difficulties in threes: sets 1, 4 and 7 give 0, sets 2, 5
            // and 8 give 1, sets 3, 6 and 9 give 2. The next check goes the other way, from
            // chapter and difficulty back to the same set.
            const auto difficulty = Difficulty((source.stageSet - 1) % 3);
            EXPECT_EQ(stageSetOf(source.chapter, difficulty), source.stageSet);
            EXPECT_THAT(stepsOf(source.chapter, difficulty),
                        Contains(testing::Field(&StageStep::battle, source.battle)));
        }
    }
}

TEST_F(SampleRules, AChapterHasOneShapeOnAllThreeDifficulties)
{
    for (const int chapter : range(1, kChapters)) {
        SCOPED_TRACE(chapter);
        EXPECT_THAT(row<StageLayout>(chapter).weekdays, Each(Ne(0)));
        const auto normal = stepsOf(chapter, Normal);
        // A chapter of exactly 20 steps must not end on a big one; with any other number of steps
        // it may.
        EXPECT_FALSE(normal.size() == 20 && normal.back().isBig());
        for (const Difficulty difficulty : {Normal, Elite, Hell}) {
            // The same cycle of three as in the item sources, seen from the other side: difficulty
            // 0 leaves a remainder of 1, difficulty 1 leaves 2 and difficulty 2 leaves 0.
            EXPECT_EQ(stageSetOf(chapter, difficulty) % 3, (difficulty + 1) % 3);
            EXPECT_LE(stageSetOf(chapter, difficulty), 500);
            // Only the number of steps and which of them are big must agree; the battles behind
            // them may differ between difficulties.
            EXPECT_TRUE(
                std::ranges::equal(stepsOf(chapter, difficulty), normal, {}, &StageStep::isBig, &StageStep::isBig));
        }
    }
}

TEST_F(SampleRules, EveryStoryBattleIsWhole)
{
    for (const int chapter : range(1, kChapters))
        for (const Difficulty difficulty : {Normal, Elite, Hell})
            for (const StageStep& step : stepsOf(chapter, difficulty)) {
                SCOPED_TRACE(int{step.battle});
                const auto& battle = row<BattleData>(step.battle);
                const auto isEmpty = [](const BattleWave& wave) { return wave.npcLayout == 0; };
                // The count is the place of the first empty wave: with layouts in the first three
                // and none in the fourth it must be 3. If no wave is empty, the search ends past
                // the last one and gives the full number.
                EXPECT_EQ(battle.waveCount, std::ranges::find_if(battle.waves, isEmpty) - battle.waves.begin());
                EXPECT_LT(battle.energyCost, 100);
                EXPECT_NE(row<DropItem>(battle.firstDrops).drops[0].item, 0);

                const auto& last = row<NPCLayout>(battle.bossWave().npcLayout);
                expectRows<NPC>({last.boss});
                // A fight makes a monster the boss by finding this id among the wave's own
                // monsters, so a boss missing from the list would never appear as one.
                EXPECT_THAT(last.npcs, Contains(last.boss));
                for (const BattlePlace& place : row<BattlePos>(last.battlePos).places)
                    EXPECT_THAT(place.cell, AllOf(Ge(1), testing::Le(6)));
            }
}

TEST_F(SampleRules, EveryBattleWithWavesCountsThemAsTheDropsDo)
{
    // Drops go by the wave count, the fight by the leading layouts: the two must agree wherever monsters stand.
    const auto isEmpty = [](const BattleWave& wave) { return wave.npcLayout == 0; };
    for (const auto& battle : BattleData::all()) {
        const auto leading = std::ranges::find_if(battle.waves, isEmpty) - battle.waves.begin();
        // A battle whose first wave has no layout is left out, whatever wave count it states.
        if (leading > 0) {
            EXPECT_EQ(battle.waveCount, leading) << int{battle.id};
        }
    }
}

TEST_F(SampleRules, EveryFightStandsOnAGround)
{
    // Only the setting of the arena's defence team is no fight, and the arena's fights have one wave of their own.
    constexpr int kDefenceSetting = 32;
    for (const auto& battle : BattleData::all()) {
        if (battle.gameType == kDefenceSetting)
            continue;
        // A battle with a wave count of 0 still has the scene of its first wave checked.
        for (int wave = 0; wave < std::max<int>(battle.waveCount, 1); ++wave)
            EXPECT_NO_THROW(row<BattleScene>(battle.waves[wave].scene)) << int{battle.id} << " wave " << wave + 1;
    }
}

TEST_F(SampleRules, TheFirstStagesSuitTheGuide)
{
    const auto steps = stepsOf(1, Normal);
    // The guide's battles are known by number, so battles 1 and 2 must also be the first and
    // second steps of the chapter.
    for (const int battle : {1, 2}) {
        EXPECT_EQ(steps[battle - 1].battle, battle);
        EXPECT_FALSE(steps[battle - 1].isBig());
    }
    for (const int battle : {1, 2, 3})
        EXPECT_EQ(row<BattleData>(battle).waveCount, 3);
    // The turn lesson brings the fourth member to the front, and the fight test of that lesson
    // likewise demands at least five seats.
    EXPECT_GT(row<BattleData>(3).seatCount, 4);
    // The turn lesson waits for the boss's super skill, so this boss must not come with an empty
    // first slot.
    EXPECT_NE(row<NPC>(row<NPCLayout>(row<BattleData>(3).bossWave().npcLayout).boss).skills[0].id, 0);

    const auto& firstGear = row<HeroStep>(THeroStepType::idOf(12, 1)).equipment;
    // The first piece must drop in battle 1 itself; the others may come from either of the first
    // two.
    EXPECT_TRUE(drops(1, firstGear[0]));
    for (const int item : firstGear) {
        EXPECT_TRUE(drops(1, item) || drops(2, item)) << item;
        EXPECT_LE(row<Item>(item).level, 1);
    }
}

TEST_F(SampleRules, EveryModeTargetRuleAndBuffKindIsInUse)
{
    std::set<int> modes, ranges, rules, buffs, kinds;
    for (const int id : skillsInUse()) {
        const auto& skill = row<SkillData>(id);
        modes.insert(skill.performMode);
        ranges.insert(skill.targetKind);
        // The target rule is counted only for skills of target kind 1, so a rule set on a skill of
        // another kind does not prove that it is in use.
        if (skill.targetKind == 1)
            rules.insert(skill.targetRule);
        for (const SkillBuff& buff : skill.buffs)
            addWithFollowUps(buffs, buff.id);
    }
    for (const int id : buffs) {
        kinds.insert(row<BuffData>(id).effectKind);
        // Target kinds of skills and target ranges of buffs share one set of numbers, so a value
        // counts as used if either has it.
        ranges.insert(row<BuffData>(id).targetRange);
    }
    // These checks fail when a listed number is used nowhere, not when an unlisted one turns up.
    // The kinds excepted below may therefore occur or not.
    EXPECT_THAT(modes, AllOf(IsSupersetOf(range(1, 9)), IsSupersetOf(range(100, 121))));
    EXPECT_THAT(ranges, AllOf(IsSupersetOf(range(1, 9)), IsSupersetOf({23, 24})));
    EXPECT_THAT(rules, IsSupersetOf(range(1, 10)));
    EXPECT_THAT(kinds, IsSupersetOf(range(1, 67, {12, 17, 49, 53, 55, 60, 61})));
}
