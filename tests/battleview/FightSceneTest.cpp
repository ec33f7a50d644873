/*
 * Drives BasicFightScene through addEnemy and addTeammate and checks what becomes of a unit: its
 * camp, parent, idle point and lineup place. ToolFight opens the lists of both sides to the tests,
 * and the fixture's formations supply the cells, so an expected point follows from a cell's
 * number. The last test needs no fight and checks setColorTraversal on a bare tree of nodes.
 */
#include "level/scenes/BasicFightScene.h"
#include "tests/battleview/FieldTest.h"

using ELineupPos::Leader, ELineupPos::Reserve1, ELineupPos::Reserve3;

namespace {

/// The tools' fights, of any kind of level.
class ToolFight final : public BasicFightScene {
public:
    explicit ToolFight(BattleLevelType type) : BasicFightScene(type) {}

    const RoleList& teammates() const { return teammates_; }
    const RoleList& enemies() const { return enemies_; }
};

} // namespace

using FightScenes = FieldTest;

TEST_F(FightScenes, PlaceEnemiesByTheKindOfLevelAndLeaveOutThoseThatHaveNoPlace)
{
    // A case that is not placed leaves out idle and organized; they are then value-initialized and
    // not read, as the loop goes on before it reaches them.
    struct Case {
        BattleLevelType type;
        ELineupPos place;
        bool placed;
        Vec2 idle;
        ELineupPos organized;
    };
    // The enemies' cell n lies at (500, 100 n); a member in reserve waits off the field.
    const Case cases[] = {
        {BattleLevelType::PVE, Reserve1, true, {500, 500}, ELineupPos::None},
        {BattleLevelType::PVP, Reserve1, true, {840, 400}, Reserve1},
        {BattleLevelType::PVE, Reserve3, false},
        {BattleLevelType::Crusade, Leader, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new fight for each case, so the list sizes below count this enemy alone.
        const engine::Handle<ToolFight> fight = engine::make<ToolFight>(c.type);
        Role* enemy = Role::createWithRoleID(kOwn, EActor::Npc);
        fight->addEnemy(enemy, kEnemyFormation, c.place);
        // Holds for an enemy that finds no place as well: the camp is set, but it gets no parent
        // and no entry in the list.
        EXPECT_EQ(enemy->getCamp(), ECamp::Enemy);
        EXPECT_EQ(enemy->getParent(), c.placed ? fight.get() : nullptr);
        ASSERT_EQ(fight->enemies().size(), c.placed ? 1u : 0u);
        if (!c.placed)
            continue;
        EXPECT_THAT(enemy->getIdlePos(), IsAt(c.idle.x, c.idle.y));
        EXPECT_EQ(enemy->getLineupPos(), c.place);
        EXPECT_EQ(enemy->getOrganizePos(), c.organized);
        // The lower a unit stands, the further in front it is drawn: idle y 500 gives 636, idle y
        // 400 gives 736.
        EXPECT_EQ(enemy->getLocalZOrder(), 1136 - static_cast<int>(c.idle.y));
    }

    const engine::Handle<ToolFight> fight = engine::make<ToolFight>(BattleLevelType::PVE);
    fight->addEnemy(Role::createWithRoleID(kOwn, EActor::Npc), kOwn, Leader); // no such formation
    fight->addEnemy(nullptr, kEnemyFormation, Leader);
    EXPECT_TRUE(fight->enemies().empty());
}

TEST_F(FightScenes, ASideIsAllDeadOnceEveryoneOnItIsAndAnEmptySideAlways)
{
    const engine::Handle<ToolFight> fight = engine::make<ToolFight>(BattleLevelType::PVP);
    // An empty side counts as all dead, so a caller that asks before the units are added gets
    // true.
    EXPECT_TRUE(fight->isTeammateAllDead());
    scene->addChild(fight);

    Role* first = Role::createWithRoleID(kOwn, EActor::Hero);
    Role* second = Role::createWithRoleID(kOwn, EActor::Hero);
    fight->addTeammate(first, kPlayerFormation, Leader);
    fight->addTeammate(second, kPlayerFormation, ELineupPos::Member1);
    EXPECT_EQ(first->getCamp(), ECamp::Player);
    // Member1 takes cell 2 of the player's formation, hence y = 100 * 2.
    EXPECT_THAT(second->getIdlePos(), IsAt(100, 200));
    EXPECT_EQ(second->getOrganizePos(), ELineupPos::Member1);

    first->performDeath(false, {});
    EXPECT_FALSE(fight->isTeammateAllDead());
    second->performDeath(false, {});
    EXPECT_TRUE(fight->isTeammateAllDead());
    // No enemy was ever added, so this is the empty side's answer and not the result of a death.
    EXPECT_TRUE(fight->isEnemyAllDead());
}

TEST_F(FightScenes, AColourReachesEveryNodeBelowAndTheRootOnlyWhenNotSpared)
{
    const engine::Color gold{255, 200, 0};
    for (const bool spareRoot : {false, true}) {
        SCOPED_TRACE(spareRoot);
        engine::Node* root = engine::make<engine::Node>();
        engine::Node* child = engine::make<engine::Node>();
        engine::Node* grandchild = engine::make<engine::Node>();
        root->addChild(child);
        child->addChild(grandchild);

        setColorTraversal(root, gold, spareRoot);
        // A spared root keeps white, the colour it had before, while the nodes below it turn gold
        // all the same.
        EXPECT_EQ(root->getColor(), spareRoot ? engine::kWhite : gold);
        EXPECT_EQ(child->getColor(), gold);
        EXPECT_EQ(grandchild->getColor(), gold);
    }
    // Nothing to compare here: the call passes by returning from a null root.
    setColorTraversal(nullptr, gold, false);
}
