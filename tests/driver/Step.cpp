/*
 * Reads a journey line by consuming it from the front. The constructor drops the comment and the
 * outer blanks; each read then removes what it returns and the blanks after it, so the remainder
 * starts at the next word or is empty.
 */
#include "tests/driver/Step.h"

#include <charconv>
#include <utility>

namespace drive {

std::size_t lengthUntil(std::string_view text, char separator)
{
    bool quoted = false;
    std::size_t length = 0;
    for (; length < text.size() && (quoted || text[length] != separator); ++length)
        quoted ^= text[length] == '"';
    return length;
}

std::string unquoted(std::string_view text)
{
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

Step::Step(std::string_view line) : rest_(line.substr(0, lengthUntil(line, '#')))
{
    // On a blank line the search gives npos, and npos + 1 is 0, so everything goes.
    rest_.erase(rest_.find_last_not_of(" \t\r") + 1);
    skip(0);
}

void Step::skip(std::size_t length)
{
    rest_.erase(0, rest_.find_first_not_of(" \t", length));
}

bool Step::take(std::string_view words)
{
    // A space or the end must follow, so "tap" does not take the start of "tapped".
    if (!rest_.starts_with(words) || (rest_.size() > words.size() && rest_[words.size()] != ' '))
        return false;
    skip(words.size());
    return true;
}

std::string Step::word()
{
    if (atEnd())
        fail("the line ends too soon");
    std::string taken = rest_.substr(0, lengthUntil(rest_, ' '));
    skip(taken.size());
    return taken;
}

double Step::number()
{
    const std::string digits = word();
    const char* end = digits.data() + digits.size();
    double value = 0;
    // from_chars accepts no leading plus, so it is stepped over.
    if (std::from_chars(digits.data() + digits.starts_with('+'), end, value).ptr != end)
        fail("{} is not a number", digits);
    return value;
}

std::string Step::rest()
{
    return std::exchange(rest_, {});
}

} // namespace drive
