// One server connection as the game sees it: connect, send, and take received frames one at a time.
#pragma once

#include "session/frames/Frame.h"
#include "session/net/ClientSocket.h"

#include <deque>
#include <optional>

namespace net {

/// One received frame.
class CMsg {
public:
    void Init() { *this = {}; }
    /// Refuses bytes that are not exactly one frame with a command, and is then left empty.
    bool Create(Bytes bytes);

    std::uint16_t command() const { return command_; }
    Bytes bytes() const { return Bytes(data_).first(length_); }

private:
    std::array<std::uint8_t, kMaxFrameSize> data_{};
    std::uint16_t length_ = 0;
    std::uint16_t command_ = 0;
};

} // namespace net

class INetClient {
public:
    enum class Status { None = 0, Connected = 1, Closed = 2 };

    virtual ~INetClient() = default;

    /// Ignores an empty host and port 0.
    virtual void SetHost(const std::string& host, std::uint16_t port) = 0;
    /// A failed attempt leaves the status as it was.
    virtual bool Connect() = 0;
    virtual void DisConnect() = 0;
    virtual Status GetStatus() const = 0;
    /// Reads the socket once and takes the oldest frame. A connection's last frame has `kCloseCommand`.
    virtual std::optional<net::CMsg> PickMsg() = 0;
    virtual bool SendMsg(net::Bytes data) = 0;
};

class CNetClient final : public INetClient, private net::IClientSocketEvent {
public:
    void SetHost(const std::string& host, std::uint16_t port) override;
    bool Connect() override;
    void DisConnect() override;
    Status GetStatus() const override { return status_; }
    std::optional<net::CMsg> PickMsg() override;
    bool SendMsg(net::Bytes data) override { return socket_ && socket_->SendMsg(data); }

private:
    int OnRcvMsg(net::Bytes held) override;
    void OnEstablishSck() override { status_ = Status::Connected; }
    void OnCloseSck() override;
    void enqueue(net::Bytes frame);

    std::unique_ptr<net::IClientSocket> socket_;
    std::string host_;
    std::uint16_t port_ = 0;
    Status status_ = Status::None;
    std::deque<net::CMsg> received_;
};
