#include "battleview/LevelPort.h"
#include "battleview/hud/UIGamePlay.h"
#include "battleview/units/Role.h"
#include "engine/base/Files.h"
#include "engine/base/UserDefaults.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "level/BattleSceneManager.h"
#include "level/BuffMode.h"
#include "level/LevelTypes.h"
#include "level/Vitals.h"
#include "tests/bench/Bounds.h"
#include "tests/support/LaunchedGame.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kFramesPerRound = 135; // three seconds
constexpr int kTeamSize = 7;
constexpr int kFighters = 4;

struct Formations : LevelPort {
    int getBattlePosID(ECamp camp) const override { return camp == ECamp::Player ? 1 : 6; }
};

/// Two full teams whose fighters all carry a buff and attack once a round, every third time with their super skill.
class Melee {
public:
    explicit Melee(Node* layer)
    {
        LevelPort::bind(&formations_);
        BattleSceneManager::getInstance()->loadSpineByID(layer, 1);
        for (int i = 0; i < 2 * kTeamSize; ++i) {
            const ECamp camp = i % 2 ? ECamp::Enemy : ECamp::Player;
            Role* unit = Role::createWithRoleID(i + 1, GameConst::EActor::Hero);
            unit->setCamp(camp);
            unit->setIdlePos(formations_.getBattlePosID(camp), static_cast<ELineupPos>(i / 2));
            unit->setPosition(unit->getIdlePos());
            unit->setHp(100'000, 100'000);
            unit->showHpBar(true, false, true, false, false);
            layer->addChild(unit);
            if (i < 2 * kFighters) {
                BuffMode::executeBeginBuffMode(BuffMode::OnUnit, i + 1, unit);
                fighters_[i % 2].push_back(unit);
            }
        }
    }
    ~Melee() { LevelPort::bind(nullptr); }

    void play(int frame)
    {
        constexpr int kFramesPerTurn = kFramesPerRound / (2 * kFighters);
        if (frame % kFramesPerTurn != 0)
            return;
        const int turn = frame / kFramesPerTurn;
        auto* unit = static_cast<Role*>(fighters_[turn % 2][turn / 2 % kFighters]);
        const ViewList& enemies = fighters_[1 - turn % 2];
        const bool super = turn % 3 == 0;
        const ViewList targets = super ? enemies : ViewList{enemies[turn / 2 % kFighters]};
        const int skill = unit->getRoleDataSkillID(super ? Role::ERoleSkill::Super : Role::ERoleSkill::Normal);

        unit->performAttack(skill, targets, false);
        for (AIProtocol* target : targets) {
            target->performHit(EHitSourceType::Skill, skill, EHitKind::Damage);
            target->performHPChange(-123, AgainstResistance::None, turn % 5 == 0);
        }
    }

private:
    Formations formations_;
    std::array<ViewList, 2> fighters_;
};

/// The HUD of a seven-seat team, whose numbers the level pushes every frame.
class Hud {
public:
    explicit Hud(Node* layer) : hud_(UIGamePlay::create())
    {
        layer->addChild(hud_, BattleZ::Hud, 0);
        hud_->setTeamTurnType(ETurnTeamType::Six);
        hud_->updateLeaderHead(1);
        hud_->updateLeaderStarLv(5);
        for (int member = 0; member < 6; ++member) {
            hud_->updateMemberHead(member, member + 2);
            hud_->updateMemberStarLv(member, 1 + member % 5);
            hud_->updateMemberHeadGird(member, 5);
        }
        hud_->setMaxMissonCount(3);
        hud_->setNowMissonID(1);
        hud_->playStartAction();
    }

    void show(int frame)
    {
        const Vitals vitals{100'000, 100'000 - frame * 50 % 90'000, 1000, frame * 7 % 1200};
        showLeaderVitals(*hud_, vitals, false);
        for (int member = 0; member < 6; ++member)
            showMemberVitals(*hud_, member, vitals, false);
        hud_->updateTime(90 - frame / 45);
        hud_->updateItemCount(frame / 100);
    }

private:
    UIGamePlay* hud_;
};

// Up to where the batch goes to GL, without the fight's rules.
void measureFrames(benchmark::State& state, bool withHud)
{
    const TempFolder home;
    const LaunchedGame game(home.path());
    Scene* field = make<Scene>();
    director().replaceScene(field);
    Melee melee(field);
    std::optional<Hud> hud;
    if (withHud)
        hud.emplace(field);

    const Handle<Texture> screen = Texture::blank(Texture::Format::Target, kWidth, kHeight);
    Renderer& renderer = Renderer::instance();
    std::vector<double> times;
    std::vector<int> drawCalls;
    for ([[maybe_unused]] auto iteration : state) {
        if (!renderer.beginPass({screen, kWidth, kHeight, {0, 0, kWidth, kHeight}}))
            return state.SkipWithError("this system cannot draw");
        const auto start = std::chrono::steady_clock::now();
        melee.play(static_cast<int>(times.size()));
        if (hud)
            hud->show(static_cast<int>(times.size()));
        director().advance(director().frameInterval());
        field->visit(renderer, {});
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(times.back());
        renderer.readPixels();
        renderer.endPass();
        drawCalls.push_back(renderer.statistics().drawCalls);
    }
    std::ranges::sort(times);
    std::ranges::sort(drawCalls);
    state.counters["p50_ms"] = 1000 * times[times.size() / 2];
    state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100];
    // The most include a frame that draws the HUD's heads into their picture.
    state.counters["drawCalls_p50"] = drawCalls[drawCalls.size() / 2];
    state.counters["drawCalls_most"] = drawCalls.back();
    bench::atMost(state, "draw calls", drawCalls[drawCalls.size() / 2], 80 + (withHud ? 70 : 30));
    bench::atMost(state, "the median frame, ms", 1000 * times[times.size() / 2], 60);
}

void AFieldOfTwoFullTeams(benchmark::State& state)
{
    measureFrames(state, false);
}

// The whole frame of a fight: the field and the HUD over it.
void AFullTeamFightWithItsHud(benchmark::State& state)
{
    measureFrames(state, true);
}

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

BENCHMARK(AFieldOfTwoFullTeams)->UseManualTime()->Iterations(8 * kFramesPerRound)->Unit(benchmark::kMillisecond);
BENCHMARK(AFullTeamFightWithItsHud)->UseManualTime()->Iterations(8 * kFramesPerRound)->Unit(benchmark::kMillisecond);
BENCHMARK(AFullTeamFightInTheWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
