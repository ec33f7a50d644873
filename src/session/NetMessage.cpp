/*
 * Runs the game and chat connections side by side, each with its own client, sequence counter and
 * queue of outgoing frames. `Connect` installs a client, `PostNetMessage` queues frames, and
 * `NetMessageProcess` then reads from both connections before it sends. An arriving message goes
 * to the handler that the connection's bound table lists for its command.
 */
#include "session/NetMessage.h"

#include "session/frames/LoginFrames.h"
#include "session/net/NetClient.h"

#include <algorithm>

namespace {

using Status = INetClient::Status;

/// A longer queue is sent at two frames a pump instead of one.
constexpr std::size_t kLongQueue = 30;

std::unique_ptr<NetMessage> instance;
// Kept outside the instance so that `Release` doesn't unbind them. They are spans, so the arrays
// behind them must live as long as messages are handled.
std::array<MsgHandlerTable, kConnectionCount> handlerTables;

} // namespace

NetMessage::NetMessage() = default;
NetMessage::~NetMessage() = default;

NetMessage& NetMessage::Instance()
{
    if (!instance)
        instance = std::make_unique<NetMessage>();
    return *instance;
}

void NetMessage::Release()
{
    instance.reset();
}

void NetMessage::bindHandlerTables(MsgHandlerTable game, MsgHandlerTable chat)
{
    handlerTables = {game, chat};
}

bool NetMessage::Connect(const std::string& host, int port, Connection connection)
{
    if (!CheckSocketType(connection))
        return false;
    Link& link = links_[indexOf(connection)];
    // The numbering restarts with the new client, while frames still in `outgoing` keep the
    // numbers they were given before.
    link.sequence = 0;
    link.client = std::make_unique<CNetClient>();
    link.client->SetHost(host, static_cast<std::uint16_t>(port));
    return link.client->Connect();
}

void NetMessage::NetClientFree(Connection connection)
{
    if (CheckSocketType(connection))
        links_[indexOf(connection)].client.reset();
}

INetClient* NetMessage::GetNetClient(Connection connection) const
{
    return CheckSocketType(connection) ? links_[indexOf(connection)].client.get() : nullptr;
}

bool NetMessage::GetConnectState(Connection connection) const
{
    const INetClient* client = GetNetClient(connection);
    return client && client->GetStatus() == Status::Connected;
}

bool NetMessage::IsAvailable(Connection connection) const
{
    // Chat counts only once connected. The game client counts in any status but `Closed`.
    if (connection != Connection::Game)
        return GetConnectState(connection);
    const INetClient* client = GetNetClient(connection);
    return client && client->GetStatus() != Status::Closed;
}

std::uint32_t NetMessage::GetSeqId(Connection connection)
{
    return CheckSocketType(connection) ? ++links_[indexOf(connection)].sequence : 0;
}

void NetMessage::ResetSeqId(Connection connection)
{
    if (CheckSocketType(connection))
        links_[indexOf(connection)].sequence = 0;
}

bool NetMessage::PostNetMessage(FrameBytes frame, Connection connection)
{
    INetClient* client = GetNetClient(connection);
    if (!client)
        return false;
    const MsgHead head = readRecord<MsgHead>(frame);
    // What goes out is the frame that the head declares, never more than a frame may be nor more than was given.
    frame = frame.first(std::min({static_cast<std::size_t>(head.length), kMaxFrameSize, frame.size()}));
    // Log-in frames skip the queue, since it may still hold frames from before a reconnect that
    // would otherwise go out ahead of the log-in.
    if (head.command == kCommandOf<LoginServerValidateRequest> || head.command == kCommandOf<GameServerLoginRequest>)
        return client->SendMsg(frame);
    links_[indexOf(connection)].outgoing.emplace_back(frame.begin(), frame.end());
    return true;
}

void NetMessage::NetMessageProcess()
{
    NetMessageProcessGame();
    NetMessageProcessChat();
    DealSendMessage();
}

// Takes at most one message per call, so a burst is spread over several pumps.
void NetMessage::receive(Connection connection)
{
    INetClient* client = GetNetClient(connection);
    if (!client)
        return;
    // Frees only the client; the queued frames stay in the link for the next one.
    if (client->GetStatus() == Status::Closed) {
        NetClientFree(connection);
        return;
    }
    // The message is ours, so its handler is free to replace the client that it came from.
    const std::optional<net::CMsg> message = client->PickMsg();
    if (!message)
        return;
    const MsgHandlerTable table = handlerTables[indexOf(connection)];
    // A command without an entry is dropped silently. If a table lists one twice, the first entry
    // wins.
    if (const auto entry = std::ranges::find(table, message->command(), &MsgHandlerEntry::command);
        entry != table.end())
        entry->handler(message->bytes());
}

void NetMessage::DealSendMessage()
{
    for (Link& link : links_) {
        // Fixed before sending starts: 31 waiting frames allow two, 30 allow one. Without a client
        // nothing is removed from the queue.
        int allowance = link.outgoing.size() > kLongQueue ? 2 : 1;
        for (; allowance > 0 && link.client && !link.outgoing.empty(); --allowance) {
            link.client->SendMsg(link.outgoing.front());
            link.outgoing.pop_front();
        }
    }
}
