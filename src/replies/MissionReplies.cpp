// The replies about missions, daily rewards, codes and the newbie guide's progress.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "engine/base/NotBuilt.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"

void RespMissionDone(const MissionDoneReply&)
{
    NOT_BUILT("RespMissionDone");
}

void RespGetBonus(const GetBonusReply&)
{
    NOT_BUILT("RespGetBonus");
}

void RespLoginReward(const LoginRewardReply&)
{
    NOT_BUILT("RespLoginReward");
}

void RespGetTitleReward(const MSG_TITLEREWARD_GTOC&)
{
    NOT_BUILT("RespGetTitleReward");
}

void RespGetTodayVipReward(const GetTodayVipRewardReply&)
{
    NOT_BUILT("RespGetTodayVipReward");
}

void RespSetSpecFlag(const SetSpecFlagReply& reply)
{
    constexpr int kFirstGuideFlag = 641, kLastGuideFlag = 720;
    const bool accepted = reply.result == 0;
    const bool isGuideFlag = reply.flag >= kFirstGuideFlag && reply.flag <= kLastGuideFlag;
    if (accepted)
        GameObjs::player().SetGameFlag(reply.flag, reply.value != 0);
    // A refusal ends the command too; otherwise it would be sent again for ever and block all others.
    if (reply.head.isFinal() && (isGuideFlag || !accepted))
        GameLogic::Instance().RecvCommand("RespSetSpecFlag");
    if (accepted && isGuideFlag)
        NOT_BUILT("RespSetSpecFlag: the guide's next step");
}

void RespLogCourse(const LogCourseReply&)
{
    NOT_BUILT("RespLogCourse");
}

void RespTimeActivityTrigger(const TimeActivityTriggerPush&)
{
    NOT_BUILT("RespTimeActivityTrigger");
}

void RespGiftCodeInput(const GiftCodeInputReply&)
{
    NOT_BUILT("RespGiftCodeInput");
}

void RespReferralCodeInput(const ReferralCodeInputReply&)
{
    NOT_BUILT("RespReferralCodeInput");
}
