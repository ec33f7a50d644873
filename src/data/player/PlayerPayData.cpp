/*
 * Keeps the player's purchase state in m_pay: three sets of marks, the month card, the ends of
 * timed buffers and the start times of hero offers. Setters write the block first and then call
 * report with the Pay kind, so whoever is told reads the new value. The month card's claim flag
 * lives apart from the day marks, in playerMarks, and is cleared by its own reset.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/rules/RuleChecks.h"
#include "data/time/GameTime.h"

namespace {

constexpr int kCardClaimedMark = 1;

} // namespace

bool Player::getPayEverMark(int mark) const
{
    return GetMarkFlag(m_pay.everMarks, mark);
}

void Player::setPayEverMark(int mark, bool on, bool notify)
{
    // The report depends on SetMarkFlag's result, whereas the resets below report even if the
    // marks were already clear.
    if (SetMarkFlag(m_pay.everMarks, mark, on))
        report(notify, ePlayerUpdateKind::Pay);
}

bool Player::getPayDayMark(int mark) const
{
    return GetMarkFlag(m_pay.dayMarks, mark);
}

void Player::setPayDayMark(int mark, bool on, bool notify)
{
    if (SetMarkFlag(m_pay.dayMarks, mark, on))
        report(notify, ePlayerUpdateKind::Pay);
}

bool Player::getPayWeekMark(int mark) const
{
    return GetMarkFlag(m_pay.weekMarks, mark);
}

void Player::setPayWeekMark(int mark, bool on, bool notify)
{
    if (SetMarkFlag(m_pay.weekMarks, mark, on))
        report(notify, ePlayerUpdateKind::Pay);
}

void Player::resetPayDayMark(bool notify)
{
    m_pay.dayMarks = {};
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::resetPayWeekMark(bool notify)
{
    m_pay.weekMarks = {};
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::resetPayPlayerMark(bool notify)
{
    m_pay.playerMarks = {};
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::setMonthCardDay(uint8_t days, bool notify)
{
    m_pay.monthCardDays = days;
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::addMonthCardDay(uint8_t days, bool notify)
{
    // The sum stops at the top of a byte: 250 days plus 10 gives 255 rather than wrapping round to
    // 4.
    setMonthCardDay(saturatingSum<uint8_t>(m_pay.monthCardDays, days), notify);
}

bool Player::delMonthCardDay(uint8_t days, bool force, bool notify)
{
    // With 3 days left and 5 to remove, an unforced call returns false and changes nothing, while
    // a forced one goes on and ends at 0.
    if (!force && m_pay.monthCardDays < days)
        return false;
    setMonthCardDay(saturate<uint8_t>(m_pay.monthCardDays - days), notify);
    return true;
}

void Player::setMonthCardAdd(uint16_t crystalsPerDay, bool notify)
{
    m_pay.monthCardCrystals = crystalsPerDay;
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::setMonthCardGive(uint16_t claimableCrystals, bool notify)
{
    m_pay.claimableCrystals = claimableCrystals;
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::regetMonthCardGive(bool notify)
{
    // Replaces the claimable amount instead of adding to it, so unclaimed crystals do not pile up.
    // Without days left, the old amount stays as it is.
    if (m_pay.monthCardDays > 0)
        setMonthCardGive(m_pay.monthCardCrystals, notify);
}

void Player::setMonthCardVipPT(uint16_t points, bool notify)
{
    m_pay.monthCardVipPoints = points;
    report(notify, ePlayerUpdateKind::Pay);
}

bool Player::getHaveGetCardRealMoney() const
{
    return GetMarkFlag(m_pay.playerMarks, kCardClaimedMark);
}

void Player::setHaveGetCardRealMoney(bool claimed, bool notify)
{
    SetMarkFlag(m_pay.playerMarks, kCardClaimedMark, claimed);
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::setGoddnessBufferTime(int64_t end, bool notify)
{
    m_pay.goddessBufferEnd = end;
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::setOdinBufferTime(int64_t end, bool notify)
{
    m_pay.odinBufferEnd = end;
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::setRaidBonusBufferTime(int64_t end, bool notify)
{
    m_pay.raidBonusBufferEnd = end;
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::setAddBattleBufferTime(int64_t end, bool notify)
{
    m_pay.addBattleBufferEnd = end;
    report(notify, ePlayerUpdateKind::Pay);
}

bool Player::isRaidBonusBufferTime() const
{
    // The end second still counts: with an end of 1000 this holds at 1000 and fails at 1001.
    return GetLocalGameTimeT() <= m_pay.raidBonusBufferEnd;
}

void Player::setWhiteHeroSummonTime(int64_t time, bool notify)
{
    m_pay.whiteHeroSummonTime = time;
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::setVHoniroHeroSummonTime(int64_t time, bool notify)
{
    // The value is stored as leadHeroSummonTime, a name that differs from the method's.
    m_pay.leadHeroSummonTime = time;
    report(notify, ePlayerUpdateKind::Pay);
}

void Player::setPayHeroSummonTime(int slot, int64_t time, bool notify)
{
    // Slots count from 1, so slot 1 is element 0 and slot 5 the last. A slot outside the array is
    // dropped without a report.
    if (!holdsId(m_pay.heroSummonTimes, slot))
        return;
    m_pay.heroSummonTimes[slot - 1] = time;
    report(notify, ePlayerUpdateKind::Pay);
}

int64_t Player::getPayHeroSummonTime(int slot) const
{
    // An unknown slot reads as 0, the same as a slot whose time was never set.
    return holdsId(m_pay.heroSummonTimes, slot) ? m_pay.heroSummonTimes[slot - 1].get() : 0;
}
