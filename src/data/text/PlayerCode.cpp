/*
 * Converts player ids between 64-bit integers and base 36, and builds new ids from the game clock.
 * Both reading functions share `readBase36`: one turns an overflow into 0, the other tells it from
 * a real 0. An empty text reads as 0 and counts as fitting.
 */
#include "data/text/PlayerCode.h"

#include "data/time/GameTime.h"
#include "engine/base/Random.h"

#include <limits>
#include <optional>

namespace {

constexpr int kBase = 36;

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return 0;
}

// Nothing when the value does not fit 64 bits.
std::optional<std::int64_t> readBase36(std::string_view text)
{
    std::int64_t value = 0;
    for (const char c : text) {
        const int digit = digitValue(c);
        // Tested before the multiplication, since signed overflow is undefined.
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / kBase)
            return std::nullopt;
        value = value * kBase + digit;
    }
    return value;
}

} // namespace

std::string Hex_10_36(std::int64_t value)
{
    constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text;
    // Remainders come lowest digit first, so each goes in front: 46 gives A, then 1, hence "1A".
    for (; value > 0; value /= kBase)
        text.insert(text.begin(), kDigits[value % kBase]);
    return text;
}

std::int64_t Hex_36_10(std::string_view text)
{
    return readBase36(text).value_or(0);
}

bool fitsPlayerId(std::string_view text)
{
    return readBase36(text).has_value();
}

std::int64_t GenGUID()
{
    const GlobalTime now = GetLocalGameTime();
    std::int64_t id = now.year % 100;
    // Each part takes two decimal places, so year part 25 and month 3 make 2503.
    for (const int twoDigits : {now.month, now.day, now.hour, now.minute, now.second})
        id = id * 100 + twoDigits;
    return id * 100 + engine::random().below(100);
}
