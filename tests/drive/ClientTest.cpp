#include "tests/driver/Client.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using drive::Client;
using namespace std::chrono_literals;

namespace {

// A finger's touches that take their time, as a button does that builds a screen when pressed.
class SlowFinger {
public:
    SlowFinger() : listener_(engine::input().addListener(-1))
    {
        listener_->onTouchBegan = [](const engine::Touch&) {
            std::this_thread::sleep_for(100ms);
            return true;
        };
        listener_->onTouchMoved = [](const engine::Touch&) { std::this_thread::sleep_for(25ms); };
        listener_->onTouchEnded = [](const engine::Touch&) { std::this_thread::sleep_for(50ms); };
    }
    ~SlowFinger() { engine::input().removeListener(listener_); }

private:
    engine::Listener* listener_;
};

class Driven : public testing::Test {
protected:
    Driven()
    {
        client.drawEveryFrame();
        client.waitFor([] { return engine::director().isChangingScene() ? "the scene is still changing" : ""; });
    }

    TempFolder home;
    Client client{{.content = VORNHALE_CONTENT, .home = home.path(), .screenshots = home.path()}};
};

TEST_F(Driven, ATapsWholeHandlingCountsInTheFrameAfterItsLift)
{
    const SlowFinger finger;
    client.tapAt({320, 568});
    const double tapped = client.lastFrame().milliseconds;
    EXPECT_GE(tapped, 100 + 50);
    client.frame();
    EXPECT_LT(client.lastFrame().milliseconds, tapped - 100) << "once";

    // A drag of four frames: its touch and four moves, each handled before a frame that shows nothing of it yet.
    client.drag({100, 500}, {300, 500}, 4 * engine::director().frameInterval());
    EXPECT_GE(client.lastFrame().milliseconds, 100 + 4 * 25 + 50);
}

TEST_F(Driven, TheHandlingOfALiftGoesToTheNextFrameThatIsDrawn)
{
    const SlowFinger finger;
    engine::input().touch(engine::TouchPhase::Began, 0, {320, 568});
    engine::director().stopAnimation(); // as in the background, where no frame is drawn
    client.lift([] { engine::input().touch(engine::TouchPhase::Ended, 0, {320, 568}); });
    client.frame();
    engine::director().startAnimation();
    client.frame();
    EXPECT_GE(client.lastFrame().milliseconds, 50);
}

} // namespace
