/*
 * Answers the same kind of window questions for guild events, but reads the local game clock
 * itself instead of taking a time. Periodic windows are placed by computeCurrentPeriodTime, and
 * both the search for a running boss and the time left build on it.
 */
#include "data/rules/GuildEventCalendar.h"

#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

namespace {

constexpr int kGuildBossKind = 3;
enum Mode : int { OneOff = 1, Periodic = 2 };

std::int64_t startOf(const TABLES::TGuildEventType& event)
{
    return ConvertGlobalTimeToTimeT(event.start.time());
}

std::int64_t endOf(const TABLES::TGuildEventType& event)
{
    return ConvertGlobalTimeToTimeT(event.end.time());
}

} // namespace

// Must stay nonzero for any kind, because the caller takes a remainder by it.
std::int64_t guildEventPeriodLength(int periodKind)
{
    switch (periodKind) {
    case 1: return 3600;
    case 2: return 86400;
    case 3: return 604800;
    case 4: return 2592000;
    default: return 1;
    }
}

std::int64_t computeCurrentPeriodTime(std::int64_t start, int periodKind)
{
    const std::int64_t now = GetLocalGameTimeT();
    const std::int64_t elapsed = now - start;
    if (elapsed < 0)
        return start;
    // Dropping the remainder lands on start plus a whole number of periods: three and a half days
    // into a daily event, it gives the start of the fourth day.
    return now - elapsed % guildEventPeriodLength(periodKind);
}

int getCurrentGuildBossID()
{
    const std::int64_t now = GetLocalGameTimeT();
    for (const TABLES::TGuildEventType& event : TABLES::GuildEvent::all()) {
        if (event.kind != kGuildBossKind)
            continue;
        const std::int64_t start = startOf(event);
        const std::int64_t end = endOf(event);
        // Both ends are exclusive, so an event does not count as running in the very second it
        // starts.
        if (event.mode == OneOff && start < now && now < end)
            return event.id;
        if (event.mode == Periodic) {
            const std::int64_t periodStart = computeCurrentPeriodTime(start, event.period);
            if (now - periodStart < end - start && periodStart < now)
                return event.id;
        }
    }
    return 0;
}

// Looks at the mode but not the kind, so it serves events other than the boss too.
std::int64_t guildEventTimeLeft(int eventId)
{
    const auto* event = TABLES::GuildEvent::find(eventId);
    if (!event)
        return 0;
    const std::int64_t start = startOf(*event);
    const std::int64_t end = endOf(*event);
    std::int64_t target = 0;
    if (event->mode == OneOff)
        target = end;
    else if (event->mode == Periodic)
        target = computeCurrentPeriodTime(start, event->period) + (end - start);
    else
        return 0;
    return target - GetLocalGameTimeT();
}
