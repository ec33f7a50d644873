// The encoders of the arena rankings and the guild contests.
#pragma once

#include "session/frames/RankFrames.h"

bool RequestOpenRank(eRANK_LIST_TYPE list);
bool RequestRankList(eRANK_LIST_TYPE list, int arenaId);
bool RequestGuildRank(int contest, eGuildContestSubType subType);
bool RequestGetRankReward(int contest, eGuildContestSubType subType);
