// A client in a process of its own, so that a restart is a real one and a crash is only a failed step.
#pragma once

#include "tests/driver/Client.h"

namespace drive {

class ClientProcess {
public:
    /// A failed step leaves a screenshot of the name given.
    ClientProcess(const ClientSetup& setup, const std::string& failureShot);
    ClientProcess(const ClientProcess&) = delete;
    /// Kills it, unless it has quit.
    ~ClientProcess();

    /// Returns what the verb has to tell.
    std::string run(std::string_view line) { return ask(line); }
    Model model();
    /// The player has closed the game.
    bool hasEnded() { return ask("!ended") == "1"; }
    void reconnectControls(int port) { ask(fmt::format("!controls {}", port)); }
    /// Tears the game down as closing it does; fails if that goes wrong.
    void quit();

private:
    std::string ask(std::string_view line) { return channel_->ask(line, "the game"); }

    pid_t process_;
    std::optional<Channel> channel_;
};

} // namespace drive
