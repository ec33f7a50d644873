/*
 * Composes short texts from the word table, with English to fall back on where a word is missing.
 * A word's "%d"s are filled from a list of numbers, while the fallback arrives with its numbers
 * already in it. Times are cut down to whole units, and negative spans count as zero.
 */
#include "screens/social/friend/FriendTexts.h"

#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "ui/screen/Toast.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// One and many have separate words, because putNumbers puts in figures but cannot change "hour" to
// "hours".
enum class Word {
    JustNow = 273,
    Hours = 274,
    OneHour = 275,
    Days = 276,
    OneDay = 277,
    DaysHours = 278,
    DayOneHour = 279,
    DayHours = 280,
    DaysOneHour = 281,
};

} // namespace

std::string putNumbers(std::string_view text, std::initializer_list<std::int64_t> numbers)
{
    std::string out;
    const std::int64_t* next = numbers.begin();
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A "%" at the very end is copied without reading past the text. When the numbers run out,
        // later "%d"s stay: "%d days %d hours" with 2 alone gives "2 days %d hours". Surplus
        // numbers are ignored.
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] == 'd' && next != numbers.end()) {
            out += std::to_string(*next++);
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

std::string wordWithNumbers(WordId word, std::string_view fallback, std::initializer_list<std::int64_t> numbers)
{
    const std::string text = wordOr(word, "");
    // The fallback is returned as it is, so the caller must have formatted it; a word whose text
    // is empty takes it too.
    return text.empty() ? std::string(fallback) : putNumbers(text, numbers);
}

std::string lastLoginText(std::int64_t secondsAgo)
{
    // Both divisions round down: 3599 seconds are still "Just recently", and 183600 seconds are 51
    // hours, hence 2 days and 3 hours.
    const std::int64_t hours = std::max<std::int64_t>(secondsAgo, 0) / kSecondsPerHour;
    const std::int64_t days = hours / 24;
    const std::int64_t h = hours % 24;
    if (days == 0) {
        if (h == 0)
            return wordOr(Word::JustNow, "Just recently");
        if (h == 1)
            return wordOr(Word::OneHour, "Login 1 hour ago");
        return wordWithNumbers(Word::Hours, fmt::format("Login {} hours ago", h), {h});
    }
    if (days == 1) {
        // The one span without a word of its own takes the free number between the others.
        if (h == 0)
            return wordOr(Word::OneDay, "Login 1 day ago");
        if (h == 1)
            return wordOr(Word::DayOneHour, "Login 1 day and 1 hour ago");
        return wordWithNumbers(Word::DayHours, fmt::format("Login 1 day and {} hours ago", h), {h});
    }
    if (h == 0)
        return wordWithNumbers(Word::Days, fmt::format("Login {} days ago", days), {days});
    if (h == 1)
        return wordWithNumbers(Word::DaysOneHour, fmt::format("Login {} days and 1 hour ago", days), {days});
    return wordWithNumbers(Word::DaysHours, fmt::format("Login {} days and {} hours ago", days, h), {days, h});
}

std::string clockText(std::int64_t seconds)
{
    // This calls the overload that also takes the hour style, not itself.
    return ::clockText(std::max<std::int64_t>(seconds, 0), ClockHours::Plain);
}

std::string levelText(int level)
{
    return fmt::format("LV:{}", level);
}

std::string messageWordOr(WordId word, std::string_view fallback)
{
    // A message is its word's first record alone: what continues it is not shown.
    const auto* record = TABLES::UIWord::find(word.value());
    // Unlike in wordWithNumbers, a record with an empty text is returned as it stands; the
    // fallback serves only when there is no record.
    return std::string(record ? record->text.view() : fallback);
}

void showFriendMessage(WordId word, std::string_view fallback)
{
    showToast(messageWordOr(word, fallback));
}
