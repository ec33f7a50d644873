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
    /// Reads once and returns everything held, or nothing when the connection has ended.
    std::optional<Bytes> Recv();
    /// Drops the first `count` held bytes.
    void ClrPacket(std::size_t count);
    void Close();

private:
    int fd_;
    std::size_t held_ = 0;
    std::array<std::uint8_t, 8192> buffer_{};
};

} // namespace net
