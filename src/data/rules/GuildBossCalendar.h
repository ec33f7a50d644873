// When the guild boss events of the guild event table run, and how long until the next one opens.
#pragma once

#include "data/tables/GuildRecords.h"

#include <span>

enum class eActivityPeriodType : int { Hour = 1, Day = 2, Week = 3, Month = 4 };

namespace guildboss {

/// One second for an unknown type.
long long periodLength(eActivityPeriodType period);
/// The start of the period, counted from `start`, that holds `now`; `start` itself before it.
long long currentPeriodStart(long long start, eActivityPeriodType period, long long now);
/// The first boss event in table order that runs at `now`; 0 for none.
int runningEvent(std::span<const TABLES::TGuildEventType> events, long long now);
/// Seconds until a boss event opens, as the last event that has one says; 0 when none is due.
long long secondsToNext(std::span<const TABLES::TGuildEventType> events, long long now);
/// Seconds until this event's running period ends (a one-off: the event itself); 0 for an event of neither mode.
long long secondsLeft(const TABLES::TGuildEventType& event, long long now);

} // namespace guildboss
