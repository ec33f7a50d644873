// The name plates of the town's buildings: where they hang, and the red point that each carries.
#include "engine/render/SpriteFrame.h"
#include "shell/town/MainMenu.h"
#include "tests/ui/PackedUi.h"

namespace {

using Plates = PackedUi;

/// The plate that shows this picture, wherever it stands in the town, shown or hidden.
engine::ImageView* plateOf(engine::Node* node, std::string_view picture)
{
    if (auto* image = dynamic_cast<engine::ImageView*>(node); image && image->shownPicture() == picture)
        return image;
    for (engine::Node* child : node->getChildren())
        if (engine::ImageView* found = plateOf(child, picture))
            return found;
    return nullptr;
}

TEST_F(Plates, StandOnTheirAreasFootTheGatesHangsAndEachCarriesItsRedPointAsTag1)
{
    // The developers' panel in the town takes its buttons from the frames' sheet, which the game has added by then.
    engine::SpriteFrameCache::instance().addSheet("GUI/Frame0.plist");
    MainMenu* town = MainMenu::create();
    ASSERT_TRUE(town);
    // Each plate is 36 high (the sample's pictures); its area's centre and height are the town's own.
    struct Case {
        const char* picture;
        float x, y;
    };
    constexpr Case kCases[] = {
        {"UI_034_044_2.pkm", 75, 520 - 90 + 18},   // mail box: 120 x 180, on the area's foot
        {"UI_034_045_2.pkm", 295, 395 + 165 - 58}, // battle gate: 150 x 330, 40 below the area's top
        {"UI_034_038_2.pkm", 295, 1060 - 80 + 18}, // the workshop's 180 x 160 area, which is not in the town
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.picture);
        engine::ImageView* plate = plateOf(town, c.picture);
        ASSERT_TRUE(plate);
        EXPECT_EQ(plate->getPosition(), engine::Vec2(c.x, c.y));
        EXPECT_EQ(plate->getLocalZOrder(), 15);
        engine::Node* redPoint = plate->getChildByTag(1);
        ASSERT_TRUE(redPoint);
        EXPECT_FALSE(redPoint->isVisible());
        const engine::Size size = plate->getContentSize();
        EXPECT_EQ(redPoint->getPosition(), engine::Vec2(size.width - 12, size.height - 7));
    }

    engine::ImageView* workshop = plateOf(town, "UI_034_038_2.pkm");
    workshop->setVisible(true);
    town->checkEvent();
    EXPECT_FALSE(workshop->isVisible()) << "the workshop's plate is hidden at every refresh";
}

} // namespace
