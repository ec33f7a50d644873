/*
 * Checks the game's calendar against a clock set by hand, so each expected moment can be worked
 * out exactly. The fixture sets the process's zone, the server's zone and the clock difference,
 * all of them shared state, and its destructor puts them back. Game time is the set time minus the
 * difference and minus the server's zone offset; showOnServerWall turns that sum round to reach a
 * chosen wall time. The countdown texts at the end need none of this.
 */
#include "data/time/GameTime.h"

#include "data/text/PlayerCode.h"
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>

namespace {

constexpr std::int64_t kFirstOfMay2015 = 1430438400; // a Friday

// The device stands in a zone with daylight saving, the server in another, and their clocks differ.
class GameTime : public testing::Test {
protected:
    GameTime()
    {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        SetServerTimeDt(-1000);
        SetServerTimeZone(18000);
    }

    ~GameTime() override
    {
        unsetenv("TZ");
        tzset();
        SetServerTimeDt(0);
        SetServerTimeZone(0);
        engine::clock::followSystem();
    }

    static void showOnServerWall(GlobalTime time)
    {
        engine::clock::set((ConvertGlobalTimeToTimeT(time) + 18000 - 1000) * 1000);
    }
};

TEST_F(GameTime, IsTheServersWallClock)
{
    engine::clock::set(kFirstOfMay2015 * 1000);

    // Midnight of 1 May, plus 1000 s and less 18000 s, is 30 April 19:16:40, a Thursday, hence
    // weekday 4.
    EXPECT_EQ(GetLocalGameTimeT(), kFirstOfMay2015 + 1000 - 18000);
    EXPECT_EQ(GetLocalGameTime(), (GlobalTime{15, 4, 30, 19, 16, 40, 4}));
    // Seconds count westward, so one hour east of UTC is negative; the summer hour of May is left
    // out.
    EXPECT_EQ(VhGetTimeZone(), -3600);
    EXPECT_EQ(GenGUID() / 100, 150430191640);
}

TEST_F(GameTime, ConvertsWithoutAnyZoneAndHoldsTheYearInRange)
{
    EXPECT_EQ(ConvertGlobalTimeToTimeT(GlobalTime::of(15, 5, 1)), kFirstOfMay2015);
    // Sunday is weekday 7 here, not 0.
    EXPECT_EQ(ConvertTimeTToGlobalTime(kFirstOfMay2015 + 2 * 86400 + 61), (GlobalTime{15, 5, 3, 0, 1, 1, 7}));

    EXPECT_EQ(ConvertGlobalTimeToTimeT(GlobalTime::of(200, 1, 1)), 2114380800); // 2037
    EXPECT_EQ(ConvertTimeTToGlobalTime(0).year, 0);
    EXPECT_EQ(ConvertTimeTToGlobalTime(4102444800).year, 37);
    EXPECT_EQ(ConvertTimeTToGlobalTime(INT64_MAX), GlobalTime{});
}

TEST_F(GameTime, ChaptersTurnAtFiveButBattlesAtMidnight)
{
    constexpr std::array<std::uint8_t, 7> kSundayOnly = {0, 0, 0, 0, 0, 0, 1};

    showOnServerWall(GlobalTime::of(15, 5, 4, 4, 59, 59)); // a Monday
    EXPECT_TRUE(CheckChapterWeekDay(kSundayOnly));
    // The battle day is already Monday; weekday 0 passes too, and values outside the week are
    // refused.
    for (int weekday = -1; weekday <= 8; ++weekday)
        EXPECT_EQ(CheckBattleWeekDay(weekday), weekday == 0 || weekday == 1) << weekday;

    engine::clock::advance(1000);
    EXPECT_FALSE(CheckChapterWeekDay(kSundayOnly));
}

TEST_F(GameTime, TheMonthTurnsAtFive)
{
    showOnServerWall(GlobalTime::of(16, 1, 1, 4, 59, 59));
    EXPECT_EQ(GetCurrentMonth(), 12);
    engine::clock::advance(1000);
    EXPECT_EQ(GetCurrentMonth(), 1);
}

TEST_F(GameTime, MeasuresAndPrintsDurations)
{
    showOnServerWall(GlobalTime::of(15, 5, 1, 1));
    EXPECT_TRUE(checkOverLastTime(GlobalTime::of(15, 5, 1), 3600));
    EXPECT_FALSE(checkOverLastTime(GlobalTime::of(15, 5, 1), 3601));
    // A start that still lies ahead is not over, even with no seconds to wait.
    EXPECT_FALSE(checkOverLastTime(GlobalTime::of(15, 5, 2), 0));

    EXPECT_EQ(ConvertSecondToHHMMSS(90061), "25:01:01");
}

TEST(ClockTexts, WriteTheHoursAsEachCountdownAsks)
{
    struct Case {
        std::int64_t seconds;
        ClockHours hours;
        const char* text;
    };
    // Without an hours field the minutes run on: 3725 s is 62:05. Blank pads the hours with a
    // space to two places, and longer hours just widen the text.
    constexpr Case kCases[] = {
        {3725, ClockHours::None, "62:05"},        {0, ClockHours::None, "00:00"},
        {3725, ClockHours::Padded, "01:02:05"},   {3725, ClockHours::Plain, "1:02:05"},
        {0, ClockHours::Plain, "0:00:00"},        {3725, ClockHours::Blank, " 1:02:05"},
        {360000, ClockHours::Blank, "100:00:00"}, {3600000, ClockHours::Blank, "1000:00:00"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(clockText(c.seconds, c.hours), c.text) << c.seconds << " seconds";
}

} // namespace
