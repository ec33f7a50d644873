// The server's ends of real loopback sockets, for tests that play the server themselves.
#pragma once

#include "session/frames/Frame.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using ByteList = std::vector<u8>;

/// Repeats `step` until it reports success. The limit only keeps a broken test from hanging.
inline void repeatUntil(const std::function<bool()>& step)
{
    // The steady clock is used because tests set the engine's own clock, which must not affect
    // this limit.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!step()) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error("waited in vain");
    }
}

// Sole owner of a file descriptor, with -1 for none. Moving leaves -1 behind, so a descriptor is
// closed once.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // Takes its argument by value and swaps: the old descriptor goes into the parameter and is
    // closed when that is destroyed.
    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor()
    {
        if (fd_ != -1)
            ::close(fd_);
    }

    int get() const { return fd_; }
    // For a connection this means data or an end of stream, for a listener a waiting caller. With
    // the default of 0 it does not block.
    bool isReadable(int waitMs = 0) const
    {
        pollfd waiting{fd_, POLLIN, 0};
        return ::poll(&waiting, 1, waitMs) == 1;
    }

private:
    int fd_;
};

// One accepted connection, seen from the server, together with the bytes received but not yet
// taken as frames.
class Peer {
public:
    Peer() = default;
    explicit Peer(int fd) : socket_(fd)
    {
        // Without this the kernel may hold small writes back to join them, which would spoil
        // sending byte by byte.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    // The client may already have closed its end. MSG_NOSIGNAL turns that into an error result
    // instead of a SIGPIPE that would end the test program.
    void send(FrameBytes bytes) { ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void send(const Frame auto& frame) { send(FrameBytes(bytesOf(frame))); }
    // Replacing the whole object closes the socket and also drops bytes that were not taken.
    void close() { *this = Peer(); }

    /// Everything received and not taken yet.
    const ByteList& received()
    {
        std::array<u8, 4096> piece;
        // Does not block: with nothing waiting the count is -1, at the end of the stream 0, and in
        // both cases the buffer stays as it is.
        const ssize_t count = ::recv(socket_.get(), piece.data(), piece.size(), MSG_DONTWAIT);
        if (count > 0)
            received_.insert(received_.end(), piece.begin(), piece.begin() + count);
        return received_;
    }

    // Gives nothing until the length named in the header has arrived in full. Bytes of a following
    // frame stay for the next call.
    std::optional<ByteList> takeFrame()
    {
        const std::size_t length = readRecord<MsgHead>(received()).length;
        if (received_.size() < sizeof(MsgHead) || received_.size() < length)
            return std::nullopt;
        ByteList frame(received_.begin(), received_.begin() + length);
        received_.erase(received_.begin(), received_.begin() + length);
        return frame;
    }

private:
    Descriptor socket_;
    ByteList received_;
};

class Listener {
public:
    Listener() { open(); }

    /// Listens, again on the same port after `refuse`.
    void open()
    {
        socket_ = bound();
        ::listen(socket_.get(), 16);
    }
    /// Keeps the port, so that nobody else answers on it, but turns every caller away.
    void refuse()
    {
        // The listening socket must be closed before the same port is bound again. The new socket
        // is bound but does not listen, so callers are refused.
        socket_ = Descriptor();
        socket_ = bound();
    }

    int port() const { return port_; }
    bool hasCaller(int waitMs = 0) const { return socket_.isReadable(waitMs); }
    Peer accept()
    {
        // Waits up to 20 seconds without running the client, so the client must already have
        // started its call.
        if (!hasCaller(20'000))
            throw std::runtime_error("nobody called");
        return Peer(::accept(socket_.get(), nullptr, nullptr));
    }

private:
    Descriptor bound()
    {
        Descriptor socket(::socket(AF_INET, SOCK_STREAM, 0));
        const int on = 1;
        ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Port 0 lets the system choose a free one. The choice is stored below, so later calls
        // bind the same port.
        sockaddr_in address{AF_INET, htons(port_), {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        if (::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), size) != 0)
            throw std::runtime_error("cannot bind");
        ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        return socket;
    }

    std::uint16_t port_ = 0;
    Descriptor socket_;
};

/// "0a0B" is two bytes; blanks are skipped.
inline ByteList hex(std::string text)
{
    std::erase(text, ' ');
    ByteList bytes;
    // Takes two digits at a time. A single digit left at the end is ignored.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<u8>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

/// Written without the game's records, so that a test can hold them against the protocol.
inline ByteList rawFrame(int command, int length, const std::vector<std::pair<int, std::string>>& fields = {},
                         u8 flag = 1)
{
    // The five-byte header is length, command and flag, the numbers little-endian: length 157 and
    // command 503 give 9d 00 f7 01.
    ByteList frame{u8(length), u8(length >> 8), u8(command), u8(command >> 8), flag};
    // Bytes that no field names are zero.
    frame.resize(length);
    for (const auto& [offset, text] : fields) {
        std::size_t position = offset;
        // Using at() makes a field that runs past the frame's length throw instead of writing
        // outside it.
        for (const u8 byte : hex(text))
            frame.at(position++) = byte;
    }
    return frame;
}

inline std::string hexOf(std::string_view text)
{
    // Two digits per byte, so "Wren" becomes "5772656e".
    return fmt::format("{:02x}", fmt::join(ByteList(text.begin(), text.end()), ""));
}
