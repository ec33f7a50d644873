/*
 * Lets periodic buffs on an empty seat go on counting below 0, and does nothing else.
 */
#include "battle/units/DummyAI.h"

#include "battle/buffs/BuffManager.h"

void DummyAI::Update(int dt)
{
    step_ = dt;
    BuffManager::GetInstance()->accept(*this);
}

void DummyAI::visit(TblDefBuff& buff)
{
    if (isPeriodic(buff.timeMode) && buff.charges <= 0)
        buff.charges = saturatingAdd(buff.charges, -step_);
}
