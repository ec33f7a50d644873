#include "screens/hero/growth/UIHeroLvUp.h"

#include <gtest/gtest.h>

TEST(HeroLvUpList, SixHeroesFitTheFrameAndMoreGrowByLinesOfTwo)
{
    const std::pair<int, float> heights[] = {{0, 685}, {6, 685}, {7, 910}, {8, 910}, {9, 1135}};
    for (const auto& [heroes, height] : heights)
        EXPECT_EQ(UIHeroLvUp::contentHeightFor(heroes), height) << heroes;

    EXPECT_EQ(UIHeroLvUp::rowPosition(0, 910), engine::Vec2(25, 685));
    EXPECT_EQ(UIHeroLvUp::rowPosition(3, 910), engine::Vec2(305, 460));
    EXPECT_EQ(UIHeroLvUp::rowPosition(6, 910), engine::Vec2(25, 10));
}
