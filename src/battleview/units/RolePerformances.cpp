// Role: what it performs.

#include "battleview/units/Role.h"
#include "engine/base/NotBuilt.h"

void Role::performEnterScene()
{
    NOT_BUILT("Role::performEnterScene");
}

void Role::performLeaveScene(float)
{
    NOT_BUILT("Role::performLeaveScene");
}

void Role::performAttack(int, const ViewList&, bool)
{
    NOT_BUILT("Role::performAttack");
}

void Role::performTransform(int, const ViewList&)
{
    NOT_BUILT("Role::performTransform");
}

void Role::performHit(EHitSourceType, int, EHitKind)
{
    NOT_BUILT("Role::performHit");
}

void Role::performHPChange(int, AgainstResistance, bool)
{
    NOT_BUILT("Role::performHPChange");
}

void Role::performSPChange(int)
{
    NOT_BUILT("Role::performSPChange");
}

void Role::performMiss()
{
    NOT_BUILT("Role::performMiss");
}

void Role::performDodge()
{
    NOT_BUILT("Role::performDodge");
}

void Role::performInterrupted(EInterruptKind)
{
    NOT_BUILT("Role::performInterrupted");
}

void Role::performDeath(bool, const std::vector<LootDrop>&)
{
    NOT_BUILT("Role::performDeath");
}

void Role::performNextPhase(int)
{
    NOT_BUILT("Role::performNextPhase");
}

void Role::performBossEnter()
{
    NOT_BUILT("Role::performBossEnter");
}

void Role::performWithdraw()
{
    NOT_BUILT("Role::performWithdraw");
}

void Role::performDropItem(LootDrop)
{
    NOT_BUILT("Role::performDropItem");
}

void Role::performWin()
{
    NOT_BUILT("Role::performWin");
}

void Role::performBeginSwitch()
{
    NOT_BUILT("Role::performBeginSwitch");
}

void Role::performEndSwitch()
{
    NOT_BUILT("Role::performEndSwitch");
}

void Role::performGameTalk(EGameTalkKind)
{
    NOT_BUILT("Role::performGameTalk");
}

void Role::performCriticalAttack()
{
    NOT_BUILT("Role::performCriticalAttack");
}

void Role::performAttackInterrupts()
{
    NOT_BUILT("Role::performAttackInterrupts");
}

void Role::performImmnuity()
{
    NOT_BUILT("Role::performImmnuity");
}
