/*
 * Moves a finger over a member wheel and checks when it starts to turn, where it settles and what
 * it shows. The fixture is itself the wheel's face, so the wheel's reports land in its counters.
 * In these tests 106 points of dragging are one member, and a drag to the left leads to the next
 * members.
 */
#include "battleview/hud/MemberWheel.h"
#include "engine/audio/Audio.h"
#include "tests/support/Stage.h"

using engine::Vec2;

class HudWheel : public Stage, private MemberWheel::Face {
protected:
    HudWheel()
    {
        wheel.type = ETurnTeamType::Six;
        wheel.oneSeatOnly = false;
    }

    /// Within one frame, then the finger stays until `lift`.
    void dragBy(float dx)
    {
        wheel.touchBegan(kStart);
        wheel.touchMoved(kStart + Vec2(dx, 0));
        last = kStart + Vec2(dx, 0);
    }
    void lift() { wheel.touchEnded(last); }

    static constexpr Vec2 kStart{400, 110};
    Vec2 last = kStart;
    int turnsStarted = 0;
    int settledReported = 0;
    float shownAt = -1;
    // Declared before the wheel, which is constructed with them, so that they are built first and
    // destroyed after it.
    engine::Timers timers;
    MemberWheel wheel{*this, timers};

private:
    void showWheelAt(float position) override { shownAt = position; }
    void onTurnStarted(bool) override { ++turnsStarted; }
    void onFingerLifted() override {}
    void onSettled(bool reported) override { settledReported += reported; }
};

TEST_F(HudWheel, AFingerHeldStillTurnsItAfterAMomentAndLetsItSpringBack)
{
    wheel.touchBegan(kStart);
    wait(0.3f);
    EXPECT_EQ(turnsStarted, 0);
    wait(0.14f);
    EXPECT_EQ(turnsStarted, 1);
    EXPECT_TRUE(wheel.isTurning());
    EXPECT_FALSE(wheel.takesTouches());
    lift();
    wait(0.44f);
    EXPECT_EQ(settledReported, 1);
    EXPECT_EQ(wheel.front(), 0);
    EXPECT_FALSE(wheel.isTurning());
}

// A drag of -159 is 1.5 members and settles on 2, while -152 is 1.43 and settles on 1. In a ring
// of six, 106 goes back from 0 to 5, and seven members on from 0 is 1.
TEST_F(HudWheel, AFiftyPointDragTurnsItAtTheNextFrameAndItSettlesOnTheNearestMember)
{
    const struct {
        float dx;
        int front;
    } cases[] = {{-120, 1}, {-170, 2}, {-159, 2}, {-152, 1}, {106, 5}, {-7 * 106, 1}};
    for (const auto& [dx, front] : cases) {
        wheel.settleAt(0);
        turnsStarted = 0;
        dragBy(dx);
        wait(kFrame);
        EXPECT_EQ(turnsStarted, 1) << dx;
        lift();
        wait(0.44f);
        EXPECT_EQ(wheel.front(), front) << dx;
        EXPECT_EQ(wheel.moveDelta(), 0) << dx;
    }
}

TEST_F(HudWheel, ATapIsNoTurn)
{
    wheel.touchBegan(kStart);
    wheel.touchMoved(kStart + Vec2(-30, 0));
    wheel.touchEnded(kStart + Vec2(-30, 0));
    wait(1);
    EXPECT_EQ(turnsStarted, 0);
    EXPECT_EQ(settledReported, 0);
    EXPECT_EQ(shownAt, 0);
}

// A drag of -120 would settle on member 1, not the required 2, so the wheel returns to 0; -212 is
// exactly two members.
TEST_F(HudWheel, UnderTheTutorialsLockADragThatMissesTheMemberSpringsBack)
{
    wheel.requiredMember = 2;
    dragBy(-120);
    wait(kFrame);
    lift();
    wait(0.44f);
    EXPECT_EQ(wheel.front(), 0);
    dragBy(-212);
    wait(kFrame);
    lift();
    wait(0.44f);
    EXPECT_EQ(wheel.front(), 2);
}

// Each case starts where the last one ended: 0, 1, 1, 2, 1, 0, then back round the ring to 3. The
// swipe of exactly 50 does not count, hence five reports for six swipes.
TEST_F(HudWheel, WithOneSeatOnlyASwipeOfMoreThanFiftyPointsTurnsItByOne)
{
    wheel.oneSeatOnly = true;
    wheel.type = ETurnTeamType::Four;
    const struct {
        float dx;
        int front;
    } cases[] = {{-51, 1}, {-50, 1}, {-80, 2}, {51, 1}, {60, 0}, {60, 3}};
    for (const auto& [dx, front] : cases) {
        wheel.touchBegan(kStart);
        wheel.touchEnded(kStart + Vec2(dx, 0));
        wait(0.1f);
        EXPECT_EQ(wheel.front(), front) << dx;
    }
    EXPECT_EQ(settledReported, 5);
}

TEST(WheelLooks, LingersNearEachMemberAndLightsTheFrontSeats)
{
    EXPECT_NEAR(MemberWheel::eased(2.2f), 2.0533f, 1e-3f);
    EXPECT_NEAR(MemberWheel::eased(2.5f), 2.5f, 1e-3f);
    EXPECT_NEAR(MemberWheel::eased(2.8f), 2.9467f, 1e-3f);

    // The front member and the next two are lit, also across the end of the ring. Half-way between
    // seats, the member leaving and the one arriving both have 190, midway between 125 and 255.
    const struct {
        int member;
        float position;
        int brightness;
    } cases[] = {{0, 0, 255},    {2, 0, 255},    {3, 0, 125},    {5, 0, 125}, {0, 0.5f, 190},
                 {3, 0.5f, 190}, {0, 4.5f, 255}, {1, 4.5f, 190}, {1, 5, 255}, {2, 5, 125}};
    for (const auto& [member, position, brightness] : cases)
        EXPECT_EQ(MemberWheel::brightnessOf(member, position, 6), brightness) << member << " at " << position;
}

TEST_F(HudWheel, FourMembersWrapPastTheEndAndClickOncePerWholeUnitOfWheelTime)
{
    wheel.type = ETurnTeamType::Four;
    int clicks = 0;
    engine::Audio::instance().setObserver(
        [&clicks](std::string_view file) { clicks += file.find("sound_battle_change") != std::string_view::npos; });
    // 212 points are one unit of wheel time, two members; the ring of four is two units round.
    wheel.touchBegan(kStart);
    // Steps of 10 pass the marks one at a time: the first click comes between 200 and 220 points,
    // at 212, and the second at 424.
    for (float dx = -10; dx >= -530; dx -= 10) {
        wheel.touchMoved(kStart + Vec2(dx, 0));
        if (dx == -200) {
            EXPECT_EQ(clicks, 0);
        } else if (dx == -220) {
            EXPECT_EQ(clicks, 1);
        }
    }
    // The observer refers to the local count, so it is taken off before the test returns.
    engine::Audio::instance().setObserver({});
    EXPECT_EQ(clicks, 2);
    EXPECT_NEAR(shownAt, 1, 1e-3f); // two and a half units round: past member 0 again, and on to member 1
    EXPECT_NEAR(wheel.moveDelta(), std::fmod(530.0f / 106, 4), 1e-3f);
}
