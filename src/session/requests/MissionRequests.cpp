/*
 * Wraps missions, rewards, flags and codes in frames for the game connection. Nothing is validated
 * here, and a true return does not mean that a reward was granted.
 */
#include "session/requests/MissionRequests.h"

#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestMissionDone(int missionId)
{
    return send(MissionDoneRequest{.missionId = missionId});
}

bool RequestGetBonus(int missionId)
{
    return send(GetBonusRequest{.missionId = missionId});
}

bool RequestLoginReward()
{
    return send(LoginRewardRequest{});
}

bool RequestGetTitleReward()
{
    return send(GetTitleRewardRequest{});
}

bool RequestGetTodayVipReward()
{
    return send(GetTodayVipRewardRequest{});
}

bool RequestSetSpecFlag(u16 flag, bool value)
{
    return send(SetSpecFlagRequest{.flag = flag, .value = value});
}

bool RequestLogCourse(u16 course)
{
    return send(LogCourseRequest{.course = course});
}

bool RequestGiftCodeInput(const std::string& code)
{
    // Taking the type from the frame's own member lets the code's field change there without an
    // edit here.
    return send(GiftCodeInputRequest{.code = decltype(GiftCodeInputRequest::code)::unterminated(code)});
}

bool RequestReferralCodeInput(i64 code)
{
    return send(ReferralCodeInputRequest{.code = code});
}
