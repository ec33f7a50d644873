#include "tests/driver/Client.h"

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "session/GameLogic.h"
#include "shell/GameApplication.h"
#include "tests/driver/Home.h"
#include "tests/driver/Phone.h"
#include "tests/driver/Tree.h"
#include "ui/core/UIGlobalManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <set>
#include <utility>

namespace drive {
namespace {

using engine::TouchPhase;

// Downloads and foreign servers take real time, however fast the game's own runs.
constexpr std::chrono::seconds kRealPatience{3};
constexpr std::size_t kLinesShown = 8;
// A screen that comes later than this after the tap was not opened by it.
constexpr double kOpeningSeconds = 3;
// Pixels across the canvas of the frames that no opening times: all the work of a frame but a sliver of the filling.
constexpr int kNarrowWidth = 16;

using WallClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::mutex happeningsMutex; // the updater's thread logs too

/// The screens and scenes that have opened in this process, whose caches they filled.
std::set<std::string>& openedBefore()
{
    static std::set<std::string> opened;
    return opened;
}

template <class T>
std::span<const T> lastFew(const std::vector<T>& list)
{
    return std::span(list).last(std::min(list.size(), kLinesShown));
}

} // namespace

bool Happenings::takeOneWith(std::string_view text)
{
    const std::scoped_lock lock(happeningsMutex);
    for (std::size_t i = taken_; i < lines_.size(); ++i)
        if (lines_[i].find(text) != std::string::npos) {
            taken_ = i + 1;
            return true;
        }
    return false;
}

bool Happenings::anyWith(std::string_view text) const
{
    return Happenings(*this).takeOneWith(text);
}

Client::Client(ClientSetup setup) : setup_(std::move(setup)), phone_(std::make_unique<Phone>(setup_, platformCalls))
{
    engine::setLogSink([this](std::string_view line) {
        const std::scoped_lock lock(happeningsMutex);
        log.add(std::string(line));
        if (setup_.verbose)
            fmt::print(stderr, "    {}\n", line);
    });
    engine::setMissingObserver([this](auto kind, auto name) { missing_.push_back(fmt::format("{} {}", kind, name)); });
    engine::Audio::instance().setObserver([this](std::string_view file) { sounds.add(std::string(file)); });

    if (!setup_.homeLimit.empty())
        limitHome(setup_.home, setup_.homeLimit);
    engine::files::setResourceRoot(setup_.content);
    engine::files::setWritablePath(setup_.home);
    engine::setDeviceLanguage(setup_.language);
    engine::viewport().setFrameSize(setup_.screen);
    engine::random().seed(1);
    PlatformHost::bind(phone_.get());
    if (setup_.servers.controlPort != 0) {
        reconnectControls(setup_.servers.controlPort);
        engine::clock::set(std::stoll(controls_->ask("step 0")));
        framesExpected = controls_->frames().size();
    }

    application_ = createApplication(setup_.preview ? StartScene::BattlePreview : StartScene::Game);
    if (!application_ || !application_->didFinishLaunching())
        fail("the game did not start");
    if (const char* log = std::getenv("VORNHALE_OPENINGS"); log && *log) {
        openingsLog_ = log;
        drawEveryFrame();
        drawNarrowWhenUntimed();
    }
}

Client::~Client()
{
    if (!openingsLog_.empty())
        noteOpeningsAtQuit();
    engine::director().shutDown();
    application_.reset();
    engine::framePool::drain();
    engine::releaseResources();
    PlatformHost::bind(nullptr);
    // The observers point into this client: a game started after it in the same process must not reach them.
    engine::setLogSink({});
    engine::setMissingObserver({});
    engine::Audio::instance().setObserver({});
}

Controls& Client::controls()
{
    if (!controls_)
        fail("this step needs the stand-in");
    return *controls_;
}

void Client::reconnectControls(int port)
{
    controls_.emplace(port, setup_.account);
    framesExpected = 0;
}

void Client::frame()
{
    const float seconds = engine::director().frameInterval();
    owedMilliseconds_ += seconds * 1000.0;
    const auto milliseconds = static_cast<int>(owedMilliseconds_);
    owedMilliseconds_ -= milliseconds;
    if (controls_)
        engine::clock::set(std::stoll(controls_->ask(fmt::format("step {}", milliseconds))));
    else
        engine::clock::advance(milliseconds);

    if (!openingsLog_.empty() && engine::director().isAnimating())
        noticeEnteringScene();
    if (canvas_ && engine::director().isAnimating())
        drawTimed();
    else if (engine::director().isAnimating())
        engine::director().advance(seconds);
    if (!canvas_)
        inputTime_ = {};
    if (!openingsLog_.empty()) {
        timeOpenings();
        shownAfterFrame_ = shownScreens();
    }

    std::erase_if(missing_, [this](const std::string& what) {
        return std::ranges::any_of(toleratedMissing, [&](auto& text) { return what.find(text) != std::string::npos; });
    });
    if (!missing_.empty())
        fail("missing {}", fmt::join(std::exchange(missing_, {}), ", "));
}

void Client::drawEveryFrame(bool on)
{
    if (!on) {
        canvas_ = narrowCanvas_ = nullptr;
        return;
    }
    const engine::Size frame = setup_.screen;
    canvas_ = engine::Texture::blank(engine::Texture::Format::Target, static_cast<int>(frame.width),
                                     static_cast<int>(frame.height));
}

void Client::drawNarrowWhenUntimed()
{
    const engine::Size frame = setup_.screen;
    narrowCanvas_ =
        engine::Texture::blank(engine::Texture::Format::Target, kNarrowWidth, static_cast<int>(frame.height));
    // Letters are made for the canvas's pixels to the point, which the narrow canvas must share with the full one, or
    // every timed frame would make them again.
    engine::Renderer& renderer = engine::Renderer::instance();
    const auto density = [&](const engine::Canvas& canvas) {
        if (!renderer.beginPass(canvas))
            fail("this system cannot draw");
        const float pixelsPerPoint = renderer.pixelsPerPoint();
        renderer.endPass();
        return pixelsPerPoint;
    };
    if (density(canvasOf(canvas_)) != density(canvasOf(narrowCanvas_)))
        fail("a narrow canvas would draw the letters at another size");
}

engine::Canvas Client::canvasOf(engine::Texture* target) const
{
    const engine::Size size = target->size();
    const engine::Size frame = canvas_->size();
    return {target, static_cast<int>(size.width), static_cast<int>(size.height), {0, 0, frame.width, frame.height}};
}

bool Client::timesThisFrame() const
{
    return !narrowCanvas_ || !ownOpenings_.empty() || (sinceLift_ >= 0 && (!openingNoted_ || !busyWith().empty()));
}

bool Client::showsANewScreen() const
{
    if (const engine::Node* running = engine::director().runningScene();
        running != sceneAfterFrame_ && isFightScene(running))
        return true;
    if (const engine::Node* preloaded = preloadedFight(); preloaded && preloaded != preloadedFight_)
        return true;
    if (std::ranges::any_of(shownResultViews(), [this](const std::string& view) {
            return std::ranges::find(resultsAfterFrame_, view) == resultsAfterFrame_.end();
        }))
        return true;
    // With a lift's opening under way, a screen is new if it was not there at the lift; else if it was not there
    // after the last frame, and it opens by itself.
    const std::vector<std::string>& before = sinceLift_ >= 0 ? shownAtLift_ : shownAfterFrame_;
    return std::ranges::any_of(
        shownScreens(), [&](const std::string& screen) { return std::ranges::find(before, screen) == before.end(); });
}

const engine::Node* Client::preloadedFight()
{
    return UIGlobalManager::getInstance()->getPreloadScene(GameConst::GameStage::OpeningBattle);
}

void Client::drawTimed()
{
    engine::Renderer& renderer = engine::Renderer::instance();
    bool timed = timesThisFrame();
    if (!renderer.beginPass(canvasOf(timed ? canvas_.get() : narrowCanvas_.get())))
        fail("this system cannot draw");
    double glBefore = renderer.statistics().glMilliseconds;
    auto start = WallClock::now();
    double threadStart = threadMilliseconds();
    engine::director().advance(engine::director().frameInterval());

    double spent = 0, threadSpent = 0, glSpent = 0;
    int drawCalls = 0;
    if (!timed && showsANewScreen()) {
        // The frame that shows a screen is that opening's last: it is drawn whole, like those before it that a command
        // kept waiting, while the time spent changing canvases is left out.
        spent = Milliseconds(WallClock::now() - start).count();
        threadSpent = threadMilliseconds() - threadStart;
        glSpent = renderer.statistics().glMilliseconds - glBefore;
        drawCalls = renderer.statistics().drawCalls;
        renderer.endPass();
        if (!renderer.beginPass(canvasOf(canvas_.get())))
            fail("this system cannot draw");
        timed = true;
        glBefore = renderer.statistics().glMilliseconds;
        start = WallClock::now();
        threadStart = threadMilliseconds();
    }
    engine::drawScreen(renderer);
    spent += Milliseconds(WallClock::now() - start).count();
    threadSpent += threadMilliseconds() - threadStart;
    glSpent += renderer.statistics().glMilliseconds - glBefore;
    drawCalls += renderer.statistics().drawCalls;
    renderer.endPass();
    // As the window's swap does: a driver that draws on the processor otherwise keeps every frame's batches until its
    // queue is full, and then draws them within some later frame's time.
    renderer.finish();
    if (!timed) {
        lastFrame_ = {};
        return;
    }
    spent += inputTime_.milliseconds;
    threadSpent += inputTime_.threadMilliseconds;
    inputTime_ = {};
    lastFrame_ = {spent, threadSpent, drawCalls, spent - glSpent};
    slowest_ = {std::max(slowest_.milliseconds, lastFrame_.milliseconds),
                std::max(slowest_.threadMilliseconds, lastFrame_.threadMilliseconds),
                std::max(slowest_.drawCalls, lastFrame_.drawCalls),
                std::max(slowest_.beforeGlMilliseconds, lastFrame_.beforeGlMilliseconds)};
}

namespace {

FrameTime timed(const std::function<void()>& input)
{
    const auto start = WallClock::now();
    const double threadStart = threadMilliseconds();
    input();
    return {Milliseconds(WallClock::now() - start).count(), threadMilliseconds() - threadStart};
}

} // namespace

void Client::press(int finger, const std::function<void()>& input)
{
    const FrameTime spent = timed(input);
    FrameTime& held = heldTime_[finger];
    held.milliseconds += spent.milliseconds;
    held.threadMilliseconds += spent.threadMilliseconds;
}

void Client::lift(int finger, const std::function<void()>& release)
{
    press(finger, release);
    const auto held = heldTime_.extract(finger); // press() has put it there
    inputTime_.milliseconds += held.mapped().milliseconds;
    inputTime_.threadMilliseconds += held.mapped().threadMilliseconds;
    lifted();
}

void Client::lift(const std::function<void()>& release)
{
    const FrameTime spent = timed(release);
    inputTime_.milliseconds += spent.milliseconds;
    inputTime_.threadMilliseconds += spent.threadMilliseconds;
    lifted();
}

void Client::lifted()
{
    if (openingsLog_.empty())
        return;
    // The lift has been handled already and may have opened a screen, so the earlier tap's openings and the screens
    // that this one finds are those of the last frame. A journey may go on as soon as what it wants is there, before
    // the replies that the earlier tap awaited.
    if (sinceLift_ >= 0)
        noteOpenings(shownAfterFrame_);
    // The openings noted from here on are this lift's, whatever step the journey has gone on to.
    std::ofstream(openingsLog_, std::ios::app) << "lift\n";
    sinceLift_ = 0;
    openingNoted_ = false;
    slowestSinceLift_ = slowestThreadSinceLift_ = 0;
    shownAtLift_ = shownAfterFrame_;
}

void Client::noticeEnteringScene()
{
    // A fight's scene is timed from the frame that puts it on the stack, which may build its field, or from the first
    // after the input that did, in which it enters. A scene built ahead of time brings the frame that built it.
    const engine::Node* running = engine::director().runningScene();
    if (running == std::exchange(sceneAfterFrame_, running) || !isFightScene(running))
        return;
    beginOwnOpening(sceneClassOf(running));
    if (running == preloadedFight_) {
        ownOpenings_.back().slowest = preloadFrame_.milliseconds;
        ownOpenings_.back().slowestThread = preloadFrame_.threadMilliseconds;
    }
}

void Client::beginOwnOpening(const std::string& name, bool countsFirst)
{
    // So that the opening goes with the step under way now, whichever step it settles in.
    std::ofstream(openingsLog_, std::ios::app) << "began " << name << "\n";
    ownOpenings_.push_back({name, countsFirst});
}

void Client::timeOpenings()
{
    timeOpeningsByThemselves();
    if (sinceLift_ < 0)
        return;
    slowestSinceLift_ = std::max(slowestSinceLift_, lastFrame_.milliseconds);
    slowestThreadSinceLift_ = std::max(slowestThreadSinceLift_, lastFrame_.threadMilliseconds);
    sinceLift_ += engine::director().frameInterval();
    // The screens that show within a few seconds of the lift, once nothing is under way, are its openings. One that
    // is still under way then is timed on until it settles, with whatever its late reply opens, or is logged as it
    // stands once the journey's patience has run out.
    if (const std::string busy = busyWith(); busy.empty()) {
        noteOpenings(shownScreens());
        openingNoted_ = true;
        if (sinceLift_ > kOpeningSeconds)
            sinceLift_ = -1;
    } else if (sinceLift_ > patience) {
        noteOpenings(shownScreens(), busy);
        sinceLift_ = -1;
    }
}

void Client::timeOpeningsByThemselves()
{
    if (engine::director().isAnimating())
        noticeEnteringScene();
    if (const engine::Node* preloaded = preloadedFight(); preloaded && preloaded != preloadedFight_) {
        preloadedFight_ = preloaded;
        preloadFrame_ = lastFrame_;
    }
    const std::vector<std::string> results = shownResultViews();
    for (const std::string& view : results)
        if (std::ranges::find(resultsAfterFrame_, view) == resultsAfterFrame_.end())
            beginOwnOpening(view);
    resultsAfterFrame_ = results;
    if (sinceLift_ < 0) {
        // A screen that a reply, a timer or the game's own flow opens, with no lift's opening under way. Those that
        // come up together share their frames, as after a lift.
        std::vector<std::string> opened;
        for (const std::string& screen : shownScreens())
            if (std::ranges::find(shownAfterFrame_, screen) == shownAfterFrame_.end() &&
                std::ranges::none_of(ownOpenings_, [&](const OwnOpening& own) { return own.name == screen; }))
                opened.push_back(screen);
        const bool first =
            std::ranges::any_of(opened, [](const std::string& screen) { return !openedBefore().contains(screen); });
        for (const std::string& screen : opened)
            beginOwnOpening(screen, first && isBarScreen(screen));
    }

    const std::string busy = busyWith();
    std::erase_if(ownOpenings_, [&](OwnOpening& opening) {
        opening.slowest = std::max(opening.slowest, lastFrame_.milliseconds);
        opening.slowestThread = std::max(opening.slowestThread, lastFrame_.threadMilliseconds);
        opening.seconds += engine::director().frameInterval();
        if (!busy.empty() && opening.seconds <= patience)
            return false;
        writeOwnOpening(opening, busy);
        return true;
    });
}

void Client::writeOwnOpening(const OwnOpening& opening, const std::string& unsettled) const
{
    const bool first = opening.countsFirst || !openedBefore().contains(opening.name);
    openedBefore().insert(opening.name);
    writeOpening(opening.name, first, opening.slowest, opening.slowestThread,
                 unsettled.empty() ? "by-itself" : "by-itself unsettled: " + unsettled);
}

void Client::noteOpeningsAtQuit()
{
    // What has not settled when the game closes is logged as it stands.
    const std::string busy = busyWith();
    if (sinceLift_ >= 0)
        noteOpenings(shownAfterFrame_, busy);
    for (const OwnOpening& opening : std::exchange(ownOpenings_, {}))
        writeOwnOpening(opening, busy.empty() ? "the game closed" : busy);
    sinceLift_ = -1;
}

void Client::noteOpenings(const std::vector<std::string>& shown, std::string_view unsettled)
{
    std::vector<std::string> opened;
    for (const std::string& screen : shown)
        if (std::ranges::find(shownAtLift_, screen) == shownAtLift_.end())
            opened.push_back(screen);
    if (opened.empty() && !unsettled.empty() && !openingNoted_ && (!shown.empty() || ownOpenings_.empty())) {
        // What stands for it: the frontmost page, else the frontmost bar, else nothing, unless a scene's or a view's
        // own opening under way stands for the same frames.
        const auto page = std::ranges::find_if(shown.rbegin(), shown.rend(), std::not_fn(isBarScreen));
        opened.push_back(page != shown.rend() ? *page : shown.empty() ? "" : shown.back());
    }
    // Screens that come up together share their frames: when one of them opens for the first time, a bar or the chat
    // ticker that came back with it waits for that first opening, and the frames are counted as one. Any other screen
    // that opens again keeps its own bound.
    const bool first =
        std::ranges::any_of(opened, [](const std::string& screen) { return !openedBefore().contains(screen); });
    const std::string how = unsettled.empty() ? "" : fmt::format("unsettled: {}", unsettled);
    for (const std::string& screen : opened) {
        const bool firstHere = !openedBefore().contains(screen) || (first && isBarScreen(screen));
        openedBefore().insert(screen);
        writeOpening(screen, firstHere, slowestSinceLift_, slowestThreadSinceLift_, how);
        shownAtLift_.push_back(screen);
    }
}

void Client::writeOpening(const std::string& screen, bool first, double milliseconds, double threadMilliseconds,
                          std::string_view how) const
{
    std::ofstream(openingsLog_, std::ios::app)
        << fmt::format("{} {} {:.2f} {:.2f}{}{}\n", screen.empty() ? "nothing" : screen, first ? "first" : "again",
                       milliseconds, threadMilliseconds, how.empty() ? "" : " ", how);
}

void Client::advance(double seconds)
{
    for (; seconds > 1e-4; seconds -= engine::director().frameInterval())
        frame();
}

void Client::waitFor(const Obstacle& obstacle)
{
    const auto started = std::chrono::steady_clock::now();
    for (double waited = 0;; waited += engine::director().frameInterval()) {
        const std::string inTheWay = obstacle();
        if (inTheWay.empty())
            return;
        const bool waitsForOthers = !controls_ || GameLogic::Instance().GetGameStage() == GameConst::GameStage::Update;
        if (waited > patience && (!waitsForOthers || std::chrono::steady_clock::now() - started > kRealPatience))
            fail("{}", inTheWay);
        frame();
    }
}

std::string Client::busyWith()
{
    if (engine::director().isChangingScene())
        return "the scene is still changing";
    if (GameLogic::Instance().pendingCommandCount() > 0)
        return "a command still awaits its reply: " + GameLogic::Instance().firstPendingName();
    return UIGlobalManager::getInstance()->taskCount() > 0 ? "UI tasks are still queued" : "";
}

void Client::tapAt(engine::Vec2 point)
{
    press(0, [&] { engine::input().touch(TouchPhase::Began, 0, point); });
    frame();
    lift(0, [&] { engine::input().touch(TouchPhase::Ended, 0, point); });
    frame();
}

void Client::drag(engine::Vec2 from, engine::Vec2 to, double seconds)
{
    const int frames = std::max(1, static_cast<int>(seconds / engine::director().frameInterval()));
    press(0, [&] { engine::input().touch(TouchPhase::Began, 0, from); });
    for (int i = 1; i <= frames; ++i) {
        frame();
        if (from != to)
            press(0, [&] {
                engine::input().touch(TouchPhase::Moved, 0, from + (to - from) * (float(i) / float(frames)));
            });
    }
    lift(0, [&] { engine::input().touch(TouchPhase::Ended, 0, to); });
    frame();
}

std::string Client::screenshot(std::string_view name) const
{
    const std::string path = fmt::format("{}/{}.png", setup_.screenshots, name);
    engine::files::makeFolder(engine::files::folderOf(path));
    if (!engine::takeScreenshot().savePng(path))
        fail("cannot write {}", path);
    return path;
}

void Client::printSituation()
{
    const GameLogic& session = GameLogic::Instance();
    fmt::print(stderr, "  stage {}, state {}, screens from back to front: {}\n", int(session.GetGameStage()),
               int(session.GetState()), fmt::join(shownScreens(), " "));
    const std::vector<LoggedFrame> frames = controls_ ? controls_->frames() : std::vector<LoggedFrame>{};
    for (const LoggedFrame& frame : lastFew(frames))
        fmt::print(stderr, "  {} {} {:.80}\n", frame.fromClient ? "sent    " : "received", frame.command(), frame.hex);
    for (const std::string& line : lastFew(log.all()))
        fmt::print(stderr, "  log: {}\n", line);
}

} // namespace drive
