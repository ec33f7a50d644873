// The replies about the crusade.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"

void RespFarWarBaseData(const FarWarBaseDataReply&)
{
    NOT_BUILT("RespFarWarBaseData");
}

void RespFarWarHelpHero(const FarWarHelpHeroReply&)
{
    NOT_BUILT("RespFarWarHelpHero");
}

void RespFarWarEnemyHero(const FarWarEnemyHeroReply&)
{
    NOT_BUILT("RespFarWarEnemyHero");
}

void RespResetFarWar(const ResetFarWarReply&)
{
    NOT_BUILT("RespResetFarWar");
}

void RespFarWarBattleResult(const FarWarBattleResultReply&)
{
    NOT_BUILT("RespFarWarBattleResult");
}

void RespFarWarBonus(const FarWarBonusReply&)
{
    NOT_BUILT("RespFarWarBonus");
}

void RespFarWarAddFriend(const FarWarAddFriendReply&)
{
    NOT_BUILT("RespFarWarAddFriend");
}

void RespFarWarAddOutHelp(const FarWarAddOutHelpReply&)
{
    NOT_BUILT("RespFarWarAddOutHelp");
}

void RespFarWarWantAddHelp(const FarWarWantAddHelpReply&)
{
    NOT_BUILT("RespFarWarWantAddHelp");
}

void RespFarWarStopOutHelp(const FarWarStopOutHelpReply&)
{
    NOT_BUILT("RespFarWarStopOutHelp");
}

void RespFarWarPlayerAdd(const FarWarPlayerAddPush&)
{
    NOT_BUILT("RespFarWarPlayerAdd");
}
