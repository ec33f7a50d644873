// vornhale-drive: plays a journey against the real game, with no window (docs/testing.md).

#include "tests/driver/Journey.h"
#include "tests/driver/Verb.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

std::string listOfVerbs()
{
    std::string list = "Verbs (docs/testing.md explains a PATH):\n";
    // Name and arguments are joined before padding, so the meanings line up at one column; a
    // longer usage pushes its own meaning to the right.
    const auto add = [&list](const auto& verbs) {
        for (const auto& verb : verbs)
            list += fmt::format("  {:<42} {}\n", fmt::format("{} {}", verb.name, verb.arguments), verb.meaning);
    };
    add(drive::Journey::verbs());
    add(drive::Verbs::all());
    return list;
}

/// With the stand-in now and then refusing, delaying and losing requests; at the end a new log-in must give the same
/// model, once the faults have stopped.
std::string randomPlay(int seed, int actions)
{
    // Seed 7 with 2000 actions gives "server faults 7", "town", "random 7 2000", "server faults
    // off" and "relogin": one seed drives both the faults and the play.
    return fmt::format("server faults {0}\ntown\nrandom {0} {1}\nserver faults off\nrelogin\n", seed, actions);
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    drive::ClientSetup setup{.content = build / "content", .screenshots = build / "screens"};
    std::string file;
    std::optional<int> randomSeed;
    int randomActions = 2000;

    CLI::App options("Plays a journey against the game, headless and on a stepped clock, or against other servers on "
                     "the wall's.",
                     "vornhale-drive");
    options.add_option("journey", file, "The journey's file, or - for standard input");
    // The seed stays empty unless the option is given, so seed 0 also selects random play.
    options.add_option("--random", randomSeed, "Plays at random with this seed instead, as the veteran")
        ->excludes("journey");
    options.add_option("--actions", randomActions, "How many actions random play takes (2000)");
    options.add_option("--content", setup.content, "The resource files")->check(CLI::ExistingDirectory);
    options.add_option("--screens", setup.screenshots, "Where screenshots go");
    options.add_option("--config-url", setup.servers.configUrl,
                       "Other servers than the stand-in, against which the game's clock keeps to the wall's");
    options.add_option("--update-url", setup.servers.updateUrl, "Their update server, if it is another");
    options.add_flag("-v,--verbose", setup.verbose, "Print every step and the game's log");
    options.footer(listOfVerbs());
    // Returns from main itself on --help or a parse error, so nothing below runs then.
    CLI11_PARSE(options, argc, argv);
    // The parser rejects a journey together with a seed, but accepts neither, so that case is
    // caught here.
    if (file.empty() && !randomSeed) {
        fmt::print(stderr, "vornhale-drive: a journey or --random SEED is needed\n");
        return EXIT_FAILURE;
    }
    // With neither address given, both stay empty.
    if (setup.servers.updateUrl.empty())
        setup.servers.updateUrl = setup.servers.configUrl;

    try {
        // Both branches play first and finish afterwards. A Failure from either call skips the
        // rest and ends in the handler below, so the "passed" line is printed only once both have
        // returned.
        if (randomSeed) {
            drive::Journey journey(fmt::format("random-{}", *randomSeed), setup, build / "vornhale-standin");
            std::istringstream lines(randomPlay(*randomSeed, randomActions));
            journey.play(lines, "random play");
            journey.finish();
            fmt::print("random play passed: {} actions of seed {}\n", randomActions, *randomSeed);
            return EXIT_SUCCESS;
        }
        // Read whole before any fork: a child that exits would move the shared position in the file.
        std::ifstream opened(file);
        std::stringstream lines;
        // Inserting a stream buffer that yields no characters sets the fail bit, so an empty
        // journey is refused just like a file that cannot be opened. For "-" the file stream above
        // goes unused.
        if (!(lines << (file == "-" ? std::cin.rdbuf() : opened.rdbuf())))
            drive::fail("cannot read a journey from {}", file);

        // The journey is named after its file without directory or extension: "journeys/arena.txt"
        // becomes "arena".
        drive::Journey journey(file == "-" ? "input" : std::filesystem::path(file).stem(), setup,
                               build / "vornhale-standin");
        journey.play(lines, file);
        journey.finish();
        return EXIT_SUCCESS;
    } catch (const drive::Failure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
