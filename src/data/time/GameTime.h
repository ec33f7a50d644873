// The game's clock: the server's wall-clock time, whatever the device's clock and zone say.
//
// "Game seconds" are seconds whose reading as a UTC date gives the server's wall clock, so no conversion here
// applies a time zone or daylight saving.
#pragma once

#include "data/time/GlobalTime.h"

#include <cstdint>
#include <span>
#include <string>

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;
/// A day of play runs from this hour to the same hour of the next calendar day.
inline constexpr int kGameDayStartHour = 5;

/// The device's clock minus the server's, in seconds.
void SetServerTimeDt(std::int64_t seconds);
std::int64_t GetServerTimeDt();

/// How many seconds the server's wall clock lies behind UTC.
void SetServerTimeZone(std::int64_t seconds);
std::int64_t GetServerTimeZone();

/// How many seconds the device's standard time lies behind UTC.
std::int64_t VhGetTimeZone();

/// Now, in game seconds; the two names give the same value.
std::int64_t GetLocalGameTimeT();
std::int64_t GetServerGameTimeT();

/// Now, as a date. Only GetServerGlobalTime holds the year within 2000 to 2037.
GlobalTime GetLocalGameTime();
GlobalTime GetServerGlobalTime();

/// The year is held within 2000 to 2037.
GlobalTime ConvertTimeTToGlobalTime(std::int64_t seconds);
/// Years after 2037 count as 2037; the weekday is ignored.
std::int64_t ConvertGlobalTimeToTimeT(const GlobalTime& time);

/// Whether at least `seconds` have passed since `last`.
bool checkOverLastTime(const GlobalTime& last, std::int64_t seconds);

/// Whether today is that weekday (1 Monday to 7 Sunday; 0 = any). This one turns at midnight, not with the game day.
bool CheckBattleWeekDay(int weekday);
/// Whether the flag of the running game day is set; Monday comes first.
bool CheckChapterWeekDay(std::span<const std::uint8_t, 7> weekdays);
/// The month of the running game day.
int GetCurrentMonth();

/// "01:02:03"; the hours do not wrap at 24.
std::string ConvertSecondToHHMMSS(std::int64_t seconds);

/// How a clock text writes the hours before its minutes and seconds.
enum class ClockHours {
    None,   // "62:05": the minutes run on past 59
    Padded, // "01:02:05"
    Plain,  // "1:02:05"
    Blank,  // " 1:02:05": at least two places, the first a blank below ten hours
};
/// A span of seconds as a clock; minutes and seconds always have two digits.
std::string clockText(std::int64_t seconds, ClockHours hours);
