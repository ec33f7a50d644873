/*
 * Computes the arena's reward brackets and bonuses, turns spans of time into texts, and gives list
 * cells their places. The functions keep no state: they read the game tables, the player and the
 * game clock, and return plain values. The "ago" texts go through withNumber, which looks up the
 * word and fills in its number.
 */
#include "screens/guild/arena/ArenaRules.h"

#include "data/player/Player.h"
#include "data/text/Words.h"
#include "data/time/GameTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace arena {
namespace {

enum class Word { SecondsAgo = 44517, MinutesAgo = 44518, HoursAgo = 44519 };

constexpr int kArenaBonusPack = 3;
constexpr std::int64_t kLongestShownSpan = 86401;
constexpr int kMostHoursShown = 24;

constexpr float kRowHeight = 165;
constexpr float kListMargin = 10;
constexpr float kShortListHeight = 664;
constexpr int kShortList = 4;
constexpr int kColumns = 1;

std::string withNumber(Word word, std::int64_t number)
{
    return fillNumber(ToWordString(word), number);
}

} // namespace

const TABLES::TPVPRewardType* bracketOf(int rank)
{
    // The bounds are widened to signed 64 bits, so the rank is compared as a signed number
    // whatever the width of the table's fields.
    for (const auto& bracket : TABLES::PVPReward::all())
        if (std::int64_t{bracket.firstRank} <= rank && rank <= std::int64_t{bracket.lastRank})
            return &bracket;
    return nullptr;
}

BonusParts bonusParts(const Player& player)
{
    BonusParts parts;
    // A missing pack or VIP record leaves its part at 0; a percent of 25 becomes 0.25.
    const auto* pack = TABLES::SalesPack::find(kArenaBonusPack);
    if (pack && GetLocalGameTimeT() < static_cast<std::int32_t>(player.payData().goddessBufferEnd))
        parts.pack = static_cast<float>(pack->goddessPercent) / 100;
    if (const auto* vip = TABLES::VIP::find(player.GetVipLv()))
        parts.vip = static_cast<float>(vip->arenaBonusPercent) / 100;
    return parts;
}

int withBonus(int amount, float rate)
{
    // The rate is the whole factor and not just the addition: 101 at a rate of 1.5 is 151.5 and
    // gives 151.
    return static_cast<int>(static_cast<float>(amount) * rate);
}

std::string minutesAndSeconds(std::int64_t seconds)
{
    return clockText(std::max<std::int64_t>(seconds, 0), ClockHours::None) + " ";
}

std::string fillNumber(std::string text, std::int64_t number)
{
    // Only the first "%d" is replaced, and a text without one comes back unchanged.
    if (const auto at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(number));
    return text;
}

std::string timeSince(std::int64_t seconds)
{
    if (seconds >= kLongestShownSpan)
        return withNumber(Word::HoursAgo, kMostHoursShown);
    // The units are cut, not rounded: 7199 seconds read as 1 hour and 3599 as 59 minutes.
    if (seconds >= kSecondsPerHour)
        return withNumber(Word::HoursAgo, seconds / kSecondsPerHour);
    if (seconds < kSecondsPerMinute)
        return withNumber(Word::SecondsAgo, seconds);
    return withNumber(Word::MinutesAgo, seconds / kSecondsPerMinute);
}

float listHeight(int entries)
{
    // Up to three entries get the fixed height; four give 4 * 165 + 20 = 680.
    if (entries < kShortList)
        return kShortListHeight;
    const int rows = (entries + kColumns - 1) / kColumns;
    return static_cast<float>(rows) * kRowHeight + 2 * kListMargin;
}

float cellY(float height, int position)
{
    // Position 0 is the top row: in a list 680 high it stands at 515, and position 3 at 20.
    return height - kRowHeight * static_cast<float>(position / kColumns + 1);
}

} // namespace arena
