// The arena's sums, shared by its pages and popups: reward brackets, bonuses and the texts of spans of time.
#pragma once

#include "data/tables/Tables.h"

#include <cstdint>
#include <string>

class Player;

namespace arena {

/// The first bracket in file order that holds the rank; null when none does.
const TABLES::TPVPRewardType* bracketOf(int rank);

/// The arena bonus of the sales pack while its time lasts, and of the VIP level, each as a fraction.
struct BonusParts {
    float pack = 0;
    float vip = 0;
};
BonusParts bonusParts(const Player& player);

/// An hourly amount raised by the bonus rate, cut toward zero in single precision.
int withBonus(int amount, float rate);

/// "MM:SS " for the wait until the next token or hour; the minutes do not wrap.
std::string minutesAndSeconds(std::int64_t seconds);
/// A word of the table with its "%d" replaced by the number; nothing else in it is read as a format.
std::string fillNumber(std::string text, std::int64_t number);
/// How long ago a fight was, by the words for seconds, minutes and hours; a day or more reads as 24 hours.
std::string timeSince(std::int64_t seconds);

/// List heights and cell places of the arena's lists: one column of cells 165 high.
float listHeight(int entries);
float cellY(float height, int position);
inline constexpr float kCellX = 15;

} // namespace arena
