// When the guild's events run: one-off windows and windows that open at the start of every period.
#pragma once

#include <cstdint>

namespace TABLES {
struct TGuildEventType;
}

/// Seconds in a period kind: 1 an hour, 2 a day, 3 a week, 4 thirty days; any other kind is one second.
std::int64_t guildEventPeriodLength(int periodKind);
/// The start of the period that holds now, or `start` itself while it lies ahead.
std::int64_t computeCurrentPeriodTime(std::int64_t start, int periodKind);
/// The guild boss event that runs now, the first in table order; 0 when none does.
int getCurrentGuildBossID();
/// Seconds until the event's current window closes: its end when one-off, else the end of this period's window.
/// 0 for a missing record or an unknown mode; negative once the window has closed.
std::int64_t guildEventTimeLeft(int eventId);
