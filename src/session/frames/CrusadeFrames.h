// The frames of the crusade, which the names call "FarWar".
#pragma once

#include "data/player/CrusadeRecords.h"
#include "session/frames/Frame.h"

/// Answered by the three frames below; the last enemy team ends it.
using FarWarDataRequest = PlayerIdRequest<2600>;

struct FarWarBaseDataReply {
    Head<2601, 43> head{};
    LeI32 result{};
    FarWarStateBlock state{};
    u8 wasReset = 0;
};

struct FarWarHelpHeroReply {
    struct Unit {
        Unused<4> unused{};
        FarWarHelpHeroDataType helper{};
    };
    Head<2602, 809> head{};
    std::array<Unit, 6> units{};
};

// Carries a single team of 517 bytes. Two would need 7 + 1034 bytes and pass `kMaxFrameSize`, so
// each team has a frame of its own, told apart by `position`.
struct FarWarEnemyHeroReply {
    Head<2603, 524> head{};
    u8 battleLevel = 0;
    u8 position = 0;
    FarWarEnemyTeamData2 team{};
};

using ResetFarWarRequest = SequenceRequest<2605>;
// The team is the same 517 bytes as in `FarWarEnemyHeroReply`, but it starts at byte 11 instead of
// 7, so the two frames cannot be read through one another.
struct ResetFarWarReply {
    Head<2604, 528> head{};
    LeI32 result{};
    Unused<1> unused{};
    u8 position = 0;
    FarWarEnemyTeamData2 team{};
};
static_assert(offsetof(ResetFarWarReply, position) == 10);

/// The lists of a `FarWarSonsumeData`, but with the enemies before the help heroes.
struct FarWarBattleResultRequest {
    Head<2608, 355> head{};
    Le32 sequence{};
    // The types are borrowed from the record, so each list can be assigned as it is, but the
    // record cannot be copied in as one block because the order differs. Own heroes take 56 bytes
    // from 9, enemies 90 from 65 and help heroes 200 from 155, which ends at 355. A list that
    // changes its size in the record breaks this frame's length.
    decltype(FarWarSonsumeData::ownHeroes) ownHeroes{};
    decltype(FarWarSonsumeData::enemies) enemies{};
    decltype(FarWarSonsumeData::helpHeroes) helpHeroes{};
};
static_assert(offsetof(FarWarBattleResultRequest, enemies) == 65);
static_assert(offsetof(FarWarBattleResultRequest, helpHeroes) == 155);

struct FarWarBattleResultReply {
    Head<2609, 10> head{};
    LeI32 result{};
    u8 battleLevel = 0;
};

using FarWarBonusData = std::array<ItemProtocolTypes, 5>;

struct FarWarBonusRequest {
    Head<2610, 10> head{};
    Le32 sequence{};
    u8 floor = 0;
};
struct FarWarBonusReply {
    Head<2611, 37> head{};
    LeI32 result{};
    LeI32 gameMoney{};
    LeI32 crusadeMoney{};
    FarWarBonusData items{};
};

// Help heroes.

struct HiredHero {
    LeI64 lenderId{};
    FixedText<32> lenderName{};
    HeroBaseDataType hero{};
};
// That is 8 + 32 + 89 for the hero. `FarWarAddFriendReply` (18 + 6 * 129 = 792) and
// `FarWarPlayerAddPush` (5 + 129 = 134) both rest on this size.
static_assert(sizeof(HiredHero) == 129);

struct FarWarAddFriendRequest {
    Head<2612, 418> head{};
    Le32 sequence{};
    u8 count = 0;
    Unused<408> unused{};
};
struct FarWarAddFriendReply {
    Head<2614, 792> head{};
    LeI32 result{};
    Unused<8> unused{};
    u8 count = 0;
    std::array<HiredHero, 6> heroes{};
};
static_assert(offsetof(FarWarAddFriendReply, count) == 17);

struct FarWarAddOutHelpRequest {
    Head<2615, 10> head{};
    Le32 sequence{};
    u8 count = 0;
};
using FarWarAddOutHelpReply = ResultReply<2616>;

using FarWarStopOutHelpRequest = SequenceRequest<2618>;
// Laid out like a `ResultReply` but not to be read like one: a test for 0 alone would take a 1 for
// a refusal.
struct FarWarStopOutHelpReply {
    Head<2622, 9> head{};
    Le32 result{}; // 0 and 1 both succeed
};

struct FarWarWantAddHelpRequest {
    Head<2619, 150> head{};
    Le32 sequence{};
    LeI64 playerId{}; // who called for help
    Unused<133> unused{};
};
using FarWarWantAddHelpReply = ResultReply<2620>;

struct FarWarPlayerAddPush {
    Head<2621, 134> head{};
    HiredHero hired{};
};
