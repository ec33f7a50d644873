// The fight in a real window on the display's renderer, and the same window while the app is in the background.
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "shell/GameApplication.h"
#include "tests/bench/Bounds.h"
#include "tests/bench/Fight.h"
#include "tests/driver/Client.h"
#include "tests/driver/Verb.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace bench;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
// How long a virtual X server may take to tell its display.
constexpr std::chrono::seconds kServerPatience{10};
// How many times a display of its own is started, when the server does not come up or a window cannot be opened on it.
constexpr int kTries = 3;
// The least pace that a bounded run takes for the window's 45 frames a second, in the median of its stretches. The
// window keeps to its beat and does not make up for a late frame, so what a frame runs past its beat is lost for good,
// and sleeping a little long loses nothing. Each stretch counts its frames against the beats begun within it (see
// `Pace`), one more than the beats that passed, so a stretch that lost nothing reads 45 x 360 / 361, 44.88, or 45, and
// each beat lost takes an eighth of a frame a second off: 44.5 is three beats lost in a stretch of 8 s, as much as a
// loaded machine's scheduler may take from the process now and then without the game being any slower. A game whose
// every frame runs past its beat, however little, loses a frame every few and falls far below it.
constexpr double kLeastFramesPerSecond = 44.5;
// How long each stretch of the pace runs, and how many there are: the median is the pace, so that one burst of the
// machine's other work does not decide it.
constexpr double kStretchSeconds = 8;
constexpr int kStretches = 3;
// The most of the time that the main thread may run in the town: it draws a frame in some 1.7 ms of the beat's 22 and
// sleeps the rest, 6 to 8 % of the time at loads from 1 to 72; twice that leaves room for a slower machine. A loop that
// waited for its beat by spinning ran 27 % at a load of 44, where most of each beat goes to waiting for the renderer,
// and would run more where the renderer keeps up.
constexpr double kMostTownBusyPercent = 15;
// The most of the time that the main thread may run in the background, where it draws nothing and wakes only to look
// for events: 0.09 to 0.16 % measured. A loop that went on with the fight's frames undrawn, 0.5 ms each before GL,
// would run some 2 %.
constexpr double kMostBackgroundBusyPercent = 1;

/// Counts the window's frames against its beat in stretches of a few seconds. The main loop starts a frame no sooner
/// than a beat after the one before it began, and after the one before it has drawn: so the k-th frame after a
/// stretch's first is drawn more than k - 1 beats after it, and the beats begun in the stretch are never fewer than
/// its frames. The pace so counted cannot read above the beat, however late each wake-up comes.
class Pace {
public:
    struct Stretch {
        int frames = 0;
        double seconds = 0;
        int beats = 0;

        double framesPerSecond(double beat) const { return frames / (beats * beat); }
    };

    Pace(int stretches, double seconds) : wanted_(stretches), seconds_(seconds) {}

    /// The first frame, from which the stretches are counted; `beat` is the loop's frame interval.
    void start(double beat)
    {
        beat_ = beat;
        started_ = std::chrono::steady_clock::now();
    }
    /// Each frame drawn after the first: true when the last stretch has ended with it.
    bool drawn()
    {
        ++frames_;
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - started_).count();
        if (elapsed < seconds_)
            return false;
        // The frame that ends a stretch is the first of the next.
        stretches_.push_back({frames_, elapsed, static_cast<int>(std::floor(elapsed / beat_)) + 1});
        frames_ = 0;
        started_ = now;
        return static_cast<int>(stretches_.size()) >= wanted_;
    }

    const std::vector<Stretch>& stretches() const { return stretches_; }
    double beat() const { return beat_; }
    /// The median stretch's frames a second, NaN with none.
    double framesPerSecond() const { return ranked(stretches_.size() / 2); }
    double lowest() const { return ranked(0); }
    /// The beats that the median stretch lost.
    int beatsLost() const
    {
        std::vector<int> lost;
        for (const Stretch& stretch : stretches_)
            lost.push_back(stretch.beats - stretch.frames);
        std::ranges::sort(lost);
        return lost.empty() ? 0 : lost[lost.size() / 2];
    }

private:
    double ranked(std::size_t rank) const
    {
        std::vector<double> paces;
        for (const Stretch& stretch : stretches_)
            paces.push_back(stretch.framesPerSecond(beat_));
        std::ranges::sort(paces);
        return rank < paces.size() ? paces[rank] : std::numeric_limits<double>::quiet_NaN();
    }

    int wanted_;
    double seconds_;
    double beat_ = 0;
    std::chrono::steady_clock::time_point started_;
    int frames_ = 0;
    std::vector<Stretch> stretches_;
};

/// Starts a virtual X server that picks a free display and tells it: the display, or nothing with `why` when it did
/// not come up.
std::optional<int> startServer(pid_t& server, std::string& why)
{
    why.clear();
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    server = fork();
    if (server == 0) {
        // The server writes its display to descriptor 3, which the call leaves open across the exec.
        if (ready[1] == 3)
            fcntl(3, F_SETFD, 0);
        else
            dup2(ready[1], 3);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "720x1200x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    if (server < 0) {
        close(ready[0]);
        why = std::strerror(errno);
        return std::nullopt;
    }
    // The server writes the number and then the line's end: until that has come, the pipe must stay open, or the
    // server's second write fails and the server ends, with its display just told. A server that says nothing in
    // time is taken for one that hangs.
    std::string number;
    bool late = false;
    const auto deadline = std::chrono::steady_clock::now() + kServerPatience;
    for (char c = 0; number.size() < 16;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = ready[0], .events = POLLIN, .revents = 0};
        const int polled = left.count() > 0 ? poll(&readable, 1, static_cast<int>(left.count())) : 0;
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0) {
            late = true;
            break;
        }
        const ssize_t got = polled > 0 ? read(ready[0], &c, 1) : -1;
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 1 || c == '\n')
            break;
        number += c;
    }
    close(ready[0]);
    // A server that closed the pipe without a display has ended, or is about to: the end of the pipe can come before
    // the exit, as when there is no server to run, so it is given a moment.
    const bool toldNothing = number.empty() && !late;
    const auto ended = [&] {
        int status = 0;
        pid_t waited = waitpid(server, &status, WNOHANG);
        for (int moment = 0; waited == 0 && toldNothing && moment < 100; ++moment) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            waited = waitpid(server, &status, WNOHANG);
        }
        if (waited != server)
            return false;
        if (WIFEXITED(status))
            why = WEXITSTATUS(status) == 127 ? "there is no Xvfb"
                                             : fmt::format("Xvfb ended at once, with status {}", WEXITSTATUS(status));
        else
            why = fmt::format("Xvfb was ended by signal {}", WTERMSIG(status));
        return true;
    };
    if (ended() || number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
        if (why.empty()) {
            kill(server, SIGKILL);
            waitpid(server, nullptr, 0);
            why = late ? fmt::format("Xvfb told no display within {} seconds", kServerPatience.count())
                       : "Xvfb told no display";
        }
        return std::nullopt;
    }
    return std::stoi(number);
}

/// The virtual X server that the process has started, or -1.
pid_t ownServer = -1;

void stopOwnServer()
{
    if (ownServer < 0)
        return;
    kill(ownServer, SIGTERM);
    waitpid(ownServer, nullptr, 0);
    ownServer = -1;
}

/// Starts a display of its own, which ends with the process, and names it in DISPLAY; `why` tells what went wrong if
/// it could not.
bool startOwnDisplay(std::string& why)
{
    static const bool stopsAtExit = std::atexit(stopOwnServer) == 0;
    (void)stopsAtExit;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        pid_t server = -1;
        const std::optional<int> display = startServer(server, why);
        if (!display) {
            fmt::print(stderr, "a display of its own, try {} of {}: {}\n", attempt, kTries, why);
            if (why == "there is no Xvfb")
                return false;
            continue;
        }
        ownServer = server;
        setenv("DISPLAY", fmt::format(":{}", *display).c_str(), 1);
        return true;
    }
    return false;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

/// What the process's other threads have run, in seconds: the software renderer's own work, which the main thread waits
/// for. The scheduler counts it whatever the load, which only adds the time that they wait for a core.
double otherThreadsSeconds()
{
    const std::string self = std::to_string(gettid());
    double seconds = 0;
    std::error_code failed;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed)) {
        if (task.path().filename() == self)
            continue;
        std::ifstream stat(task.path() / "schedstat");
        long long ran = 0;
        if (stat >> ran)
            seconds += static_cast<double>(ran) / 1e9;
    }
    return seconds;
}

/// The fight in the real window and main loop: its pace in stretches and main-thread time, then 3 s in the background.
class WindowedFight final : public Application {
public:
    static constexpr double kBackgroundSeconds = 3;
    static constexpr int kOpeningFrames = 2;

    struct Phase {
        int frames = 0;
        double seconds = 0;
        double cpuSeconds = 0;
        double otherThreadsSeconds = 0;
    };
    /// What the frames in the foreground drew, summed.
    struct Drawing {
        int frames = 0;
        double pixels = 0;
        double pixelsReplaced = 0;
        double canvasPixels = 0;
        int drawCalls = 0;
        int textureChanges = 0;
        int programChanges = 0;
        int blendChanges = 0;

        void add(const Renderer::Statistics& frame)
        {
            ++frames;
            pixels += frame.pixelsDrawn;
            pixelsReplaced += frame.pixelsReplaced;
            canvasPixels += frame.canvasPixels;
            drawCalls += frame.drawCalls;
            textureChanges += frame.textureChanges;
            programChanges += frame.programChanges;
            blendChanges += frame.blendChanges;
        }
    };
    struct Result {
        explicit Result(int stretches = kStretches, double seconds = kStretchSeconds) : pace(stretches, seconds) {}

        Phase foreground, background;
        Drawing drawing;
        Pace pace;
        double firstFrameSeconds = 0;
    };
    /// The window's end takes the application with it, so what it saw goes elsewhere.
    explicit WindowedFight(Result& result)
        : foreground(result.foreground), background(result.background), drawing(result.drawing), pace(result.pace),
          firstFrameSeconds(result.firstFrameSeconds)
    {}

    bool didFinishLaunching() override
    {
        files::setResourceRoot(VORNHALE_CONTENT);
        files::setWritablePath(home_.path());
        userDefaults::reload();
        game_ = createApplication();
        if (!game_->didFinishLaunching())
            return false;
        Scene* field = make<Scene>();
        director().replaceScene(field);
        melee_.emplace(field);
        hud_.emplace(field);
        field->addChild(make<Counter>(*this), 100000);
        started_ = std::chrono::steady_clock::now();
        cpuAtStart_ = threadSeconds();
        othersAtStart_ = otherThreadsSeconds();
        return true;
    }
    void didEnterBackground() override
    {
        game_->didEnterBackground();
        // Nothing of the game runs now, so the display's own clock brings it back.
        SDL_AddTimer(static_cast<Uint32>(kBackgroundSeconds * 1000), &WindowedFight::restore, nullptr);
        started_ = std::chrono::steady_clock::now();
        cpuAtStart_ = threadSeconds();
    }
    void willEnterForeground() override
    {
        background = {drawnInBackground_, elapsed(), threadSeconds() - cpuAtStart_};
        game_->willEnterForeground();
        director().end();
    }

private:
    struct Counter final : Node {
        explicit Counter(WindowedFight& owner) : owner(owner) { scheduleUpdate(); }
        void draw(Renderer&, const Transform&) override { owner.drawn(); }
        // Each frame's update comes before its drawing, when the renderer still holds the last frame's figures.
        void update(float) override
        {
            if (owner.frames_ > 0 && owner.foreground.seconds == 0)
                owner.drawing.add(Renderer::instance().statistics());
        }
        WindowedFight& owner;
    };

    static Uint32 restore(Uint32, void*)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_RESTORED;
        SDL_PushEvent(&event);
        return 0;
    }

    double elapsed() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }

    void drawn()
    {
        if (foreground.seconds > 0) {
            ++drawnInBackground_;
            return;
        }
        ++frames_;
        melee_->play(frames_);
        hud_->show(frames_);
        // The first frame builds the field and hands all its pictures to GL, which happens as its batches are flushed
        // after this node, and the swap shows them: so the first frame runs until the second is drawn here. The game
        // does that behind the fade into a fight, and it is timed as an opening: the pace is counted from there on.
        if (frames_ < kOpeningFrames)
            return;
        if (frames_ == kOpeningFrames) {
            firstFrameSeconds = elapsed();
            started_ = std::chrono::steady_clock::now();
            cpuAtStart_ = threadSeconds();
            othersAtStart_ = otherThreadsSeconds();
            pace.start(director().frameInterval());
            return;
        }
        if (!pace.drawn())
            return;
        foreground = {frames_ - kOpeningFrames, elapsed(), threadSeconds() - cpuAtStart_,
                      otherThreadsSeconds() - othersAtStart_};
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_MINIMIZED;
        SDL_PushEvent(&event);
    }

    Phase& foreground;
    Phase& background;
    Drawing& drawing;
    Pace& pace;
    double& firstFrameSeconds;
    TempFolder home_;
    std::unique_ptr<Application> game_;
    std::optional<Melee> melee_;
    std::optional<Hud> hud_;
    std::chrono::steady_clock::time_point started_;
    double cpuAtStart_ = 0;
    double othersAtStart_ = 0;
    int frames_ = 0;
    int drawnInBackground_ = 0;
};

/// The veteran's quiet town in the real window and main loop: its pace in stretches and main-thread time. The driver
/// brings the game there against the stand-in, drawing each frame as the window would.
class WindowedTown final : public Application {
public:
    static constexpr int kAccount = 1001;

    WindowedTown(WindowedFight::Phase& seen, Pace& pace) : seen_(seen), pace_(pace) {}

    bool didFinishLaunching() override
    {
        standIn_.emplace(VORNHALE_STANDIN, VORNHALE_CONTENT, home_.path() + "accounts.db");
        client_.emplace(drive::ClientSetup{.content = VORNHALE_CONTENT,
                                           .home = home_.path() + "home/",
                                           .screenshots = home_.path() + "screens",
                                           .account = std::to_string(kAccount),
                                           .servers = standIn_->addresses()});
        client_->patience = 120;
        client_->drawEveryFrame();
        drive::Step step("town");
        drive::Verbs::run(*client_, step);
        client_->drawEveryFrame(false);
        director().runningScene()->addChild(make<Counter>(*this), 100000);
        return true;
    }
    void didEnterBackground() override { client_->application().didEnterBackground(); }
    void willEnterForeground() override { client_->application().willEnterForeground(); }

private:
    struct Counter final : Node {
        explicit Counter(WindowedTown& owner) : owner(owner) {}
        void draw(Renderer&, const Transform&) override { owner.drawn(); }
        WindowedTown& owner;
    };

    // Counts the frames after the first one drawn, so that the frames counted and the beats between them are as many.
    void drawn()
    {
        if (frames_++ == 0) {
            started_ = std::chrono::steady_clock::now();
            cpuAtStart_ = threadSeconds();
            pace_.start(director().frameInterval());
            return;
        }
        if (director().isEnding() || !pace_.drawn())
            return;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        seen_ = {frames_ - 1, elapsed, threadSeconds() - cpuAtStart_};
        director().end();
    }

    WindowedFight::Phase& seen_;
    Pace& pace_;
    TempFolder home_;
    std::optional<drive::StandInProcess> standIn_;
    std::optional<drive::Client> client_;
    std::chrono::steady_clock::time_point started_;
    double cpuAtStart_ = 0;
    int frames_ = 0;
};

/// The one window that a process may open, made by whichever benchmark needs it first. With no display given, it is
/// opened on a display of its own, started again when its server ends before the window is open.
Window* theWindow(std::string& error)
{
    static std::optional<Window> window;
    static std::string failure;
    static bool tried = false;
    if (!std::exchange(tried, true)) {
        const bool given = std::getenv("DISPLAY") != nullptr;
        for (int attempt = 1; attempt <= kTries && !window; ++attempt) {
            if (std::string why; !given && !startOwnDisplay(why)) {
                failure = "no display, and none of its own: " + why;
                break;
            }
            viewport().setFrameSize({kWidth, kHeight});
            window = Window::open("Vornhale", {kWidth, kHeight}, failure);
            if (window) {
                failure.clear();
                break;
            }
            failure = fmt::format("cannot open a window on {}: {}", std::getenv("DISPLAY"), failure);
            if (given)
                break;
            fmt::print(stderr, "a window on a display of its own, try {} of {}: {}\n", attempt, kTries, failure);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            stopOwnServer();
            unsetenv("DISPLAY");
        }
    }
    error = failure;
    return window ? &*window : nullptr;
}

/// The fight in the window and then in the background, checked to have run both: false when it failed the run.
bool runFight(benchmark::State& state, WindowedFight::Result& seen)
{
    std::string error;
    Window* window = theWindow(error);
    if (!window) {
        bench::fail(state, error);
        return false;
    }
    viewport().setFrameSize({kWidth, kHeight});
    if (!window->run(std::make_unique<WindowedFight>(seen)))
        bench::fail(state, "the fight could not be launched");
    else if (seen.foreground.frames <= 0 || seen.foreground.seconds <= 0)
        bench::fail(state, "the fight was not shown for long enough");
    else if (seen.background.seconds <= 0)
        bench::fail(state, "the fight did not come back from the background");
    else
        return true;
    return false;
}

/// The pace's figures: the median stretch's frames a second, the lowest stretch's and the beats that the median lost.
/// Each stretch and the main thread's share of the time are told too, since a figure out of bounds hides the others.
void countPace(benchmark::State& state, std::string_view what, const Pace& pace, double busyPercent)
{
    std::string stretches;
    for (const Pace::Stretch& stretch : pace.stretches())
        stretches += fmt::format("{}{:.2f} ({} of {} beats)", stretches.empty() ? "" : ", ",
                                 stretch.framesPerSecond(pace.beat()), stretch.frames, stretch.beats);
    fmt::print(stderr, "{}: {} frames a second; main thread {:.1f} % busy\n", what, stretches, busyPercent);
    state.counters["frames_per_second"] = pace.framesPerSecond();
    state.counters["lowest_frames_per_second"] = pace.lowest();
    state.counters["beats_lost"] = pace.beatsLost();
}

/// The background's figures and their bounds, which no load changes: nothing drawn, and the main thread nearly idle.
void countBackground(benchmark::State& state, const WindowedFight::Phase& background)
{
    const double busy = 100 * background.cpuSeconds / background.seconds;
    fmt::print(stderr, "the fight in the background: {} frames in {:.2f} s; main thread {:.2f} % busy\n",
               background.frames, background.seconds, busy);
    state.counters["background_frames"] = background.frames;
    state.counters["background_busy_percent"] = busy;
    bench::atMost(state, "the fight's frames drawn in the background", background.frames, 0);
    bench::atMost(state, "the main thread's busy percent in the background", busy, kMostBackgroundBusyPercent);
}

// On the software renderer unless the display has another.
void AFullTeamFightInTheWindow(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        WindowedFight::Result seen;
        if (!runFight(state, seen))
            return;
        state.counters["first_frame_ms"] = 1000 * seen.firstFrameSeconds;
        const double busy = 100 * seen.foreground.cpuSeconds / seen.foreground.seconds;
        countPace(state, "the fight in the window", seen.pace, busy);
        state.counters["main_thread_busy_percent"] = busy;
        state.counters["main_thread_ms_per_frame"] = 1000 * seen.foreground.cpuSeconds / seen.foreground.frames;
        state.counters["other_threads_ms_per_frame"] =
            1000 * seen.foreground.otherThreadsSeconds / seen.foreground.frames;
        // What the renderer's own threads have to do, whatever the machine's load: pixels painted over the window's
        // pixels, and the changes of state between draw calls, each a frame.
        const WindowedFight::Drawing& drawing = seen.drawing;
        const double frames = std::max(drawing.frames, 1);
        state.counters["overdraw"] = drawing.pixels / std::max(drawing.canvasPixels, 1.0);
        state.counters["overdraw_unblended"] = drawing.pixelsReplaced / std::max(drawing.canvasPixels, 1.0);
        state.counters["draw_calls"] = drawing.drawCalls / frames;
        state.counters["texture_changes"] = drawing.textureChanges / frames;
        state.counters["program_changes"] = drawing.programChanges / frames;
        state.counters["blend_changes"] = drawing.blendChanges / frames;

        bench::atLeast(state, "the fight's frames a second", seen.pace.framesPerSecond(), kLeastFramesPerSecond);
        countBackground(state, seen.background);
    }
}

// On the software renderer unless the display has another.
void TheTownInTheWindow(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        std::string error;
        Window* window = theWindow(error);
        if (!window)
            return bench::fail(state, error);
        viewport().setFrameSize({kWidth, kHeight});
        WindowedFight::Phase seen;
        Pace pace(kStretches, kStretchSeconds);
        if (!window->run(std::make_unique<WindowedTown>(seen, pace)))
            return bench::fail(state, "the town could not be launched");
        if (seen.frames <= 0 || seen.seconds <= 0)
            return bench::fail(state, "the town was not shown for long enough");
        const double busy = 100 * seen.cpuSeconds / seen.seconds;
        countPace(state, "the town in the window", pace, busy);
        state.counters["main_thread_busy_percent"] = busy;
        bench::atLeast(state, "the town's frames a second", pace.framesPerSecond(), kLeastFramesPerSecond);
        bench::atMost(state, "the main thread's busy percent in the town", busy, kMostTownBusyPercent);
    }
}

// The fight shown for a moment and then in the background, whose figures do not depend on the machine's load.
void TheFightInTheBackground(benchmark::State& state)
{
    // One stretch of a second: long enough to be past the fight's opening, and its pace is not looked at.
    constexpr int kShownStretches = 1;
    constexpr double kShownSeconds = 1;
    for ([[maybe_unused]] auto iteration : state) {
        WindowedFight::Result seen(kShownStretches, kShownSeconds);
        if (!runFight(state, seen))
            return;
        countBackground(state, seen.background);
    }
}

// Registered before the others, since the window must come before any drawing.
BENCHMARK(AFullTeamFightInTheWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(TheTownInTheWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(TheFightInTheBackground)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
