#include "battleview/units/LineupSwitch.h"
#include "tests/battleview/FieldTest.h"

using namespace engine;

class LineupWheel : public FieldTest {
protected:
    /// The leader and one member for each organize position from 1.
    LineupSwitch::Roles team(int members)
    {
        LineupSwitch::Roles roles;
        for (int position = 0; position <= members; ++position) {
            Role* role = place(kOwn, EActor::Hero, ECamp::Player, {100, 100});
            role->setOrganizePos(ELineupPos{position});
            role->setIdlePos(kPlayerFormation, ELineupPos{position});
            roles.emplace_back(role);
        }
        return roles;
    }

    /// The time of the wheel's one animation that this frame shows.
    static float shown(LineupSwitch& wheel, float hudDelta)
    {
        wheel.updateSwitch(hudDelta);
        return wheel.trackTime(0);
    }
};

TEST_F(LineupWheel, ShowsHowFarItIsTurnedAsATimeOfItsAnimation)
{
    EXPECT_EQ(LineupSwitch::createWithType(ETurnTeamType::Three), nullptr);
    Handle<LineupSwitch> wheel = LineupSwitch::createWithType(ETurnTeamType::Five);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FLOAT_EQ(shown(*wheel, 1), 2.0f);
    EXPECT_FLOAT_EQ(shown(*wheel, -1), 0.5f);
    EXPECT_FLOAT_EQ(shown(*wheel, 0), 0);

    // The arena's wheels turn only by themselves.
    wheel->setFollowsHud(false);
    EXPECT_FLOAT_EQ(shown(*wheel, 1), 0);
}

TEST_F(LineupWheel, GivesThePlacesFromTheFrontMemberOn)
{
    Handle<LineupSwitch> wheel = LineupSwitch::createWithType(ETurnTeamType::Five);
    const LineupSwitch::Roles roles = team(5);
    wheel->OnLineupSwitch(kPlayerFormation, roles, 4);

    // By organize position: the leader stays in front, 4 and 5 step up, 2 and 3 go to rest.
    const int places[] = {0, 3, 4, 5, 1, 2};
    for (int position = 0; position <= 5; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(roles[position]->getLineupPos(), ELineupPos{places[position]});
        EXPECT_EQ(roles[position]->isResting(), places[position] > 3);
    }
}

TEST_F(LineupWheel, TurnsByItselfTheShorterWay)
{
    Handle<LineupSwitch> wheel = LineupSwitch::createWithType(ETurnTeamType::Four);
    scene->addChild(wheel);
    const LineupSwitch::Roles roles = team(4);

    // Half-way through its turn a wheel of four places has gone half its step.
    const auto halfWay = [&](int front) {
        wheel->doAutoSwitchByHead(kPlayerFormation, roles, front);
        wait(Role::SWITCH_BEGIN_TIME + Role::SWITCH_AUTO_TIME / 2);
        const float time = shown(*wheel, 0);
        wait(1);
        return time;
    };

    // The first member stands in place 1 and is to stand in place 3: two places back.
    EXPECT_NEAR(halfWay(3), 0.5f, 0.03f);
    EXPECT_EQ(roles[1]->getLineupPos(), ELineupPos{3});
    EXPECT_EQ(roles[3]->getLineupPos(), ELineupPos{1});

    // From place 4 to the front: one place on, not three back.
    roles[1]->setIdlePos(kPlayerFormation, ELineupPos{4});
    EXPECT_NEAR(halfWay(1), 0.25f, 0.03f);
    EXPECT_EQ(roles[1]->getLineupPos(), ELineupPos{1});

    wheel->doAutoSwitchByStep(kPlayerFormation, roles, 0, 1);
    wheel->doAutoSwitchByHead(kPlayerFormation, roles, 5);
    wheel->doAutoSwitchByHead(kPlayerFormation, {roles[1]}, 1);
    EXPECT_EQ(wheel->getActionByTag(1), nullptr);
}
