/*
 * Starts the desktop's opener for an address, and starts this program again in its own process.
 * Both pass their arguments as an array, so blanks and quotes in them need no escaping.
 */
#include "host/Processes.h"

#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The pointers lead into the strings themselves, so `arguments` must outlive them unchanged. The
// closing null marks the end for exec.
std::vector<char*> argumentPointers(std::vector<std::string>& arguments)
{
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The desktop's opener picks the program for the address's scheme.
void handToTheDesktop(const std::string& address, const char* failure)
{
    std::vector<std::string> arguments{"xdg-open", address};
    pid_t child = 0;
    if (::posix_spawnp(&child, "xdg-open", nullptr, nullptr, argumentPointers(arguments).data(), environ) != 0) {
        engine::log("{}", failure); // Not the address, which may hold the access key.
        return;
    }
    // An ended child remains a zombie until it is waited for; the detached thread does that
    // without holding up the game.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

} // namespace

void openInBrowser(const std::string& address)
{
    handToTheDesktop(address, "Cannot open the browser: xdg-open did not start");
}

void openMailComposer(const std::string& address)
{
    handToTheDesktop(address, "Cannot open the mail program: xdg-open did not start");
}

// {"vornhale", "--account", "7", "--preview"} becomes {"vornhale", "--preview"}: the two-word form
// also skips its value.
std::vector<std::string> restartArguments(std::span<const char* const> arguments)
{
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--account")
            ++i;
        else if (!argument.starts_with("--account="))
            kept.emplace_back(argument);
    }
    return kept;
}

void executeAgain(std::vector<std::string> arguments)
{
    ::execv("/proc/self/exe", argumentPointers(arguments).data());
}
