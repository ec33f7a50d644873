// The replies about the player's character, name and head.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"

void RespChooseCharacter(const ChooseCharacterReply&)
{
    NOT_BUILT("RespChooseCharacter");
}

void RespSetPlayerName(const SetPlayerNameReply&)
{
    NOT_BUILT("RespSetPlayerName");
}

void RespSetHeadIcon(const SetHeadIconReply&)
{
    NOT_BUILT("RespSetHeadIcon");
}

void RespSetHeadFrame(const SetHeadFrameReply&)
{
    NOT_BUILT("RespSetHeadFrame");
}
