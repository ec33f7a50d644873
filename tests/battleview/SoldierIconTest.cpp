/*
 * Checks the hero card by setting its head, property, stars and grey or masked look, and reading
 * the result back from its named parts. The fixture puts a fresh card on the scene for each test,
 * and its helpers turn part names into pictures, star positions and shading. Several tests first
 * set a valid state and then pass a value the card ignores, so that an unwanted reset would show.
 */
#include "battleview/hud/UISoldierCom.h"
#include "engine/render/Program.h"
#include "tests/battleview/FieldTest.h"

using engine::Color;
using engine::Node;
using engine::Widget;

class SoldierIcon : public FieldTest {
protected:
    // The icon is created by its member initialiser, which runs before this body, so it can
    // already be added.
    SoldierIcon() { scene->addChild(icon); }

    Widget* part(std::string_view name) const { return namedIn<Widget>(icon, name); }
    // Dereferences the part unchecked, so the name must exist on the card.
    std::string_view pictureOf(std::string_view name) const { return part(name)->shownPicture(); }
    Widget* star(int number) const { return part(fmt::format("UI_000_003_{}", number)); }
    std::vector<int> shownStarsX() const
    {
        std::vector<int> xs;
        // Collects by star number rather than by position, so comparing with a rising list also
        // proves that the stars stand in order. Fractions of x are cut off.
        for (int number = 1; number <= 5; ++number)
            if (star(number)->isVisible())
                xs.push_back(int(star(number)->getPositionX()));
        return xs;
    }
    static bool isGrey(const Node* node)
    {
        // Greyness is judged by the shader program of this one node, not by its colour or its
        // parents.
        return engine::ProgramCache::instance().keyOf(node->program()) == CustomShaders::kGrayScale;
    }
    // Alpha is left out, so opacity does not affect the comparison.
    static bool sameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    /// A hero of fire (property 2) whose head is picture 7.
    static constexpr int kFireHero = kOwn + 1;
    // Has to run before a card is given kFireHero, which otherwise has no record here.
    void addFireHero()
    {
        auto& record = tables.add<TABLES::Hero>(kFireHero);
        record.majorResist = 2;
        record.headPicture = 7;
    }

    UISoldierCom* icon = UISoldierCom::create();
};

TEST_F(SoldierIcon, ANewHeadIsATouchableTallCardWithHeadZeroTheNeutralEmblemAndNoStars)
{
    EXPECT_EQ(icon->getContentSize().width, 116);
    EXPECT_EQ(icon->getContentSize().height, 221);
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 0));
    EXPECT_TRUE(icon->isTouchEnabled());
    for (std::string_view name : {"hicon", "UI_002_024", "UI_002_101"})
        EXPECT_FALSE(part(name)->isTouchEnabled()) << name;
    EXPECT_EQ(pictureOf("hicon"), "hicon0000.pkm");
    EXPECT_EQ(pictureOf("UI_002_101"), "UI_002_100_0.pkm");
    EXPECT_TRUE(shownStarsX().empty());
    EXPECT_FALSE(icon->isMask());
}

TEST_F(SoldierIcon, OnlyTheFivePropertiesWithAnEmblemChangeIt)
{
    for (int property : {1, 2, 3, 6, 8}) {
        icon->setProperty(property);
        EXPECT_EQ(pictureOf("UI_002_101"), fmt::format("UI_002_100_{}.pkm", property));
    }
    // Starting from 3 shows that ignored values keep the last emblem. That includes 0, although a
    // new card shows emblem 0.
    icon->setProperty(3);
    for (int property : {0, 4, 5, 7, 9})
        icon->setProperty(property);
    EXPECT_EQ(pictureOf("UI_002_101"), "UI_002_100_3.pkm");
}

TEST_F(SoldierIcon, StarsStandCentredAtTheirCountsPlacesAndSixChangesNothing)
{
    const struct {
        int count;
        std::vector<int> xs;
    } cases[] = {{1, {57}}, {2, {49, 65}}, {3, {41, 57, 73}}, {4, {33, 49, 65, 81}}, {5, {24, 41, 57, 73, 89}}};
    // Stars are 16 or 17 apart around x 57: two stand at 49 and 65, three at 41, 57 and 73.
    for (const auto& [count, xs] : cases) {
        icon->setStarCount(count);
        EXPECT_EQ(shownStarsX(), xs) << count << " stars";
        for (int number = 1; number <= count; ++number) {
            EXPECT_EQ(star(number)->getPositionY(), 60);
            EXPECT_EQ(star(number)->shownPicture(), "UI_000_003_6.pkm");
        }
    }
    icon->setStarCount(3);
    icon->setStarCount(6);
    EXPECT_EQ(shownStarsX(), (std::vector<int>{41, 57, 73}));
    icon->setStarCount(0);
    EXPECT_TRUE(shownStarsX().empty());
    // A count of 0 hides the stars without moving them, so the first is still where a count of 3
    // put it.
    EXPECT_EQ(star(1)->getPositionX(), 41);
}

TEST_F(SoldierIcon, AHeroIdShowsItsHeadAndEmblemAndAnUnknownOneOnlyClearsThroughTheStarredForm)
{
    addFireHero();
    icon->setHeadAndStepLvByHeroID(kFireHero, 4);
    EXPECT_EQ(pictureOf("hicon"), "hicon0007.pkm");
    EXPECT_EQ(pictureOf("UI_002_101"), "UI_002_100_2.pkm");
    EXPECT_EQ(shownStarsX().size(), 4u);

    // No record was added for this id. The plain form then changes nothing, while the starred form
    // below resets the head to 0 and hides the stars despite the 4 passed in; both leave the
    // emblem alone.
    icon->setHeadByHeroID(kOwn + 2);
    EXPECT_EQ(pictureOf("hicon"), "hicon0007.pkm");
    EXPECT_EQ(shownStarsX().size(), 4u);

    icon->setHeadAndStepLvByHeroID(kOwn + 2, 4);
    EXPECT_EQ(pictureOf("hicon"), "hicon0000.pkm");
    EXPECT_TRUE(shownStarsX().empty());
    EXPECT_EQ(pictureOf("UI_002_101"), "UI_002_100_2.pkm");
}

TEST_F(SoldierIcon, GreyingTouchesTheHeadAndStarsTheShadowOnlyTheGrid)
{
    icon->setStarCount(2);
    icon->setIsGray(true);
    EXPECT_TRUE(isGrey(part("hicon")));
    // Two stars are shown, yet all five must be grey, so that raising the count later does not
    // reveal a coloured one.
    for (int number = 1; number <= 5; ++number)
        EXPECT_TRUE(isGrey(star(number))) << number;
    EXPECT_FALSE(isGrey(part("UI_002_024")));
    EXPECT_FALSE(isGrey(part("UI_002_101")));
    icon->setIsGray(false);
    EXPECT_FALSE(isGrey(part("hicon")));
    EXPECT_FALSE(isGrey(star(1)));

    icon->setGridShadow(true);
    EXPECT_TRUE(isGrey(part("UI_002_024")));
    // The grid is tinted as well as greyed, so lifting the shadow has to restore both the program
    // and white.
    EXPECT_TRUE(sameColor(part("UI_002_024")->getColor(), {166, 166, 166}));
    EXPECT_FALSE(isGrey(part("hicon")));
    icon->setGridShadow(false);
    EXPECT_FALSE(isGrey(part("UI_002_024")));
    EXPECT_TRUE(sameColor(part("UI_002_024")->getColor(), engine::kWhite));
}

TEST_F(SoldierIcon, AMaskBlackensTheHeadAndIsRemembered)
{
    icon->setMask(true);
    EXPECT_TRUE(icon->isMask());
    EXPECT_TRUE(sameColor(part("hicon")->getColor(), engine::kBlack));
    icon->setMask(false);
    EXPECT_FALSE(icon->isMask());
    EXPECT_TRUE(sameColor(part("hicon")->getColor(), engine::kWhite));
}
