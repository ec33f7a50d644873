/*
 * Formats the countdown to 05:00 with a leading space: 04:59:50 gives 00:00:10, and 06:00:00
 * counts to the next day, giving 23:00:00.
 */
#include "screens/missions/daily/MissionRows.h"

#include <fmt/format.h>

namespace daily {

std::string timeToReset(int secondOfDay)
{
    constexpr int kReset = 5 * 3600;
    constexpr int kNextReset = kReset + 24 * 3600;
    int left = 0;
    if (secondOfDay != kReset)
        left = (secondOfDay <= kReset ? kReset : kNextReset) - secondOfDay;
    return fmt::format(" {:02d}:{:02d}:{:02d}", left / 3600, left / 60 % 60, left % 60);
}

} // namespace daily
