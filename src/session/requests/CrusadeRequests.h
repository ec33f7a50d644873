// The encoders of the crusade.
#pragma once

#include "session/frames/CrusadeFrames.h"

/// Forgets the model's help heroes and enemies, which the answer brings anew.
bool RequestFarWarData();
bool RequestResetFarWar();
bool RequestFarWarBattleResult(const FarWarSonsumeData& left);
bool RequestFarWarBonus(int floor);

bool RequestFarWarAddFriend(int count);
bool RequestFarWarAddOutHelp(int count);
bool RequestFarWarStopOutHelp();
bool RequestFarWarWantAddHelp(i64 playerId);
