// The mark over a full magic mine, and the amount that rises from it when the mine is collected.
#include "engine/widgets/ImageView.h"
#include "shell/town/MagicMineMark.h"
#include "tests/ui/PackedUi.h"

namespace {

class MineMark : public PackedUi {
protected:
    static std::array<engine::Node*, 5> makeLayers()
    {
        std::array<engine::Node*, 5> layers{};
        for (engine::Node*& layer : layers) {
            layer = engine::make<engine::Node>();
            engine::director().runningScene()->addChild(layer);
        }
        return layers;
    }

    /// The digits that show, from the left, with their x in the mine's effect node.
    std::vector<std::pair<std::string, float>> shownDigits() const
    {
        std::vector<std::pair<std::string, float>> digits;
        for (engine::Node* node : layers[0]->getChildren())
            if (node != mark.hint())
                for (engine::Node* child : node->getChildren())
                    if (auto* digit = dynamic_cast<engine::ImageView*>(child); digit && digit->isVisible())
                        digits.emplace_back(digit->shownPicture(), digit->getPositionX());
        return digits;
    }

    std::array<engine::Node*, 5> layers = makeLayers();
    MagicMineMark mark{EMagicMineType::RedCrystal, layers};
};

TEST_F(MineMark, TheCollectedAmountRisesCentredOnTheMineInDigitPictures)
{
    mark.hint()->setVisible(true);
    mark.playCollected(120);
    EXPECT_FALSE(mark.hint()->isVisible());
    // The red crystal mine centres its number 15 points right of its mark; digit pictures 001 to 010 are 0 to 9.
    using Digits = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(shownDigits(), (Digits{{"UI_010_002.pkm", 0}, {"UI_010_003.pkm", 15}, {"UI_010_001.pkm", 30}}));
    wait(0.9f);
    EXPECT_TRUE(shownDigits().empty()) << "each digit hides once it has risen";

    mark.playCollected(7);
    EXPECT_EQ(shownDigits(), (Digits{{"UI_010_008.pkm", 15}}));
    wait(0.9f);
    mark.hint()->setVisible(true);
    mark.playCollected(0);
    EXPECT_TRUE(shownDigits().empty()) << "nothing collected shows no number";
    EXPECT_FALSE(mark.hint()->isVisible());
}

} // namespace
