/*
 * Sends the ranking and guild contest requests on the game connection.
 */
#include "session/requests/RankRequests.h"

#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestOpenRank(eRANK_LIST_TYPE list)
{
    return send(OpenRankRequest{.list = list});
}

bool RequestRankList(eRANK_LIST_TYPE list, int arenaId)
{
    // The arena id must fit in a byte.
    return send(RankListRequest{.list = list, .arenaId = static_cast<u8>(arenaId)});
}

bool RequestGuildRank(int contest, eGuildContestSubType subType)
{
    return send(GuildRankRequest{.contest = contest, .subType = subType});
}

bool RequestGetRankReward(int contest, eGuildContestSubType subType)
{
    // Named by the same contest and subtype as the ranking request.
    return send(GetRankRewardRequest{.contest = contest, .subType = subType});
}
