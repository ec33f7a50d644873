// Runs one level, from the moment a battle scene hands over its layer until the result has been reported.
#pragma once

#include "battle/BattleTypes.h"
#include "level/BattleTutorial.h"
#include "level/DropItemInfo.h"
#include "level/GreyPause.h"
#include "level/LevelTypes.h"
#include "level/RaidPhases.h"
#include "session/frames/ArenaFrames.h"
#include "ui/core/Singleton.h"

#include <optional>

class AIProtocol;
class BattleScene;
class BossBloodBar;
class BossCoinBar;
class Hero;
class LineupSwitch;
class Role;
class spAtlasHolder;
class UIFightLose_PVP;
class UIFightWin;
class UIGamePlay;
namespace TABLES {
struct TBattleDataType;
struct TNPCLayoutType;
} // namespace TABLES

/// Each wave of a stage runs in a fresh scene; the waves of a crusade and the phases of a raid stay in one.
/// Each group below is defined in the file that it names.
class LevelManager : public Singleton<LevelManager> {
public:
    LevelManager();
    ~LevelManager();

    // ---- Entering and leaving (LevelManager.cpp). The stage is the one that `GameObjs` has selected.

    void RunLevelPVE_upper(engine::Node* layer);
    void RunLevelPVP_upper(engine::Node* layer);
    void RunLevelCrusade_upper(engine::Node* layer);
    void RunLevelRaid_upper(engine::Node* layer);

    BattleLevelType levelType() const { return type_; }
    bool runsOn(const engine::Node* layer) const { return layer && layer == layer_; }
    int wave() const { return progress_.wave; }
    /// No further story of this level is told.
    void markStorySkipped() { progress_.storySkipped = true; }

    /// Does nothing for any layer but the level's own. `full` also ends the battle and frees the layouts.
    void ClearSceneObjects(const engine::Node* layer, bool full);
    void ResetLevel();

    // ---- What the replies that begin a battle fill in.

    /// Forgets the last level's result and loot, and spreads the new loot over the selected battle's monsters.
    void expectRewards(const BattleRewards& rewards, const LootList& monsterLoot, const LootList& bossLoot);
    DropItemInfo& drops() { return drops_; }
    TempBattleRstInfo& result() { return result_; }
    /// A side as the arena's reply gave it, to be sent back with the outcome.
    PVPBattleResult& arenaResult(ECamp camp) { return arenaResults_[camp == ECamp::Player ? 0 : 1]; }

    // ---- The teams (LevelTeams.cpp)

    int GetTeam1Position() const { return team1_.battlePos; }
    int GetTeam2Position() const { return team2_.battlePos; }
    int getBattlePosID(ECamp camp) const;
    /// Null for a team too small to turn.
    LineupSwitch* wheelOf(ECamp camp) const;
    void Reinforce();

    // ---- The running fight (LevelFlow.cpp)

    void RunLevelPVE_button();
    void RunLevelPVP_button() { BattleStartActions(false, false, false); }
    void RunLevelCrusade_button() { BattleStartActions(false, false, false); }
    void RunLevelRaid_button() { BattleStartActions(false, false, progress_.raid.phase == 1); }
    void Update(float seconds);
    void backFunc();
    void setDemoEvent(ENewbieBattleEvent event) { tutorial_.reach(event); }

    void PauseAll(engine::Color colour);
    void ResumeAll(engine::Color colour);
    void ResumeOne(AIProtocol* view);
    void playBattleBeginMusic();
    void playEndStoryMusic();

    // ---- The HUD and the loot counters (LevelHud.cpp)

    void UpdateDropItemCount();
    /// These three add to the level's totals.
    void setGameMoneyCount(int amount);
    void setRealMoneyCount(int amount) { progress_.purse.crystals += amount; }
    void setCrystalBlueCount(int amount) { progress_.purse.blueCrystals += amount; }
    float getWheelPosY() const;

    // ---- The outcome (LevelResults.cpp) and its screens (LevelEnding.cpp)

    void PVELevelWinServerResp();
    void RaidLevelWinServerResp();
    void LevelLoseServerResp();

    void ShowResult();
    void LevelEnd();
    void LevelReplay();
    void LevelBreak();

private:
    using RoleList = std::vector<engine::Handle<Role>>;

    struct Team {
        std::vector<Actor*> members; ///< By seat; null in an empty one.
        RoleList views;
        int battlePos = 0;
        int startingMember = 0;
        engine::Weak<LineupSwitch> wheel;
    };

    /// What lasts from wave to wave.
    struct Progress {
        int wave = 0; ///< From 1.
        int waveCount = 0;
        int targetWave = 0;
        RaidPhases raid;
        int timeLimit = 0; ///< Of the coming wave, in milliseconds.
        int itemCount = 0;
        LootPurse purse;
        std::optional<bool> oneSeatOnlyAtStart;
        bool autoBattle = false;
        bool hasFought = false;
        bool leavingWave = false;
        bool storySkipped = false;
    };

    /// A callback for something that may outlast the level, and then does nothing.
    template <class... Arguments>
    static std::function<void(Arguments...)> toLevel(void (LevelManager::*method)(Arguments...))
    {
        return [method](Arguments... arguments) {
            if (LevelManager* level = existing(); level && level->layer_)
                (level->*method)(arguments...);
        };
    }
    static engine::Action* step(void (LevelManager::*method)());
    /// Waits on the layer, so it ends with the scene.
    void after(float seconds, void (LevelManager::*method)());
    static const TABLES::TBattleDataType* battleData();
    const TABLES::TNPCLayoutType* waveLayout() const;
    bool isHeroFight() const { return type_ == BattleLevelType::PVP || type_ == BattleLevelType::Crusade; }

    // LevelManager.cpp
    bool enter(engine::Node* layer, BattleLevelType type);
    void enterNextWave(engine::Node* layer);
    /// The next wave's teams are built: the skeletons of the one before that they did not take again go with the
    /// next sweep of the caches.
    void letGoOfLeavingWave();
    void setSceneEnv();
    void setBattleRules(const TABLES::TBattleDataType& battle);
    void scheduleWaveMusic(const TABLES::TBattleDataType& battle);
    void PVELevelBegin();
    void PVPLevelBegin();
    void CrusadeLevelBegin();
    void RaidLevelBegin();
    void PVELevelContinue();
    void PVPLevelContinue();
    void CrusadeLevelContinue();
    void RaidLevelContinue();
    void ComingNextWave();
    void StartingNextPhase();
    void seatTeams(int team1Pos, int team2Pos, void (LevelManager::*win)());
    void LeaveSuperFormMode();

    // LevelTeams.cpp
    void AddTeam1Member(Actor* actor) { team1_.members.push_back(actor); }
    void AddTeam2Member(Actor* actor) { team2_.members.push_back(actor); }
    void ClearTeam1() { team1_.members.clear(); }
    void ClearTeam2();
    Npc* CreateNpcByNpcID(int npcId, ENpcKind kind);
    void enrollTeam1();
    void createTeam1Roles(bool livingOnly);
    void RecreateTeam1Role() { createTeam1Roles(true); }
    void createEnemyHeroes();
    void createNpcRoles();
    bool createRaidNpcs(const TABLES::TNPCLayoutType& layout);
    void transformRaidBoss();
    Npc* raidBoss() const;
    Role* bossView() const;
    static Npc* npcOf(const Role& view);
    void InitMercenarySystem();
    int mercenariesLeft() const;
    void SetTeam1Position();
    void SetTeam2Position();
    void placeHeroes(const Team& team, float shift);
    void placeNpcs();
    void setMercenaryPosition();
    void setSwitchPosition(ECamp camp, int battlePosId);
    void setRestIdlePos();

    // LevelFlow.cpp
    void BattleStartActions(bool keepTeam1, bool keepTeam2, bool bossIntro);
    void Team1EnterAnimation();
    void Team2EnterAnimation();
    void BossEnterAnimation();
    void RunBattleAI();
    void ShakingLayer(float seconds, bool advance);
    void checkGameTalk();
    void checkMaxStage();
    void StageEndAnimation();
    void StageTransitActions();
    void StageTransitAnimation();
    std::vector<Role*> walkingOffNpcs() const;
    float walkOffSeconds() const;
    void Team1LeaveAnimation();
    void Team2LeaveAnimation();
    void GotoNextStage();
    void checkDemoMode();
    void StartBossSuperDemo();
    void NpcSuperHint(BattleUnitProtocol* unit);
    void activateHud();

    // LevelHud.cpp
    void addFightUI();
    void showTeamHeads();
    void bindHud();
    void updateFightUI(int shift);
    void updateTeamBars(bool atOnce);
    void onTeam1HpChange(Role* view, int value);
    void onTeam1SpChange(Role* view, int value);
    void setHeroHpBar(bool show);
    void setAutoBattle(bool on);
    void onLeaderTouch();
    void onMemberTouch(int member);
    bool pressSuper(int seat);
    void restoreSpeed();
    void resetSpeed();
    void addSwitch(BattleLevelType type);
    void onMemberStartChange();
    void onMemberChange(int member);
    void onMemberEndChange();
    void performTeam1EndChange();
    void performTeam2EndChange();
    void PVPTeam1AutoSwitch();
    void PVPTeam2AutoSwitch();

    // LevelBossBars.cpp
    void showBossBar(int bossId);
    void setBloodBar(bool withCompanions, const TABLES::TNPCLayoutType& layout, int bossId);
    void setCoinBar(const TABLES::TNPCLayoutType& layout, int npcId1, int npcId2);
    void addBossBar(engine::Node* bar, float y);
    void UpdateBossBar();

    // LevelResults.cpp
    void PVELevelWin();
    void PVPLevelWin();
    void CrusadeLevelWin();
    void RaidLevelWin();
    void LevelLose();
    void sendStageResult(bool won);
    void sendArenaResult(bool won);
    void SendCrusadeResult(bool won);
    void SendRaidResult();
    void takeSnapshot();
    void grantRewards();

    // LevelEnding.cpp
    void RunWinActions();
    void LevelWinAnimation();
    void finishVictory();
    void RunLoseActions();
    void LevelLoseAnimation();
    void playLoseEffectSound();
    void ShowWinResult();
    void ShowLoseResult();
    template <class ResultView>
    void openResult(ResultView* view);
    template <class ResultView>
    void fillResult(ResultView& view) const;
    /// What the victory and the arena's defeat list: levels, experience, coins, the team's heads and the loot.
    void ShowWinResult2(UIFightWin& view) const;
    void ShowWPVPLoseResult(UIFightLose_PVP& view) const;
    void LevelLoseLink(int /*page*/) {} // the hints lead nowhere
    void ShowTeamLvUpResult();
    void stopLevel();

    BattleLevelType type_ = BattleLevelType::None;
    Progress progress_;
    BattleTutorial tutorial_;

    Team team1_;
    Team team2_;
    std::vector<std::unique_ptr<Npc>> npcs_;
    std::vector<Hero*> mercenaries_;
    std::size_t nextMercenary_ = 0;
    RoleList mercenaryViews_;
    RoleList earlierWaveViews_; // their units stay in the fight's lists
    // The wave before's skeletons, from the change to the next wave's scene until that wave's teams are built.
    std::vector<engine::Handle<spAtlasHolder>> leavingWaveSkeletons_;

    engine::Node* layer_ = nullptr; // it reports its end through ClearSceneObjects
    engine::Handle<BattleScene> ground_;
    engine::Handle<UIGamePlay> hud_;
    engine::Weak<BossBloodBar> bloodBar_;
    engine::Weak<BossCoinBar> coinBar_;
    engine::Weak<engine::Node> resultView_;
    engine::Weak<engine::Node> bossBar_; // whichever of the two was made last
    float bossBarY_ = 0;
    GreyPause greyPause_;
    ESHAKINGLAYERMODE shakingMode_ = ESHAKINGLAYERMODE::Still;
    float shakeDegrees_ = 0;
    int shakeOffset_ = 0;

    DropItemInfo drops_;
    TempBattleRstInfo result_;
    std::array<PVPBattleResult, 2> arenaResults_{PVPBattleResult::blank(), PVPBattleResult::blank()};
};
