/*
 * Cuts the received byte stream into frames and queues them for the game. PickMsg drives this: it
 * lets the socket take one receive step, during which OnRcvMsg or OnCloseSck may append to
 * received_, and then hands out the oldest frame. A close is queued like a frame, so it is seen
 * after the frames that came before it.
 */
#include "session/net/NetClient.h"

#include <algorithm>

bool net::CMsg::Create(Bytes bytes)
{
    Init();
    const auto head = readRecord<MsgHead>(bytes);
    if (bytes.size() > data_.size() || bytes.size() != head.length || head.command == 0)
        return false;
    std::ranges::copy(bytes, data_.begin());
    length_ = head.length;
    command_ = head.command;
    return true;
}

void CNetClient::SetHost(const std::string& host, std::uint16_t port)
{
    if (host.empty() || port == 0)
        return;
    host_ = host;
    port_ = port;
}

bool CNetClient::Connect()
{
    DisConnect();
    socket_ = net::ClientSocketCreate(*this, host_, port_);
    return socket_ != nullptr;
}

void CNetClient::DisConnect()
{
    if (!socket_)
        return;
    // Destroying the socket does not call OnCloseSck, so no close frame is queued here. Frames
    // already received can still be picked.
    socket_.reset();
    status_ = Status::Closed;
}

std::optional<net::CMsg> CNetClient::PickMsg()
{
    if (socket_)
        socket_->Process();
    if (received_.empty())
        return std::nullopt;
    const net::CMsg oldest = received_.front();
    received_.pop_front();
    return oldest;
}

int CNetClient::OnRcvMsg(net::Bytes held)
{
    if (held.size() < kMinFrameSize)
        return kWaitForMore;
    const std::uint16_t length = readRecord<MsgHead>(held).length;
    // With an impossible length the next frame's start cannot be found, so everything held is
    // dropped.
    if (length < kMinFrameSize || length > kMaxFrameSize)
        return kDiscardAll;
    if (held.size() < length)
        return kWaitForMore;
    // A frame without a command is consumed all the same, or it would block the stream for good.
    enqueue(held.first(length));
    // One frame is taken per call. If 100 bytes are held and the length reads 40, the other 60 are
    // shown again at a later step.
    return length;
}

void CNetClient::OnCloseSck()
{
    status_ = Status::Closed;
    const MsgHead close{kMinFrameSize, kCloseCommand};
    enqueue(bytesOf(close).first(kMinFrameSize));
}

void CNetClient::enqueue(net::Bytes frame)
{
    if (net::CMsg message; message.Create(frame))
        received_.push_back(message);
}
