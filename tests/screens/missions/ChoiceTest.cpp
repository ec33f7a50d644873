// The two leader cards of a new player, as the screen hands the choice on.
#include "screens/missions/character/UIChooseCharacter.h"
#include "tests/ui/PackedUi.h"

using opening::Sex;

using Choice = PackedUi;

// The view stays usable after a confirm, so one view is confirmed three times, and each call has
// to report the card chosen at that moment.
TEST_F(Choice, StartsOnTheFemaleCardAndHandsOnTheChosenCardWithNoName)
{
    // The callback appends here by reference, so the list is declared before the view that fills
    // it.
    std::vector<std::pair<std::string, Sex>> confirmed;
    auto* view =
        engine::make<UIChooseCharacter>([&](const std::string& name, Sex sex) { confirmed.emplace_back(name, sex); });
    engine::director().runningScene()->addChild(view);
    frames(2);

    tap("FrameBtn_051");
    tap("MaleTouchArea");
    EXPECT_EQ(view->getDisplaySex(), Sex::Male);
    EXPECT_FALSE(view->find("MaleTouchArea")->isTouchEnabled()) << "the chosen card's area takes no touch";
    // A second tap on the chosen card must change nothing: the confirm after it still reports
    // Male.
    tap("MaleTouchArea");
    tap("FrameBtn_051");
    tap("FemaleTouchArea");
    EXPECT_EQ(view->getDisplaySex(), Sex::Female);
    tap("FrameBtn_051");

    using Pair = std::pair<std::string, Sex>;
    EXPECT_THAT(confirmed, testing::ElementsAre(Pair("", Sex::Female), Pair("", Sex::Male), Pair("", Sex::Female)));
    EXPECT_TRUE(view->find("Page_2_1")->isVisible());
    EXPECT_FALSE(view->find("Page_2_2")->isVisible());
}
