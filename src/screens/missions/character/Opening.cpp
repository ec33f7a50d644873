/*
 * Holds the small steps that the opening's scenes share, each reading the player or passing a
 * command or stage change on.
 */
#include "screens/missions/character/Opening.h"

#include "data/player/Player.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "session/requests/PlayerRequests.h"

namespace opening {

void logOnce(Milestone milestone)
{
    // The flag is only read here, so calls repeat the command until the player's data carries it.
    if (!GameObjs::player().GetGameFlag(milestone.flag))
        BATCH_COMMAND(RequestLogCourse, milestone.course);
}

std::string firstName()
{
    return std::to_string(GameObjs::player().GetGID());
}

void requestCharacter(Sex sex)
{
    SEND_COMMAND(RequestChooseCharacter, firstName(), static_cast<u8>(sex));
}

void goOnTo(GameConst::GameStage stage)
{
    GameLogic::Instance().SetGameState(E_GameState::InPlay);
    GameLogic::Instance().SetGameStage(stage, 0, true);
}

} // namespace opening
