// The texts that the friend screens compose: how long ago a player logged in, and a word with numbers in it.
#pragma once

#include "data/text/Words.h"

#include <cstdint>
#include <initializer_list>
#include <string>

/// Each "%d" of the text in turn takes the next number; anything else, other percent signs too, stays as it is.
std::string putNumbers(std::string_view text, std::initializer_list<std::int64_t> numbers);
/// The word with its "%d"s filled, or the fallback when the word is missing.
std::string wordWithNumbers(WordId word, std::string_view fallback, std::initializer_list<std::int64_t> numbers);

/// "Just recently", "Login 3 hours ago" and the like, for a log-in that many seconds ago.
std::string lastLoginText(std::int64_t secondsAgo);
/// Hours not padded, then minutes and seconds of two digits: "2:05:09"; "0:00:00" for nothing left.
std::string clockText(std::int64_t seconds);
/// "LV:" and the level.
std::string levelText(int level);
/// The first text of a word, or the English text when the table has no such word.
std::string messageWordOr(WordId word, std::string_view fallback);
/// That text shown as a toast.
void showFriendMessage(WordId word, std::string_view fallback);
