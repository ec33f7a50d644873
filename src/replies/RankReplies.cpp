// The replies about the arena rankings and the guild contests.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"

void RespOpenRank(const OpenRankReply&)
{
    NOT_BUILT("RespOpenRank");
}

void RespRankList(const RankListReply&)
{
    NOT_BUILT("RespRankList");
}

void RespGuildRankList(const GuildRankListReply&)
{
    NOT_BUILT("RespGuildRankList");
}

void RespGetRankReward(const GetRankRewardReply&)
{
    NOT_BUILT("RespGetRankReward");
}

void RespGuildRankInfo(const GuildRankInfoPush&)
{
    NOT_BUILT("RespGuildRankInfo");
}
