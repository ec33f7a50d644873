// The stand-in servers of one journey, and a line to their controls.
#pragma once

#include "tests/driver/Channel.h"

#include <sys/types.h>
#include <vector>

namespace drive {

struct ServerAddresses {
    std::string configUrl;
    std::string updateUrl;
    int controlPort = 0; // 0 for servers that are not ours

    /// Servers that run on their own clock, which the driver can neither step nor look into.
    bool areOthers() const { return !configUrl.empty() && controlPort == 0; }
};

/// Why a step that works the stand-in's controls or reads its frames cannot be taken against these servers.
std::string needsTheStandIn(const ServerAddresses& servers);

/// As the journeys have it: the veteran's accounts, a still clock that only steps move, and the controls.
struct StandInOptions {
    bool controls = true; // without them it keeps the wall's time, and the driver takes it for servers not its own
    std::string frameLog; // a file that every frame is added to (docs/standin.md), or "" for none
};

class StandInProcess {
public:
    StandInProcess(const std::string& program, const std::string& content, const std::string& database,
                   const StandInOptions& options = {});
    StandInProcess(const StandInProcess&) = delete;
    /// Kills it, as a power cut would.
    ~StandInProcess();

    const ServerAddresses& addresses() const { return addresses_; }

private:
    pid_t process_;
    std::optional<Channel> console_;
    ServerAddresses addresses_;
};

struct LoggedFrame {
    bool fromClient;
    std::string hex; // upper case, two digits a byte

    int command() const { return std::stoi(hex.substr(6, 2) + hex.substr(4, 2), nullptr, 16); }
};

class Controls {
public:
    Controls(int port, std::string_view account);

    std::string ask(std::string_view line) { return channel_.ask(line, "the stand-in"); }
    std::vector<LoggedFrame> frames();

private:
    Channel channel_;
};

} // namespace drive
