#include "ui/screen/ScreenFit.h"
#include "engine/scene/Node.h"
#include "engine/scene/Viewport.h"

#include <gtest/gtest.h>

#include <utility>

using engine::Node;

namespace {

class ScreenFitTest : public testing::Test {
protected:
    static void screen(float height)
    {
        engine::viewport().setFrameSize({640, height});
        engine::viewport().setCriticalSize({640, 960});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
    }
    ~ScreenFitTest() override { screen(1136); }

    static engine::Handle<Node> node(engine::Vec2 at, engine::Size size = {0, 0}, engine::Vec2 anchor = {0, 0})
    {
        engine::Handle<Node> made = engine::make<Node>();
        made->setPosition(at);
        made->setContentSize(size);
        made->setAnchorPoint(anchor);
        return made;
    }
};

// Each fit kind moves a node by the fit offset: the visible origin's x plus half of what the width has beyond 640, and
// the height that the screen loses at each end, none on the design's 1136 or a taller screen.
TEST_F(ScreenFitTest, EachFitKindMovesANodeByItsPartOfTheFitOffset)
{
    using enum uicommon::EFixUIPosition;
    const struct {
        engine::Size frame;
        engine::Vec2 offset;
        engine::Vec2 moves[6];
    } screens[] = {
        {{640, 1136}, {0, 0}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, -31.68f}, {0, 80}}},
        {{640, 960}, {0, 88}, {{0, -88}, {0, 88}, {0, 0}, {0, 0}, {0, 0}, {0, 88}}},
        {{720, 960}, {0, 88}, {{0, -88}, {0, 88}, {0, 0}, {0, 0}, {0, 0}, {0, 88}}}, // visible from x -40, 720 wide
        // Visible from y -125, where nothing is drawn below 0: the bars at the edges stay on the drawn design.
        {{640, 1386}, {0, 0}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, -76.68f}, {0, 80}}},
    };
    for (const auto& [frame, offset, moves] : screens) {
        engine::viewport().setFrameSize(frame);
        engine::viewport().setCriticalSize({640, 960});
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        EXPECT_EQ(uicommon::fitOffset(), offset) << frame.width << "x" << frame.height;
        for (const auto kind : {Top, Bottom, Left, Right, UpperMiddle, RaisedBottom}) {
            const auto part = node({100, 500});
            uicommon::fitToScreen(part.get(), kind);
            const engine::Vec2 moved = part->getPosition() - engine::Vec2(100, 500);
            EXPECT_NEAR(moved.x, moves[static_cast<int>(kind)].x, 1e-3) << frame.height << " kind " << int(kind);
            EXPECT_NEAR(moved.y, moves[static_cast<int>(kind)].y, 1e-3) << frame.height << " kind " << int(kind);
        }
    }
}

// On 640x960 the design loses 88 points at each end; the talk button stands 12 lower than the top bar's loss.
TEST_F(ScreenFitTest, AShortScreenSqueezesTheBandBetweenItsBarsAndATallOneLeavesItBe)
{
    screen(960);
    EXPECT_FLOAT_EQ(uicommon::talkButtonLowering(), 12);

    // A part from 126 to 926 goes to 214 .. 826 (the band's top also gives up the 12): scale 612 / 800.
    const auto part = node({15, 126});
    uicommon::shrinkBetweenTheBars(part.get(), 126, 926, 12);
    EXPECT_FLOAT_EQ(part->getScale(), 612.0f / 800);
    EXPECT_FLOAT_EQ(part->getPosition().x, 320 - 305 * 612.0f / 800);
    EXPECT_FLOAT_EQ(part->getPosition().y, 214);

    // A list anchored at its foot rises by the cut and loses both cuts and the 12; one anchored at its middle keeps
    // its foot there too.
    const auto foot = node({30, 205}, {580, 690});
    uicommon::shortenBetweenTheBars(foot.get(), 12);
    EXPECT_FLOAT_EQ(foot->getContentSize().height, 690 - 188);
    EXPECT_FLOAT_EQ(foot->getPosition().y, 293);
    const auto middle = node({320, 550}, {580, 690}, {0.5f, 0.5f});
    uicommon::shortenBetweenTheBars(middle.get());
    EXPECT_FLOAT_EQ(middle->getPosition().y - middle->getContentSize().height / 2, 205 + 88);

    // A whole page shrinks, but its backdrop stays where and as large as it was.
    const auto page = node({0, 0}, {640, 1136});
    const auto backdrop = node({320, 568});
    backdrop->setName("PageBack");
    page->addChild(backdrop);
    uicommon::shrinkPageBetweenTheBars(page.get(), 104, 986, 12, {"PageBack"});
    const float scale = (986 - 104 - 188.0f) / (986 - 104);
    EXPECT_FLOAT_EQ(page->getScale(), scale);
    EXPECT_NEAR(page->getPosition().y + 104 * scale, 192, 0.01);
    EXPECT_NEAR(page->getPosition().y + 986 * scale, 986 - 100, 0.01);
    EXPECT_NEAR(page->getPosition().x + backdrop->getPosition().x * scale, 320, 0.01);
    EXPECT_NEAR(page->getPosition().y + backdrop->getPosition().y * scale, 568, 0.01);
    EXPECT_FLOAT_EQ(backdrop->getScale() * scale, 1);

    // A shop's list whose foot is under the button bar loses the cut there only; its top stays.
    const auto shop = node({5, 130}, {630, 540});
    uicommon::shortenAboveTheButtonBar(shop.get());
    EXPECT_FLOAT_EQ(shop->getPosition().y, 218);
    EXPECT_FLOAT_EQ(shop->getPosition().y + shop->getContentSize().height, 670);

    // A page whose foot is clear of the bar shrinks below the top alone: 220 stays, 1005 comes down to 905.
    const auto below = node({0, 0}, {640, 1136});
    uicommon::shrinkPageInto(below.get(), {220, 1005}, {220, 905}, {});
    const float belowScale = 685.0f / 785;
    EXPECT_FLOAT_EQ(below->getScale(), belowScale);
    EXPECT_NEAR(below->getPosition().y + 220 * belowScale, 220, 0.01);
    EXPECT_NEAR(below->getPosition().y + 1005 * belowScale, 905, 0.01);
    EXPECT_NEAR(below->getPosition().x + 320 * belowScale, 320, 0.01);

    // A page that stands elsewhere, anchored at its middle, maps its points as the design's would go; what it keeps
    // stays where it was on the screen.
    const auto moved = node({360, 598}, {640, 1136}, {0.5f, 0.5f});
    const auto frame = node({100, 900});
    frame->setName("Frame");
    moved->addChild(frame);
    const auto onScreen = [&](engine::Vec2 local) { return moved->toParent().apply(local); };
    const engine::Vec2 frameBefore = onScreen(frame->getPosition());
    uicommon::shrinkPageInto(moved.get(), {220, 1005}, {220, 905}, {"Frame"});
    for (const engine::Vec2 local : {engine::Vec2(0, 0), engine::Vec2(320, 568), engine::Vec2(600, 1000)}) {
        const engine::Vec2 design = local + engine::Vec2(40, 30); // where it stood before
        const engine::Vec2 at = onScreen(local);
        EXPECT_NEAR(at.x, 320 + (design.x - 320) * belowScale, 0.01) << local.x << "," << local.y;
        EXPECT_NEAR(at.y, 220 + (design.y - 220) * belowScale, 0.01) << local.x << "," << local.y;
    }
    EXPECT_NEAR(onScreen(frame->getPosition()).x, frameBefore.x, 0.01);
    EXPECT_NEAR(onScreen(frame->getPosition()).y, frameBefore.y, 0.01);
    EXPECT_FLOAT_EQ(frame->getScale() * moved->getScale(), 1);

    // A tall popup comes down until what stands below 920 clears the talk button (whose foot is at 887 here), as long
    // as its foot then stays above the button bar (whose top is at 192 here). One with less room below it, or whose
    // foot already stands on the bar, shrinks instead between the two, 6 clear of each, its mask as it was.
    {
        const auto popup = node({0, 10});
        EXPECT_FLOAT_EQ(uicommon::fitBelowTheTalkButton(popup.get(), 920, 260, "Mask"), 39);
        EXPECT_FLOAT_EQ(popup->getPosition().y, 10 - 39);
        EXPECT_FLOAT_EQ(popup->getScale(), 1);
    }
    for (const float foot : {218.0f, 192.0f, 140.0f}) {
        const auto popup = node({0, 10});
        const auto mask = node({0, 0});
        mask->setName("Mask");
        popup->addChild(mask);
        EXPECT_FLOAT_EQ(uicommon::fitBelowTheTalkButton(popup.get(), 920, foot, "Mask"), 0) << foot;
        EXPECT_NEAR(popup->getScale(), (881 - 198) / (920 - foot), 1e-4) << foot;
        EXPECT_NEAR(popup->toParent().apply({320, foot - 10}).y, 198, 0.01) << foot;
        EXPECT_NEAR(popup->toParent().apply({320, 920 - 10}).y, 881, 0.01) << foot;
        EXPECT_NEAR(popup->toParent().apply(mask->getPosition()).y, 10, 0.01) << foot;
        EXPECT_FLOAT_EQ(popup->getScale() * mask->getScale(), 1) << foot;
    }
    EXPECT_FLOAT_EQ(uicommon::fitBelowTheTalkButton(node({0, 0}).get(), 850, 140, "Mask"), 0);

    screen(1136);
    EXPECT_FLOAT_EQ(uicommon::fitBelowTheTalkButton(node({0, 0}).get(), 1000, 140, "Mask"), 0);
    EXPECT_FLOAT_EQ(uicommon::talkButtonLowering(), 0);
    const auto untouched = node({15, 126}, {610, 800});
    uicommon::shrinkBetweenTheBars(untouched.get(), 126, 926, 12);
    uicommon::shortenBetweenTheBars(untouched.get(), 12);
    uicommon::shrinkPageBetweenTheBars(untouched.get(), 126, 926, 12, {});
    uicommon::shortenAboveTheButtonBar(untouched.get());
    EXPECT_FLOAT_EQ(untouched->getScale(), 1);
    EXPECT_EQ(untouched->getPosition(), engine::Vec2(15, 126));
    EXPECT_FLOAT_EQ(untouched->getContentSize().height, 800);
}

} // namespace
