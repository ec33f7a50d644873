/*
 * Works out guild boss windows purely from the event rows and the `now` passed in, so every answer
 * for one moment should be asked with the same `now`. A one-off event has a single window from
 * start to end. A periodic one repeats a window of that same length from the start of each period,
 * which currentPeriodStart finds for the other functions.
 */
#include "data/rules/GuildBossCalendar.h"

#include "data/time/GameTime.h"

namespace guildboss {
namespace {

constexpr int kBossKind = 3;
constexpr int kOneOff = 1;
constexpr int kPeriodic = 2;

long long secondsOf(const TABLES::TableHour& hour)
{
    return ConvertGlobalTimeToTimeT(hour.time());
}

} // namespace

// A month is a flat thirty days, not a calendar month. The fallback of 1 keeps the modulo in
// currentPeriodStart from dividing by zero; the period start then equals `now`, so runningEvent
// never picks such an event.
long long periodLength(eActivityPeriodType period)
{
    switch (period) {
    case eActivityPeriodType::Hour: return 3600;
    case eActivityPeriodType::Day: return 86400;
    case eActivityPeriodType::Week: return 604800;
    case eActivityPeriodType::Month: return 2592000;
    }
    return 1;
}

long long currentPeriodStart(long long start, eActivityPeriodType period, long long now)
{
    const long long elapsed = now - start;
    if (elapsed < 0)
        return start;
    // With start 100, an hourly period and now 7400, elapsed is 7300, the remainder 100 and the
    // result 7300, which is start plus two periods.
    return now - elapsed % periodLength(period);
}

int runningEvent(std::span<const TABLES::TGuildEventType> events, long long now)
{
    for (const auto& event : events) {
        if (event.kind != kBossKind)
            continue;
        const long long start = secondsOf(event.start);
        const long long end = secondsOf(event.end);
        if (event.mode == kOneOff && start < now && now < end)
            return event.id;
        if (event.mode == kPeriodic) {
            const long long periodStart = currentPeriodStart(start, eActivityPeriodType(event.period), now);
            // Before the first period the difference is negative and passes the length test, so
            // `periodStart < now` is what keeps a future event out.
            if (now - periodStart < end - start && periodStart < now)
                return event.id;
        }
    }
    return 0;
}

long long secondsToNext(std::span<const TABLES::TGuildEventType> events, long long now)
{
    long long wait = 0;
    for (const auto& event : events) {
        if (event.kind != kBossKind)
            continue;
        const long long start = secondsOf(event.start);
        const long long end = secondsOf(event.end);
        if (event.mode == kOneOff) {
            if (now < start) // one that is over has nothing left to count down to
                wait = start - now;
        } else if (event.mode == kPeriodic) {
            const auto period = eActivityPeriodType(event.period);
            const long long periodStart = currentPeriodStart(start, period, now);
            const long long elapsed = now - periodStart;
            if (elapsed > end - start)
                wait = periodStart + periodLength(period) - now;
            else if (periodStart > now)
                wait = periodStart - now;
        }
    }
    return wait;
}

// Not clamped: the result is negative after a one-off has ended, or between the windows of a
// periodic event.
long long secondsLeft(const TABLES::TGuildEventType& event, long long now)
{
    const long long start = secondsOf(event.start);
    const long long end = secondsOf(event.end);
    if (event.mode == kOneOff)
        return end - now;
    if (event.mode == kPeriodic)
        return currentPeriodStart(start, eActivityPeriodType(event.period), now) + (end - start) - now;
    return 0;
}

} // namespace guildboss
