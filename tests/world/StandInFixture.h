// The real stand-in program on the sample content, and bare clients that speak frames to it.
#pragma once

#include "engine/base/Json.h"
#include "session/frames/LoginFrames.h"
#include "tests/driver/StandIn.h"
#include "tests/driver/Step.h"
#include "tests/session/Loopback.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// What came in one step.
struct Frames : std::vector<ByteList> {
    // Keeps the order of arrival, so a test can compare whole sequences.
    std::vector<int> commands() const
    {
        std::vector<int> found;
        for (const ByteList& frame : *this)
            found.push_back(readRecord<MsgHead>(frame).command);
        return found;
    }

    // Frames of other commands are skipped, and the result is empty if none matches.
    template <Frame T>
    std::vector<T> all() const
    {
        std::vector<T> found;
        for (const ByteList& frame : *this) {
            if (readRecord<MsgHead>(frame).command == kCommandOf<T>)
                found.push_back(readRecord<T>(frame));
        }
        return found;
    }

    template <Frame T>
    T first() const
    {
        // at() throws when no such frame came, so a missing reply ends the test here instead of
        // giving an empty record.
        return all<T>().at(0);
    }
};

// A bare TCP client. Received bytes gather in unread_, from which read() cuts whole frames and
// readToEnd() takes everything as text.
class Wire {
public:
    explicit Wire(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_in address{AF_INET, htons(static_cast<u16>(port)), {htonl(INADDR_LOOPBACK)}};
        const int on = 1;
        // Sends small frames at once instead of holding them back to be joined with later ones.
        setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("nobody listens");
    }

    // Without MSG_NOSIGNAL, a write to a connection that the other side has closed would raise
    // SIGPIPE and end the test program.
    void write(FrameBytes bytes) { ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// The whole frames that have come.
    Frames read()
    {
        receive(0);
        Frames frames;
        // The length counts the whole frame, head included: 05 00 F3 03 01 is 5 bytes long with
        // command 0x03F3, 1011. A part of a frame stays in unread_ for a later call, and a length
        // of 0 ends the loop, which would otherwise never advance.
        for (std::size_t length; (length = readRecord<MsgHead>(unread_).length) > 0 && length <= unread_.size();) {
            frames.emplace_back(unread_.begin(), unread_.begin() + length);
            unread_.erase(unread_.begin(), unread_.begin() + length);
        }
        return frames;
    }

    std::string readToEnd()
    {
        // Ends when the other side closes or when nothing comes for kPatienceMs.
        receive(kPatienceMs);
        return {unread_.begin(), unread_.end()};
    }

    bool isClosed()
    {
        receive(0);
        return isClosed_;
    }

private:
    static constexpr int kPatienceMs = 20'000;

    // The wait applies to each read and not to the whole call. End of stream and a read error both
    // count as closed, and max() keeps an error's -1 from forming a backward range.
    void receive(int waitMs)
    {
        while (!isClosed_ && socket_.isReadable(waitMs)) {
            u8 buffer[4096];
            const ssize_t count = ::read(socket_.get(), buffer, sizeof buffer);
            isClosed_ = count <= 0;
            unread_.insert(unread_.end(), buffer, buffer + std::max<ssize_t>(count, 0));
        }
    }

    Descriptor socket_;
    ByteList unread_;
    bool isClosed_ = false;
};

class StandIn : public testing::Test {
protected:
    static constexpr i64 kAccount = 1001;

    StandIn() { start(); }

    /// Kills the one that runs, if any.
    void start()
    {
        // The database file outlives the process, so a second start() finds the accounts of the
        // first. The controls are made anew because they are built from the new process's port.
        process.emplace(VORNHALE_STANDIN, VORNHALE_CONTENT, folder.path() + "accounts.db");
        controls.emplace(process->addresses().controlPort, std::to_string(kAccount));
    }

    std::string server(std::string_view line) { return controls->ask(line); }

    /// The body, or the status of a failure.
    std::string fetch(std::string_view path)
    {
        const std::string& url = process->addresses().configUrl;
        // The port is what follows the last colon, so the address must end with it.
        Wire wire(std::stoi(url.substr(url.rfind(':') + 1)));
        const std::string request = fmt::format("GET {} HTTP/1.0\r\n\r\n", path);
        wire.write(ByteList(request.begin(), request.end()));
        const std::string response = wire.readToEnd();
        // Takes the three characters after the first space: "HTTP/1.0 200 OK" gives "200".
        const std::string status = response.substr(response.find(' ') + 1, 3);
        return status == "200" ? response.substr(response.find("\r\n\r\n") + 4) : status;
    }

    engine::Value config() { return engine::parseJson(fetch("/appconf/4083715926/server_config")).value(); }

    Frames step(Wire& wire, int milliseconds = 0)
    {
        // The order is answered before the frames are read, since read() itself doesn't wait.
        server(fmt::format("step {}", milliseconds));
        return wire.read();
    }

    // Gives all frames of the step, pushes as well as the reply.
    template <Frame T>
    Frames ask(Wire& wire, const T& request)
    {
        wire.write(bytesOf(request));
        return step(wire);
    }

    template <Frame T>
    Frames ask(const T& request)
    {
        // Needs an earlier logIn(), because `game` is empty until then.
        return ask(*game, request);
    }

    LoginServerValidateReply validate(i64 account)
    {
        Wire login(std::stoi(config()["LoginServer"].asList().at(1)["Port"].asString()));
        return ask(login, LoginServerValidateRequest{.accountId = account}).first<LoginServerValidateReply>();
    }

    // The check-out text from the login server is the ticket that the game server asks for.
    Wire enter(i64 account)
    {
        const LoginServerValidateReply road = validate(account);
        Wire wire(road.gamePort);
        const Frames answer =
            ask(wire, GameServerLoginRequest{.accountId = account, .checkOutText = road.checkOutText});
        // The full accepting answer: 11 bytes with command 0x01FA, 506.
        EXPECT_THAT(answer, testing::ElementsAre(ByteList{0x0B, 0x00, 0xFA, 0x01, 0x01, 0x00, 0x01, 0, 0, 0, 0}));
        return wire;
    }

    /// Connects `game` anew and gives the pushes.
    Frames logIn()
    {
        // The new connection is admitted before it replaces the old one.
        game = enter(kAccount);
        return ask(PlayerInfoRequest{});
    }

    // Declared first and so destroyed last, after the process that keeps its database here.
    TempFolder folder;
    std::optional<drive::StandInProcess> process;
    std::optional<drive::Controls> controls;
    std::optional<Wire> game;
};
