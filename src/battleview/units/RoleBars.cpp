// Role: what the fight tells its bars. A unit may have none.

#include "battleview/units/HpBar.h"
#include "battleview/units/Role.h"

int Role::getMaxHP() const
{
    // Without a bar the maximum reads as 0, so a caller that divides by it has to check first.
    return hpBar_ ? hpBar_->getMaxHP() : 0;
}

void Role::performRevive()
{
    // Fills up to the maximum the bar holds, which setHp() sets.
    if (hpBar_)
        hpBar_->setNowHP(hpBar_->getMaxHP());
}

void Role::performAtkTimerChange(int elapsed)
{
    // Counts against the interval given to setAtkSpeed().
    if (hpBar_)
        hpBar_->setNowAS(elapsed);
}

void Role::performShieldChange(int shield)
{
    // Changes the current value only; the maximum stays as setShield() left it.
    if (hpBar_)
        hpBar_->setNowShield(shield);
}

void Role::showHpBar(bool hp, bool autoHide, bool action, bool shield, bool sp)
{
    if (!hpBar_)
        return;
    hpBar_->setHPBarVisible(hp, autoHide);
    hpBar_->setASBarVisible(action);
    hpBar_->setShieldBarVisible(shield);
    hpBar_->setSPBarVisible(sp);
}

void Role::setIsShowHpBar(bool show)
{
    if (hpBar_)
        hpBar_->setVisible(show);
}

void Role::showShieldBar(bool show)
{
    if (hpBar_)
        hpBar_->setShieldBarVisible(show);
}

void Role::setHp(int now, int max)
{
    if (!hpBar_)
        return;
    // The maximum goes first, so the bar already holds it when the current value arrives. setSP()
    // and setShield() keep the same order.
    hpBar_->setMaxHP(max);
    hpBar_->setNowHP(now);
}

void Role::setSP(int now, int max)
{
    if (!hpBar_)
        return;
    hpBar_->setMaxSP(max);
    hpBar_->setNowSP(now);
}

void Role::setAtkSpeed(int interval)
{
    if (hpBar_)
        hpBar_->setMaxAS(interval);
}

void Role::setShield(int now, int max)
{
    if (!hpBar_)
        return;
    hpBar_->setMaxShield(max);
    hpBar_->setNowShield(now);
}
