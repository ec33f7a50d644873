// The bytes that a server sends, through a real loopback connection, cut into frames by the client.
#include "session/net/NetClient.h"
#include "tests/fuzz/Fuzz.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// More than the connection's buffers hold would leave the writer waiting for a reader that comes after it.
constexpr std::size_t kMaxInput = 32 * 1024;

int listener = -1;
std::uint16_t port = 0;

/// The frames that must come through whatever the pieces that the system reads: those before the first damaged length.
std::vector<std::vector<std::uint8_t>> wholeFramesOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::vector<std::uint8_t>> frames;
    for (std::size_t at = 0; size - at >= kMinFrameSize;) {
        const std::size_t length = data[at] | data[at + 1] << 8;
        if (length < kMinFrameSize || length > kMaxFrameSize || length > size - at)
            break;
        if ((data[at + 2] | data[at + 3] << 8) != 0)
            frames.emplace_back(data + at, data + at + length);
        at += length;
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet();
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 4) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        __builtin_trap();
    port = ntohs(address.sin_port);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > kMaxInput)
        return 0;
    CNetClient client;
    client.SetHost("127.0.0.1", port);
    if (!client.Connect())
        __builtin_trap();
    const int server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    for (std::size_t sent = 0; sent < size;) {
        const ssize_t count = ::send(server, data + sent, size - sent, MSG_NOSIGNAL);
        if (count <= 0)
            __builtin_trap();
        sent += static_cast<std::size_t>(count);
    }
    ::close(server);

    // Every step consumes a frame, a damaged stretch or the end, so the stream ends well within this many.
    const auto expected = wholeFramesOf(data, size);
    std::size_t received = 0;
    bool ended = false;
    for (std::size_t steps = 0; !ended; ++steps) {
        if (steps > size + 16)
            __builtin_trap(); // stuck
        const std::optional<net::CMsg> message = client.PickMsg();
        if (!message)
            continue;
        const auto bytes = message->bytes();
        const auto head = readRecord<MsgHead>(bytes);
        if (bytes.size() < kMinFrameSize || bytes.size() > kMaxFrameSize || head.length != bytes.size() ||
            head.command != message->command() || message->command() == 0)
            __builtin_trap();
        ended = message->command() == kCloseCommand && client.GetStatus() == INetClient::Status::Closed;
        if (!ended && received < expected.size() && !std::ranges::equal(bytes, expected[received++]))
            __builtin_trap(); // a frame came through changed
    }
    if (received < expected.size())
        __builtin_trap(); // frames that the server sent before it closed were lost
    return 0;
}
