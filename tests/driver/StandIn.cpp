#include "tests/driver/StandIn.h"

#include "tests/driver/Step.h"

#include <algorithm>
#include <csignal>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace drive {
namespace {

int connectTo(int port)
{
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    const int on = 1;
    // Sends short lines at once instead of holding them back to be joined with later ones.
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        fail("cannot reach the stand-in's controls");
    }
    return connection;
}

} // namespace

std::string needsTheStandIn(const ServerAddresses& servers)
{
    if (!servers.areOthers())
        return "this step needs the stand-in";
    return fmt::format("this step needs the stand-in, but the game plays against the servers of {}, whose controls "
                       "and frames the driver cannot reach",
                       servers.configUrl);
}

StandInProcess::StandInProcess(const std::string& program, const std::string& content, const std::string& database,
                               const StandInOptions& options)
{
    std::vector<std::string> arguments{program,      "--content", content,  "--database", database,
                                       "--accounts", "veteran",   "--seed", "1"};
    if (options.controls)
        arguments.emplace_back("--controls");
    if (!options.frameLog.empty())
        arguments.insert(arguments.end(), {"--frame-log", options.frameLog});
    // Points into the strings of `arguments`, so it is filled after the last of them is added;
    // growing that vector could move them.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (process_ = fork()) < 0)
        fail("cannot start the stand-in");
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies made by dup2 do not close on exec, while both original ends do.
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execv(program.c_str(), argv.data());
        // Leaves without running the exit handlers and flushing the buffers inherited from the
        // driver.
        _exit(EXIT_FAILURE);
    }
    // With this end held by the child alone, its death shows as the end of the stream rather than
    // an endless wait.
    close(ends[1]);
    std::istringstream ready(console_.emplace(ends[0]).receive().value_or(""));
    if (!(ready >> addresses_.configUrl >> addresses_.updateUrl >> addresses_.controlPort))
        fail("{} did not start", program);
}

StandInProcess::~StandInProcess()
{
    kill(process_, SIGKILL);
    // Collects the dead child, which would otherwise stay as a zombie.
    waitpid(process_, nullptr, 0);
}

Controls::Controls(int port, std::string_view account) : channel_(connectTo(port))
{
    // Names the account before any other request goes over this connection.
    ask(fmt::format("as {}", account));
}

std::vector<LoggedFrame> Controls::frames()
{
    std::vector<LoggedFrame> frames;
    std::istringstream log(ask("frames"));
    for (std::string entry; log >> entry;) {
        // Leaves the direction mark as it is: ">0a1b" becomes a frame from the client with the hex
        // "0A1B".
        std::ranges::transform(entry, entry.begin(), toupper);
        frames.push_back({entry.front() == '>', entry.substr(1)});
    }
    return frames;
}

} // namespace drive
