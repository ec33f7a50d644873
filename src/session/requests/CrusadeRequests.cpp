/*
 * Sends the crusade's requests on the game connection. Asking for the data also empties two parts
 * of the model; the other requests leave the model alone.
 */
#include "session/requests/CrusadeRequests.h"

#include "data/player/Player.h"
#include "session/GameObjs.h"
#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestFarWarData()
{
    // Cleared before the send, so that a late clear cannot wipe what the answer brought.
    GameObjs::player().clearFarWarHelpHeroData();
    GameObjs::player().clearFarWarEnemyData();
    return send(FarWarDataRequest{.playerId = ownId()});
}

bool RequestResetFarWar()
{
    return send(ResetFarWarRequest{});
}

bool RequestFarWarBattleResult(const FarWarSonsumeData& left)
{
    return send(
        FarWarBattleResultRequest{.ownHeroes = left.ownHeroes, .enemies = left.enemies, .helpHeroes = left.helpHeroes});
}

bool RequestFarWarBonus(int floor)
{
    return send(FarWarBonusRequest{.floor = static_cast<u8>(floor)});
}

bool RequestFarWarAddFriend(int count)
{
    // The count travels as one byte, so it must stay within 0 to 255; 256 would arrive as 0.
    return send(FarWarAddFriendRequest{.count = static_cast<u8>(count)});
}

bool RequestFarWarAddOutHelp(int count)
{
    return send(FarWarAddOutHelpRequest{.count = static_cast<u8>(count)});
}

bool RequestFarWarStopOutHelp()
{
    return send(FarWarStopOutHelpRequest{});
}

bool RequestFarWarWantAddHelp(i64 playerId)
{
    return send(FarWarWantAddHelpRequest{.playerId = playerId});
}
