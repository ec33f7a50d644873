/*
 * Reads the id from the player model at each call.
 */
#include "session/requests/Encoding.h"

#include "data/player/Player.h"
#include "session/GameObjs.h"

i64 encoding::ownId()
{
    return GameObjs::player().GetGID();
}
