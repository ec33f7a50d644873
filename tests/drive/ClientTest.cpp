#include "tests/driver/Client.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

using drive::Client;

namespace {

// What a finger's touches cost the main thread, by the thread's own clock, which a busy machine does not stretch: a
// frame's own share of it is a few milliseconds, less than any of these.
constexpr double kTouchWork = 100;
constexpr double kMoveWork = 60;
constexpr double kLiftWork = 40;

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Keeps the main thread at work for so long, as a button does that builds a screen when pressed.
void work(double milliseconds)
{
    const double start = threadMilliseconds();
    while (threadMilliseconds() - start < milliseconds) {
    }
}

// A finger's touches that take their time.
class SlowFinger {
public:
    SlowFinger() : listener_(engine::input().addListener(-1))
    {
        listener_->onTouchBegan = [](const engine::Touch&) {
            work(kTouchWork);
            return true;
        };
        listener_->onTouchMoved = [](const engine::Touch&) { work(kMoveWork); };
        listener_->onTouchEnded = [](const engine::Touch&) { work(kLiftWork); };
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
    const double tapped = client.lastFrame().threadMilliseconds;
    EXPECT_GE(tapped, kTouchWork + kLiftWork);
    // The two clocks are read a few microseconds apart, around the same work.
    EXPECT_GE(client.lastFrame().milliseconds, tapped - 0.1) << "the wall's clock runs at least as fast";
    client.frame();
    EXPECT_LT(client.lastFrame().threadMilliseconds, kLiftWork) << "once";

    // A drag of four frames: its touch and four moves, each handled before a frame that shows nothing of it yet.
    client.drag({100, 500}, {300, 500}, 4 * engine::director().frameInterval());
    EXPECT_GE(client.lastFrame().threadMilliseconds, kTouchWork + 4 * kMoveWork + kLiftWork);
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
    EXPECT_GE(client.lastFrame().threadMilliseconds, kLiftWork);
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
        return client.lastFrame().threadMilliseconds;
    };
    client.press(0, touch(TouchPhase::Began, 0, {200, 568}));
    client.frame();
    client.press(1, touch(TouchPhase::Began, 1, {440, 568}));
    client.frame();
    client.press(1, touch(TouchPhase::Moved, 1, {450, 568}));
    client.frame();

    // Finger 0 is lifted first: its touch and lift, not finger 1's touch nor its move.
    const double first = frameAfter([&] { client.lift(0, touch(TouchPhase::Ended, 0, {200, 568})); });
    EXPECT_GE(first, kTouchWork + kLiftWork);
    EXPECT_LT(first, kTouchWork + kLiftWork + kMoveWork);
    // Finger 1 carries its own touch and move to its lift.
    EXPECT_GE(frameAfter([&] {
                  client.lift(1, touch(TouchPhase::Ended, 1, {450, 568}));
              }),
              kTouchWork + kMoveWork + kLiftWork);

    // A touch that is never lifted hands nothing to a key; its finger keeps it for its own lift.
    client.press(2, touch(TouchPhase::Began, 2, {320, 568}));
    client.frame();
    EXPECT_LT(frameAfter([&] { client.lift([] {}); }), kLiftWork);
    EXPECT_GE(frameAfter([&] { client.lift(2, touch(TouchPhase::Ended, 2, {320, 568})); }), kTouchWork + kLiftWork);
}

} // namespace
