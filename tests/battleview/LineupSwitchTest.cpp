#include "battleview/units/LineupSwitch.h"
#include "battleview/hud/UIGamePlay.h"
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

    /// A HUD of five places whose wheel the player has turned so many members on, or back.
    static UIGamePlay* turnedBy(int members)
    {
        constexpr int kMembers = 5;
        UIGamePlay* hud = UIGamePlay::create();
        hud->setTeamTurnType(ETurnTeamType::Five);
        if (members != 0)
            hud->turnMoveToMember((members + kMembers) % kMembers, true);
        return hud;
    }

    /// The time of the wheel's one animation that this frame shows.
    static float shown(LineupSwitch& wheel, const UIGamePlay* hud)
    {
        wheel.updateSwitch(hud);
        return wheel.trackTime(0);
    }
};

TEST_F(LineupWheel, ShowsHowFarItIsTurnedAsATimeOfItsAnimation)
{
    EXPECT_EQ(LineupSwitch::createWithType(ETurnTeamType::Three), nullptr);
    Handle<LineupSwitch> wheel = LineupSwitch::createWithType(ETurnTeamType::Five);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FLOAT_EQ(shown(*wheel, turnedBy(1)), 2.0f);
    EXPECT_FLOAT_EQ(shown(*wheel, turnedBy(-1)), 0.5f);
    EXPECT_FLOAT_EQ(shown(*wheel, turnedBy(0)), 0);

    // Without a HUD it holds its frame.
    EXPECT_FLOAT_EQ(shown(*wheel, turnedBy(1)), 2.0f);
    EXPECT_FLOAT_EQ(shown(*wheel, nullptr), 2.0f);

    // A crusade's and a raid's wheels follow the hand as a campaign's do; the arena's turn only by themselves.
    for (const int kind : {3, 4}) {
        wheel->setLevelKind(kind);
        EXPECT_FLOAT_EQ(shown(*wheel, turnedBy(-1)), 0.5f) << kind;
    }
    wheel->setLevelKind(2);
    EXPECT_FLOAT_EQ(shown(*wheel, turnedBy(1)), 0);

    // Made again for four places, a turn of one place back is 2.0 - 0.5 s in; a type without a wheel changes nothing.
    wheel->setLevelKind(1);
    EXPECT_FALSE(wheel->initialize(ETurnTeamType::Three));
    EXPECT_FLOAT_EQ(shown(*wheel, turnedBy(1)), 2.0f);
    EXPECT_TRUE(wheel->initialize(ETurnTeamType::Four));
    EXPECT_FLOAT_EQ(shown(*wheel, turnedBy(1)), 1.5f);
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

    // Where the formation is unknown nobody changes place, and each rests or fights by the place it still holds.
    const LineupSwitch::Roles others = team(5);
    wheel->OnLineupSwitch(kPlayerFormation + 100, others, 4);
    for (int position = 0; position <= 5; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(others[position]->getLineupPos(), ELineupPos{position});
        EXPECT_EQ(others[position]->isResting(), position > 3);
    }
}

TEST_F(LineupWheel, LeavesTheFirstOfTheListInFrontAndMovesOnlyTheFirstOfEachPosition)
{
    Handle<LineupSwitch> wheel = LineupSwitch::createWithType(ETurnTeamType::Four);
    LineupSwitch::Roles roles = team(4);
    // A member listed first, and a second member of organize position 2 who rests.
    std::swap(roles[0], roles[1]);
    Role* twin = place(kOwn, EActor::Hero, ECamp::Player, {100, 100});
    twin->setOrganizePos(ELineupPos::Member2);
    twin->setIdlePos(kPlayerFormation, ELineupPos{4});
    roles.emplace_back(twin);

    wheel->OnLineupSwitch(kPlayerFormation, roles, 2);
    // Organize positions 2, 3, 4, 1 take places 1 to 4, the first of the list among them; the leader, listed second,
    // and the member listed after another of its position keep theirs.
    EXPECT_EQ(roles[0]->getLineupPos(), ELineupPos{4});
    EXPECT_EQ(roles[1]->getLineupPos(), ELineupPos::Leader);
    EXPECT_EQ(roles[2]->getLineupPos(), ELineupPos{1});
    EXPECT_EQ(twin->getLineupPos(), ELineupPos{4});

    // With the leader first, it keeps the leader's place whatever the front.
    std::swap(roles[0], roles[1]);
    wheel->OnLineupSwitch(kPlayerFormation, roles, 3);
    EXPECT_EQ(roles[0]->getLineupPos(), ELineupPos::Leader);
    EXPECT_EQ(roles[3]->getLineupPos(), ELineupPos{1});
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
        const float time = shown(*wheel, turnedBy(0));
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
    // A member to turn by who has no place on the wheel: the leader, listed twice.
    wheel->doAutoSwitchByHead(kPlayerFormation, {roles[0], roles[0]}, 2);
    EXPECT_EQ(wheel->getActionByTag(1), nullptr);
}
