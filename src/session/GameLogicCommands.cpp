// The command queue: one request in flight, matched to its reply by name and sent again until that reply comes.
#include "session/GameLogic.h"

#include "session/NetMessage.h"
#include "session/frames/BattleFrames.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kResend = "RequestResend";

/// Cuts by length rather than by word, because one command is spelt "Requset...".
std::string replyNameOf(std::string_view name)
{
    constexpr std::size_t kPrefixLength = std::string_view("Request").size();
    return std::string("Resp").append(name.substr(std::min(name.size(), kPrefixLength)));
}

/// Takes a copy, since an encoder may queue or end commands and so move or destroy its own entry.
void encode(GameLogic::Encoder encoder) // NOLINT(performance-unnecessary-value-param): the copy is meant
{
    encoder();
}

} // namespace

void GameLogic::SendCommand(std::string_view name, Encoder encoder, bool wait, bool priority)
{
    if (name == kResend && pending_.empty())
        return;
    bool sendNow = wait && SetGameState(priority ? E_GameState::WaitPriorityReply : E_GameState::WaitReply);
    ensureGameConnection();

    if (!wait) {
        if (encoder)
            held_.push_back(std::move(encoder));
        return;
    }

    std::string replyName = replyNameOf(name);
    if (!encoder) {
        sendNow = true;
    } else if (const auto twin = std::ranges::find(pending_, replyName, &Command::name); twin != pending_.end()) {
        if (priority)
            encode(twin->encoder);
        return;
    } else if (priority) {
        pending_.push_front({std::move(replyName), std::move(encoder)});
    } else {
        pending_.push_back({std::move(replyName), std::move(encoder)});
        sendNow = sendNow && pending_.size() == 1;
    }

    if (!NetMessage::Instance().IsAvailable(Connection::Game))
        return;
    sendHeldCommands();
    if (sendNow && !pending_.empty())
        encode(pending_.front().encoder);
}

bool GameLogic::isAwaiting(std::string_view replyName) const
{
    return std::ranges::find(pending_, replyName, &Command::name) != pending_.end();
}

void GameLogic::SendBatchCommand(std::string_view name, Encoder encoder)
{
    if (encoder) {
        if (batch_.empty())
            batching_ = true;
        else if (batch_.size() >= 2 && batch_.back().name != name)
            FlushBatchCommand();
        batch_.push_back({std::string(name), std::move(encoder)});
    }
    if (!pending_.empty() || batch_.empty())
        return;
    Command next = std::move(batch_.front());
    batch_.pop_front();
    SendCommand(next.name, std::move(next.encoder), true, false);
}

void GameLogic::FlushNBCommand()
{
    if (pending_.empty()) {
        SendCommand("RequestFlushNBCommand", {}, true, false);
        SetGameState(E_GameState::ReplyReceived);
    } else if (ensureGameConnection()) {
        // Going through the queue would repeat the request in flight.
        sendHeldCommands();
    }
}

void GameLogic::RecvCommand(std::string_view replyName, bool priorityReply)
{
    if (pending_.empty() || pending_.front().name != replyName)
        return;
    // The priority reply is that of a reconnect, which is just when the kept request is needed.
    if (!priorityReply)
        ClearLastCommand();
    pending_.pop_front();
    SetGameState(priorityReply ? E_GameState::Synchronised : E_GameState::ReplyReceived);

    if (pending_.empty()) {
        if (batch_.empty())
            FlushBatchCommand();
        else
            SendBatchCommand("RequestBatchCommand", {});
    }
    held_.clear();
}

void GameLogic::RequestLastCommand()
{
    if (!ensureGameConnection() || pending_.empty())
        return;
    if (pending_.front().name != kept_.replyName) {
        SendCommand(kResend, {}, true, false);
        return;
    }
    // After a reconnect this resumes the wait, whose time-out asks again and whose end takes the overlay away.
    SetGameState(E_GameState::WaitReply);
    NetMessage::Instance().SendNetMessage(ResendLastCommandRequest{.keptCommand = kept_.command});
}

void GameLogic::KeepLastCommand(std::string_view name, std::uint16_t command)
{
    kept_ = {replyNameOf(name), command};
}

bool GameLogic::ensureGameConnection()
{
    if (NetMessage::Instance().IsAvailable(Connection::Game))
        return true;
    SetGameState(E_GameState::Connecting);
    SetReconnectGameServer(false, 0);
    return false;
}

void GameLogic::sendHeldCommands()
{
    for (const Encoder& encoder : std::exchange(held_, {}))
        encoder();
}
