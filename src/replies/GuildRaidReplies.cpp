// The replies about the guild's exploration map and its boss.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"

void RespGuildGetExploreData(const GuildGetExploreDataReply&)
{
    NOT_BUILT("RespGuildGetExploreData");
}

void RespGuildExploreAct(const GuildExploreActReply&)
{
    NOT_BUILT("RespGuildExploreAct");
}

void RespGuildExploreUpdate(const GuildExploreUpdatePush&)
{
    NOT_BUILT("RespGuildExploreUpdate");
}

void RespGuildBossData(const GuildBossDataReply&)
{
    NOT_BUILT("RespGuildBossData");
}

void RespBuyGuildBossToken(const BuyGuildBossTokenReply&)
{
    NOT_BUILT("RespBuyGuildBossToken");
}

void RespGuildBossBattleBegin(const GuildBossBattleBeginReply&)
{
    NOT_BUILT("RespGuildBossBattleBegin");
}

void RespGuildBossBattleEnd(const GuildBossBattleEndReply&)
{
    NOT_BUILT("RespGuildBossBattleEnd");
}
