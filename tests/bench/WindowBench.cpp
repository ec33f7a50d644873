// The fight in a real window on the display's renderer, and the same window while the app is in the background.
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "shell/GameApplication.h"
#include "tests/bench/Fight.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace bench;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

/// A display of its own when there is none, which ends with the process.
bool haveDisplay()
{
    if (std::getenv("DISPLAY"))
        return true;
    int ready[2];
    if (pipe(ready) != 0)
        return false;
    if (const pid_t server = fork(); server == 0) {
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "720x1200x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(EXIT_FAILURE);
    } else if (server < 0) {
        return false;
    } else {
        static const pid_t running = server;
        std::atexit([] {
            kill(running, SIGTERM);
            waitpid(running, nullptr, 0);
        });
    }
    close(ready[1]);
    char number[16] = {};
    const ssize_t got = read(ready[0], number, sizeof number - 1);
    close(ready[0]);
    if (got <= 0)
        return false;
    setenv("DISPLAY", (":" + std::string(number, std::strcspn(number, "\n"))).c_str(), 1);
    return true;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

/// The fight in the real window and main loop: frames a second and main-thread time, then as much in the background.
class WindowedFight final : public Application {
public:
    static constexpr double kSeconds = 3;

    struct Phase {
        int frames = 0;
        double seconds = 0;
        double cpuSeconds = 0;
    };
    struct Result {
        Phase foreground, background;
    };
    /// The window's end takes the application with it, so what it saw goes elsewhere.
    explicit WindowedFight(Result& result) : foreground(result.foreground), background(result.background) {}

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
        explicit Counter(WindowedFight& owner) : owner(owner) {}
        void draw(Renderer&, const Transform&) override { owner.drawn(); }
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
        if (elapsed() < kSeconds)
            return;
        foreground = {frames_, elapsed(), threadSeconds() - cpuAtStart_};
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_MINIMIZED;
        SDL_PushEvent(&event);
    }

    Phase& foreground;
    Phase& background;
    TempFolder home_;
    std::unique_ptr<Application> game_;
    std::optional<Melee> melee_;
    std::optional<Hud> hud_;
    std::chrono::steady_clock::time_point started_;
    double cpuAtStart_ = 0;
    int frames_ = 0;
    int drawnInBackground_ = 0;
};

// On the software renderer unless the display has another.
void AFullTeamFightInTheWindow(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        if (!haveDisplay())
            return state.SkipWithError("no display, and no Xvfb to make one");
        std::string error;
        viewport().setFrameSize({kWidth, kHeight});
        auto window = Window::open("Vornhale", {kWidth, kHeight}, error);
        if (!window)
            return state.SkipWithError(("cannot open a window: " + error).c_str());
        WindowedFight::Result seen;
        window->run(std::make_unique<WindowedFight>(seen));
        state.counters["frames_per_second"] = seen.foreground.frames / seen.foreground.seconds;
        state.counters["main_thread_busy_percent"] = 100 * seen.foreground.cpuSeconds / seen.foreground.seconds;
        state.counters["background_frames"] = seen.background.frames;
        state.counters["background_busy_percent"] = 100 * seen.background.cpuSeconds / seen.background.seconds;
    }
}

// Registered before the others, since the window must come before any drawing; on the software renderer unless the
// display has another.
BENCHMARK(AFullTeamFightInTheWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
