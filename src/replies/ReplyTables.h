// Which handler takes which command, on each of the two connections.
#pragma once

#include "session/NetMessage.h"

extern const MsgHandlerTable GameMsgHandlerTable;
extern const MsgHandlerTable ChatMsgHandlerTable;

/// Hands both tables to the transport; call once at start-up.
void bindReplyTables();
