// A non-blocking TCP client that reports what it receives, and the end of its connection, to an event sink.
#pragma once

#include "session/net/Socket.h"

#include <memory>
#include <string>

namespace net {

class IClientSocketEvent {
public:
    static constexpr int kWaitForMore = 0;
    static constexpr int kDiscardAll = -1;

    /// Is shown everything held; answers how many bytes it consumed, `kWaitForMore` or `kDiscardAll`.
    virtual int OnRcvMsg(Bytes held) = 0;
    virtual void OnEstablishSck() = 0;
    virtual void OnCloseSck() = 0;

protected:
    ~IClientSocketEvent() = default;
};

class IClientSocket {
public:
    virtual ~IClientSocket() = default;

    virtual bool SendMsg(Bytes data) = 0;
    /// One receive step: at most one read and one `OnRcvMsg`.
    virtual void Process() = 0;
    virtual void Close() = 0;
};

class CClientSocket final : public IClientSocket {
public:
    explicit CClientSocket(IClientSocketEvent& event) : event_(event) {}

    /// Connects, blocking for at most three seconds.
    bool Init(const std::string& host, std::uint16_t port);

    bool SendMsg(Bytes data) override;
    void Process() override;
    void Close() override;

    /// Where the connection leads; empty until it is established.
    const std::string& host() const { return host_; }
    std::uint16_t port() const { return port_; }

private:
    IClientSocketEvent& event_;
    std::unique_ptr<CSocket> socket_;
    std::string host_;
    std::uint16_t port_ = 0;
};

/// A connected client, or null when the server cannot be reached.
std::unique_ptr<IClientSocket> ClientSocketCreate(IClientSocketEvent& event, const std::string& host,
                                                  std::uint16_t port);

} // namespace net
