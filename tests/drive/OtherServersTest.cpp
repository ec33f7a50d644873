#include "session/frames/BattleFrames.h"
#include "session/frames/ChatFrames.h"
#include "session/frames/LoginFrames.h"
#include "tests/driver/Client.h"
#include "tests/driver/StandIn.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using drive::Client;
using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

namespace {

// Where a request carries its number, which the game takes afresh for each frame that it sends.
constexpr std::size_t kNumberStart = offsetof(SequenceRequest<0>, sequence);
constexpr std::size_t kNumberEnd = kNumberStart + sizeof(SequenceRequest<0>::sequence);
// What the game sends by the clock, to keep a connection alive, and not because anything was asked for.
constexpr u16 kKeepAlives[] = {kCommandOf<ChatServerActiveRequest>, kCommandOf<HeartBeatFrame>};

/// A frame as the stand-in's frame log has it.
struct LoggedFrame {
    std::string server; // login, game or chat
    bool fromClient = false;
    std::vector<u8> bytes;

    u16 command() const { return readRecord<MsgHead>(bytes).command; }
};

std::vector<LoggedFrame> readFrameLog(const std::string& file)
{
    std::vector<LoggedFrame> frames;
    std::ifstream log(file);
    for (std::string line; std::getline(log, line);) {
        std::istringstream fields(line);
        std::string time, account, server, frame;
        if (!(fields >> time >> account >> server >> frame))
            continue;
        LoggedFrame& logged = frames.emplace_back(LoggedFrame{server, frame.front() == '>', {}});
        for (std::size_t digit = 1; digit + 1 < frame.size(); digit += 2)
            logged.bytes.push_back(static_cast<u8>(std::stoi(frame.substr(digit, 2), nullptr, 16)));
    }
    return frames;
}

/// Plays a journey in a driver of its own, as a developer would start it, and gives its exit status.
int drive(const drive::ServerAddresses& servers, const std::string& screens, const std::string& journey)
{
    const pid_t driver = fork();
    if (driver == 0) {
        execl(VORNHALE_DRIVE, VORNHALE_DRIVE, "--config-url", servers.configUrl.c_str(), "--update-url",
              servers.updateUrl.c_str(), "--screens", screens.c_str(), journey.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(driver, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Keeps the main thread at work until so much wall time has passed, as a slow frame does.
void workFor(WallClock::duration span)
{
    for (const auto end = WallClock::now() + span; WallClock::now() < end;) {
    }
}

// The stand-in as `./play` starts it, with a clock of its own and no controls, which the driver takes for servers that
// are not its own: the veteran logs in and wins the first stage. Each server is entered once, and no request goes out
// twice; nothing in the journey asks for the same thing twice, so two requests that differ only in their number
// would be one sent again. The keep-alives go by the clock and are left out.
TEST(OtherServers, AreEnteredOnceAndAskedNothingTwiceWhileTheFirstStageIsWon)
{
    TempFolder scratch;
    const std::string frameLog = scratch.path() + "frames.log";
    const drive::StandInProcess standIn(VORNHALE_STANDIN, VORNHALE_CONTENT, scratch.path() + "accounts.db",
                                        {.controls = false, .frameLog = frameLog});
    ASSERT_TRUE(standIn.addresses().areOthers());
    EXPECT_EQ(drive(standIn.addresses(), scratch.path(), VORNHALE_DRIVER_CASES "/other-servers.journey"), 0);

    std::map<std::string, int> entries;
    std::map<std::vector<u8>, int> requests;
    int battleEnds = 0;
    for (const LoggedFrame& frame : readFrameLog(frameLog)) {
        if (!frame.fromClient)
            continue;
        const u16 command = frame.command();
        if (command == kCommandOf<LoginServerValidateRequest>) {
            const auto validation = readRecord<LoginServerValidateRequest>(frame.bytes);
            ++entries[fmt::format("validation for the {} server",
                                  validation.connection == Connection::Chat ? "chat" : "game")];
        } else if (command == kCommandOf<GameServerLoginRequest>) {
            ++entries["log-in to the " + frame.server + " server"];
        } else if (std::ranges::find(kKeepAlives, command) == std::end(kKeepAlives)) {
            std::vector<u8> unnumbered = frame.bytes;
            if (unnumbered.size() >= kNumberEnd)
                std::fill(unnumbered.begin() + kNumberStart, unnumbered.begin() + kNumberEnd, 0);
            ++requests[unnumbered];
        }
        EXPECT_NE(command, kCommandOf<ResendLastCommandRequest>) << "the game asked whether a request had come";
        if (command == kCommandOf<BattleEndRequest>) {
            ++battleEnds;
            EXPECT_EQ(eCALL_RESULT(readRecord<BattleEndRequest>(frame.bytes).result), eCALL_RESULT::Won);
        }
    }
    EXPECT_EQ(entries, (std::map<std::string, int>{{"log-in to the chat server", 1},
                                                   {"log-in to the game server", 1},
                                                   {"validation for the chat server", 1},
                                                   {"validation for the game server", 1}}));
    EXPECT_EQ(battleEnds, 1);
    for (const auto& [request, count] : requests)
        EXPECT_EQ(count, 1) << "request " << readRecord<MsgHead>(request).command << " went out " << count << " times";
}

// Against servers that are not ours the game's time keeps to the wall's: a journey's wait takes as long by the wall,
// and a frame that comes late lends none of its lateness to those after it. Nothing listens at this address, which the
// game does not ask before its logo has gone.
TEST(OtherServers, TheGamesTimeNeverRunsAheadOfTheWall)
{
    TempFolder home;
    Client client{{.content = VORNHALE_CONTENT,
                   .home = home.path(),
                   .screenshots = home.path(),
                   .servers = {.configUrl = "http://127.0.0.1:9"}}};

    client.frame();
    auto start = WallClock::now();
    client.advance(0.5);
    EXPECT_GE(WallClock::now() - start, 500ms) << "a wait of half a second";

    workFor(200ms);
    client.frame(); // late, and so at once: its time has passed by the wall already
    start = WallClock::now();
    client.advance(0.25);
    EXPECT_GE(WallClock::now() - start, 250ms) << "the frames after a late one made up for its lateness";
}

} // namespace
