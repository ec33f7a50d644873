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
#include "ui/core/ReturnBaseCUI.h"
#include "ui/core/UIGlobalManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace drive {
namespace {

using engine::TouchPhase;

// Downloads take real time, however fast the game's own runs.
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
    } else if (setup_.servers.areOthers()) {
        engine::clock::followSystem();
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
        fail("{}", needsTheStandIn(setup_.servers));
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
    else if (setup_.servers.areOthers())
        keepPaceWithTheWall(seconds);
    else
        engine::clock::advance(milliseconds);

    ++frames_;
    if (!openingsLog_.empty() && engine::director().isAnimating())
        noticeEnteringScene();
    if (canvas_ && engine::director().isAnimating())
        drawTimed();
    else if (engine::director().isAnimating()) {
        engine::director().advance(seconds);
        engine::director().prepareToDraw(); // as far as a drawn frame goes before it draws
    }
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

void Client::keepPaceWithTheWall(double seconds)
{
    // Other servers answer in real time and count their own time-outs so, while the game's time-outs count frames: a
    // frame that came before its time would have the game give up on replies, or send requests again, too soon. A
    // frame that comes late gives no credit to the next, so no stretch of the game's time is shorter by the wall.
    std::this_thread::sleep_until(lastFrameAt_ + std::chrono::duration<double>(seconds));
    lastFrameAt_ = WallClock::now();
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
    // A lift's opening that has shown nothing and settled times only what keeps the game busy again.
    return !narrowCanvas_ ||
           (opening_ && (!opening_->screens.empty() || !opening_->settledOnce || !busyWith().empty()));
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

void forgetWhatHasOpened()
{
    openedBefore().clear();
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
    // The lift has been handled already and may have opened a screen, which the next frame finds. An opening still
    // under way ends here: a journey may go on as soon as what it wants is there, before the replies that the earlier
    // tap awaited, and what follows is this lift's, whatever step the journey has gone on to.
    if (opening_)
        endOpening("cut short by a lift", shownAfterFrame_);
    std::ofstream(openingsLog_, std::ios::app) << "lift\n";
    sinceLift_ = 0;
    shownAtLift_ = shownAfterFrame_;
    opening_ = Opening{.atLift = true, .frame = frames_};
}

void Client::noticeEnteringScene()
{
    // A fight's scene is timed from the frame that puts it on the stack, which may build its field, or from the first
    // after the input that did, in which it enters. A scene built ahead of time brings the frame that built it.
    const engine::Node* running = engine::director().runningScene();
    if (running == std::exchange(sceneAfterFrame_, running) || !isFightScene(running))
        return;
    beginOpening({{sceneClassOf(running), true}});
    if (running == preloadedFight_) {
        opening_->slowest = std::max(opening_->slowest, preloadFrame_.milliseconds);
        opening_->slowestThread = std::max(opening_->slowestThread, preloadFrame_.threadMilliseconds);
    }
}

void Client::beginOpening(std::vector<Opened> opened)
{
    const bool joins = opening_ && (opening_->frame == frames_ || (opening_->atLift && opening_->screens.empty()));
    if (opening_ && !joins) {
        std::vector<std::string> names;
        for (const Opened& screen : opened)
            names.push_back(screen.name);
        endOpening(fmt::format("cut short by {}", fmt::join(names, " ")), shownAfterFrame_);
    }
    // So that the opening goes with the step under way now, whichever step it ends in.
    for (const Opened& screen : opened)
        if (screen.byItself)
            std::ofstream(openingsLog_, std::ios::app) << "began " << screen.name << "\n";
    if (!joins) {
        opening_ = Opening{.screens = std::move(opened), .frame = frames_};
        return;
    }
    // Screens that come up together share their frames, and the first to come after a lift take the lift's.
    std::ranges::move(opened, std::back_inserter(opening_->screens));
    opening_->frame = frames_;
}

void Client::timeOpenings()
{
    if (engine::director().isAnimating())
        noticeEnteringScene();
    if (const engine::Node* preloaded = preloadedFight(); preloaded && preloaded != preloadedFight_) {
        preloadedFight_ = preloaded;
        preloadFrame_ = lastFrame_;
    }

    // Every view that came in this frame begins an opening, with this frame, which built it: a result view that a
    // fight's end lays over its field, and a screen on the stack, which is the open lift window's or else one that a
    // reply, a timer or the game's own flow opened by itself.
    std::vector<Opened> opened;
    const std::vector<std::string> results = shownResultViews();
    for (const std::string& view : results)
        if (std::ranges::find(resultsAfterFrame_, view) == resultsAfterFrame_.end())
            opened.push_back({view, true});
    resultsAfterFrame_ = results;
    const std::vector<std::string> shown = shownScreens();
    for (const std::string& screen : shown) {
        if (sinceLift_ >= 0) {
            if (std::ranges::find(shownAtLift_, screen) != shownAtLift_.end())
                continue;
            shownAtLift_.push_back(screen);
            opened.push_back({screen, false});
        } else if (std::ranges::find(shownAfterFrame_, screen) == shownAfterFrame_.end() &&
                   (!opening_ ||
                    std::ranges::none_of(opening_->screens, [&](const Opened& under) { return under.name == screen; })))
            opened.push_back({screen, true});
    }
    if (!opened.empty())
        beginOpening(std::move(opened));

    const std::string busy = busyWith();
    if (opening_) {
        opening_->slowest = std::max(opening_->slowest, lastFrame_.milliseconds);
        opening_->slowestThread = std::max(opening_->slowestThread, lastFrame_.threadMilliseconds);
        opening_->seconds += engine::director().frameInterval();
        if (busy.empty() && opening_->screens.empty())
            opening_->settledOnce = true;
        else if (busy.empty())
            endOpening("", shown);
        else if (opening_->seconds > patience)
            endOpening("unsettled: " + busy, shown);
    }
    // A lift's window is open for a few seconds, and on until nothing is under way or the journey's patience runs out.
    if (sinceLift_ >= 0) {
        sinceLift_ += engine::director().frameInterval();
        if ((busy.empty() && sinceLift_ > kOpeningSeconds) || sinceLift_ > patience) {
            sinceLift_ = -1;
            if (opening_ && opening_->atLift && opening_->screens.empty())
                opening_.reset(); // it opened nothing
        }
    }
}

void Client::noteOpeningsAtQuit()
{
    // What has not settled when the game closes is logged as it stands.
    if (!opening_)
        return;
    const std::string busy = busyWith();
    if (!opening_->screens.empty())
        endOpening("unsettled: " + (busy.empty() ? std::string("the game closed") : busy), shownAfterFrame_);
    else if (!busy.empty() && !opening_->settledOnce)
        endOpening("unsettled: " + busy, shownAfterFrame_);
    opening_.reset();
}

void Client::endOpening(const std::string& how, const std::vector<std::string>& shown)
{
    Opening opening = *std::exchange(opening_, std::nullopt);
    const bool stacked = std::ranges::any_of(opening.screens, [](const Opened& screen) { return !screen.byItself; });
    if (how.starts_with("unsettled") && opening.atLift && !opening.settledOnce && !stacked &&
        (!shown.empty() || opening.screens.empty())) {
        // Nothing new on the stack: what stands for it is the frontmost page, else the frontmost bar, else nothing,
        // unless a scene's or a view's opening under way with it stands for the same frames.
        const auto page = std::ranges::find_if(shown.rbegin(), shown.rend(), std::not_fn(isBarScreen));
        opening.screens.push_back({page != shown.rend() ? *page : shown.empty() ? "" : shown.back(), false});
    }
    // Screens that come up together share their frames: when one of them opens for the first time, a bar or the chat
    // ticker that came back with it waits for that first opening, and the frames are counted as one. Any other screen
    // that opens again keeps its own bound.
    const bool first = std::ranges::any_of(opening.screens,
                                           [](const Opened& screen) { return !openedBefore().contains(screen.name); });
    for (const Opened& screen : opening.screens) {
        const bool firstHere = !openedBefore().contains(screen.name) || (first && isBarScreen(screen.name));
        openedBefore().insert(screen.name);
        const std::string byItself = screen.byItself ? "by-itself" : "";
        writeOpening(screen.name, firstHere, opening.slowest, opening.slowestThread,
                     byItself.empty() || how.empty() ? byItself + how : byItself + " " + how);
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
    const auto started = WallClock::now();
    for (double waited = 0;; waited += engine::director().frameInterval()) {
        const std::string inTheWay = obstacle();
        if (inTheWay.empty())
            return;
        if (hasRunOutOfPatience(waited, WallClock::now() - started))
            fail("{}", inTheWay);
        frame();
    }
}

bool Client::hasRunOutOfPatience(double gameSeconds, std::chrono::steady_clock::duration wall) const
{
    // Against other servers the game's time keeps to the wall's, which alone tells how long they have been waited for.
    if (setup_.servers.areOthers())
        return wall > std::chrono::duration<double>(patience);
    // Without the stand-in's controls, or while the updater downloads, some of what is waited for takes real time.
    const bool waitsOnTheWall = !controls_ || GameLogic::Instance().GetGameStage() == GameConst::GameStage::Update;
    return gameSeconds > patience && (!waitsOnTheWall || wall > kRealPatience);
}

std::string Client::busyWith()
{
    if (engine::director().isChangingScene())
        return "the scene is still changing";
    if (GameLogic::Instance().pendingCommandCount() > 0)
        return "a command still awaits its reply: " + GameLogic::Instance().firstPendingName();
    return UIGlobalManager::getInstance()->taskCount() > 0 ? "UI tasks are still queued" : "";
}

std::string Client::enteringScreen()
{
    for (const engine::Node* node : shownNodes())
        if (node->getActionByTag(uicontroler::kEntranceActionTag))
            return fmt::format("{} is still coming in", classOf(*node));
    return "";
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
