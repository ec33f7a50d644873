// One connected TCP socket with the bytes that it has received and nobody has consumed yet.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace net {

using Bytes = std::span<const std::uint8_t>;

class CSocket {
public:
    /// Takes ownership of a connected, non-blocking descriptor.
    explicit CSocket(int fd) : fd_(fd) {}
    ~CSocket() { Close(); }
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    bool isOpen() const { return fd_ != -1; }

    /// Succeeds only when the system takes every byte at once; a failed attempt closes the socket.
    bool Send(Bytes data);
    /// Reads once and returns everything held. Once the peer has ended the connection, what is held is still given
    /// out until it is consumed; nothing is returned then.
    std::optional<Bytes> Recv();
    /// The peer has ended the connection; no more bytes will come.
    bool hasEnded() const { return ended_; }
    /// Drops the first `count` held bytes.
    void ClrPacket(std::size_t count);
    void Close();

private:
    int fd_;
    std::size_t held_ = 0;
    bool ended_ = false;
    std::array<std::uint8_t, 8192> buffer_{};
};

} // namespace net
