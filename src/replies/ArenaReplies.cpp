// The replies about the arena.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"

void RespGetPVPOwnerData(const GetPVPOwnerDataReply&)
{
    NOT_BUILT("RespGetPVPOwnerData");
}

void RespGetPVPEnemyData(const GetPVPEnemyDataReply&)
{
    NOT_BUILT("RespGetPVPEnemyData");
}

void RespSetDefHeroData(const SetDefHeroDataReply&)
{
    NOT_BUILT("RespSetDefHeroData");
}

void RespPVPBattle(const PVPBattleReply&)
{
    NOT_BUILT("RespPVPBattle");
}

void RespPVPBattleEnd(const PVPBattleEndReply&)
{
    NOT_BUILT("RespPVPBattleEnd");
}

void RespPVPRecordList(const PVPRecordListReply&)
{
    NOT_BUILT("RespPVPRecordList");
}

void RespPlayPVPRecord(const PlayPVPRecordReply&)
{
    NOT_BUILT("RespPlayPVPRecord");
}

void RespGetPVPReward(const GetPVPRewardReply&)
{
    NOT_BUILT("RespGetPVPReward");
}
