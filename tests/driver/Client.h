// The real game on a stepped clock, on a phone that notes everything asked of it. One to a process.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"
#include "engine/render/Texture.h"
#include "tests/driver/Model.h"
#include "tests/driver/StandIn.h"
#include "tests/driver/Step.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace engine {
struct Canvas;
class Node;
} // namespace engine

class PlatformHost;

namespace drive {

struct ClientSetup {
    std::string content;
    std::string home;
    std::string screenshots;
    std::string account;
    std::string language = "en";
    engine::Size screen{640, 1136};
    ServerAddresses servers;
    bool verbose = false;
    bool preview = false;    // starts the battle preview instead of the game
    bool ownContent = false; // the content is this player's copy, which journeys may change
    std::string homeLimit;   // "read-only" or "full" (tests/driver/Home.h), or "" for a home that takes all
};

/// Things that happened, as lines of text. Each can be expected once, and only after those expected before it.
class Happenings {
public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    bool takeOneWith(std::string_view text);
    bool anyWith(std::string_view text) const;
    void forget() { taken_ = lines_.size(); }
    const std::vector<std::string>& all() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
};

/// A frame on the main thread, from its start through the walk of the tree that hands each batch to GL.
struct FrameTime {
    double milliseconds = 0;       // by the wall clock
    double threadMilliseconds = 0; // that the main thread ran
    int drawCalls = 0;
    double beforeGlMilliseconds = 0; // by the wall clock, without the time inside the renderer's GL calls
};

class Client {
public:
    /// What is still in the way, or "" for nothing.
    using Obstacle = std::function<std::string()>;

    explicit Client(ClientSetup setup);
    ~Client();

    const ClientSetup& setup() const { return setup_; }
    engine::Application& application() { return *application_; }
    /// Fails against servers that are not ours.
    Controls& controls();
    void reconnectControls(int port);

    /// Fails if the game has missed a resource.
    void frame();
    void advance(double seconds);
    /// Runs frames until nothing is in the way, or fails with what is.
    void waitFor(const Obstacle& obstacle);
    /// No fade, no command under way and no queued UI task.
    static std::string busyWith();
    /// A shown screen whose entrance (its drop, pop or fade) is still under way, or "" for none.
    static std::string enteringScreen();

    /// From now on every frame is also drawn off screen, as the window would draw it, and timed; or no longer.
    void drawEveryFrame(bool on = true);
    /// Of the last frame drawn by `drawEveryFrame`.
    const FrameTime& lastFrame() const { return lastFrame_; }
    /// The most that one frame has taken, by either clock and in draw calls, since the last call.
    FrameTime takeSlowest() { return std::exchange(slowest_, {}); }
    /// The finger touches or moves, in `input`. What a tap does shows after its lift, so the time that its touches
    /// take is carried to that finger's lift.
    void press(int finger, const std::function<void()>& input);
    /// The finger leaves the glass, in `release`: the screens that come onto the stack within a few seconds, or until
    /// nothing awaits a reply, have opened, and with VORNHALE_OPENINGS naming a file each opening's slowest frame is
    /// added to it. The window handles its input at the start of a frame, so the time that `release` takes, with that
    /// of this finger's touches before it, is part of the first timed frame after it.
    void lift(int finger, const std::function<void()>& release);
    /// The same for a key that is let go, in `release`, which carries no finger's touches.
    void lift(const std::function<void()>& release);

    /// A finger down for one frame.
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// Returns the file's path.
    std::string screenshot(std::string_view name) const;
    /// The top screen, the last frames on the wire and the end of the log, to standard error.
    void printSituation();

    double patience = 30; // seconds of game time, which against other servers is the wall's
    Happenings sounds, platformCalls, log;
    std::vector<std::string> toleratedMissing;
    std::size_t framesExpected = 0; // how far into the frame log the journey has looked
    Model marked;
    std::string reply; // what a verb has to tell the journey, after "ok"

private:
    ClientSetup setup_;
    std::optional<Controls> controls_;
    std::unique_ptr<PlatformHost> phone_;
    std::unique_ptr<engine::Application> application_;
    std::vector<std::string> missing_;
    double owedMilliseconds_ = 0;
    std::chrono::steady_clock::time_point lastFrameAt_ = std::chrono::steady_clock::now(); // by the wall

    /// Against other servers: waits until the wall's clock has gone on by a frame's time since the last frame.
    void keepPaceWithTheWall(double seconds);
    bool hasRunOutOfPatience(double gameSeconds, std::chrono::steady_clock::duration wall) const;

    /// The frames that no opening times from now on are drawn into a narrow strip at the full canvas's pixels to the
    /// point: what the main thread does for them is the same, uploads and letters too, but the driver fills few pixels.
    void drawNarrowWhenUntimed();
    engine::Canvas canvasOf(engine::Texture* target) const;
    bool timesThisFrame() const;
    bool showsANewScreen() const;
    void drawTimed();
    void lifted();
    static const engine::Node* preloadedFight();
    void noticeEnteringScene();
    void timeOpenings();

    /// A screen, a fight's scene or a result view that has come, as its line names it.
    struct Opened {
        std::string name;
        bool byItself = false; // with no lift's window open, or a fight's scene or result view: not a lift's screen
    };
    /// What began in this frame: it joins the opening that began in this frame or the lift's that has shown nothing
    /// yet, and else ends the opening under way, cut short, and begins its own.
    void beginOpening(std::vector<Opened> opened);
    /// `how` is "" for one that settled, "unsettled: WHAT WAS UNDER WAY" or "cut short by WHAT BEGAN"; with nothing of
    /// the lift's own on the stack, an unsettled lift's opening names what was shown, in `shown`, in its stead.
    void endOpening(const std::string& how, const std::vector<std::string>& shown);
    void noteOpeningsAtQuit();
    void writeOpening(const std::string& screen, bool first, double milliseconds, double threadMilliseconds,
                      std::string_view how) const;

    engine::Handle<engine::Texture> canvas_;
    engine::Handle<engine::Texture> narrowCanvas_; // for the frames that no opening times, if any
    FrameTime lastFrame_;
    FrameTime slowest_;
    std::map<int, FrameTime> heldTime_; // handling each finger's touches while it is down, which its lift carries
    FrameTime inputTime_;               // handling the input until a lift, which the next timed frame carries
    std::string openingsLog_;           // the file that openings are added to
    double sinceLift_ = -1; // seconds of game time since the lift whose window is open, or negative for none
    std::vector<std::string> shownAtLift_;     // and those that have opened since
    std::vector<std::string> shownAfterFrame_; // by the last frame, before any input since

    /// One opening under way at a time: a lift's, from the lift, or what came in one frame with none under way, from
    /// the frame that builds it (a fight's scene from the one that puts it on the stack). Its frames end when it
    /// settles, when the journey's patience runs out, or when the next one begins, whichever is first.
    struct Opening {
        std::vector<Opened> screens;
        bool atLift = false;      // began with a lift and takes the frames from it
        bool settledOnce = false; // a lift's that had shown nothing yet when nothing was under way
        std::uint64_t frame = 0;  // in which it began, or took what began
        double seconds = 0;       // of game time
        double slowest = 0;
        double slowestThread = 0;
    };
    std::optional<Opening> opening_;
    std::uint64_t frames_ = 0;
    const engine::Node* sceneAfterFrame_ = nullptr; // the running scene, only ever compared
    std::vector<std::string> resultsAfterFrame_;    // the result views shown by the last frame
    const engine::Node* preloadedFight_ = nullptr;  // the fight's scene built ahead of time, only ever compared
    FrameTime preloadFrame_;                        // the frame that built it
};

/// Forgets which screens have opened in this process, so that the next opening of each is a first one again, as in a
/// fresh process. For tests that run several games in one process.
void forgetWhatHasOpened();

} // namespace drive
