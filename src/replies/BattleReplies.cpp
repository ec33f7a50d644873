// The replies about campaign battles and sweeps.
#include "replies/Replies.h"

#include "engine/base/NotBuilt.h"
#include "session/GameLogic.h"

void RespBattleBegin(const BattleBeginReply&)
{
    NOT_BUILT("RespBattleBegin");
}

void RespBattleEnd(const BattleEndReply&)
{
    NOT_BUILT("RespBattleEnd");
}

void RespResendLastCommand(const ResendLastCommandReply& reply)
{
    if (reply.answer == ResendLastCommandReply::Answer::SendAgain)
        GameLogic::Instance().SendCommand("RequestResend", {}, true, false);
}

void RespBattlePlayCount(const BattlePlayCountReply&)
{
    NOT_BUILT("RespBattlePlayCount");
}

void RespGetTodayMostPower(const GetTodayMostPowerReply&)
{
    NOT_BUILT("RespGetTodayMostPower");
}
