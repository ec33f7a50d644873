// Runs one level, from the moment a battle scene hands over its layer until the result has been reported.
#pragma once

#include "battle/BattleTypes.h"
#include "engine/scene/Node.h"
#include "level/DropItemInfo.h"
#include "level/LevelTypes.h"
#include "session/frames/ArenaFrames.h"
#include "session/frames/BattleFrames.h"
#include "ui/core/Singleton.h"

class LevelManager : public Singleton<LevelManager> {
public:
    void RunLevelPVE_upper(engine::Node* layer);
    void RunLevelPVP_upper(engine::Node* layer);
    void RunLevelCrusade_upper(engine::Node* layer);
    void RunLevelRaid_upper(engine::Node* layer);

    DropItemInfo& drops() { return drops_; }
    void setRewards(const BattleRewards& rewards);
    PVPBattleResult& arenaResult(ECamp side);
    void markStorySkipped();
    bool isWon() const;
    void ResetLevel();

private:
    DropItemInfo drops_;
};
