// Builds the backdrop of a battle: up to five skeletons, behind and in front of the fighters.
#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"
#include "ui/core/Singleton.h"

class BattleSceneManager : public Singleton<BattleSceneManager> {
public:
    /// False without a parent or a BattleScene record.
    bool loadSpineByID(engine::Node* parent, int sceneId);
    /// Loads the backdrop of a wave, counted from 1, and tells whether it shakes.
    bool setSceneWithParam(engine::Node* parent, BattleLevelType, int battleId, int wave, ESHAKINGLAYERMODE& shaking);

private:
    engine::Weak<engine::Node> back_;
    engine::Weak<engine::Node> front_;
};
