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
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace bench;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
// How long a virtual X server may take to tell its display.
constexpr std::chrono::seconds kServerPatience{10};
// How many times a display of its own is started, when the server does not come up or a window cannot be opened on it.
constexpr int kTries = 3;
// The least pace that a bounded run takes for the window's 45 frames a second. The window keeps to its beat and does
// not make up for a late frame, so what a frame runs past its beat is lost for good: over the 3 seconds measured, each
// beat lost (22 ms) takes a third of a frame a second off the figure, and sleeping a little long loses nothing. Half a
// frame a second is a beat and a half, as much as a loaded machine may take from the process now and then without the
// game being any slower; a game whose every frame runs past its beat, however little, loses a frame every few and
// falls below it.
constexpr double kLeastFramesPerSecond = 44.5;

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

/// The fight in the real window and main loop: frames a second and main-thread time, then as much in the background.
class WindowedFight final : public Application {
public:
    static constexpr double kSeconds = 3;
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
        Phase foreground, background;
        Drawing drawing;
        double firstFrameSeconds = 0;
    };
    /// The window's end takes the application with it, so what it saw goes elsewhere.
    explicit WindowedFight(Result& result)
        : foreground(result.foreground), background(result.background), drawing(result.drawing),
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
        SDL_AddTimer(static_cast<Uint32>(kSeconds * 1000), &WindowedFight::restore, nullptr);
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
            return;
        }
        if (elapsed() < kSeconds)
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

/// The veteran's quiet town in the real window and main loop for a few seconds: frames a second and main-thread time.
/// The driver brings the game there against the stand-in, drawing each frame as the window would.
class WindowedTown final : public Application {
public:
    static constexpr double kSeconds = 3;
    static constexpr int kAccount = 1001;

    explicit WindowedTown(WindowedFight::Phase& seen) : seen_(seen) {}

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
            return;
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        if (elapsed < kSeconds || director().isEnding())
            return;
        seen_ = {frames_ - 1, elapsed, threadSeconds() - cpuAtStart_};
        director().end();
    }

    WindowedFight::Phase& seen_;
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

// On the software renderer unless the display has another.
void AFullTeamFightInTheWindow(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        std::string error;
        Window* window = theWindow(error);
        if (!window)
            return bench::fail(state, error);
        viewport().setFrameSize({kWidth, kHeight});
        WindowedFight::Result seen;
        if (!window->run(std::make_unique<WindowedFight>(seen)))
            return bench::fail(state, "the fight could not be launched");
        if (seen.foreground.frames <= 0 || seen.foreground.seconds <= 0)
            return bench::fail(state, "the fight was not shown for long enough");
        if (seen.background.seconds <= 0)
            return bench::fail(state, "the fight did not come back from the background");
        state.counters["first_frame_ms"] = 1000 * seen.firstFrameSeconds;
        state.counters["frames_per_second"] = seen.foreground.frames / seen.foreground.seconds;
        state.counters["main_thread_busy_percent"] = 100 * seen.foreground.cpuSeconds / seen.foreground.seconds;
        state.counters["main_thread_ms_per_frame"] = 1000 * seen.foreground.cpuSeconds / seen.foreground.frames;
        state.counters["other_threads_ms_per_frame"] =
            1000 * seen.foreground.otherThreadsSeconds / seen.foreground.frames;
        state.counters["background_frames"] = seen.background.frames;
        state.counters["background_busy_percent"] = 100 * seen.background.cpuSeconds / seen.background.seconds;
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

        bench::atLeast(state, "the fight's frames a second", seen.foreground.frames / seen.foreground.seconds,
                       kLeastFramesPerSecond);
        bench::atMost(state, "the fight's frames drawn in the background", seen.background.frames, 0);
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
        if (!window->run(std::make_unique<WindowedTown>(seen)))
            return bench::fail(state, "the town could not be launched");
        if (seen.frames <= 0 || seen.seconds <= 0)
            return bench::fail(state, "the town was not shown for long enough");
        state.counters["frames_per_second"] = seen.frames / seen.seconds;
        state.counters["main_thread_busy_percent"] = 100 * seen.cpuSeconds / seen.seconds;
        bench::atLeast(state, "the town's frames a second", seen.frames / seen.seconds, kLeastFramesPerSecond);
    }
}

// Registered before the others, since the window must come before any drawing.
BENCHMARK(AFullTeamFightInTheWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(TheTownInTheWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
