// The encoders of missions, daily rewards, codes and the newbie guide's progress.
#pragma once

#include "session/frames/MissionFrames.h"

#include <string>

bool RequestMissionDone(int missionId);
bool RequestGetBonus(int missionId);
bool RequestLoginReward();
bool RequestGetTitleReward();
bool RequestGetTodayVipReward();

bool RequestSetSpecFlag(u16 flag, bool value);
bool RequestLogCourse(u16 course);

bool RequestGiftCodeInput(const std::string& code);
bool RequestReferralCodeInput(i64 code);
