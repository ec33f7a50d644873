// The encoders of the chat, gift eggs and reports.
#pragma once

#include "session/frames/ChatFrames.h"

// On the chat connection.
/// Sends nothing until the connection has reached the chat server.
bool RequestChatServerActive();
bool RequestChangeChatChannel(int channel);
bool RequestSendMsg(EChatType type, i64 targetId, const ChatContentUnion& content, bool isSticker);
bool RequestPlayerData(i64 playerId);
bool RequestGuildMessageList();

// On the game connection.
bool RequestOpenEgg(int eggId);
bool RequestReportPlayer(i64 reporterId, i64 reportedId);
