// Places in the content's text, the error that names one, and the small parsers that every step shares.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Place {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }
};

// A mistake in the content. The packer is a tool, so unlike the game it throws.
class Error : public std::runtime_error {
public:
    Error(const Place& place, const std::string& message) : std::runtime_error(place.text() + ": " + message) {}
};

template <typename... Args>
[[noreturn]] void fail(const Place& place, fmt::format_string<Args...> format, Args&&... args)
{
    throw Error(place, fmt::format(format, std::forward<Args>(args)...));
}

struct Line {
    Place place;
    std::string text;
};

// The lines that hold something. A comment starts with "# " at the start of a line or after a blank.
std::vector<Line> splitLines(const std::string& file, std::string_view text);

// Splits at the separator where it stands outside double quotes; the pieces are trimmed and never empty.
std::vector<std::string> split(std::string_view text, char separator = ' ');

std::string_view trim(std::string_view text);
bool isNumber(std::string_view word);
double toNumber(const Place& place, std::string_view word);

// One line for each value of the braces in its first word: "{001..020}" counts and "{a,b,c}" lists. Later braces
// step along with those and start over when they run out; "{}" repeats the first word's value.
std::vector<std::string> expandRanges(const Place& place, std::string_view line);

} // namespace pack
