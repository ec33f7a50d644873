/*
 * Sends the session, profile and developer panel requests on the game connection. The frames are
 * built from the arguments alone, and nothing is read from the player model.
 */
#include "session/requests/PlayerRequests.h"

#include "session/frames/LoginFrames.h"
#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestPlayerInfo()
{
    return send(PlayerInfoRequest{});
}

bool RequestPlayerOtherData()
{
    return send(PlayerOtherDataRequest{});
}

bool RequestHeartBeat()
{
    return send(HeartBeatFrame{});
}

bool RequestServerTime()
{
    return send(ServerTimeRequest{});
}

bool RequestChooseCharacter(const std::string& name, u8 choice)
{
    // Both name requests convert the string through `PlayerName`, so they share one rule for
    // fitting a name into the frame.
    return send(ChooseCharacterRequest{.name = PlayerName::unterminated(name), .choice = choice});
}

bool RequestSetPlayerName(const std::string& name)
{
    return send(SetPlayerNameRequest{.name = PlayerName::unterminated(name)});
}

bool RequestSetHeadIcon(int icon)
{
    return send(SetHeadIconRequest{.icon = icon});
}

bool RequestSetHeadFrame(int frame)
{
    // The frame's number goes as one byte, while the icon's is passed on as an int.
    return send(SetHeadFrameRequest{.frame = static_cast<u8>(frame)});
}

bool RequestAddItem(int itemId, int count)
{
    return send(AddItemRequest{.itemId = itemId, .count = count});
}

bool RequestAddGem(int crystals)
{
    return send(AddGemRequest{.crystals = crystals});
}

bool RequestTestSetVIP(u8 level)
{
    return send(TestSetVIPRequest{.vipLevel = level});
}

bool RequestTestAddBot()
{
    return send(TestAddBotRequest{});
}

bool RequestCheckFlagCounterData(eTEST_CHECKDATA_TYPE type, const CheckedIds& flagIds, const CheckedIds& counterIds)
{
    // Both arrays hold exactly ten ids, so a caller with fewer still sends ten.
    return send(CheckFlagCounterDataRequest{.type = type, .flagIds = flagIds, .counterIds = counterIds});
}
