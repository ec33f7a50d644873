// The running stand-in: its clock, its store and its listeners, and the turn in which they all move.
#pragma once

#include "standin/core/Account.h"
#include "standin/core/Network.h"
#include "standin/core/Store.h"
#include "standin/core/Web.h"

#include <fstream>

namespace standin {

struct Settings {
    std::string content;
    std::string database;
    /// What an account is when it is first seen.
    AccountKind accounts = AccountKind::New;
    u32 seed = 0;
    bool controls = false;
    /// A file that every frame to and from the clients is added to, or "" for none.
    std::string frameLog;
};

class World {
public:
    static World& current();

    explicit World(const Settings& settings);

    const Settings& settings() const { return settings_; }
    const Ports& ports() const { return ports_; }
    /// Whether time passes only through step().
    bool isStepped() const { return settings_.controls; }

    void run() { network_->run(); }
    /// Lets time pass and takes a turn. Gives the time, or throws what there has been to complain of.
    i64 step(i64 milliseconds);

    /// Has the saved state written at the end of the turn.
    void markChanged() { hasChanged_ = true; }
    /// Does something, and then puts the saved state back as it was.
    void withoutEffect(const std::function<void()>& action);
    /// Logs a fault of the stand-in's own, and fails the next step with it.
    void complain(const std::string& fault);
    /// Adds a frame that has come from a client ('>') or gone to it ('<') to the frame log, if there is one.
    void logFrame(const Link& link, char direction, FrameBytes frame);

private:
    void startClock();
    void listen();
    void takeTurn();
    void followClock();
    void save();

    Settings settings_;
    Store store_;
    Ports ports_;
    std::optional<Network> network_;
    std::optional<Web> web_;
    std::ofstream frameLog_;
    i64 lastSecond_ = 0;
    bool hasChanged_ = false;
    std::string complaint_;
};

} // namespace standin
