// The replies about the player's character, name and head.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"
#include "screens/missions/character/CUIChooseCharacter.h"

void RespChooseCharacter(const ChooseCharacterReply& reply)
{
    uicontroler::CUIChooseCharacter::getInstance()->recieveProtocol(reply.result == 0);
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
