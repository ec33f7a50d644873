#include "shell/settings/HeadPicker.h"

#include "data/tables/Tables.h"
#include "tests/shell/ShellTest.h"

using Pickers = ShellTest;

TEST_F(Pickers, AHerosPortraitIsEarnedAtStepSevenAndStartsANewRow)
{
    launch();
    const auto& hero = *std::ranges::find(TABLES::Hero::all(), 2, &TABLES::THeroType::headIconKind);
    const auto iconsAtStep = [&](int step) {
        return HeadChoices::icons({1, 1, [](int) { return false; }, [&](int id) { return id == hero.id ? step : 0; }});
    };

    const std::vector common = iconsAtStep(6).cells;
    const std::vector all = iconsAtStep(7).cells;
    ASSERT_EQ(all.size(), common.size() + 1);
    EXPECT_EQ(all.back().choice, hero.headPicture);
    EXPECT_TRUE(all.back().caption);
    EXPECT_EQ(all.back().slot, common.size() + 3 - common.size() % 3);
}
