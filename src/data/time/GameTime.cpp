/*
 * Turns the device clock into the server's wall clock and then into dates, weekdays and clock
 * texts. The two setters keep the correction in file-wide variables, both 0 until set, and
 * GetLocalGameTimeT subtracts them from the device's seconds; the other readings of "now" in game
 * time go through it. readCalendar makes dates from seconds, and gameDay first moves the time back
 * by five hours for checks that follow the game day.
 */
#include "data/time/GameTime.h"

#include "engine/base/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <ctime>

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kYear2000 = 100; // as std::tm counts years
constexpr int kLastYear = 37;

std::int64_t serverTimeDt = 0;
std::int64_t serverTimeZone = 0;

// Only the year is clamped: 31 December 1999 becomes 31 December 2000 but keeps the weekday of the
// real date. With the widest limits the year is just cut to a byte, so 1999 (-1) reads as 255. If
// the calendar call fails, the default date with weekday 0 comes back.
GlobalTime readCalendar(std::int64_t seconds, int firstYear, int lastYear)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    if (!gmtime_r(&time, &fields))
        return {};
    const int year =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{fields.tm_year} - kYear2000, firstYear, lastYear));
    GlobalTime date =
        GlobalTime::of(year, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    date.weekday = static_cast<std::uint8_t>(fields.tm_wday == 0 ? kDaysPerWeek : fields.tm_wday);
    return date;
}

/// The calendar day on which the running game day began.
GlobalTime gameDay()
{
    // At 04:59 on the 2nd this gives 23:59 on the 1st, and at 05:00 it gives midnight of the 2nd.
    return ConvertTimeTToGlobalTime(GetLocalGameTimeT() - kGameDayStartHour * kSecondsPerHour);
}

} // namespace

void SetServerTimeDt(std::int64_t seconds)
{
    serverTimeDt = seconds;
}

std::int64_t GetServerTimeDt()
{
    return serverTimeDt;
}

void SetServerTimeZone(std::int64_t seconds)
{
    serverTimeZone = seconds;
}

std::int64_t GetServerTimeZone()
{
    return serverTimeZone;
}

std::int64_t VhGetTimeZone()
{
    const auto now = static_cast<std::time_t>(engine::clock::seconds());
    std::tm fields{};
    if (!gmtime_r(&now, &fields))
        return 0;
    // The UTC fields are read again as local standard time. In a zone 8 hours ahead of UTC that
    // moment lies 28800 seconds earlier, so the result is -28800.
    fields.tm_isdst = 0;
    return std::mktime(&fields) - now;
}

std::int64_t GetLocalGameTimeT()
{
    return engine::clock::seconds() - serverTimeDt - serverTimeZone;
}

std::int64_t GetServerGameTimeT()
{
    return GetLocalGameTimeT();
}

GlobalTime GetLocalGameTime()
{
    return readCalendar(GetLocalGameTimeT(), INT_MIN, INT_MAX);
}

GlobalTime GetServerGlobalTime()
{
    return ConvertTimeTToGlobalTime(GetLocalGameTimeT());
}

GlobalTime ConvertTimeTToGlobalTime(std::int64_t seconds)
{
    return readCalendar(seconds, 0, kLastYear);
}

std::int64_t ConvertGlobalTimeToTimeT(const GlobalTime& time)
{
    std::tm fields{};
    fields.tm_year = kYear2000 + std::min<int>(time.year, kLastYear);
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // timegm reports failure as -1, which becomes 0 here.
    return std::max<std::int64_t>(timegm(&fields), 0);
}

bool checkOverLastTime(const GlobalTime& last, std::int64_t seconds)
{
    return GetLocalGameTimeT() - ConvertGlobalTimeToTimeT(last) >= seconds;
}

bool CheckBattleWeekDay(int weekday)
{
    return weekday == 0 || weekday == GetServerGlobalTime().weekday;
}

bool CheckChapterWeekDay(std::span<const std::uint8_t, 7> weekdays)
{
    const int weekday = gameDay().weekday;
    // Weekday 0 means that the date could not be worked out; without this test the index would be
    // -1.
    return weekday != 0 && weekdays[weekday - 1] != 0;
}

int GetCurrentMonth()
{
    return gameDay().month;
}

std::string ConvertSecondToHHMMSS(std::int64_t seconds)
{
    return clockText(seconds, ClockHours::Padded);
}

std::string clockText(std::int64_t seconds, ClockHours hours)
{
    // 7325 seconds give h = 2, m = 125 / 60 = 2 and s = 5. The form without hours divides the
    // whole span instead of using m, which gives 122:05.
    const std::int64_t h = seconds / kSecondsPerHour;
    const std::int64_t m = seconds % kSecondsPerHour / kSecondsPerMinute;
    const std::int64_t s = seconds % kSecondsPerMinute;
    switch (hours) {
    case ClockHours::None: return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, s);
    case ClockHours::Padded: return fmt::format("{:02}:{:02}:{:02}", h, m, s);
    case ClockHours::Plain: return fmt::format("{}:{:02}:{:02}", h, m, s);
    case ClockHours::Blank: return fmt::format("{:2}:{:02}:{:02}", h, m, s);
    }
    return {};
}
