// The frames of missions, daily rewards, events, codes and the newbie guide's progress.
#pragma once

#include "data/player/PlayerRecords.h"
#include "session/frames/Frame.h"

template <std::uint16_t Command>
struct MissionRequest {
    Head<Command, 11> head{};
    Le32 sequence{};
    Le16 missionId{};
};
template <std::uint16_t Command>
struct MissionReply {
    Head<Command, 11> head{};
    LeI32 result{};
    Le16 missionId{};
};
using MissionDoneRequest = MissionRequest<1850>;
using MissionDoneReply = MissionReply<1851>;
using GetBonusRequest = MissionRequest<1852>;
using GetBonusReply = MissionReply<1853>;

// Daily rewards.

using LoginRewardRequest = SequenceRequest<1310>;
struct LoginRewardReply {
    Head<1311, 9> head{};
    Le32 result{}; // 0, 1 and 2 all succeed
};

using GetTitleRewardRequest = SequenceRequest<1340>;
struct MSG_TITLEREWARD_GTOC {
    Head<1341, 18> head{};
    LeI32 result{};
    TitleRewardRecord reward{};
};

using GetTodayVipRewardRequest = SequenceRequest<2450>;
using GetTodayVipRewardReply = ResultReply<2451>;

// The newbie guide and the log of the player's course.

struct SetSpecFlagRequest {
    Head<1336, 12> head{};
    Le32 sequence{};
    Le16 flag{};
    u8 value = 0;
};
struct SetSpecFlagReply {
    Head<1337, 12> head{};
    LeI32 result{};
    LeI16 flag{};
    u8 value = 0;
};

struct LogCourseRequest {
    Head<2760, 7> head{};
    Le16 course{};
};
struct LogCourseReply {
    Head<2761, 11> head{};
    LeI32 result{};
    Le16 course{};
};

// Events and codes.

/// Sets a range of flags and one of counters. When one end of a range is 0, it names only the other.
struct TimeActivityTriggerPush {
    Head<1857, 20> head{};
    Unused<4> unused{};
    Le16 firstFlag{};
    Le16 lastFlag{};
    u8 flagValue = 0;
    Le16 firstCounter{};
    Le16 lastCounter{};
    LeI16 counterValue{};
};
static_assert(offsetof(TimeActivityTriggerPush, firstCounter) == 14);

struct GiftCodeInputRequest {
    Head<2232, 33> head{};
    FixedText<20> code{};
    Unused<8> unused{};
};
using GiftCodeInputReply = ResultReply<2233>;

struct ReferralCodeInputRequest {
    Head<2239, 21> head{};
    Unused<8> unused{};
    LeI64 code{};
};
struct ReferralCodeInputReply {
    Head<2240, 25> head{};
    Unused<16> unused{};
    LeI32 result{};
};
