/*
 * Builds the arena's request frames from the shared game objects and hands them to send, whose
 * success is the answer. Teams are read seat by seat from the player's enrolled heroes. A finished
 * battle goes out as two frames, the own side first and then the enemy's.
 */
#include "session/requests/ArenaRequests.h"

#include "battle/BattleRand.h"
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/Encoding.h"

using namespace encoding;

namespace {

enum class Detail { IdsOnly, WithBattlePt };

/// The server knows the heroes, so their records keep their defaults.
ArenaTeam enrolledTeam(Detail detail)
{
    // An empty seat keeps its default record instead of closing the gap: with seat 0 empty, the
    // hero of seat 1 still stands at index 1.
    ArenaTeam team{};
    for (int seat = 0; seat < kArenaSeatCount; ++seat) {
        const Hero* hero = GameObjs::player().GetEnrollHero(seat);
        if (!hero)
            continue;
        team[seat].heroId = hero->GetID();
        if (detail == Detail::WithBattlePt)
            team[seat].battlePt = hero->GetBattlePt();
    }
    return team;
}

// Starts from the battle's record and then overwrites the fields that come from elsewhere, so the
// copy must come first. The frame is marked as the enemy's; the caller changes that for the own
// side.
MSG_PROCEEDPVPRESULT_GTOP sideReport(bool won, const PVPBattleResult& record,
                                     const PVPBattlePlayerDataType::Side& shown)
{
    MSG_PROCEEDPVPRESULT_GTOP frame{.playerId = ownId(), .side = record};
    frame.side.won = won;
    frame.side.isOwnSide = false;
    frame.side.battlePt = shown.battlePt;
    frame.side.level = shown.level;
    frame.side.unused = {};
    frame.side.name = record.name.view();
    frame.side.randCount = GetBattleRandCount();
    return frame;
}

} // namespace

bool RequestGetPVPOwnerData()
{
    return send(GetPVPOwnerDataRequest{.playerId = ownId()});
}

bool RequestGetPVPEnemyData()
{
    return send(GetPVPEnemyDataRequest{});
}

bool RequestGetPVPReward()
{
    return send(GetPVPRewardRequest{});
}

bool RequestPVPRecordList()
{
    return send(PVPRecordListRequest{});
}

bool RequestPlayPVPRecord(i64 recordId)
{
    return send(PlayPVPRecordRequest{.recordId = recordId});
}

bool RequestSetDefHeroData()
{
    return send(SetDefHeroDataRequest{.heroes = enrolledTeam(Detail::IdsOnly)});
}

bool RequestPVPBattle()
{
    // The step must lie between 0 and 255 to survive the cast.
    const auto opponentIndex = static_cast<u8>(GameObjs::getSelectBattleData().step);
    return send(PVPBattleRequest{.opponentIndex = opponentIndex, .heroes = enrolledTeam(Detail::WithBattlePt)});
}

bool RequestPVPBattleEnd(bool won, const PVPBattleResult& own, const PVPBattleResult& enemy)
{
    if (won)
        SEND_COMMAND(RequestGetPVPEnemyData);

    const PVPBattlePlayerDataType sides = GameObjs::getPVPBattlePlayerData();
    MSG_PROCEEDPVPRESULT_GTOP first = sideReport(won, own, sides.own);
    first.side.isOwnSide = true;
    first.head.flag = 0;
    // The enemy's frame is sent only if the own one went out. Both carry the same won value, the
    // player's result.
    return send(first) && send(sideReport(won, enemy, sides.enemy));
}
