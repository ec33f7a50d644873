/*
 * Sends chat frames on the chat connection, and egg and report frames on the game connection,
 * which `send` takes when none is named. The activation request checks the connection's step; the
 * others queue without a check here.
 */
#include "session/requests/ChatRequests.h"

#include "session/GameLogic.h"
#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestChatServerActive()
{
    if (GameLogic::Instance().GetConnectStep(Connection::Chat) != EServerCnntState::AtServer)
        return false;
    return send(ChatServerActiveRequest{}, Connection::Chat);
}

bool RequestChangeChatChannel(int channel)
{
    return send(ChangeChatChannelRequest{.playerId = ownId(), .channel = channel}, Connection::Chat);
}

bool RequestSendMsg(EChatType type, i64 targetId, const ChatContentUnion& content, bool isSticker)
{
    return send(
        SendMsgRequest{
            .playerId = ownId(), .type = type, .targetId = targetId, .content = content, .isSticker = isSticker},
        Connection::Chat);
}

bool RequestPlayerData(i64 playerId)
{
    // The frame's `playerId` is the asker; the player asked about goes in `targetId`.
    return send(PlayerDataRequest{.playerId = ownId(), .targetId = playerId}, Connection::Chat);
}

bool RequestGuildMessageList()
{
    return send(GuildMessageListRequest{}, Connection::Chat);
}

bool RequestOpenEgg(int eggId)
{
    return send(OpenEggRequest{.eggId = eggId});
}

bool RequestReportPlayer(i64 reporterId, i64 reportedId)
{
    // The reporter comes from the caller, not from `ownId`.
    return send(ReportPlayerRequest{.reporterId = reporterId, .reportedId = reportedId});
}
