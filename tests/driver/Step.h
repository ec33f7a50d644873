// One line of a journey, read word by word.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace drive {

struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    throw Failure(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// The length of the text up to the first separator that stands outside double quotes.
std::size_t lengthUntil(std::string_view text, char separator);
std::string unquoted(std::string_view text);

class Step {
public:
    explicit Step(std::string_view line);

    bool atEnd() const { return rest_.empty(); }
    /// Takes the next words if they are these.
    bool take(std::string_view words);

    // These fail the journey when the line has no such thing next.

    /// Spaces between double quotes do not end it, and the quotes stay.
    std::string word();
    std::string text() { return unquoted(word()); }
    double number();
    int integer() { return static_cast<int>(number()); }
    std::string rest();

private:
    void skip(std::size_t length);

    std::string rest_;
};

} // namespace drive
