// The words with which the guild pages show what a guild asks of those who join.
#pragma once

#include "data/player/GuildRecords.h"
#include "data/text/Words.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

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

/// "20:00~23:00".
inline std::string hours(int from, int to)
{
    return hour(from) + "~" + hour(to);
}

/// The label's word, ": " and the value, as the settings page writes its lines.
template <class W>
std::string labelled(W label, std::string_view value)
{
    return ToWordString(label).append(": ").append(value);
}

/// The labels of the lines that say what a guild asks of those who join.
enum class ConditionLabel { Hours = 54209, Level = 54210, Activity = 54215 };

/// How a condition's value follows its label: right after the label's word, or as `labelled` joins them.
enum class Joining { AfterTheWord, AfterAColon };

inline std::string conditionLine(ConditionLabel label, std::string_view value, Joining joining = Joining::AfterTheWord)
{
    return joining == Joining::AfterAColon ? labelled(label, value) : ToWordString(label).append(value);
}

/// What a guild asks, a line each: its active hours, the level it asks and its activity.
struct ConditionLines {
    std::string hours, level, activity;
};

/// `hours` as the page writes them, the level condition and the activity read as their words.
inline ConditionLines conditionLines(std::string_view hours, EGuildLevel level, EGuildActive activity,
                                     Joining joining = Joining::AfterTheWord)
{
    return {conditionLine(ConditionLabel::Hours, hours, joining),
            conditionLine(ConditionLabel::Level, ToWordString(levelConditionWord(static_cast<int>(level))), joining),
            conditionLine(ConditionLabel::Activity, ToWordString(activityWord(static_cast<int>(activity))), joining)};
}

} // namespace guildtexts
