/*
 * Sets up a unit's marker, shows it on the unit's view and takes it out of the buff manager at its
 * end. `initWithData` must succeed first, because the other methods use `effectTaker` without a
 * check. A unit without a view is simply not told.
 */
#include "battle/buffs/SystemBuff.h"

#include "battle/buffs/BuffManager.h"
#include "battle/units/BattleUnitProtocol.h"

bool SystemBuff::initWithData(SystemBuffId buffId, BattleUnitProtocol& from, BattleUnitProtocol& to)
{
    switch (buffId) {
    case SystemBuffId::Switching:
    case SystemBuffId::Resting: timeMode = BuffTimeMode::Permanent; break;
    case SystemBuffId::Combo:
    case SystemBuffId::Resisted: timeMode = BuffTimeMode::Once; break;
    default: return false;
    }
    id = buffId;
    count = 1;
    // `Resisted` may go as soon as it has ended; the other three stay until someone clears this
    // flag.
    persistent = buffId != SystemBuffId::Resisted;
    giver = &from;
    effectTaker = &to;
    return true;
}

void SystemBuff::addToEffectTaker() const
{
    if (effectTaker->view)
        effectTaker->view->PerformAddBuff(static_cast<int>(id));
}

void SystemBuff::removeFromEffectTaker() const
{
    if (effectTaker->view)
        effectTaker->view->PerformRemoveBuff(static_cast<int>(id));
}

void SystemBuff::purge()
{
    // For the other two markers the view gets no removal call from here.
    if (id == SystemBuffId::Switching || id == SystemBuffId::Resting)
        removeFromEffectTaker();
    BuffManager& manager = *BuffManager::GetInstance();
    manager.RemoveFromNewSystemBuffPool(*this);
    manager.MarkChanged();
}
