#include "tests/driver/Client.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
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
    client.lift(0, [] { engine::input().touch(engine::TouchPhase::Ended, 0, {320, 568}); });
    client.frame();
    engine::director().startAnimation();
    client.frame();
    EXPECT_GE(client.lastFrame().milliseconds, 50);
}

// Each finger's touches go with its own lift: not with another finger's that is lifted first, nor with a key's.
TEST_F(Driven, AFingersTouchesGoWithItsOwnLift)
{
    const SlowFinger finger;
    using engine::TouchPhase;
    const auto touch = [](TouchPhase phase, int id, engine::Vec2 point) {
        return [=] { engine::input().touch(phase, id, point); };
    };
    const auto frameAfter = [&](const std::function<void()>& lift) {
        lift();
        client.frame();
        return client.lastFrame().milliseconds;
    };
    client.press(0, touch(TouchPhase::Began, 0, {200, 568}));
    client.frame();
    client.press(1, touch(TouchPhase::Began, 1, {440, 568}));
    client.frame();
    client.press(1, touch(TouchPhase::Moved, 1, {450, 568}));
    client.frame();

    // Finger 0 is lifted first: its touch and lift, not finger 1's touch and move.
    const double first = frameAfter([&] { client.lift(0, touch(TouchPhase::Ended, 0, {200, 568})); });
    EXPECT_GE(first, 100 + 50);
    EXPECT_LT(first, 100 + 50 + 100);
    // Finger 1 carries its own touch and move to its lift.
    EXPECT_GE(frameAfter([&] { client.lift(1, touch(TouchPhase::Ended, 1, {450, 568})); }), 100 + 25 + 50);

    // A touch that is never lifted hands nothing to a key.
    client.press(2, touch(TouchPhase::Began, 2, {320, 568}));
    client.frame();
    EXPECT_LT(frameAfter([&] { client.lift([] {}); }), 100);
}

} // namespace
