/*
 * Turns one line of control text into an action and an answer. obey() wraps the line in a Command,
 * tries the built-in words "step" and "as", and otherwise lets runControl() look for a registered
 * control. Whatever is chosen takes its arguments from the same Command, whose text shrinks from
 * the front, so arguments are read in the order of the line. A failure throws through
 * Command::fail() and leaves obey() as text.
 */
#include "standin/core/Command.h"

#include "standin/core/Area.h"
#include "standin/core/World.h"
#include "standin/people/People.h"

#include <charconv>
#include <utility>

namespace standin {
namespace {

void runControl(Command& command)
{
    // Backwards, so that "set level" is tried before any "set".
    const auto& controls = registry().controls;
    for (auto entry = controls.rbegin(); entry != controls.rend(); ++entry) {
        if (command.accept(entry->first)) {
            entry->second.run(command);
            // A control that fails throws before this point, so only one that ran through marks
            // the world.
            World::current().markChanged();
            return;
        }
    }
    Command::fail("there is no control \"{}\"; \"help\" lists them", command.rest());
}

void help(Command& command)
{
    command.answer = "as ACCOUNT: the account that later lines mean | step MS: lets time pass and handles all frames";
    for (const auto& [name, control] : registry().controls)
        command.answer += fmt::format(" | {}{}{}", name, control.usage.starts_with(':') ? "" : " ", control.usage);
}

/// Every request that some area answers, as "game:1005/9": the connection, the command and the frame's length.
void listAnswers(Command& command)
{
    for (const auto& [key, handler] : registry().handlers) {
        const auto& [connection, id] = key;
        command.answer += fmt::format("{}{}:{}/{}", command.answer.empty() ? "" : " ",
                                      connection == Connection::Chat ? "chat" : "game", id, handler.length);
    }
}

const Area area = Area()
                      .control("help", ": this list", help)
                      .control("answers", ": the requests that are answered, as game:ID/LENGTH", listAnswers);

} // namespace

i64 Command::accountId() const
{
    // The id is 0 until "as" has named an account; negative ids are turned away here too.
    if (accountId_ <= 0)
        fail("name an account first, with \"as\"");
    return accountId_;
}

Account& Command::account() const
{
    return findOrCreateAccount(accountId());
}

bool Command::accept(std::string_view words)
{
    // The match must end at a space or at the end of the line: "step" takes "step 5" but not
    // "steps 5". On a mismatch nothing is consumed, so the caller can try other words.
    if (!rest_.starts_with(words) || (rest_.size() > words.size() && rest_[words.size()] != ' '))
        return false;
    rest_.remove_prefix(words.size());
    skipSpaces();
    return true;
}

std::string Command::word()
{
    if (atEnd())
        fail("the line ends too soon");
    std::string next(rest_.substr(0, rest_.find(' ')));
    accept(next);
    return next;
}

i64 Command::number()
{
    const std::string text = word();
    i64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" parses as 12 but stops at the x, so the second test refuses it. A value beyond 64 bits
    // sets the error.
    if (error != std::errc() || end != text.data() + text.size())
        fail("\"{}\" is not a number", text);
    return value;
}

std::string Command::rest()
{
    return std::string(std::exchange(rest_, {}));
}

void Command::skipSpaces()
{
    // When nothing but spaces is left the search gives npos, which min() brings down to the
    // length.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
}

std::string obey(std::string_view line, i64& accountId)
{
    Command command(line.substr(0, line.find_first_of("\r\n")), accountId);
    try {
        if (command.accept("step"))
            command.answer = std::to_string(World::current().step(command.number()));
        else if (command.accept("as"))
            accountId = command.number();
        else
            runControl(command);
        if (!command.atEnd())
            Command::fail("\"{}\" is more than this control takes", command.rest());
    } catch (const std::invalid_argument& fault) {
        return fmt::format("error {}", fault.what());
    }
    return command.answer.empty() ? "ok" : "ok " + command.answer;
}

} // namespace standin
