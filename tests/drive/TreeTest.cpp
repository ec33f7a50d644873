#include "tests/driver/Tree.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Widget.h"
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
        client.drawEveryFrame();
        client.waitFor([] { return engine::director().isChangingScene() ? "the scene is still changing" : ""; });
        const std::vector<Node*> shown = drive::shownNodes();
        const auto base =
            std::ranges::find_if(shown, [](const Node* node) { return drive::classOf(*node) == "UIGlobalBaseNode"; });
        if (base == shown.end())
            throw std::runtime_error("the town shows no screens");
        screen = engine::make<Node>();
        (*base)->addChild(screen, 10000);
        button = engine::Widget::create();
        button->setAnchorPoint({0, 0});
        button->setContentSize({200, 80});
        button->setPosition({220, 500});
        button->setTouchEnabled(true);
        screen->addChild(button);
        other = engine::make<Node>();
        (*base)->addChild(other, 10001);
        client.frame();
    }

    /// A picture of the other screen, or of the one given, of the size given, with its lower left corner at the point.
    void coverWithPicture(engine::Vec2 at, engine::Size size, Node* onScreen = nullptr, int z = 0)
    {
        const std::vector<Node*> shown = drive::shownNodes();
        const auto town = std::ranges::find_if(shown, [](const Node* node) {
            return dynamic_cast<const engine::Sprite*>(node) && !drive::pictureOf(*node).empty();
        });
        ASSERT_NE(town, shown.end()) << "the town shows no pictures";
        engine::Sprite* cover = engine::Sprite::createWithFrame(dynamic_cast<engine::Sprite*>(*town)->frame());
        cover->setAnchorPoint({0, 0});
        cover->setScaleX(size.width / cover->getContentSize().width);
        cover->setScaleY(size.height / cover->getContentSize().height);
        cover->setPosition(at);
        (onScreen ? onScreen : other)->addChild(cover, z);
        client.frame();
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

} // namespace
