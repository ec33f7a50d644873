// Every journey played by the driver with each screen's opening timed, so that every screen a journey reaches is
// measured: the slowest frame from the finger's lift until the screen shows and nothing awaits a reply, the first time
// in its process and at any later time. Screens that come up together share those frames, so when one of them opens
// for the first time a bar or the chat ticker that came back with it counts that opening as a first one too, not as
// its reopening; any other screen that opens again with it is counted as a reopening. Each screen's slowest opening
// either way is traced to its journey and to the step whose lift it followed, or in which it began when it opened by
// itself. VORNHALE_BENCH_JOURNEYS keeps the journeys whose path holds one of its texts, which commas part, and
// VORNHALE_BENCH_AT_ONCE (1) says how many play side by side.
#include "tests/bench/Bounds.h"
#include "tests/driver/OpeningsLog.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kFirstLimit = 100;
constexpr double kAgainLimit = 22; // one frame
constexpr std::string_view kCutShortByALift = "a lift";

/// Where in the journeys an opening was timed: the journey, and the step whose lift it followed or in which it began.
struct Place {
    std::string journey;
    std::string step; // "FILE:LINE WORDS", the file the journey's own or one that it included
};

struct Slowest {
    double milliseconds = 0;
    double threadMilliseconds = 0;
    int times = 0;
    Place wallPlace, threadPlace;
    std::vector<std::pair<Place, std::string>> unsettled; // where, and what was still under way
    std::vector<std::pair<Place, std::string>> cutShort;  // where, and what began next

    void add(double wall, double thread, const Place& place = {})
    {
        if (times == 0 || wall > milliseconds)
            milliseconds = wall, wallPlace = place;
        if (times == 0 || thread > threadMilliseconds)
            threadMilliseconds = thread, threadPlace = place;
        ++times;
    }
    /// Its slowest frame over the bound by either clock. An opening that did not settle is judged by its frames too:
    /// what kept it busy (a reply, rows filled a frame at a time), or what began next and ended them, is listed apart.
    bool isOver(double limit, bool onThread) const { return (onThread ? threadMilliseconds : milliseconds) > limit; }
};

struct Screen {
    Slowest first, again;
};

std::vector<std::filesystem::path> journeys()
{
    std::vector<std::string> wanted;
    if (const char* only = std::getenv("VORNHALE_BENCH_JOURNEYS"))
        for (std::istringstream texts(only); std::getline(texts, wanted.emplace_back(), ',');) {
        }
    std::erase(wanted, "");
    const auto isWanted = [&](const std::string& path) {
        return wanted.empty() || std::ranges::any_of(wanted, [&](auto& text) { return path.find(text) != path.npos; });
    };
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORNHALE_JOURNEYS))
        if (entry.path().extension() == ".journey" && isWanted(entry.path().string()))
            found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

int atOnce()
{
    const char* set = std::getenv("VORNHALE_BENCH_AT_ONCE");
    return set ? std::clamp(std::atoi(set), 1, 8) : 1;
}

/// The driver on one journey, with its openings added to `log` and its output to `output`.
pid_t play(const std::filesystem::path& journey, const std::string& log, const std::string& screens,
           const std::string& output)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    setenv("VORNHALE_OPENINGS", log.c_str(), 1);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    execl(VORNHALE_DRIVE, VORNHALE_DRIVE, "--screens", screens.c_str(), journey.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

void TheJourneysOpenings(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder folder;
        const std::vector<std::filesystem::path> all = journeys();
        std::map<pid_t, std::size_t> running;
        std::vector<std::string> failed;
        const auto logOf = [&](std::size_t index) { return fmt::format("{}openings-{}.txt", folder.path(), index); };
        const auto finishOne = [&] {
            int status = 0;
            const pid_t ended = wait(&status);
            if (const auto slot = running.find(ended); slot != running.end()) {
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    failed.push_back(all[slot->second].string());
                running.erase(slot);
            }
        };
        for (std::size_t index = 0; index < all.size(); ++index) {
            while (static_cast<int>(running.size()) >= atOnce())
                finishOne();
            const std::string output = fmt::format("{}output-{}.txt", folder.path(), index);
            running[play(all[index], logOf(index), folder.path() + "screens", output)] = index;
        }
        while (!running.empty())
            finishOne();

        // Each journey's log (tests/driver/OpeningsLog.h) gives its openings, each with the step that it followed or
        // in which it began.
        std::map<std::string, Screen> screens;
        const std::string root = std::filesystem::path(VORNHALE_JOURNEYS).string() + "/";
        const auto shortened = [&](std::string path) {
            if (path.starts_with(root))
                path.erase(0, root.size());
            return path;
        };
        for (std::size_t index = 0; index < all.size(); ++index) {
            std::ifstream log(logOf(index));
            const std::string journey = shortened(all[index].string());
            for (const drive::LoggedOpening& opening : drive::readOpeningsLog(log, shortened)) {
                const Place place{journey, opening.step};
                Slowest& slowest = opening.first ? screens[opening.screen].first : screens[opening.screen].again;
                slowest.add(opening.milliseconds, opening.threadMilliseconds, place);
                if (!opening.unsettled.empty())
                    slowest.unsettled.emplace_back(place, opening.unsettled);
                if (!opening.cutShortBy.empty())
                    slowest.cutShort.emplace_back(place, opening.cutShortBy);
            }
        }

        fmt::print("\n{:<28} {:>10} {:>10} {:>14} {:>14} {:>6}\n", "screen", "first ms", "again ms", "thread first",
                   "thread again", "times");
        Slowest first, again;
        // Screens over their bound: on the main thread, which the bounds are read on, and by the wall beside it.
        int overFirst = 0, overAgain = 0, overFirstWall = 0, overAgainWall = 0, unsettled = 0, cutShort = 0;
        for (const auto& [name, screen] : screens) {
            fmt::print("{:<28} {:>10.1f} {:>10.1f} {:>14.1f} {:>14.1f} {:>6}{}\n", name, screen.first.milliseconds,
                       screen.again.milliseconds, screen.first.threadMilliseconds, screen.again.threadMilliseconds,
                       screen.first.times + screen.again.times,
                       screen.first.unsettled.empty() && screen.again.unsettled.empty() ? "" : "  unsettled");
            first.add(screen.first.milliseconds, screen.first.threadMilliseconds);
            again.add(screen.again.milliseconds, screen.again.threadMilliseconds);
            overFirst += screen.first.isOver(kFirstLimit, true);
            overAgain += screen.again.isOver(kAgainLimit, true);
            overFirstWall += screen.first.isOver(kFirstLimit, false);
            overAgainWall += screen.again.isOver(kAgainLimit, false);
            unsettled += static_cast<int>(screen.first.unsettled.size() + screen.again.unsettled.size());
            cutShort += static_cast<int>(screen.first.cutShort.size() + screen.again.cutShort.size());
        }

        // Each screen's slowest frame on the main thread, which the bounds are read on, traced to its step.
        const auto placeOf = [](const Place& place) {
            if (place.journey.empty() || place.step.starts_with(place.journey + ":"))
                return place.step.empty() ? place.journey : place.step;
            return fmt::format("{}, {}", place.journey, place.step);
        };
        fmt::print("\nwhere each screen's slowest opening on the main thread was timed\n");
        for (const auto& [name, screen] : screens) {
            if (screen.first.times > 0)
                fmt::print("{:<28} first {:>6.1f} ms  {}\n", name, screen.first.threadMilliseconds,
                           placeOf(screen.first.threadPlace));
            if (screen.again.times > 0)
                fmt::print("{:<28} again {:>6.1f} ms  {}\n", name, screen.again.threadMilliseconds,
                           placeOf(screen.again.threadPlace));
        }
        const auto slowestOf = [&](const char* what, auto Screen::*kind, bool onThread) {
            const Slowest* found = nullptr;
            std::string foundName;
            for (const auto& [name, screen] : screens) {
                const Slowest& slowest = screen.*kind;
                const double figure = onThread ? slowest.threadMilliseconds : slowest.milliseconds;
                if (slowest.times > 0 &&
                    (!found || figure > (onThread ? found->threadMilliseconds : found->milliseconds)))
                    found = &slowest, foundName = name;
            }
            if (found)
                fmt::print("slowest {} by the {}: {:.1f} ms, {} in {}\n", what, onThread ? "thread" : "wall",
                           onThread ? found->threadMilliseconds : found->milliseconds, foundName,
                           placeOf(onThread ? found->threadPlace : found->wallPlace));
        };
        if (unsettled > 0)
            fmt::print("\nopenings that had not settled when the driver stopped waiting, and what was under way\n");
        for (const auto& [name, screen] : screens)
            for (const auto& [kind, slowest] : {std::pair{"first", &screen.first}, std::pair{"again", &screen.again}})
                for (const auto& [place, underWay] : slowest->unsettled)
                    fmt::print("{:<28} {} {}: {}\n", name, kind, placeOf(place), underWay);
        // A journey goes on as soon as what it wants is there, so many are cut short by its next lift: those are
        // counted, and the others listed with what began.
        if (cutShort > 0)
            fmt::print("\nopenings still under way when the next one began: how many a lift ended, and where what "
                       "came next ended the others\n");
        for (const auto& [name, screen] : screens)
            for (const auto& [kind, slowest] : {std::pair{"first", &screen.first}, std::pair{"again", &screen.again}}) {
                if (slowest->cutShort.empty())
                    continue;
                std::vector<std::string> others;
                for (const auto& [place, next] : slowest->cutShort)
                    if (next != kCutShortByALift)
                        others.push_back(fmt::format("by {} in {}", next, placeOf(place)));
                fmt::print("{:<28} {} {} by a lift{}{}\n", name, kind, slowest->cutShort.size() - others.size(),
                           others.empty() ? "" : "; ", fmt::join(others, "; "));
            }
        fmt::print("\n");
        slowestOf("first opening", &Screen::first, true);
        slowestOf("first opening", &Screen::first, false);
        slowestOf("reopening", &Screen::again, true);
        slowestOf("reopening", &Screen::again, false);
        for (const std::string& journey : failed)
            fmt::print(stderr, "journey failed: {}\n", journey);

        state.counters["journeys"] = static_cast<double>(all.size());
        state.counters["journeys_failed"] = static_cast<double>(failed.size());
        state.counters["screens_opened"] = static_cast<double>(screens.size());
        state.counters["slowest_first_open_ms"] = first.milliseconds;
        state.counters["slowest_reopen_ms"] = again.milliseconds;
        state.counters["slowest_first_open_thread_ms"] = first.threadMilliseconds;
        state.counters["slowest_reopen_thread_ms"] = again.threadMilliseconds;
        state.counters["first_openings_over_100_ms"] = overFirst;
        state.counters["reopenings_over_22_ms"] = overAgain;
        state.counters["first_openings_over_100_ms_wall"] = overFirstWall;
        state.counters["reopenings_over_22_ms_wall"] = overAgainWall;
        state.counters["openings_unsettled"] = unsettled;
        state.counters["openings_cut_short"] = cutShort;
        fmt::print("screens over the bound on the main thread: {} first, {} again; by the wall: {} first, {} again; "
                   "{} openings unsettled, {} cut short\n",
                   overFirst, overAgain, overFirstWall, overAgainWall, unsettled, cutShort);
        bench::atMost(state, "failed journeys", static_cast<double>(failed.size()), 0);
        bench::atMost(state, "screens whose first opening is over 100 ms on the main thread", overFirst, 0);
        bench::atMost(state, "screens whose reopening is over 22 ms on the main thread", overAgain, 0);
    }
}
BENCHMARK(TheJourneysOpenings)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
