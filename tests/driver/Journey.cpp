#include "tests/driver/Journey.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <utility>

namespace drive {
namespace {

constexpr int kAccountBeforeTheFirst = 1000;
/// Random play goes back to the town this often, to show that it still can.
constexpr int kActionsBetweenVisits = 200;
constexpr int kActionsBetweenReports = 5000;

} // namespace

// Tried from the top, and the first name that fits wins, so "kill server" has to stand before
// "kill".
std::span<const Journey::Verb> Journey::verbs()
{
    static constexpr Verb kVerbs[] = {
        {"client", "NUMBER", "the following steps are this player's (account 1000 + NUMBER); the others stand still",
         &Journey::chooseClient},
        {"size", "WIDTH HEIGHT", "of the screen, from the next start", &Journey::setSize},
        {"language", "CODE", "of the device, from the next start", &Journey::setLanguage},
        {"preview", "", "the next start opens the designers' battle preview instead of the game",
         &Journey::openPreview},
        {"own content", "", "the next start reads a copy of the content, which \"table\" may change",
         &Journey::copyContent},
        {"file", "NAME TEXT...", "writes a file into the home folder", &Journey::writeFile},
        {"home", "read-only|full|writable", "the home folder, from the next start, as the game finds it",
         &Journey::limitHome},
        {"restart", "", "closes the game; the next step starts it on the same home folder", &Journey::restart},
        {"kill server", "", "kills the stand-in and starts it again on its database", &Journey::killServer},
        {"kill", "", "like restart, without letting the game end", &Journey::kill},
        {"relogin", "", "restarts, reaches the town, and fails if the model differs", &Journey::relogin},
        {"server", "WORDS...", "works the stand-in's controls; \"server help\" lists them", &Journey::tellServer},
        {"include", "FILE", "plays a file beside this one", &Journey::include},
        {"repeat", "COUNT STEP", "", &Journey::repeat},
        {"random", "SEED COUNT",
         "taps, drags, back keys and visits to the background, back to the town every 200; a closed game is opened "
         "again",
         &Journey::playAtRandom},
    };
    return kVerbs;
}

Journey::Journey(std::string name, ClientSetup defaults, std::string standInProgram)
    : name_(std::move(name)), standInProgram_(std::move(standInProgram)), defaults_(std::move(defaults))
{
    if (defaults_.servers.configUrl.empty())
        startStandIn();
}

void Journey::play(std::istream& lines, const std::string& file)
{
    // Includes are looked up beside the file being played, so a nested file sets its own folder
    // and the outer one is put back after it.
    const std::string outerFolder = std::exchange(folder_, engine::files::folderOf(file));
    const char* openings = std::getenv("VORNHALE_OPENINGS");
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (defaults_.verbose)
            fmt::print(stderr, "{}\n", line);
        try {
            Step step(line);
            // So that the openings that the clients add after it can be traced to the step whose lift they followed.
            if (openings && *openings && !step.atEnd())
                std::ofstream(openings, std::ios::app) << fmt::format("step {}:{} {}\n", file, number, line);
            run(std::move(step));
        } catch (const Failure& failure) {
            // An include is itself a step, so a failure inside it passes through here once per
            // file, and each adds its own file, line and step in front.
            fail("{}:{}: {}\n  {}", file, number, line, failure.what());
        }
    }
    folder_ = outerFolder;
}

void Journey::finish()
{
    for (auto& [number, player] : players_)
        if (player.game)
            player.game->quit();
}

// Takes its own copy of the step, since taking words uses them up: "repeat" hands over the same
// one each round. An empty step does nothing and starts no game.
void Journey::run(Step step)
{
    for (const Verb& verb : verbs())
        if (step.take(verb.name))
            return (this->*verb.run)(step);
    if (!step.atEnd())
        game().run(step.rest());
}

void Journey::startStandIn()
{
    defaults_.servers =
        standIn_.emplace(standInProgram_, defaults_.content, scratch_.path() + "accounts.db").addresses();
}

Journey::Player& Journey::player()
{
    const auto [entry, fresh] = players_.try_emplace(current_);
    ClientSetup& setup = entry->second.setup;
    if (fresh) {
        setup = defaults_;
        setup.account = std::to_string(kAccountBeforeTheFirst + current_);
        setup.home = scratch_.path() + setup.account + "/";
    }
    setup.servers = defaults_.servers;
    return entry->second;
}

// The setup is handed over only when the process starts, which is why a change to it waits for the
// next start.
ClientProcess& Journey::game()
{
    Player& own = player();
    return own.game ? *own.game : own.game.emplace(own.setup, "failed/" + name_);
}

void Journey::chooseClient(Step& step)
{
    current_ = step.integer();
}

void Journey::setSize(Step& step)
{
    // Braces evaluate from left to right, so the width is read before the height.
    player().setup.screen = {step.number(), step.number()};
}

void Journey::setLanguage(Step& step)
{
    player().setup.language = step.word();
}

void Journey::openPreview(Step&)
{
    player().setup.preview = true;
}

void Journey::copyContent(Step&)
{
    ClientSetup& setup = player().setup;
    // A second "own content" keeps the copy, with any changes made to it.
    if (setup.ownContent)
        return;
    // Linked rather than copied: a change writes a new file, which leaves the shared one as it was.
    const std::string copy = scratch_.path() + "content-" + setup.account;
    std::error_code error;
    std::filesystem::copy(setup.content, copy,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links,
                          error);
    if (error)
        fail("cannot copy the content to {}: {}", copy, error.message());
    setup.content = copy;
    setup.ownContent = true;
}

void Journey::writeFile(Step& step)
{
    const std::string path = player().setup.home + step.text();
    if (!engine::files::write(path, step.rest()))
        fail("cannot write {}", path);
}

void Journey::limitHome(Step& step)
{
    const std::string limit = step.word();
    if (limit != "read-only" && limit != "full" && limit != "writable")
        fail("a home folder is read-only, full or writable, not {}", limit);
    player().setup.homeLimit = limit == "writable" ? "" : limit;
}

// With no game open, game() forks one that is told to quit before it has built a Client, so this
// still succeeds.
void Journey::restart(Step& step)
{
    game().quit();
    kill(step);
}

void Journey::kill(Step&)
{
    player().game.reset();
}

void Journey::relogin(Step& step)
{
    game().run("idle");
    Model before = game().model();
    restart(step);
    game().run("town");
    Model after = game().model();

    std::string differences;
    // The list holds copies of both models, so the lookups below may add names to the originals
    // during the walk. Walking both also finds a name that only one side has.
    for (const Model& names : {before, after})
        for (const auto& [name, ignored] : names) {
            // Energy may grow by one while the game is closed: 4 before and 5 after passes, 4 and
            // 6 is reported.
            const bool refilled = name == "energy" && after[name] == before[name] + 1;
            // The old value is overwritten once reported, so the second walk doesn't name the same
            // difference again.
            if (before[name] != after[name] && !refilled)
                differences +=
                    fmt::format(" {} was {} and is {};", name, std::exchange(before[name], after[name]), after[name]);
        }
    if (!differences.empty())
        fail("the server remembers otherwise:{}", differences);
}

void Journey::tellServer(Step& step)
{
    if (!standIn_)
        fail("{}", needsTheStandIn(defaults_.servers));
    const std::string answer = Controls(defaults_.servers.controlPort, player().setup.account).ask(step.rest());
    if (!answer.empty())
        fmt::print("{}\n", answer);
}

void Journey::killServer(Step&)
{
    if (!standIn_)
        fail("{}", needsTheStandIn(defaults_.servers));
    standIn_.reset();
    startStandIn();
    // Games already open still hold the old control port and have to be told the new one; those
    // not yet started get it from player().
    for (auto& [number, player] : players_)
        if (player.game)
            player.game->reconnectControls(defaults_.servers.controlPort);
}

void Journey::include(Step& step)
{
    const std::string file = folder_ + step.text();
    std::ifstream lines(file);
    if (!lines)
        fail("cannot read {}", file);
    play(lines, file);
}

void Journey::repeat(Step& step)
{
    for (int count = step.integer(); count > 0; --count)
        run(step);
}

// Plays in batches of at most 200, so 450 actions go as 200, 200 and 50. Each batch is told how
// many came before it, and may take fewer than asked, as when the game is closed midway.
void Journey::playAtRandom(Step& step)
{
    const int seed = step.integer();
    const int count = step.integer();
    fmt::print("random play of seed {}, {} actions\n", seed, count);
    std::set<std::string> seen;
    for (int done = 0; done < count;) {
        const int actions = std::min(kActionsBetweenVisits, count - done);
        int taken = 0;
        try {
            // The reply is the number of actions taken, then the names of the screens seen.
            std::istringstream told(game().run(fmt::format("wander {} {} {}", seed, done, actions)));
            told >> taken;
            std::copy(std::istream_iterator<std::string>(told), {}, std::inserter(seen, seen.end()));
            if (game().hasEnded()) {
                // The player has closed the game, and opens it again.
                fmt::print("the game was closed after action {}, and is opened again\n", done + taken);
                restart(step);
                game().run("town");
            }
        } catch (const Failure& failure) {
            // The command repeats the run from its first action: a failure in the batch after 400
            // names actions 401 to 600 and asks for 600.
            fail("{}\n  seed {}, actions {} to {}: vornhale-drive --random {} --actions {}", failure.what(), seed,
                 done + 1, done + actions, seed, done + actions);
        }
        // Counts at least one, or a batch that took no action would be asked for again without
        // end.
        done += std::max(taken, 1);
        // Batches needn't land on a multiple of 5000, so this looks for one being passed: from
        // 4900 to 5100 the quotient goes from 0 to 1.
        if (done / kActionsBetweenReports != (done - std::max(taken, 1)) / kActionsBetweenReports || done == count)
            fmt::print("{} actions, {} screens seen\n", done, seen.size());
        std::fflush(stdout);
    }
    fmt::print("screens seen: {}\n", fmt::join(seen, " "));
}

} // namespace drive
