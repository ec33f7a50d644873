// One line from the control port, read word by word. What does not fit throws, and becomes the answer "error ...".
#pragma once

#include "standin/core/Account.h"

#include <stdexcept>

namespace standin {

class Command {
public:
    Command(std::string_view line, i64 accountId) : rest_(line), accountId_(accountId) { skipSpaces(); }

    template <class... Arguments>
    [[noreturn]] static void fail(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        throw std::invalid_argument(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    /// Of the account that the connection has named with "as".
    i64 accountId() const;
    /// That account; it is made if it has never been seen.
    Account& account() const;

    bool atEnd() const { return rest_.empty(); }
    /// Takes these words if they come next.
    bool accept(std::string_view words);
    std::string word();
    i64 number();
    i64 numberOr(i64 fallback) { return atEnd() ? fallback : number(); }
    std::string rest();

    /// What follows "ok" in the answer.
    std::string answer;

private:
    void skipSpaces();

    std::string_view rest_;
    i64 accountId_;
};

/// Carries a line out and gives its answer. `accountId` is the connection's own, which "as" changes.
std::string obey(std::string_view line, i64& accountId);

} // namespace standin
