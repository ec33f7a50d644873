// The loopback listeners and their sockets. Frames move only when asked to, so that a stepped run repeats exactly.
#pragma once

#include "standin/core/Link.h"

#include <functional>
#include <memory>

namespace standin {

class Network {
public:
    /// Listens on the login, game and chat ports, or on free ones where it must, and notes which in `ports`.
    explicit Network(Ports& ports);
    ~Network();

    /// Accepts who is waiting and reads what has come. Gives every open link.
    std::vector<std::shared_ptr<Link>> receive();
    /// Writes what the links have ready, and hangs up on the closed ones.
    void send();

    /// Answers lines on the control port; gives the port that it got.
    u16 serveControls(u16 wantedPort);
    /// Calls `tick` a hundred times a second.
    void startTicking(std::function<void()> tick);
    /// Returns when standard input closes.
    void run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace standin
