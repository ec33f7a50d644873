/*
 * Shows a line of text over a plate in a running game and checks what drive::whyIllegible and
 * drive::whyUnseen answer: an empty string when they find nothing wrong, else the reason. The
 * fixture starts a client and puts an empty node in front of the town. Each test fills that node
 * from back to front, with the plate, the text and sometimes a panel, and has a frame drawn before
 * it asks. The two answers can differ, as a text may be seen and still be too dark to read.
 */
#include "tests/driver/Legibility.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/drive/TownScreens.h"
#include "tests/driver/Client.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Color;
using engine::Node;

namespace {

// Texts on a screen of their own, in front of the town.
class Legibility : public testing::Test {
protected:
    Legibility()
    {
        Node& screens = townScreens(client);
        screen = engine::make<Node>(); // held by nothing until it is added
        screens.addChild(screen, 10000);
    }

    /// A plate of one colour, or of black and white squares of 6 points for a busy picture, over the text's place.
    void addGround(std::optional<Color> plain)
    {
        constexpr int kWidth = 400;
        constexpr int kHeight = 80;
        constexpr int kSquare = 6;
        engine::Image image{kWidth, kHeight, {}};
        for (int row = 0; row < kHeight; ++row) {
            for (int column = 0; column < kWidth; ++column) {
                // Neighbouring squares differ in parity: row 0, column 0 gives 0 and is white, row
                // 0, column 6 gives 1 and is black, row 6, column 6 gives 2 and is white again.
                const bool light = (row / kSquare + column / kSquare) % 2 == 0;
                const Color color = plain ? *plain : light ? engine::kWhite : engine::kBlack;
                image.pixels.push_back({color.r, color.g, color.b, 255});
            }
        }
        engine::Sprite* ground =
            engine::Sprite::createWithFrame(engine::SpriteFrame::whole(*engine::Texture::fromImage(image), "Plate"));
        ground->setPosition({320, 568});
        screen->addChild(ground);
    }

    // Draws a frame before it returns, so the ground must be added first; whatever is added or
    // changed afterwards needs a frame of its own.
    engine::Label* addText(Color color, std::uint8_t opacity, float outline = 0)
    {
        engine::Label* text = engine::Label::create("Claim your reward", {}, 28);
        text->setColor(color);
        text->setOpacity(opacity);
        if (outline > 0)
            text->setOutline(engine::kBlack, outline);
        text->setPosition({320, 568});
        screen->addChild(text);
        client.frame();
        return text;
    }

    // Declared before the client, whose setup takes its path, so that it is also destroyed after
    // it.
    TempFolder home;
    drive::Client client{{.content = VORNHALE_CONTENT, .home = home.path(), .screenshots = home.path()}};
    Node* screen = nullptr;
};

TEST_F(Legibility, AsksEveryLetterToStandOutFromWhatLiesRightBehindIt)
{
    struct Case {
        const char* what;
        std::optional<Color> ground; // none for a busy picture of black and white squares
        Color text;
        std::uint8_t opacity;
        float outline;
        bool legible;
    };
    const Color darkPlate = Color::hex(0x1c2430);
    // The last two cases come out nearly alike: white at opacity 50 over the dark plate blends to
    // about (73, 79, 89), close to the opaque grey's (64, 72, 80).
    const Case cases[] = {
        {"a plain white label on a dark plate", darkPlate, engine::kWhite, 255, 0, true},
        {"a dark label on a light plate", Color::hex(0xe8dcc0), Color::hex(0x3a2410), 255, 0, true},
        {"a faint white text on a busy picture", std::nullopt, engine::kWhite, 110, 0, false},
        {"a white text on a busy picture", std::nullopt, engine::kWhite, 255, 0, false},
        {"a white text with a black outline on a busy picture", std::nullopt, engine::kWhite, 255, 2, true},
        {"a grey text on a dark plate", darkPlate, Color::hex(0x404850), 255, 0, false},
        {"a faint white label on a dark plate", darkPlate, engine::kWhite, 50, 0, false},
    };
    for (const Case& one : cases) {
        addGround(one.ground);
        engine::Label* text = addText(one.text, one.opacity, one.outline);
        const std::string why = drive::whyIllegible(*text);
        EXPECT_EQ(why.empty(), one.legible) << one.what << ": " << why;
        // Without this the next case's text would lie over the plates and texts of the earlier
        // ones.
        screen->removeAllChildren();
    }
}

TEST_F(Legibility, FindsNothingToReadInATextThatSomethingInFrontHides)
{
    addGround(Color::hex(0x1c2430));
    engine::Label* text = addText(engine::kWhite, 255);
    // Legible to begin with, so that the later answer can only come from the panel.
    ASSERT_EQ(drive::whyIllegible(*text), "");
    engine::ColorLayer* panel = engine::ColorLayer::create(Color::hex(0x808080), {640, 200});
    panel->setPosition({0, 468});
    screen->addChild(panel);
    client.frame();
    EXPECT_EQ(drive::whyIllegible(*text), "draws nothing on the screen");
}

TEST_F(Legibility, SeesATextThatADimmingPanelDarkensButNotOneThatAPanelHides)
{
    addGround(Color::hex(0x1c2430));
    engine::Label* text = addText(Color::hex(0xb08a40), 255);
    engine::ColorLayer* dimming = engine::ColorLayer::create(engine::kBlack, {640, 200});
    // Black at 150 of 255 lets about 41% through: the text falls from (176, 138, 64) to about (72,
    // 57, 26) and the plate to about (12, 15, 20), still different but both dark.
    dimming->setOpacity(150);
    dimming->setPosition({0, 468});
    screen->addChild(dimming);
    client.frame();
    EXPECT_NE(drive::whyIllegible(*text), "");
    EXPECT_EQ(drive::whyUnseen(*text), "");

    // The same panel made opaque, so that its opacity alone turns a seen text into an unseen one.
    dimming->setOpacity(255);
    client.frame();
    EXPECT_EQ(drive::whyUnseen(*text), "draws nothing on the screen");
}

} // namespace
