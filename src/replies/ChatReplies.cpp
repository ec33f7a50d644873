// The replies about the chat, gift eggs and reports.
#include "replies/Replies.h"

#include "screens/social/chat/CUIChat.h"
#include "screens/social/chat/ChatWords.h"
#include "ui/screen/Toast.h"

using uicontroler::CUIChat;

// Passes chat messages, channel changes, player data and gift eggs straight to CUIChat, which
// decides what to do with them, while the chat server's active reply needs no action.
void RespChatServerActiveResp(const ChatServerActiveReply&) {}

void RespChatMessage(const ChatMessagePush& message)
{
    CUIChat::getInstance()->receiveMessage(message, true);
}

void RespChangeChatChannel(const MSG_CHAT_CHANGE_CHANNEL_SOCIALTOCHAT_CHATTOC& reply)
{
    CUIChat::getInstance()->setChatChannel(reply);
}

void RespPlayerData(const MSG_REQUEST_PLAYER_DATA_MSG_CHATTOC& reply)
{
    CUIChat::getInstance()->showCheckPlayerInfo(reply);
}

void RespGuildMessageList(const MSG_GUILD_MESSAGELIST_GUILDTOG_GTOC& reply)
{
    CUIChat::getInstance()->receiveGuildMessage(reply);
}

void RespSendEgg(const MSG_SEND_EGG_STOG_GTOC& egg)
{
    CUIChat::getInstance()->receiveEgg(egg);
}

void RespOpenEgg(const MSG_GET_EGG_STOG_GTOC& reply)
{
    CUIChat::getInstance()->receiveOpenEggResult(reply);
}

// The reply's content is not read, so the same toast appears for whatever answer the server gives
// to a report.
void RespReportPlayer(const ReportPlayerReply&)
{
    showToast(ChatWord::Reported);
}
