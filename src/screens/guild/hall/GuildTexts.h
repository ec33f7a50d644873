// The words with which the guild pages show what a guild asks of those who join.
#pragma once

#include "data/text/Words.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace guildtexts {

/// The words of a guild's level conditions 1 to 4 and activities 1 to 3, in the order of their numbers.
enum class ConditionWord {
    AnyLevel = 54214,
    Level30 = 54213,
    Level45 = 54212,
    Level60 = 54211,
    NowAndThen = 54241,
    EveryDay = 54242,
    AllDayLong = 54243,
};
inline constexpr ConditionWord kLevelWords[] = {ConditionWord::AnyLevel, ConditionWord::Level30, ConditionWord::Level45,
                                                ConditionWord::Level60};
inline constexpr ConditionWord kActivityWords[] = {ConditionWord::NowAndThen, ConditionWord::EveryDay,
                                                   ConditionWord::AllDayLong};

/// A level condition from 1 to 4; any other reads as the first.
inline WordId levelConditionWord(int condition)
{
    return kLevelWords[condition >= 1 && condition <= std::ssize(kLevelWords) ? condition - 1 : 0];
}

/// An activity from 1 to 3; any other reads as the first.
inline WordId activityWord(int activity)
{
    return kActivityWords[activity >= 1 && activity <= std::ssize(kActivityWords) ? activity - 1 : 0];
}

/// "20:00".
inline std::string hour(int hour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2d:00", hour);
    return text;
}

} // namespace guildtexts
