#include "shell/settings/HeadPicker.h"

#include "data/tables/Tables.h"
#include "engine/widgets/ScrollView.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/TestTables.h"
#include "ui/widgets/UIHeadCom.h"

using Pickers = ShellTest;
using engine::Vec2;

namespace {

struct Placed {
    int choice;
    Vec2 place;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& placed, std::ostream* out)
{
    *out << placed.choice << " at " << placed.place.x << "," << placed.place.y;
}

/// The picker, shown over the running scene until its cells have all come.
class ShownPicker {
public:
    explicit ShownPicker(HeadChoices choices) : picker_(engine::make<HeadPicker>(std::move(choices), [](int) {}))
    {
        engine::director().runningScene()->addChild(picker_);
        for (int frame = 0; frame < 60; ++frame)
            engine::director().advance(engine::director().frameInterval());
    }
    ~ShownPicker() { picker_->removeFromParent(); }

    engine::ScrollView& area() const { return *findArea(picker_); }
    float height() const { return area().getInnerContainerSize().height; }
    std::vector<Placed> cells() const
    {
        std::vector<Placed> cells;
        for (engine::Node* child : area().getInnerContainer()->getChildren())
            if (dynamic_cast<UIHeadComEX*>(child))
                cells.push_back({child->getTag(), child->getPosition()});
        return cells;
    }
    std::vector<std::pair<std::string, Vec2>> captions() const
    {
        std::vector<std::pair<std::string, Vec2>> captions;
        for (engine::Node* child : area().getInnerContainer()->getChildren())
            if (const auto* word = dynamic_cast<engine::Text*>(child->getChildByName("Word")))
                captions.emplace_back(word->getText(), child->getPosition());
        return captions;
    }

private:
    static engine::ScrollView* findArea(engine::Node* node)
    {
        if (auto* area = dynamic_cast<engine::ScrollView*>(node))
            return area;
        for (engine::Node* child : node->getChildren())
            if (auto* area = findArea(child))
                return area;
        return nullptr;
    }

    engine::Handle<HeadPicker> picker_;
};

} // namespace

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

TEST_F(Pickers, EveryGroupOfFramesStartsARowBelowItsCaption)
{
    launch();
    TestTables tables;
    // No frame of the first group. The second has two; the third four, past one whose picture is listed already and
    // one still locked; a fourth kind is no group at all.
    tables.set<TABLES::Frameflag>({{1, 2, 0, 11},
                                   {2, 2, 0, 12},
                                   {3, 3, 0, 13},
                                   {4, 3, 0, 11},
                                   {5, 3, 0, 14},
                                   {6, 3, 5, 15},
                                   {7, 3, 0, 16},
                                   {8, 3, 0, 17},
                                   {9, 4, 0, 18}});
    const ShownPicker picker(HeadChoices::frames({1, 1, [](int flag) { return flag != 5; }, [](int) { return 0; }}));

    // Three rows of 160, a margin of 15 above and below, and room for three captions.
    ASSERT_EQ(picker.height(), 660);
    // A cell stands 10 right of its slot and 50 below it, and 50 more below each caption before its group's.
    EXPECT_THAT(picker.cells(),
                testing::UnorderedElementsAre(Placed{1, {25, 435}}, Placed{2, {185, 435}}, Placed{3, {25, 225}},
                                              Placed{5, {185, 225}}, Placed{7, {345, 225}}, Placed{8, {25, 65}}));
    // The first caption 85 above its slot, the next 50 less.
    EXPECT_THAT(picker.captions(), testing::UnorderedElementsAre(testing::Pair(ToWordString(44017), Vec2{15, 570}),
                                                                 testing::Pair(ToWordString(44018), Vec2{15, 360})));
}

TEST_F(Pickers, TheHerosPortraitsAfterAFullRowStayOnTheList)
{
    launch();
    std::vector<int> portraits; // of the first five heroes, whose pictures the content has
    for (std::size_t i = 0; i < 5; ++i)
        portraits.push_back(TABLES::Hero::all()[i].headPicture);
    TestTables tables;
    for (int id = 1; id <= 5; ++id) {
        auto& hero = tables.add<TABLES::Hero>(id);
        hero.headPicture = static_cast<std::uint16_t>(portraits[id - 1]);
        hero.headIconKind = id <= 3 ? 1 : 2;
    }
    tables.set<TABLES::HeadFlag>({});
    const ShownPicker picker(HeadChoices::icons({1, 1, [](int) { return true; }, [](int) { return 7; }}));

    // The row after the three common portraits stays empty, so the two earned ones need a third row to stand on.
    EXPECT_EQ(picker.height(), 660);
    EXPECT_THAT(picker.cells(),
                testing::UnorderedElementsAre(Placed{portraits[0], {25, 435}}, Placed{portraits[1], {185, 435}},
                                              Placed{portraits[2], {345, 435}}, Placed{portraits[3], {25, 65}},
                                              Placed{portraits[4], {185, 65}}));
}
