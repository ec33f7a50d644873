#include "tests/driver/Tree.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widget.h"
#include "tests/drive/TownScreens.h"
#include "tests/driver/Client.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using drive::Client;
using engine::Node;

namespace {

// A button on a screen of its own, in front of the town, and a second screen in front of that.
class WholeButton : public testing::Test {
protected:
    WholeButton()
    {
        Node& screens = townScreens(client);
        screen = engine::make<Node>();
        screens.addChild(screen, 10000);
        button = addButton(*screen, {220, 500}, {200, 80});
        other = engine::make<Node>();
        screens.addChild(other, 10001);
        client.frame();
    }

    /// A picture of the other screen, or of the one given, of the size given, with its lower left corner at the point.
    /// It is opaque in a border of the width given and open in its middle, or opaque all over for a border of 0.
    engine::Sprite* coverWithPicture(engine::Vec2 at, engine::Size size, Node* onScreen = nullptr, int z = 0,
                                     int border = 0)
    {
        const int width = static_cast<int>(size.width);
        const int height = static_cast<int>(size.height);
        engine::Image image{width, height, {}};
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const bool open = border > 0 && std::min({row, column, height - 1 - row, width - 1 - column}) >= border;
                image.pixels.push_back(open ? engine::Image::Pixel{} : engine::Image::Pixel{200, 40, 160, 255});
            }
        }
        engine::Sprite* cover =
            engine::Sprite::createWithFrame(engine::SpriteFrame::whole(*engine::Texture::fromImage(image), "Frame"));
        cover->setAnchorPoint({0, 0});
        cover->setPosition(at);
        (onScreen ? onScreen : other)->addChild(cover, z);
        client.frame();
        return cover;
    }

    /// A widget that takes a touch, with its lower left corner at the point.
    engine::Widget* addButton(Node& onScreen, engine::Vec2 at, engine::Size size)
    {
        engine::Widget* added = engine::Widget::create();
        added->setAnchorPoint({0, 0});
        added->setContentSize(size);
        added->setPosition(at);
        added->setTouchEnabled(true);
        onScreen.addChild(added);
        return added;
    }

    TempFolder home;
    Client client{{.content = VORNHALE_CONTENT, .home = home.path(), .screenshots = home.path()}};
    Node* screen = nullptr;
    engine::Widget* button = nullptr;
    Node* other = nullptr;
};

TEST_F(WholeButton, IsWholeWhenNothingStandsOnIt)
{
    EXPECT_EQ(drive::whyNotTouchableAllOver(*button), "");
}

// A cover that misses the centre and the corners, as a round button over the middle of a wide one's edge.
TEST_F(WholeButton, IsNotWholeUnderAPictureOfAnotherScreenThatTakesNoTouch)
{
    coverWithPicture({310, 570}, {20, 20});
    EXPECT_EQ(drive::whyUntouchable(*button), "") << "its centre is free";
    EXPECT_NE(drive::whyNotTouchableAllOver(*button).find("meets"), std::string::npos)
        << drive::whyNotTouchableAllOver(*button);
}

TEST_F(WholeButton, IsNotWholeUnderATextOfAnotherScreen)
{
    engine::Label* text = engine::Label::create("Somebody says hello", {}, 12);
    text->setAnchorPoint({0, 0});
    text->setPosition({360, 505});
    other->addChild(text);
    client.frame();
    EXPECT_NE(drive::whyNotTouchableAllOver(*button).find("meets"), std::string::npos)
        << drive::whyNotTouchableAllOver(*button);
}

// A panel that only fills its box with a colour, as a dimming mask or a toast's plate, covers what lies behind it.
TEST_F(WholeButton, IsNotWholeUnderAColourOfAnotherScreen)
{
    for (const bool layer : {false, true}) {
        Node* shade = engine::ColorLayer::create(engine::Color::hex(0, 128), {30, 30});
        if (!layer) {
            engine::Layout* panel = engine::Layout::create({30, 30});
            panel->setBackgroundColor(engine::Color::hex(0x202020, 160));
            shade = panel;
        }
        shade->setPosition({380, 520});
        other->addChild(shade);
        client.frame();
        EXPECT_EQ(drive::whyUntouchable(*button), "") << "its centre is free";
        EXPECT_NE(drive::whyNotTouchableAllOver(*button).find("meets " + drive::pathOf(*shade)), std::string::npos)
            << drive::whyNotTouchableAllOver(*button);
        shade->removeFromParent();
    }
}

// A screen that the driver takes for the currency bar, since it bears that name.
class UIInfoBar : public Node {};

// A popup drawn over the bars may not stand on one: a bar's picture behind the button counts as one in front of it.
TEST_F(WholeButton, IsNotWholeOverAPictureOfABar)
{
    Node* bar = engine::make<UIInfoBar>();
    screen->getParent()->addChild(bar, 9999);
    coverWithPicture({400, 520}, {40, 40}, bar);
    const std::vector<Node*> shown = drive::shownNodes();
    ASSERT_LT(std::ranges::find(shown, bar), std::ranges::find(shown, button)) << "the bar is drawn behind the button";
    EXPECT_NE(drive::whyNotTouchableAllOver(*button).find("meets UIInfoBar"), std::string::npos)
        << drive::whyNotTouchableAllOver(*button);
}

TEST_F(WholeButton, IsNotWholeWhereAnotherWidgetTakesTheTouch)
{
    engine::Widget* taker = engine::Widget::create();
    taker->setAnchorPoint({0, 0});
    taker->setContentSize({12, 12});
    taker->setPosition({230, 540});
    taker->setTouchEnabled(true);
    other->addChild(taker);
    client.frame();
    EXPECT_NE(drive::whyNotTouchableAllOver(*button).find("is covered by"), std::string::npos)
        << drive::whyNotTouchableAllOver(*button);
}

TEST_F(WholeButton, IsWholeOverAPictureOfAnotherScreenThatIsNotABar)
{
    coverWithPicture({310, 570}, {20, 20});
    other->setLocalZOrder(-10000); // now behind the button's screen
    client.frame();
    EXPECT_EQ(drive::whyNotTouchableAllOver(*button), "");
}

// An ornament of the button's own screen, drawn after it and reaching over its edge, covers it as another's would.
TEST_F(WholeButton, IsNotWholeUnderAPictureOfItsOwnScreen)
{
    coverWithPicture({400, 560}, {40, 40}, screen);
    EXPECT_EQ(drive::whyUntouchable(*button), "") << "its centre is free";
    EXPECT_NE(drive::whyNotTouchableAllOver(*button).find("meets"), std::string::npos)
        << drive::whyNotTouchableAllOver(*button);
}

// Its label and its icon, which a layout places on it as its siblings, and its screen's backdrop are its own.
TEST_F(WholeButton, IsWholeUnderItsOwnLabelAndIconAndOverItsBackdrop)
{
    engine::Label* label = engine::Label::create("Claim", {}, 20);
    label->setPosition({320, 540});
    screen->addChild(label);
    coverWithPicture({230, 520}, {40, 40}, screen);
    coverWithPicture({100, 400}, {440, 300}, screen, -1);
    EXPECT_EQ(drive::whyNotTouchableAllOver(*button), "");
}

// A frame that the widget's own screen, or another, draws round it is open in its middle: the widget shows through.
// Where the frame's border crosses the widget, it covers it there.
TEST_F(WholeButton, IsWholeInAFramesOpenMiddleAndNotUnderItsBorder)
{
    for (Node* onScreen : {screen, other}) {
        engine::Sprite* frame = coverWithPicture({200, 480}, {240, 120}, onScreen, 0, 16);
        EXPECT_EQ(drive::whyNotTouchableAllOver(*button), "") << "framed on " << drive::classOf(*onScreen);
        frame->setPosition({250, 480}); // its left border now runs across the button's left part
        client.frame();
        EXPECT_NE(drive::whyNotTouchableAllOver(*button).find("meets " + drive::pathOf(*frame)), std::string::npos)
            << drive::whyNotTouchableAllOver(*button);
        frame->removeFromParent();
    }
}

// A list's row that its clipping frame hides cannot be seen over the widget; once scrolled into sight, it covers it.
TEST_F(WholeButton, IsWholeUnderARowThatAClippingFrameHides)
{
    engine::Layout* list = engine::Layout::create({300, 200});
    list->setAnchorPoint({0, 0});
    list->setPosition({180, 590}); // above the button, which ends at 580
    list->setClippingEnabled(true);
    other->addChild(list);
    engine::Sprite* row = coverWithPicture({60, -70}, {200, 40}, list); // lies on the button, out of the list's sight
    EXPECT_EQ(drive::whyNotTouchableAllOver(*button), "");

    list->setPosition({180, 530}); // as a scroll brings the row's top into sight
    row->setPosition({60, -10});
    client.frame();
    EXPECT_NE(drive::whyNotTouchableAllOver(*button).find("meets " + drive::pathOf(*row)), std::string::npos)
        << "the list now shows its row's top over the button: " << drive::whyNotTouchableAllOver(*button);
}

// A badge that belongs to a neighbouring button covers the widget even where it lies wholly on it; a badge of the
// widget's own, or a label that its layout places on it, does not.
TEST_F(WholeButton, IsNotWholeUnderANeighboursBadgeThoughItLiesWithin)
{
    engine::Sprite* own = coverWithPicture({176, 56}, {20, 20}, button); // at 396,556 on the screen
    EXPECT_EQ(drive::whyNotTouchableAllOver(*button), "") << "its own badge";

    own->removeFromParent();
    engine::Widget* neighbour = addButton(*screen, {430, 500}, {80, 80});
    engine::Sprite* badge = coverWithPicture({-34, 56}, {20, 20}, neighbour); // at 396,556 on the screen
    ASSERT_FLOAT_EQ(badge->getWorldBox().left(), 396);
    EXPECT_NE(drive::whyNotTouchableAllOver(*button).find("meets " + drive::pathOf(*badge)), std::string::npos)
        << drive::whyNotTouchableAllOver(*button);
}

} // namespace
