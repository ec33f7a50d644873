// Owns the two connections: numbers their requests, queues what is sent and hands what arrives to its handler.
#pragma once

#include "session/frames/Connection.h"
#include "session/frames/Frame.h"

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

class INetClient;

struct MsgHandlerEntry {
    std::uint16_t command;
    void (*handler)(FrameBytes frame);
};
using MsgHandlerTable = std::span<const MsgHandlerEntry>;

/// Every operation ignores a connection that is neither the game's nor the chat's.
class NetMessage {
public:
    static NetMessage& Instance();
    static void Release();
    /// The tables are not copied, and stay bound when the instance is released.
    static void bindHandlerTables(MsgHandlerTable game, MsgHandlerTable chat);
    static bool CheckSocketType(Connection connection) { return indexOf(connection) < kConnectionCount; }

    NetMessage();
    ~NetMessage();

    void Init(Connection connection) { ResetSeqId(connection); }
    /// Replaces the connection's client; the new one keeps its place even when it cannot connect.
    bool Connect(const std::string& host, int port, Connection connection);
    void CloseConnect(Connection connection) { NetClientFree(connection); }
    void NetClientFree(Connection connection);
    INetClient* GetNetClient(Connection connection) const;
    bool GetConnectState(Connection connection) const;
    /// Like `GetConnectState`, except that a game client that has yet to connect counts too.
    bool IsAvailable(Connection connection) const;

    /// The next sequence number; the first after a reset is 1.
    std::uint32_t GetSeqId(Connection connection);
    void ResetSeqId(Connection connection);
    std::uint64_t GetUserID() const { return userId_; }
    void SetUserID(std::uint64_t id) { userId_ = id; }

    /// Numbers the frame, if it has a `sequence`, and posts it.
    template <Frame T>
    bool SendNetMessage(T frame, Connection connection = Connection::Game)
    {
        // Going through a signed number sign-extends it in the frames whose field has 64 bits.
        if constexpr (requires { frame.sequence; })
            frame.sequence = static_cast<std::int32_t>(GetSeqId(connection));
        return PostNetMessage(bytesOf(frame), connection);
    }
    /// Log-in frames leave at once; all others wait for the pump. False without a client.
    bool PostNetMessage(FrameBytes frame, Connection connection);

    /// The pump; call once a frame.
    void NetMessageProcess();
    void NetMessageProcessGame() { receive(Connection::Game); }
    void NetMessageProcessChat() { receive(Connection::Chat); }
    void DealSendMessage();

private:
    struct Link {
        std::unique_ptr<INetClient> client;
        std::uint32_t sequence = 0;
        std::deque<std::vector<std::uint8_t>> outgoing; // outlives a reconnect
    };

    void receive(Connection connection);

    std::array<Link, kConnectionCount> links_;
    std::uint64_t userId_ = 0;
};
