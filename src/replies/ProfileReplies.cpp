// The replies about the player's character, name and head.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "screens/missions/character/CUIChooseCharacter.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"

// Brings the answers about the player's character, name, head icon and head frame to the choice
// screen or the player model, which changes only when the server agreed.
void RespChooseCharacter(const ChooseCharacterReply& reply)
{
    uicontroler::CUIChooseCharacter::getInstance()->recieveProtocol(reply.result == 0);
}

void RespSetPlayerName(const SetPlayerNameReply& reply)
{
    constexpr WordId kNameRefused = 958;
    // The empty list gives no code a word of its own, so kNameRefused serves for them all.
    if (!refused(reply.result, {}, kNameRefused))
        GameObjs::player().SetNameResult(reply.name);
}

void RespSetHeadIcon(const SetHeadIconReply& reply)
{
    if (reply.result == 0)
        GameObjs::player().SetHeadIconResult(reply.icon);
}

void RespSetHeadFrame(const SetHeadFrameReply& reply)
{
    if (reply.result == 0)
        GameObjs::player().SetHeadFrameResult(reply.frame);
}
