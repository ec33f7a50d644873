// The encoders of the arena.
#pragma once

#include "session/frames/ArenaFrames.h"

bool RequestGetPVPOwnerData();
bool RequestGetPVPEnemyData();
bool RequestGetPVPReward();
bool RequestPVPRecordList();
bool RequestPlayPVPRecord(i64 recordId);

/// Makes the enrolled heroes the defending team.
bool RequestSetDefHeroData();
/// Challenges the opponent whose index is the step of the selected battle.
bool RequestPVPBattle();
/// Reports the level's records of both sides. A win also queues a request for new opponents.
bool RequestPVPBattleEnd(bool won, const PVPBattleResult& own, const PVPBattleResult& enemy);
