// The replies about the arena.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"
#include "screens/campaign/formation/CUIFormation.h"

void RespGetPVPOwnerData(const GetPVPOwnerDataReply&)
{
    NOT_BUILT("RespGetPVPOwnerData");
}

void RespGetPVPEnemyData(const GetPVPEnemyDataReply&)
{
    NOT_BUILT("RespGetPVPEnemyData");
}

void RespSetDefHeroData(const SetDefHeroDataReply& reply)
{
    auto* formation = uicontroler::CUIFormation::getInstance();
    if (reply.result != 0)
        return formation->onLineupRefused();
    NOT_BUILT("CUIPVP::insertDefendHeros");
    if (formation->isOnTop())
        formation->closeUI();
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
