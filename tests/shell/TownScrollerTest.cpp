// The town under a finger: each move is caught up with, and a quick release flings it by the whole span of the drag.
#include "shell/town/TownScroller.h"
#include "tests/shell/ShellTest.h"

using TownScroll = ShellTest;

// The span of a fling runs from where the first move ends to where the last one ends. Three moves
// of -50 bring the town from -400 to -550, and the span of -100 takes it on to -650; moves of 20
// and 30 give -350 and then 30 more, -320.
TEST_F(TownScroll, FlingsByTheWholeSpanOfADragThatEndsWithinTwoFramesOfItsLastLivelyMove)
{
    const struct {
        const char* what;
        float from;
        std::vector<float> moves; // up is positive
        int framesBeforeRelease;
        bool locked;
        float to;
    } drags[] = {
        {"a quick release flings by the span", -400, {-50, -50, -50}, 2, false, -650},
        {"a slow one stays where the finger left it", -400, {-50, -50, -50}, 3, false, -550},
        {"up, a quick release", -400, {20, 30}, 0, false, -320},
        {"small moves never fling", -400, {-5, -5, -5}, 0, false, -415},
        {"a locked town neither follows nor flings", -400, {-50, -50, -50}, 0, true, -400},
        {"the top cuts a fling off", -900, {-50, -50}, 0, false, -980},
        {"the bottom stops a drag", -20, {50}, 3, false, 0},
    };
    launch();
    frame();
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.what);
        auto* node = engine::make<engine::Node>();
        engine::director().runningScene()->addChild(node);
        TownScroller scroller(node);
        scroller.setLocked(drag.locked);
        scroller.jumpTo(drag.from);

        scroller.begin();
        for (const float dy : drag.moves)
            scroller.move({0, dy});
        // Each update counts as one frame that the finger rests: after two the release still
        // flings, after three it does not.
        for (int i = 0; i < drag.framesBeforeRelease; ++i)
            scroller.update();
        scroller.release();
        // Ninety frames let the town catch up and the fling run out before its place is measured.
        for (int i = 0; i < 90; ++i) {
            frame();
            scroller.update();
        }
        EXPECT_NEAR(node->getPositionY(), drag.to, 0.01f);
        node->removeFromParent();
    }
}
