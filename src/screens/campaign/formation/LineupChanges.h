// Works out what a lineup's auras light up, and what a move gains and loses each seat.
#pragma once

#include "data/hero/LineupBuffs.h"
#include "data/player/PlayerTypes.h"
#include "screens/campaign/formation/FormationTypes.h"
#include "ui/common/Abilities.h"

namespace TABLES {
struct TBattleDataType;
}

std::array<EAuraState, kAuraLinkCount> auraLinksOf(const EnrollSeats& seats, int seatCount);

struct LineupMove {
    EnrollSeats before;
    EnrollSeats after;
    int seatCount;
    /// A swap that is only shown. The two lists have traded places on screen, but not their seats.
    bool preview = false;
};

struct LineupChanges {
    std::array<std::vector<Buff_Ability>, kEnrollSeatCount> bySeat;
    std::vector<BuffMemberInfo> gainedFriendships;
    std::vector<BuffMemberInfo> lostFriendships;
};

LineupChanges changesOf(const LineupMove& move, const TABLES::TBattleDataType& battle);
