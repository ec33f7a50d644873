// The replies about the chat, gift eggs and reports.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"

void RespChatServerActiveResp(const ChatServerActiveReply&) {}

void RespChatMessage(const ChatMessagePush&)
{
    NOT_BUILT("RespChatMessage");
}

void RespChangeChatChannel(const MSG_CHAT_CHANGE_CHANNEL_SOCIALTOCHAT_CHATTOC&)
{
    NOT_BUILT("RespChangeChatChannel");
}

void RespPlayerData(const MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC&)
{
    NOT_BUILT("RespPlayerData");
}

void RespGuildMessageList(const MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC&)
{
    NOT_BUILT("RespGuildMessageList");
}

void RespSendEgg(const MSG_SEND_EGG_STOG_GTOC&)
{
    NOT_BUILT("RespSendEgg");
}

void RespOpenEgg(const MSG_GET_EGG_STOG_GTOC&)
{
    NOT_BUILT("RespOpenEgg");
}

void RespReportPlayer(const ReportPlayerReply&)
{
    NOT_BUILT("RespReportPlayer");
}
