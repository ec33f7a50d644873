// The words with which the guild pages show what a guild asks of those who join.
#pragma once

#include "data/text/Words.h"

#include <cstdio>
#include <string>

namespace guildtexts {

/// A level condition from 1 to 4; any other reads as the first.
inline WordId levelConditionWord(int condition)
{
    switch (condition) {
    case 2: return WordId(54213);
    case 3: return WordId(54212);
    case 4: return WordId(54211);
    default: return WordId(54214);
    }
}

/// An activity from 1 to 3; any other reads as the first.
inline WordId activityWord(int activity)
{
    switch (activity) {
    case 2: return WordId(54242);
    case 3: return WordId(54243);
    default: return WordId(54241);
    }
}

/// "20:00".
inline std::string hour(int hour)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2d:00", hour);
    return text;
}

} // namespace guildtexts
