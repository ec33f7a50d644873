/*
 * Updates and reads the player's event progress, all of it held in m_activity: login days, crystal
 * spending totals, versions, times and reward marks. Most setters write one field and then pass
 * the Activity kind with the caller's notify flag to report, while the first-store-turn setters
 * call addUpdateData directly. Versions and totals go through two helpers whose false result
 * leaves the field untouched and skips the update. The add methods compute a new total and hand it
 * to the matching set method, so the same check covers both routes.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/rules/RuleChecks.h"
#include "data/time/GameTime.h"

namespace {

constexpr int kLoginEventDays = 8;
constexpr int kSpendingRewardMark = 1;
constexpr int kTurnHeroMark = 2;

bool storeVersion(u8& field, int version)
{
    // Checked before the cast because narrowing would wrap: 256 would be stored as 0, whereas here
    // it is refused and the old version stays.
    if (!std::in_range<u8>(version))
        return false;
    field = static_cast<u8>(version);
    return true;
}

bool storeTotal(LeI32& field, int crystals)
{
    // Zero passes, so a total can be reset through the same setter; only negative values are
    // refused.
    if (crystals < 0)
        return false;
    field = crystals;
    return true;
}

} // namespace

void Player::setDay7LoginVer(uint8_t version, bool notify)
{
    m_activity.day7LoginVersion = version;
    report(notify, ePlayerUpdateKind::Activity);
}

void Player::setDay7LoginCount(int count, bool notify)
{
    // Accepts 0 to 8, which also keeps the cast to u8 lossless.
    if (count < 0 || count > kLoginEventDays)
        return;
    m_activity.day7LoginCount = static_cast<u8>(count);
    report(notify, ePlayerUpdateKind::Activity);
}

void Player::setDay7LoginLastTime(int64_t time, bool notify)
{
    m_activity.day7LoginLastTime = time;
    report(notify, ePlayerUpdateKind::Activity);
}

bool Player::getIsGetDay7LoginMark(int day) const
{
    // Days outside 1 to 8 read as already taken, so day 0 or 9 returns true without reaching
    // GetMarkFlag.
    return day < 1 || day > kLoginEventDays || GetMarkFlag(m_activity.day7LoginMarks, day);
}

void Player::setIsGetDay7LoginMark(int day, bool taken, bool notify)
{
    if (SetMarkFlag(m_activity.day7LoginMarks, day, taken))
        report(notify, ePlayerUpdateKind::Activity);
}

void Player::clearIsGetDay7LoginMark(bool notify)
{
    m_activity.day7LoginMarks = {};
    report(notify, ePlayerUpdateKind::Activity);
}

void Player::setDay7CostCrystalVer(int version, bool notify)
{
    if (storeVersion(m_activity.day7CostVersion, version))
        report(notify, ePlayerUpdateKind::Activity);
}

void Player::setDay7CostCrystalAdd(int crystals, bool notify)
{
    if (storeTotal(m_activity.day7CostCrystals, crystals))
        report(notify, ePlayerUpdateKind::Activity);
}

void Player::addDay7CostCrystalAdd(int amount, bool notify)
{
    // Spending counts up to and including day7CostLastTime. Later calls change nothing and skip
    // the callback too, so the last time has to be set before spending is added.
    if (GetLocalGameTimeT() > m_activity.day7CostLastTime)
        return;
    setDay7CostCrystalAdd(saturatingSum<int>(m_activity.day7CostCrystals, amount), notify);
    // The callback gets the amount of this call, not the accumulated total.
    if (m_onCostCrystal)
        m_onCostCrystal(amount);
}

void Player::setDay7CostCrystalAddLastTime(int64_t time, bool notify)
{
    m_activity.day7CostLastTime = time;
    report(notify, ePlayerUpdateKind::Activity);
}

bool Player::getIsDay7CostCrystalHaveGet() const
{
    // Shares eventMarks with the first-store-turn flag; the two stay apart by mark number, 1 here
    // and 2 there.
    return GetMarkFlag(m_activity.eventMarks, kSpendingRewardMark);
}

void Player::setIsDay7CostCrystalHaveGet(bool taken, bool notify)
{
    SetMarkFlag(m_activity.eventMarks, kSpendingRewardMark, taken);
    report(notify, ePlayerUpdateKind::Activity);
}

void Player::setPerCostCrystalVer(int version, bool notify)
{
    if (storeVersion(m_activity.perCostVersion, version))
        report(notify, ePlayerUpdateKind::Activity);
}

void Player::setPerCostCrystalAdd(int crystals, bool notify)
{
    if (storeTotal(m_activity.perCostCrystals, crystals))
        report(notify, ePlayerUpdateKind::Activity);
}

void Player::addPerCostCrystalAdd(int amount, bool notify)
{
    if (amount > 0)
        setPerCostCrystalAdd(saturatingSum<int>(m_activity.perCostCrystals, amount), notify);
}

void Player::delPerCostCrystalAdd(int amount)
{
    // The floor at 0 matters because storeTotal refuses negatives: taking 50 from 30 gives -20,
    // which becomes 0, while without std::max the total would stay at 30.
    if (amount > 0)
        setPerCostCrystalAdd(std::max(saturatingSum<int>(m_activity.perCostCrystals, -amount), 0), true);
}

void Player::setPerCostCrystalLastTime(int64_t time, bool notify)
{
    m_activity.perCostLastTime = time;
    report(notify, ePlayerUpdateKind::Activity);
}

void Player::setCostBonusVer(int version, bool notify)
{
    if (storeVersion(m_activity.costBonusVersion, version))
        report(notify, ePlayerUpdateKind::Activity);
}

void Player::setCostBonusAdd(int crystals, bool notify)
{
    if (storeTotal(m_activity.costBonusCrystals, crystals))
        report(notify, ePlayerUpdateKind::Activity);
}

void Player::addCostBonusAdd(int amount, bool notify)
{
    // Amounts of either sign are accepted, but a sum below zero is refused by storeTotal and the
    // old total remains.
    setCostBonusAdd(saturatingSum<int>(m_activity.costBonusCrystals, amount), notify);
}

void Player::setGetEggTime(int64_t time, bool notify)
{
    m_activity.eggTime = time;
    report(notify, ePlayerUpdateKind::Activity);
}

bool Player::getCanFirstStoreTurn() const
{
    return GetMarkFlag(m_activity.eventMarks, kTurnHeroMark);
}

void Player::setCanFirstStoreTurn(bool available)
{
    SetMarkFlag(m_activity.eventMarks, kTurnHeroMark, available);
    addUpdateData(ePlayerUpdateKind::Activity);
    recordChanged(false);
}

void Player::setFirstStoreTurnVer(int version)
{
    if (storeVersion(m_activity.firstStoreTurnVersion, version))
        addUpdateData(ePlayerUpdateKind::Activity);
}
