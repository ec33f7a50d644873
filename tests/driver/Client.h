// The real game on a stepped clock, on a phone that notes everything asked of it. One to a process.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/Application.h"
#include "tests/driver/Model.h"
#include "tests/driver/StandIn.h"
#include "tests/driver/Step.h"

#include <functional>
#include <memory>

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

    /// A finger down for one frame.
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// Returns the file's path.
    std::string screenshot(std::string_view name) const;
    /// The top screen, the last frames on the wire and the end of the log, to standard error.
    void printSituation();

    double patience = 30; // seconds of game time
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
};

} // namespace drive
