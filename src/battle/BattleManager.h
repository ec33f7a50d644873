// The clock and referee of one fight: owns the units and their queued actions, steps them, and calls the result.
#pragma once

#include "battle/BattleAction.h"
#include "battle/BattleConditions.h"
#include "battle/units/BattleUnitProtocol.h"

#include <array>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

class SceneProtocol;
enum class SkillKindIndex : std::int32_t;

/// What the fight tells the level. Each is optional and runs inside `Update`, so none may reset the battle.
struct BattleCallbacks {
    std::function<void()> win;
    std::function<void()> lose;
    /// The manager chose a new rotation; `GetRotationStart` has it.
    std::function<void()> team1SwitchStarted;
    std::function<void()> team2SwitchStarted;
    /// The rotation was cut short by its leader's death.
    std::function<void()> team1SwitchEnded;
    std::function<void()> team2SwitchEnded;
    std::function<void()> superRegionBegins;
    std::function<void()> superRegionEnds;
    /// A caster of a super skill, or a unit that one hits.
    std::function<void(AIProtocol*)> unitJoinsSuperRegion;
    /// An NPC's super cast has ended. The only callback that survives a reset.
    std::function<void(BattleUnitProtocol*)> npcSuperStopped;
};

/// A buff that a skill grants at the start of each wave, until its uses are spent.
struct OnEnterEvent {
    const Actor* actor;
    SkillKindIndex slot;
    int remainingCount;
    int buffId;
    int skillLevel;
    int group; ///< Of the events of one group only the highest buff id is kept; 0 is no group.
};

/// To set a fight up: `ResetBattle`; the layouts, conditions and time limit; the units; `SetMemberStartPoint` for
/// both teams; `AttachBattleGround`; `Update(TimetoFirstEvent(), true)`; `StartBattle`. Then `Update` every frame.
class BattleManager final : public BuffVisitorProtocol {
public:
    using Unit = BattleUnitProtocol;

    static BattleManager* GetInstance();
    static void DestroyInstance();

    BattleCallbacks callbacks;

    // Setting up

    /// Deletes every unit. Their views and actors must still exist.
    void ResetBattle();
    /// The BattlePos record whose places give the team's cells.
    void SetSeatLayout(BattleCamp camp, int battlePosId) { TeamOf(camp).layoutId = battlePosId; }
    int GetSeatLayout(BattleCamp camp) const { return TeamOf(camp).layoutId; }
    void AttachBattleGround(SceneProtocol* ground) { fight_.ground = ground; }
    SceneProtocol* GetBattleGround() const { return fight_.ground; }

    /// Milliseconds; 0 means that the fight has no limit.
    void SetTimeLimit(int limit);
    /// Replaces what is left of a limit, as when it carries over from the last wave.
    void SetTimeLeft(int timeLeft) { fight_.timeLeft = timeLeft; }
    void SetTimeOutLoses(bool loses) { timeOutLoses_ = loses; }
    void SetWinCondition(MainWinCondition main, MinorWinCondition minor, int minorValue);
    void SetBossHpThreshold(std::uint64_t hp) { fight_.bossHpThreshold = hp; }
    void SetGetStarCondition(GetStarCondition first, int firstValue, GetStarCondition second, int secondValue,
                             GetStarCondition third, int thirdValue);
    /// On the first wave, after the star conditions: starts watching the NPC that one of them protects.
    void checkIsNpcLive();
    /// The heroes that the star conditions judge; an empty seat is null.
    void SetTeam1Actors(std::vector<Actor*> heroes) { team1Actors_ = std::move(heroes); }

    /// Does nothing until both teams are placed and the ground is attached.
    void StartBattle(bool firstBattle);
    /// Halts the clock without a result.
    void StopBattle() { fight_.running = false; }
    /// The level has left the battle: buffs that end from now on neither heal nor call the ground.
    void LeaveBattle() { battleStarted_ = false; }
    /// With `newEnemies` team 2 is retired to make room; without, its NPCs stay for their next phase.
    void PrepareForNextWave(bool newEnemies);

    // The clock

    /// Advances by `elapsed` milliseconds, in steps that end at each predicted change. `force` takes one step of a
    /// battle that is not running.
    void Update(int elapsed, bool force);
    /// A little less than the time to the first change of any team's unit.
    int TimetoFirstEvent();
    void UpdateBattle(int step);
    void DispatchActionResult(int step);
    void CheckUpdateResult();

    bool IsRunning() const { return fight_.running; }
    bool IsBattleStarted() const { return battleStarted_; }
    /// From the start until every on-enter skill has been cast; no other unit acts meanwhile.
    bool IsEnterPhase() const { return fight_.enterPhase; }
    int GetTimeLeft() const { return fight_.timeLeft; }
    int GetLastStep() const { return fight_.lastStep; }

    // Actions

    void AddBattleAction(BattleAction action);
    const std::list<BattleAction>& GetBattleActions(const Unit& unit) const;
    BattleAction* GetComboBattleAction(const Unit& unit);
    /// The unit's queued actions will resolve without any effect.
    void StopAllBattleActions(const Unit& unit);
    void CancelMeleeBattleActions(const Unit& unit);
    void ClearBattleActions() { fight_.actions.clear(); }
    void RegisterEnterSkill(Unit& unit) { fight_.onEnterCasters.push_back(&unit); }
    void UnRegisterEnterSkill(const Unit& unit);

    // The super region: while a hero casts a super skill, everybody else waits.

    void EnterSuperRegion(Unit& unit);
    /// Only the last unit to have entered closes it.
    void LeaveSuperRegion(Unit& unit);
    void ForceEndSuperRegion();
    bool IsSuperRegionActive() const { return !fight_.superRegion.empty(); }
    void NpcStartSuper(Unit&) {}
    void NpcStopSuper(Unit& unit);

    // Teams

    /// Each takes the unit over and returns it. The first of a team is its leader.
    Unit* AddTeamPlayer1Member(std::unique_ptr<Unit> unit);
    Unit* AddTeamPlayer2Member(std::unique_ptr<Unit> unit);
    /// Null, and the unit deleted, when both places are taken.
    Unit* AddMercenaryMember(std::unique_ptr<Unit> unit);
    bool IsMercenaryVacancy() const;
    bool IsMercenaryUsed(const Actor* actor) const;
    bool IsMercenaryWorking(const Actor* actor) const;

    const UnitList& GetTeam(BattleCamp camp) const { return TeamOf(camp).units; }
    const UnitList& GetMercenaries() const { return fight_.mercenaries; }
    const UnitList& GetUsedMercenaries() const { return fight_.usedMercenaries; }
    /// Team 1, the mercenaries, team 2.
    UnitList GetAttackOrder() const;
    /// The used mercenaries and the enemies of earlier waves.
    UnitList GetRetiredUnits() const;

    /// The units of a team that can be aimed at; team 1 includes the mercenaries.
    UnitList SelectTargetTeam(BattleCamp camp) const;
    UnitList SelectTeamBackup(BattleCamp camp) const;

    /// Every team-1 hero presses its own super button; mercenaries never do.
    void EnableAutoBattle(bool on);
    bool IsAutoBattle() const { return fight_.autoBattle; }
    /// One round's resting recovery for the leader, or for the whole team.
    void RecoverPlayer1LeaderHPSKP();
    void RecoverPlayer1HPSKP();

    // Seats. The leader and three members stand on the field; `start` is the first of those members, counted from 0.

    /// The flags tell the kind of fight: a stage (true, false), the arena (false, true) or a crusade (true, true).
    /// A team whose seat layout has no record is not placed.
    void SetMemberStartPoint(BattleCamp camp, int start, bool team1Controlled, bool team2Rotation);
    int GetRotationStart(BattleCamp camp) const { return TeamOf(camp).rotationStart; }
    /// The index in its team of the unit on a cell, or -1.
    int GetUnitIndexOnCell(BattleCamp camp, ECampGrid cell) const;

    /// How many of the four on the field would be alive, at full SP, or healthy.
    int GetOnStageNum(BattleCamp camp, int start) const;
    int GetSuperEnabledNum(BattleCamp camp, int start) const;
    int GetHealthNum(BattleCamp camp, int start) const;
    /// The rotation with the most such units; a tie keeps `current`.
    int GetMaxUnitIndex(BattleCamp camp, int current) const;
    int GetMaxSuperEnabledIndex(BattleCamp camp, int current) const;
    int GetMaxHealthIndex(BattleCamp camp, int current) const;

    /// True while nobody of the team uses a super skill.
    bool IsCampHoldAttack(BattleCamp camp) const;
    void DetectAutoSwitch();
    void UpdateAutoSwitchModeTimer(int step);
    /// The player turns team 1's wheel; `SetMemberStartPoint` seats the members where it stops.
    void BeginManualSwitch();
    void EndManualSwitch();
    bool IsSwitchMode(const Unit& unit) const;
    int GetSwitchTimer(BattleCamp camp) const { return TeamOf(camp).switchTimer; }

    // The result

    bool GetIsTeam1AllDead() const { return IsAllDead(BattleCamp::Team1); }
    bool GetIsTeam2AllDead() const { return IsAllDead(BattleCamp::Team2); }
    int GetTeam1JoinCount() const { return JoinCount(BattleCamp::Team1); }
    int GetTeam2JoinCount() const { return JoinCount(BattleCamp::Team2); }
    /// The most that were dead at one time.
    int GetDeadCount(BattleCamp camp) const { return TeamOf(camp).deadCount; }
    void CountPVEBattleRst();
    int GetStars() const { return fight_.stars; }

    // Buffs

    void InitBuffSystem();
    void ResetAuraSystem(bool create);
    void AddOnEnterEvent(const Unit& unit, SkillKindIndex slot);
    void CheckOnEnterEvent(Unit& unit);
    /// Keeps what is left of an on-enter buff for the next wave.
    void SyncOnEnterEvent(const Unit& unit, int buffId, int count);

    void visit(TblDefBuff& buff) override;
    void visit(SystemBuff& buff) override;
    void visit(BuffManager& manager) override;

private:
    struct Team {
        UnitList units;
        int layoutId = 0;
        std::array<int, kFieldCellCount> cellTable{-1, -1, -1, -1, -1, -1, -1};
        bool placed = false;
        int deadCount = 0;
        int rotationStart = 0;
        bool switchPending = false;
        int switchTimer = 0; ///< Milliseconds; 0 while the player holds the wheel.
    };

    struct ActionQueue {
        const Unit* unit = nullptr;
        std::list<BattleAction> actions;
    };

    struct StarRule {
        GetStarCondition condition = GetStarCondition::KillAll;
        int value = 0;
    };

    /// Everything but the teams that a reset forgets.
    struct Fight {
        std::vector<std::unique_ptr<Unit>> ownedUnits;
        UnitList mercenaries;
        UnitList usedMercenaries;
        UnitList previousWaves;
        UnitList onEnterCasters;
        UnitList superRegion;
        /// While set, only these units' actions count down.
        std::optional<std::vector<const Unit*>> superDispatch;
        std::deque<ActionQueue> actions;
        SceneProtocol* ground = nullptr;

        bool running = false;
        bool enterPhase = false;
        bool autoBattle = false;
        bool forceShortStep = false; ///< The next step is 1 ms.
        bool hasTimeLimit = false;
        int timeLeft = 0;
        int lastStep = 0;

        MainWinCondition mainCondition = MainWinCondition::KillAll;
        MinorWinCondition minorCondition = MinorWinCondition::TeamSurvives;
        int minorValue = 0;
        std::uint64_t bossHpThreshold = 0;
        std::array<StarRule, 3> starRules{};
        int stars = 0;
    };

    enum class Outcome { Open, Win, RatedWin, Loss };
    using Score = int (BattleManager::*)(BattleCamp, int) const;

    Team& TeamOf(BattleCamp camp) { return teams_[camp == BattleCamp::Team1 ? 0 : 1]; }
    const Team& TeamOf(BattleCamp camp) const { return teams_[camp == BattleCamp::Team1 ? 0 : 1]; }

    template <class Callback, class... Arguments>
    static void Notify(Callback callback, Arguments... arguments) // a copy, so that it may replace itself
    {
        if (callback)
            callback(arguments...);
    }

    int PredictStep(int step);
    int PredictActions(int step);
    void UpdateSuperRegion(int step);
    void UpdateUnits(int step);
    std::list<BattleAction>* FindActions(const Unit& unit);
    bool Resolve(const BattleAction& action);
    void GiveSp(Unit& unit, int amount, bool show);
    bool IsInSuperRegion(const Unit* unit) const;

    Unit* Enlist(std::unique_ptr<Unit> owned, BattleCamp camp, UnitList& list);
    void RetireMercenaries();
    int BestRotation(BattleCamp camp, int current, Score score) const;
    void StartSwitch(BattleCamp camp, int start);

    bool IsAllDead(BattleCamp camp) const;
    bool IsDown(BattleCamp camp) const;
    int JoinCount(BattleCamp camp) const;
    Outcome Judge() const;
    bool IsStageLost() const;
    bool IsStageWon() const;
    bool IsStarEarned(const StarRule& rule);

    void AddOnEnterEvents(const Unit& unit);
    void AgeTotem(TblDefBuff& totem) const;
    static void TendTotem(TblDefBuff& totem);

    std::array<Team, 2> teams_;
    Fight fight_;

    // What lasts from wave to wave.
    bool team1Controlled_ = false;
    bool team2Rotation_ = false;
    bool battleStarted_ = false;
    bool firstBattle_ = false;
    bool timeOutLoses_ = false;
    bool protectedNpcAlive_ = false;
    std::vector<Actor*> team1Actors_;
    std::unordered_map<const Actor*, std::vector<OnEnterEvent>> onEnterEvents_; ///< Only looked up, never walked.
};
