// A hero or monster on screen: its skeletons, bars, shadow and buff looks, and all that the fight has it perform.
#pragma once

#include "battle/AIProtocol.h"
#include "data/hero/Actor.h"
#include "engine/scene/Node.h"

#include <memory>

class CustomSpAnim;
class HpBar;
class RoleBuff;

/// Skeletons face left, so the player's team is mirrored.
class Role : public engine::Node, public AIProtocol {
public:
    static constexpr std::string_view ANIM_IDLE = "idle", ANIM_MOVE = "move", ANIM_HIT = "hit", ANIM_DIE = "die";
    static constexpr std::string_view ANIM_WIN = "win", ANIM_ENTER = "enter", ANIM_ATTACK = "attack";
    static constexpr std::string_view ANIM_ATTACK1 = "attack1", ANIM_ATTACK2 = "attack2", ANIM_ATTACK3 = "attack3";
    static constexpr std::string_view ANIM_SKILL_1 = "skill_1", ANIM_SKILL_2 = "skill_2";
    static constexpr std::string_view ANIM_SKILL_3 = "skill_3", ANIM_SKILL_4 = "skill_4";
    static constexpr std::string_view ANIM_JUMP = "jump", ANIM_JUMPIN = "jump_in", ANIM_JUMPOUT = "jump_out";
    /// Not an animation: playing it empties the track.
    static constexpr std::string_view ANIM_CLEARTRACK = "clear";

    static constexpr std::string_view BONE_TOP = "top_dum", BONE_CENTER = "center_dum", BONE_SUPERDUM = "super_dum";
    static constexpr std::string_view BONE_SHOOTDUM = "shoot_dum", BONE_HIT = "hit", BONE_WAIST = "waist";
    static constexpr std::string_view BONE_CHEST = "chest", BONE_HEAD = "head", BONE_ROOT = "root";
    static constexpr std::string_view BONE_GLOBAL = "global";

    /// Seconds: the walk onto the wheel, its turn, the walk back, and the step that keeps a unit on it.
    static constexpr float SWITCH_BEGIN_TIME = 0.4f;
    static constexpr float SWITCH_AUTO_TIME = 0.7f;
    static constexpr float SWITCH_END_TIME = 0.4f;
    static constexpr float SWITCH_ATTACH_TIME = 0.2f;

    /// The NPC ids of bosses, both ends included.
    static constexpr int CONST_BOSSID_BEGIN = 20251;
    static constexpr int CONST_BOSSID_END = 20546;
    /// Whoever holds this buff fades out instead of dying.
    static constexpr int CONST_BUFFID_1 = 36;

    enum ERoleAnimTrack { BodyTrack = 0, BuffTrack = 1, HitTrack = 2 };
    enum class ERoleSpine { Active = 0, Main = 1, Transform = 2 };
    enum class ERoleSkill { Normal = 0, First = 1, Second = 2, Super = 3, LeaderSuper = 4 };
    enum class State { Super, Attacking, Idle, Hit, Dead, Winning, Entering, Leaving };

    enum class RoleActionTag {
        None = 0,
        SuperPulse = 1,
        Transform = 2,
        Attack = 3,
        Effects = 4,
        SecondEffects = 5,
        Movement = 6,
        TargetHits = 7,
        Spare = 8,
        BuffPush = 9,
        Hit = 10,
        Death = 11,
        NextPhase = 12,
        Win = 13,
        Enter = 14,
        Leave = 15,
    };

    /// The z-orders and tags of a unit's children.
    enum ChildZ { ShadowZ = 0, EffectBehindZ = 1, SkeletonZ = 3, BarZ = 4, BubbleZ = 5, EffectInFrontZ = 6 };
    enum ChildTag { BubbleTag = 77, BarTag = 78 };

    /// Null for id 0. An unknown id or missing files give a stand-in figure.
    static Role* createWithRoleID(int id, GameConst::EActor kind);
    virtual bool initialize(int id, GameConst::EActor kind);

    int getRoleID() const { return id_; }
    GameConst::EActor getActorKind() const { return kind_; }
    State getState() const { return state_; }
    bool isDead() const { return state_ == State::Dead; }
    bool isLeaving() const { return state_ == State::Leaving; }

    /// The fighter that this shows; null on a screen, and once the fight has let go of it.
    BattleUnitProtocol* getUnit() const { return unitLife_.expired() ? nullptr : unit_; }
    void setUnit(BattleUnitProtocol* unit);

    std::function<void(Role*, int)> onHpChange;
    std::function<void(Role*, int)> onSpChange;

    // ---- Its place.

    ECamp getCamp() const { return camp_; }
    /// Call it once: the player's camp mirrors the unit.
    void setCamp(ECamp camp);
    /// Mirrors the unit, but not its bar, bubble and marker.
    void turnAround();
    bool facesRight() const { return getScaleX() < 0; }

    ELineupPos getOrganizePos() const { return organizePos_; }
    void setOrganizePos(ELineupPos position);
    ELineupPos getLineupPos() const { return lineupPos_; }
    engine::Vec2 getIdlePos() const { return idlePos_; }
    /// Neither moves the unit.
    void setIdlePos(int battlePosId, ELineupPos position);
    void setIdlePos(engine::Vec2 point) { idlePos_ = point; }

    bool isResting() const { return resting_; }
    void doRest();
    void doBattle();

    /// How far it is lifted above its point on the ground, which getRolePosition() gives.
    int getGroundDist() const { return groundDist_; }
    void setGroundDist(int distance) { groundDist_ = distance; }
    engine::Vec2 getRolePosition() const { return getPosition() - engine::Vec2(0, groundDist_); }
    int getRoleHeight() const;
    /// Unscaled, and mirrored for the player's camp: from the unit when `local`, otherwise in its parent's space.
    engine::Vec2 getBonePosition(std::string_view bone, bool local) const;

    void updateRoleZOrder();
    bool isRaised() const { return raised_; }
    /// In front of a dark layer that covers the field, and back.
    void raiseToForeground();
    void reverseRaiseToForeground();

    /// A unit that a buff is pushing about takes no other push.
    bool isBeingDisplaced() const { return displacementCooldown_ > 0; }
    void addDisplacementCooldown(float seconds) { displacementCooldown_ += seconds; }

    // ---- Skeletons.

    CustomSpAnim* getSpineAnim(ERoleSpine which = ERoleSpine::Active) const;
    void playAnim(int track, std::string_view name, bool loop);
    void addAnim(int track, std::string_view name, bool loop, float delay = 0);

    bool getTrans() const { return showingTransform_; }
    void setTrans(bool transformed) { showingTransform_ = transformed; }
    void transSpine(bool toTransform);
    void doTrans();
    /// Set from performTransform() until the super skill's opening has taken it up.
    bool isTransformPending() const { return transformPending_; }
    void setTransformPending(bool pending) { transformPending_ = pending; }

    /// These act on both skeletons.
    void setRoleSkin(std::string_view skin);
    void setDefaultSkin();
    void setRoleGLProgram(engine::Program* program);
    void setRoleGLProgramState(engine::Program* program) { setRoleGLProgram(program); }
    void setRoleBuffFreeze(bool frozen);
    void setRoleAnimStop(bool stopped);

    // ---- Its record in the Hero or NPC table, or with `transformed` that of its transformed form.

    bool isExistInRoleData() const;
    int getRoldeDataTransID() const;
    float getRoleDataScale(bool transformed = false) const;
    float getRoleDataDeathTimeScale(bool transformed = false) const;
    int getRoleDataSkillID(ERoleSkill skill, bool transformed = false) const;
    std::string getRoleDataFileName(bool transformed = false) const;
    std::string getRoleDataSkinName(bool transformed = false) const;
    static std::string getRoleDataSkinNameByID(GameConst::EActor kind, int id);
    int getRoleDataHeadPicID(bool transformed = false) const;
    /// 0 leaves the shadow as it is.
    float getRoleDataShadowScaleX() const;
    float getRoleDataShadowScaleY() const;
    int getRoleDataShadowShiftX() const;

    // ---- Buff looks, oldest first.

    const std::vector<engine::Handle<RoleBuff>>& getBuffs() const { return buffs_; }
    void addBuff(RoleBuff* buff);
    RoleBuff* getBuff(int buffId) const;
    void removeBuff(int buffId);

    // ---- Above its head.

    /// Null for a unit without a record, and for a monster while no battle is chosen.
    HpBar* getHpBar() const { return hpBar_; }
    int getMaxHP() const;
    int getRoleTopLabelCount() const { return topLabelCount_; }
    void modifyRoleTopLabelCount(int change) { topLabelCount_ += change; }
    /// How many of its lines a monster has said; -1 until it has entered.
    int getTalkCounter() const { return talkCounter_; }
    void setTalkCounter(int count) { talkCounter_ = count; }

    // ---- Actions.

    /// Runs the sequence under the tag, which also decides how its start and its end change the state.
    void runRoleAction(engine::Action* sequence, RoleActionTag tag, int skillId = 0);
    /// Each tells whether the state allows the performance, and if so stops what would be in its way.
    bool preparePerformAttack(int skillId);
    bool preparePerformHitFx() const { return !isOutOfAction(); }
    bool preparePerformHitAnim();
    bool preparePerformDeath() { return stopForGood(); }
    bool preparePerformWin() { return stopForGood(); }
    bool preparePerformLeaveScene() { return stopForGood(); }
    bool preparePerformEnterScene() const { return state_ == State::Idle; }
    void stopPerform();
    float getFinalScale() const { return 0; }

    // ---- Performances.

    void performEnterScene();
    /// Off past the right edge; at walking pace unless a time above 0 is given.
    void performLeaveScene(float seconds);
    /// The line-up wheel that units of a camp step onto; null when there is none.
    static CustomSpAnim* getDummySwitch(ECamp camp);

    void performAttack(int skillId, const ViewList& targets, bool showHits) override;
    void performTransform(int skillId, const ViewList& targets) override;
    void performHit(EHitSourceType sourceType, int sourceId, EHitKind kind) override;
    void performSuspend() override {}
    void performHPChange(int change, AgainstResistance resistance, bool critical) override;
    void performSPChange(int change) override;
    void performMiss() override;
    void performDodge() override;
    void performInterrupted(EInterruptKind kind) override;
    void performDeath(bool immediate, const std::vector<LootDrop>& drops) override;
    void performNextPhase(int nextPhaseId) override;
    void performBossEnter() override;
    void performWithdraw() override;
    void performDropItem(LootDrop drop) override;
    void performWin() override;
    void performBeginShowTime() override {}
    void performEndShowTime() override {}
    void performBeginSwitch() override;
    void performEndSwitch() override;
    void performGameTalk(EGameTalkKind kind) override;
    void performCriticalAttack() override;
    void performAttackInterrupts() override;
    void performImmnuity() override;

    void PerformAddBuff(int buffId) override;
    void PerformRemoveBuff(int buffId) override;

    void performRevive() override;
    void performAtkTimerChange(int elapsed) override;
    void performShieldChange(int shield) override;
    void showHpBar(bool hp, bool autoHide, bool action, bool shield, bool sp) override;
    void setIsShowHpBar(bool show) override;
    void showShieldBar(bool show) override;
    void setHp(int now, int max) override;
    void setSP(int now, int max) override;
    void setAtkSpeed(int interval) override;
    void setShield(int now, int max) override;

    void update(float seconds) override;
    /// Both always include the unit itself.
    void pauseTraversal(bool /*spareSelf*/ = false) override { Node::pauseTraversal(); }
    void resumeTraversal(bool /*spareSelf*/ = false) override { Node::resumeTraversal(); }

protected:
    Role();
    ~Role() override;

private:
    /// Dead, winning, entering or leaving.
    bool isOutOfAction() const { return state_ >= State::Dead; }
    /// The dead stay dead.
    void changeState(State state);
    bool stopForGood();
    /// False when there is no figure to show it.
    bool fallOrFlee();
    bool isSuperSkill(int skillId, bool transformed) const;
    int recordId(bool transformed) const { return transformed ? getRoldeDataTransID() : id_; }

    CustomSpAnim* addSkeleton(bool transformed);
    void addFallbackMarker();
    void addHpBar();
    void forEachSkeleton(const std::function<void(CustomSpAnim&)>& act) const;

    GameConst::EActor kind_ = GameConst::EActor::None;
    int id_ = 0;
    State state_ = State::Idle;
    BattleUnitProtocol* unit_ = nullptr;
    std::weak_ptr<const void> unitLife_;

    engine::Handle<CustomSpAnim> mainSkeleton_;
    engine::Handle<CustomSpAnim> transformSkeleton_;
    engine::Handle<HpBar> hpBar_;
    engine::Handle<engine::Node> fallbackMarker_;
    std::vector<engine::Handle<RoleBuff>> buffs_;

    ECamp camp_ = ECamp::None;
    engine::Vec2 idlePos_{0, 0};
    ELineupPos lineupPos_ = ELineupPos::None;
    ELineupPos organizePos_ = ELineupPos::None;
    int groundDist_ = 0;
    int topLabelCount_ = 0;
    int talkCounter_ = -1;
    float displacementCooldown_ = 0;
    bool raised_ = false;
    bool resting_ = false;
    bool transformPending_ = false;
    bool showingTransform_ = false;
};
