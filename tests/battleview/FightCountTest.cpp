/*
 * Adds rows of damage to a UIFightCount panel for either side and checks the percentages its bars
 * show after playStartAction. Rows fill in the order of the addMemberData calls, and barOf finds a
 * row's bar by side and row, both counted from 1. It does not check the lookup, so the path must
 * exist.
 */
#include "battleview/results/UIFightCount.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/battleview/FieldTest.h"

namespace {

using Side = EUIFightCountMemberType;

float barOf(const UIFightCount& panel, int side, int row)
{
    return panel.find<engine::LoadingBar>(fmt::format("ScrollView/Member{}/Member{}/BarLV/Percent", side, row))
        ->getPercent();
}

} // namespace

using FightCount = FieldTest;

TEST_F(FightCount, BarsCompareWithTheHighestDamageOfBothSides)
{
    auto* panel = UIFightCount::create();
    panel->addMemberData(Side::Own, kOwn, 1, 3, 250);
    panel->addMemberData(Side::Own, kOwn, 1, 3, 1000);
    panel->addMemberData(Side::Enemy, kOwn, 1, 3, 500);
    panel->playStartAction();
    // The highest damage is 1000, so 250 gives 25 and the other side's 500 gives 50.
    EXPECT_FLOAT_EQ(barOf(*panel, 1, 1), 25);
    EXPECT_FLOAT_EQ(barOf(*panel, 1, 2), 100);
    EXPECT_FLOAT_EQ(barOf(*panel, 2, 1), 50);
    // Every row's bar, the rows that no member fills at 0.
    EXPECT_FLOAT_EQ(barOf(*panel, 1, 3), 0);
    EXPECT_FLOAT_EQ(barOf(*panel, 2, 7), 0);
    EXPECT_FALSE(panel->find("ScrollView/Member1/Member3")->isVisible());
}

TEST_F(FightCount, WithoutDamageTheBarsStayAsDrawnAndAnEighthRowIsIgnored)
{
    auto* panel = UIFightCount::create();
    // Read before any member is added, because the expected value is whatever the layout holds.
    const float drawn = barOf(*panel, 1, 1);
    for (int row = 0; row < 8; ++row)
        panel->addMemberData(Side::Own, kOwn, 1, 3, 0);
    panel->playStartAction();
    EXPECT_FLOAT_EQ(barOf(*panel, 1, 1), drawn);
    EXPECT_FLOAT_EQ(barOf(*panel, 1, 7), drawn);
    EXPECT_TRUE(panel->find("ScrollView/Member1/Member7")->isVisible());
}
