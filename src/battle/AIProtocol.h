// Everything a battle unit tells its view; the fight never reads anything back.
#pragma once

#include "battle/BattleTypes.h"

#include <vector>

class AIProtocol;
using ViewList = std::vector<AIProtocol*>;

class AIProtocol {
public:
    virtual ~AIProtocol() = default;

    /// Starts a skill. With `showHits` the view plays the targets' reactions itself; the fight leaves it off.
    virtual void performAttack(int skillId, const ViewList& targets, bool showHits) = 0;
    /// The leader transforms, then casts.
    virtual void performTransform(int skillId, const ViewList& targets) = 0;
    virtual void performHit(EHitSourceType sourceType, int sourceId, EHitKind kind) = 0;
    /// Lies down and waits to revive.
    virtual void performSuspend() = 0;
    virtual void performRevive() = 0;
    /// `change` is 0 for a blocked heal and for a hit that was absorbed whole.
    virtual void performHPChange(int change, AgainstResistance resistance, bool critical) = 0;
    virtual void performSPChange(int change) = 0;
    virtual void performMiss() = 0;
    virtual void performDodge() = 0;
    /// Milliseconds gathered towards the next round, at most the attack interval.
    virtual void performAtkTimerChange(int elapsed) = 0;
    virtual void performShieldChange(int shield) = 0;
    virtual void performInterrupted(EInterruptKind kind) = 0;
    /// The id is a buff record's or a `SystemBuffId`.
    virtual void PerformAddBuff(int buffId) = 0;
    virtual void PerformRemoveBuff(int buffId) = 0;
    /// `immediate` marks a unit that was dead before the fight began.
    virtual void performDeath(bool immediate, const std::vector<LootDrop>& drops) = 0;
    virtual void performNextPhase(int nextPhaseId) = 0;
    virtual void performBossEnter() = 0;
    virtual void performWithdraw() = 0;
    virtual void performDropItem(LootDrop drop) = 0;
    virtual void performWin() = 0;

    virtual void showHpBar(bool hp, bool autoHide, bool action, bool shield, bool sp) = 0;
    virtual void setIsShowHpBar(bool show) = 0;
    virtual void showShieldBar(bool /*show*/) {}
    virtual void setHp(int now, int max) = 0;
    virtual void setSP(int now, int max) = 0;
    virtual void setAtkSpeed(int interval) = 0;
    virtual void setShield(int now, int max) = 0;

    virtual void performBeginShowTime() = 0;
    virtual void performEndShowTime() = 0;
    virtual void performBeginSwitch() = 0;
    virtual void performEndSwitch() = 0;
    virtual void performGameTalk(EGameTalkKind kind) = 0;
    virtual void performCriticalAttack() = 0;
    virtual void performAttackInterrupts() = 0;
    /// A hit was absorbed whole.
    virtual void performImmnuity() = 0;
};
