// The whole game against the stand-in: frames of the town and of a battle, the opening of each screen, and what is left
// over after many battles and tours of the screens. Prints one table; `VORNHALE_BENCH_ROUNDS` sets how many rounds.
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "tests/bench/Bounds.h"
#include "tests/driver/Client.h"
#include "tests/driver/Tree.h"
#include "tests/driver/Verb.h"
#include "tests/support/TempFolder.h"
#include "ui/core/ReturnBaseCUI.h"
#include "ui/core/ScreenTable.h"
#include "ui/core/ViewOwner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <malloc.h>
#include <map>

using namespace engine;

namespace {

constexpr int kMeasuredFrames = 135; // three seconds
constexpr double kOpeningSeconds = 3;
constexpr int kAccount = 1001;

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// What the town's buttons and buildings in sight open, each closed again before the next: a screen of its own each.
constexpr std::string_view kTour[] = {
    "UIMainButton1/i_PageBtn_002",
    "UIMainButton1/i_PageBtn_004",
    "UIMainButton1/i_PageBtn_005",
    "UIMainButton1/i_PageBtn_006",
    "UIMainButton1/i_PageBtn_007",
    "UIMainButton1/i_PageBtn_008",
    "UIMainUI/UIHeadCom",
    "UIMainUI/UI_034_030",
    "arena",
    "spring",
    "portal",
    "battle",
};

/// Not a number when nothing was measured, so that no limit takes it for a figure within it.
template <class Number>
double percentile(std::vector<Number> values, int p)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * p / 100)];
}

struct Frames {
    std::vector<double> milliseconds;
    std::vector<double> beforeGl; // the same frames without the time inside the GL calls
    std::vector<double> threadMilliseconds;
    std::vector<int> drawCalls;

    double percentile(int p) const { return ::percentile(milliseconds, p); }
    double threadPercentile(int p) const { return ::percentile(threadMilliseconds, p); }
};

/// The slowest frame of an opening, by the wall clock and on the main thread, and how many frames it is the slowest of.
struct Slowest {
    double milliseconds = 0;
    double threadMilliseconds = 0;
    int frames = 0;

    void add(const drive::FrameTime& frame)
    {
        milliseconds = std::max(milliseconds, frame.milliseconds);
        threadMilliseconds = std::max(threadMilliseconds, frame.threadMilliseconds);
        ++frames;
    }
    void add(const Slowest& other)
    {
        milliseconds = std::max(milliseconds, other.milliseconds);
        threadMilliseconds = std::max(threadMilliseconds, other.threadMilliseconds);
        frames += other.frames;
    }
};

struct Leftovers {
    int nodes;
    std::size_t textures;
    double heapMegabytes;
    // Pictures let go that GL keeps a while, within a bound, in case they are read again: part of the heap, not of
    // the cached textures.
    std::size_t kept;
    double keptMegabytes;
};

/// What the program has allocated: from its heaps and, for the larger blocks, straight from the system. The
/// allocator's threshold between the two moves with what was freed before, so neither alone can be compared.
double heapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1048576.0;
}

/// What the allocator holds free, in its heaps, that the system has not been given back.
double freeHeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.fordblks) / 1048576.0;
}

/// A line of /proc/self/status, such as "VmRSS" or "RssFile", in MB.
double statusMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

double residentMegabytes()
{
    return statusMegabytes("VmRSS");
}

Leftovers leftovers()
{
    framePool::drain();
    TextureCache::instance().removeUnused();
    return {Node::liveCount(), TextureCache::instance().count(), heapMegabytes(), TextureCache::keptCount(),
            static_cast<double>(TextureCache::keptBytes()) / 1048576.0};
}

class Game {
public:
    explicit Game(const std::string& folder)
        : standIn_(VORNHALE_STANDIN, VORNHALE_CONTENT, folder + "accounts.db"),
          client_(drive::ClientSetup{.content = VORNHALE_CONTENT,
                                     .home = folder + "home/",
                                     .screenshots = folder + "screens",
                                     .account = std::to_string(kAccount),
                                     .servers = standIn_.addresses()})
    {
        client_.patience = 120;
        client_.drawEveryFrame();
    }

    void run(std::string_view line)
    {
        drive::Step step(line);
        drive::Verbs::run(client_, step);
    }

    /// One frame as the window draws it, timed up to where the last batch goes to GL.
    const drive::FrameTime& frame(Frames* frames = nullptr)
    {
        client_.frame();
        const drive::FrameTime& time = client_.lastFrame();
        if (frames) {
            frames->milliseconds.push_back(time.milliseconds);
            frames->threadMilliseconds.push_back(time.threadMilliseconds);
            frames->beforeGl.push_back(time.beforeGlMilliseconds);
            frames->drawCalls.push_back(time.drawCalls);
        }
        return time;
    }

    Frames measure(int count)
    {
        Frames frames;
        for (int i = 0; i < count; ++i)
            frame(&frames);
        return frames;
    }

    /// A tap on the path; the slowest frame from the finger's lift until a screen that was not shown before is,
    /// and that screen, or "" when none came.
    std::pair<std::string, Slowest> open(std::string_view path)
    {
        const Vec2 point = drive::centreOf(drive::awaitTouchable(client_, std::string(path)));
        const std::vector<std::string> before = drive::shownScreens();
        client_.press(0, [&] { input().touch(TouchPhase::Began, 0, point); });
        frame();
        client_.lift(0, [&] { input().touch(TouchPhase::Ended, 0, point); });
        Slowest slowest;
        for (double waited = 0; waited < kOpeningSeconds; waited += director().frameInterval()) {
            slowest.add(frame());
            for (const std::string& screen : drive::shownScreens())
                if (std::ranges::find(before, screen) == before.end() && client_.busyWith().empty())
                    return {screen, slowest};
        }
        return {"", slowest};
    }

    /// Closes every stacked screen, as the back key would one by one.
    void closeAll()
    {
        for (const ScreenRow& row : screenTable())
            if (auto* screen = dynamic_cast<uicontroler::ReturnBaseCUI*>(uicontroler::ViewOwner::of(row.name)))
                if (!screen->ishide())
                    screen->closeUI();
        run("town");
    }

    drive::Client& client() { return client_; }

private:
    drive::StandInProcess standIn_;
    drive::Client client_;
};

struct Opening {
    Slowest first, again;
    int times = 0;
};

void battleRoundTrip(Game& game, Frames* frames)
{
    game.run("fight stage 1 7 9");
    game.run("expect fight 1");
    if (frames) {
        game.run("wait 2");
        *frames = game.measure(kMeasuredFrames);
    }
    game.run("back");
    game.run("tap FrameBtn_056_3");
    game.run("town");
}

/// Taps each of the tour's paths once. A tap that fails, or after which no new screen comes, fails the run: the
/// tour goes on, but its figures would leave that opening out.
void tour(benchmark::State& state, Game& game, std::map<std::string, Opening>& openings)
{
    for (const std::string_view path : kTour) {
        try {
            const auto [screen, slowest] = game.open(path);
            if (screen.empty()) {
                bench::fail(state, fmt::format("the tour: {} opened no screen within {} s", path, kOpeningSeconds));
            } else {
                Opening& opening = openings[screen];
                if (opening.times++ == 0) {
                    opening.first = slowest;
                } else {
                    opening.again.add(slowest);
                }
            }
        } catch (const drive::Failure& failure) {
            bench::fail(state, fmt::format("the tour: {}: {}", path, failure.what()));
        }
        game.closeAll();
    }
}

/// Fails the run when a figure has nothing under it: frames that were not measured, fewer screens opened than the
/// tour has taps, or a screen that was not opened again.
void failUnmeasured(benchmark::State& state, const Frames& town, const Frames& battle,
                    const std::map<std::string, Opening>& openings)
{
    if (town.milliseconds.empty())
        bench::fail(state, "no frame of the town was measured");
    if (battle.milliseconds.empty())
        bench::fail(state, "no frame of the battle was measured");
    if (openings.size() < std::size(kTour))
        bench::fail(state, fmt::format("the tour opened {} screens, not {}", openings.size(), std::size(kTour)));
    for (const auto& [screen, opening] : openings)
        if (opening.first.frames == 0 || opening.again.frames == 0)
            bench::fail(state, fmt::format("{} was not timed both the first time and again", screen));
}

int rounds()
{
    const char* set = std::getenv("VORNHALE_BENCH_ROUNDS");
    return set ? std::max(2, std::atoi(set)) : 50;
}

void TheWholeGame(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        // What the benchmarks before this one in the process left behind, which is not the game's. The allocator
        // keeps what they freed; handed back now, the resident figure holds only what they could not free.
        malloc_trim(0);
        const double residentBefore = residentMegabytes();
        const double fileBefore = statusMegabytes("RssFile");
        const double heapBefore = heapMegabytes();
        const double freeBefore = freeHeapMegabytes();

        const TempFolder folder;
        const auto launched = Clock::now();
        Game game(folder.path());
        game.run("town");
        const double toTown = Milliseconds(Clock::now() - launched).count();
        const drive::FrameTime townOpening = game.client().takeSlowest();

        const Frames town = game.measure(kMeasuredFrames);
        Frames battle;
        battleRoundTrip(game, &battle);
        std::map<std::string, Opening> openings;
        tour(state, game, openings);
        const Leftovers afterOne = leftovers();
        const double residentAfterOne = residentMegabytes();
        const double freeAfterOne = freeHeapMegabytes();

        const int count = rounds();
        for (int round = 1; round < count; ++round) {
            // Only the openings are timed now, so the fights go as fast as the journeys'.
            game.client().drawEveryFrame(false);
            battleRoundTrip(game, nullptr);
            game.client().drawEveryFrame();
            tour(state, game, openings);
        }
        const Leftovers afterAll = leftovers();

        fmt::print("\n{:<28} {:>10} {:>10} {:>14} {:>14}\n", "screen", "first ms", "again ms", "thread first",
                   "thread again");
        Slowest slowestFirst, slowestAgain;
        for (const auto& [screen, opening] : openings) {
            fmt::print("{:<28} {:>10.1f} {:>10.1f} {:>14.1f} {:>14.1f}\n", screen, opening.first.milliseconds,
                       opening.again.milliseconds, opening.first.threadMilliseconds, opening.again.threadMilliseconds);
            slowestFirst.add(opening.first);
            slowestAgain.add(opening.again);
        }
        fmt::print("\n{:<40} {:>10} {:>10}\n", "left over", "after 1", fmt::format("after {}", count));
        fmt::print("{:<40} {:>10} {:>10}\n", "live nodes", afterOne.nodes, afterAll.nodes);
        fmt::print("{:<40} {:>10} {:>10}\n", "cached textures", afterOne.textures, afterAll.textures);
        fmt::print("{:<40} {:>10} {:>10}\n", "pictures let go that GL keeps", afterOne.kept, afterAll.kept);
        fmt::print("{:<40} {:>10.1f} {:>10.1f}\n", "of them in the heap, MB", afterOne.keptMegabytes,
                   afterAll.keptMegabytes);
        fmt::print("{:<40} {:>10.1f} {:>10.1f}\n", "heap in use, MB", afterOne.heapMegabytes, afterAll.heapMegabytes);
        fmt::print("{:<40} {:>10.1f} {:>10.1f}\n", "resident, MB", residentAfterOne, residentMegabytes());
        fmt::print("{:<40} {:>10.1f} {:>10.1f}\n\n", "free in the heaps, MB", freeAfterOne, freeHeapMegabytes());
        fmt::print("{:<40} {:>10.1f} (of it mapped from files {:.1f}); heap in use {:.1f}, free {:.1f}\n\n",
                   "resident before the game, MB", residentBefore, fileBefore, heapBefore, freeBefore);

        state.counters["ms_launch_to_town"] = toTown;
        state.counters["launch_to_town_slowest_frame_ms"] = townOpening.milliseconds;
        state.counters["launch_to_town_slowest_frame_thread_ms"] = townOpening.threadMilliseconds;
        state.counters["town_p50_ms"] = town.percentile(50);
        state.counters["town_p99_ms"] = town.percentile(99);
        state.counters["town_before_gl_p50_ms"] = percentile(town.beforeGl, 50);
        state.counters["town_before_gl_p99_ms"] = percentile(town.beforeGl, 99);
        state.counters["town_thread_p50_ms"] = town.threadPercentile(50);
        state.counters["town_thread_p99_ms"] = town.threadPercentile(99);
        state.counters["town_draw_calls_p50"] = percentile(town.drawCalls, 50);
        state.counters["town_draw_calls_most"] = percentile(town.drawCalls, 100);
        state.counters["battle_p50_ms"] = battle.percentile(50);
        state.counters["battle_p99_ms"] = battle.percentile(99);
        state.counters["battle_before_gl_p50_ms"] = percentile(battle.beforeGl, 50);
        state.counters["battle_before_gl_p99_ms"] = percentile(battle.beforeGl, 99);
        state.counters["battle_thread_p50_ms"] = battle.threadPercentile(50);
        state.counters["battle_thread_p99_ms"] = battle.threadPercentile(99);
        state.counters["battle_draw_calls_p50"] = percentile(battle.drawCalls, 50);
        state.counters["battle_draw_calls_most"] = percentile(battle.drawCalls, 100);
        state.counters["screens_opened"] = static_cast<double>(openings.size());
        state.counters["slowest_first_open_ms"] = slowestFirst.milliseconds;
        state.counters["slowest_reopen_ms"] = slowestAgain.milliseconds;
        state.counters["slowest_first_open_thread_ms"] = slowestFirst.threadMilliseconds;
        state.counters["slowest_reopen_thread_ms"] = slowestAgain.threadMilliseconds;
        state.counters["extra_nodes"] = afterAll.nodes - afterOne.nodes;
        state.counters["extra_textures"] = static_cast<double>(afterAll.textures) - afterOne.textures;
        state.counters["extra_heap_MB"] = afterAll.heapMegabytes - afterOne.heapMegabytes;
        state.counters["resident_MB"] = residentMegabytes();
        state.counters["resident_before_MB"] = residentBefore;
        failUnmeasured(state, town, battle, openings);

        // Far beyond what the game should need, since machines differ; counts are held closer. Times are the main
        // thread's own, since by the wall clock a loaded machine's software renderer makes it wait many times longer.
        bench::atMost(state, "the most draw calls of a town frame", percentile(town.drawCalls, 100), 80);
        bench::atMost(state, "the most draw calls of a battle frame", percentile(battle.drawCalls, 100), 80);
        bench::atMost(state, "the town's median frame, ms", town.threadPercentile(50), 40);
        bench::atMost(state, "the battle's median frame, ms", battle.threadPercentile(50), 60);
        bench::atMost(state, "the slowest reopening, ms", slowestAgain.threadMilliseconds, 500);
        bench::atMost(state, "nodes left over", afterAll.nodes - afterOne.nodes, 100);
        bench::atMost(state, "textures left over", static_cast<double>(afterAll.textures) - afterOne.textures, 2);
        bench::atMost(state, "heap left over, MB", afterAll.heapMegabytes - afterOne.heapMegabytes, 8);
        bench::atMost(state, "resident memory, MB", residentMegabytes(), 700);
    }
}
BENCHMARK(TheWholeGame)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
