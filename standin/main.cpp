// vornhale-standin: the servers that the game talks to, on this computer's loopback interface.
#include "engine/base/Files.h"
#include "standin/core/World.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <random>

using namespace standin;

namespace {

constexpr int kBadUsage = 2;

void serve(Settings settings, const std::string& portFile)
{
    // Made absolute before World copies the settings, so that the paths no longer depend on the
    // working directory.
    settings.content = std::filesystem::absolute(settings.content);
    settings.database = std::filesystem::absolute(settings.database);
    engine::files::makeFolder(engine::files::folderOf(settings.database));
    engine::files::setResourceRoot(settings.content);
    engine::files::setSearchPaths({"Table"});

    // The constructor opens the listeners, so the ports are final and already listening when the
    // line below is composed. Both addresses in that line are the same, since one web server
    // answers for both, and the control port is 0 without --controls.
    World world(settings);
    const std::string line = fmt::format("{0} {0} {1}\n", Web::addressOf(world.ports()), world.ports().control);
    if (!portFile.empty() && !engine::files::write(std::filesystem::absolute(portFile).string(), line))
        throw std::runtime_error("cannot write " + portFile);
    fmt::print("{}", line);
    // Standard output is buffered when it goes to a pipe, and a program waiting there for the line
    // would not get it before run() ends.
    std::fflush(stdout);
    world.run();
}

} // namespace

int main(int argc, char** argv)
{
    // A random seed unless --seed overwrites it during parsing.
    Settings settings{.seed = std::random_device()()};
    std::string accounts = "new";
    std::string portFile;

    CLI::App app("Vornhale's servers, on the loopback interface. Prints CONFIG_URL UPDATE_URL CONTROL_PORT when it is "
                 "ready, and ends when its standard input closes.",
                 "vornhale-standin");
    app.add_option("--content", settings.content, "The packed resources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--database", settings.database, "The file that keeps the accounts")->required();
    app.add_option("--accounts", accounts, "What an unknown account starts as")
        ->check(CLI::IsMember({"new", "veteran"}));
    app.add_option("--seed", settings.seed, "Fixes the luck of loot and summons");
    app.add_flag("--controls", settings.controls, "Stops the clock and opens the control port");
    app.add_option("--port-file", portFile, "A file that gets the printed line too");
    app.add_option("--frame-log", settings.frameLog,
                   "A file that every frame to and from the clients is added to, a line each: the time in "
                   "milliseconds, the account, the server, > from the client or < to it, and the bytes");

    // Otherwise writing to a connection that the client has closed would kill the process instead
    // of returning an error.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        app.parse(argc, argv);
        // The option's check admits only the two names, so whatever is not "veteran" here is
        // "new".
        settings.accounts = accounts == "veteran" ? AccountKind::Veteran : AccountKind::New;
        serve(settings, portFile);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& fault) {
        fmt::print(stderr, "vornhale-standin: {}\n", fault.what());
        return kBadUsage;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "vornhale-standin: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
