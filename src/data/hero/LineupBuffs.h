// How the heroes of a lineup strengthen each other before a battle: auras, friendships, battlefield and title.
#pragma once

#include "data/hero/SkillInfo.h"

#include <span>
#include <vector>

class Hero;

// Heroes in seat order: seat 0 is the leader, an empty seat is null.
using Lineup = std::span<Hero* const>;

struct AuraInfo {
    static constexpr int kOwnSkill = -1;

    int targetSeat = 0;
    int sourceSeat = kOwnSkill;
    SkillInfo skill;
};

struct BuffMemberInfo {
    enum class State : int32_t { Absent = 0, Unqualified = 1, Qualified = 2 };

    uint16_t friendlyId = 0;
    std::vector<State> members; // in the order of the friendship record
    bool active = false;
};

// A leader's aura reaches every seat; a member's reaches its neighbours in the ring of seats 1 to seatCount - 1.
std::vector<AuraInfo> ComputeLeaderAuraState(Lineup lineup, int unused = 0);
std::vector<AuraInfo> ComputeMenberAuraState(Lineup lineup, int seatCount);
void ComputeAura(Lineup lineup, unsigned seatCount);

// The friendships with at least one member in the lineup. Battle id 0 skips the battle's filter.
std::vector<BuffMemberInfo> getBuffInfo(Lineup lineup, int battleId);
void ComputeBuff(Lineup lineup, int battleId);

bool checkBattleFieldBuff(const Hero* hero, int buffId);
void ComputeBattleFieldBuff(Lineup lineup, int battleId);

int GetPVPRankAddPercentHP(int titleRank);
void ComputePVPBuff(Lineup lineup, int titleRank);
