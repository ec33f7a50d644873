// A battle ground with two teams and a HUD but no fight, for tools to derive from.
#pragma once

#include "battle/BattleTypes.h"
#include "level/LevelTypes.h"
#include "ui/core/SceneLayer.h"

class BattleScene;
class Role;
class UIGamePlay;

/// Colours all that is below the node, and the node itself unless it is spared.
void setColorTraversal(engine::Node* node, engine::Color colour, bool spareRoot);

class BasicFightScene : public SceneLayer {
public:
    using RoleList = std::vector<engine::Handle<Role>>;

    void addTeammate(Role* role, int battlePosId, ELineupPos position);
    /// As a monster in a stage, as a hero in the arena, and not at all in any other kind of level.
    void addEnemy(Role* role, int battlePosId, ELineupPos position);

    bool isTeammateAllDead() const;
    bool isEnemyAllDead() const;
    void teammateEnterScene();
    void enemyEnterScene();
    void teammateLeaveScene();
    void enemyLeaveScene();

protected:
    explicit BasicFightScene(BattleLevelType type);
    ~BasicFightScene() override;

    void onEnter() override;
    virtual void onLeaderTouch() {}
    virtual void onMemberTouch(int /*member*/) {}
    virtual void preloadResources() {}
    void onGamePlayBeginMove();
    void onGamePlayEndMove();

    BattleLevelType levelType_;
    RoleList teammates_;
    RoleList enemies_;
    engine::Handle<BattleScene> ground_;
    engine::Handle<UIGamePlay> hud_;

private:
    void addFightUI();
    void join(RoleList& team, Role* role);
};
