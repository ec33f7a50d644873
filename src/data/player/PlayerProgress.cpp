/*
 * Refills and sells the player's power, and raises the player and VIP levels as experience comes
 * in. Power is settled lazily: the record holds a count and a clock, and GetPower turns the time
 * passed since that clock into points before answering. Both kinds of experience run a loop that
 * calls the matching level step until the next threshold is out of reach, then store what is left.
 * A level step also hands out the gains of the level it reaches.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

namespace {

constexpr int kEnergyPriceValue = 71;
constexpr int kEnergyBoughtValue = 72;
constexpr int kEnergyBuyLimitValue = 73;
constexpr int kSecondsPerPowerValue = 74;

constexpr uint32_t kMaxExp = 999999;

uint32_t amountOf(int commonValue)
{
    return saturate<uint32_t>(GetCommonValueValueByTableID(commonValue));
}

} // namespace

uint32_t Player::GetPower()
{
    SysRefreshPower();
    return m_record.power;
}

uint32_t Player::GetMaxPower() const
{
    const auto* level = TABLES::Exp::find(GetLv());
    // A level without a table row gives 0, which makes isPowerFull true and stops the refill.
    return level ? level->maxPower : 0;
}

// Works on the stored count without settling the refill, so call GetPower first if points already
// due should help to pay. The clock restarts on leaving a full pool, or the time spent full would
// be paid out as points.
bool Player::DelPower(uint32_t amount, const PointLog& log)
{
    // Only from exactly full, as the server reckons: a pool above its maximum leaves the clock where it stood.
    if (m_record.power == GetMaxPower() && m_record.power >= amount)
        m_record.powerRefreshTime = GetLocalGameTime();
    return debit(PointKind::Power, amount, log);
}

bool Player::isPowerFull()
{
    return GetPower() >= GetMaxPower();
}

bool Player::isAddPowerFull()
{
    // True while there is still room to buy, in spite of the name; checkBuyEnergy answers
    // PowerFull when this is false.
    return GetPower() < amountOf(kEnergyBuyLimitValue);
}

void Player::SysRefreshPower()
{
    const int64_t missing = int64_t{GetMaxPower()} - m_record.power;
    if (missing <= 0)
        return;
    const int period = GetCommonValueValueByTableID(kSecondsPerPowerValue);
    if (period <= 0)
        return;
    const int64_t since = ConvertGlobalTimeToTimeT(m_record.powerRefreshTime);
    const int64_t due = std::min((GetLocalGameTimeT() - since) / period, missing);
    if (due <= 0)
        return;
    // Moves the clock on by whole periods only, so a part period is kept. With 90 of 100 points, a
    // period of 300 and 1000 seconds gone, 3 points are added and the clock moves 900, leaving 100
    // towards the next.
    m_record.powerRefreshTime = ConvertTimeTToGlobalTime(since + due * period);
    SetPower(saturatingSum<uint32_t>(m_record.power, due));
}

BuyEnergyResult Player::checkBuyEnergy()
{
    if (!isAddPowerFull())
        return BuyEnergyResult::PowerFull;
    return GetRealMoney() < amountOf(kEnergyPriceValue) ? BuyEnergyResult::CrystalShort : BuyEnergyResult::Ok;
}

BuyEnergyResult Player::handleBuyEnergy()
{
    // Checks only the payment; the room in the pool is tested by checkBuyEnergy, which has to be
    // asked beforehand.
    if (!DelRealMoney(amountOf(kEnergyPriceValue), PointLogEventId::BuyEnergy))
        return BuyEnergyResult::CrystalShort;
    AddPower(amountOf(kEnergyBoughtValue), PointLogEventId::BuyEnergy);
    addUpdateData(ePlayerUpdateKind::Player);
    return BuyEnergyResult::Ok;
}

void Player::SetLv(int level, bool notify)
{
    m_record.level = static_cast<uint16_t>(std::clamp(level, 1, kMaxPlayerLevel));
    recordChanged(notify);
}

bool Player::IncLv(bool notify)
{
    if (GetLv() >= kMaxPlayerLevel || !TABLES::Exp::find(GetLv()))
        return false;
    SetLv(GetLv() + 1, notify);
    if (ReferralHandle)
        ReferralHandle(GetGID(), GetLv());

    // Runs after SetLv, as it compares the new level: on the step that reaches the set level, the
    // mines' times all start from now.
    if (GetCommonValueTypeByTableID(FeatureValue::MagicMines) == CommonValueKind::PlayerLevel &&
        GetCommonValueValueByTableID(FeatureValue::MagicMines) == GetLv())
        m_record.mineTimes.fill(GetLocalGameTime());

    // The gains come from the row of the level just reached, not the one left.
    if (const auto* reached = TABLES::Exp::find(GetLv())) {
        IncMaxHeroLv(reached->heroLevelCapGain, notify);
        AddPower(reached->powerGift);
    }
    recordChanged(notify);
    return true;
}

void Player::SetExp(uint32_t exp)
{
    m_record.exp = std::min(exp, kMaxExp);
    recordChanged();
}

void Player::IncExp(uint32_t amount)
{
    const auto* level = TABLES::Exp::find(GetLv());
    if (!level)
        return;
    uint32_t exp = saturatingSum<uint32_t>(GetExp(), amount);
    // Each step costs the playerExp of the level being left. With 230 points and levels costing
    // 100 and 150, one step leaves 130, which is short of 150, so the loop ends there.
    while (level && exp >= level->playerExp && IncLv()) {
        exp -= level->playerExp;
        level = TABLES::Exp::find(GetLv());
    }
    // At the top level the surplus is cut to that level's own requirement instead of growing on.
    if (level && GetLv() >= kMaxPlayerLevel)
        exp = std::min<uint32_t>(exp, level->playerExp);
    SetExp(exp);
}

void Player::SetMaxHeroLv(uint16_t level, bool notify)
{
    m_record.maxHeroLevel = level;
    recordChanged(notify);
}

void Player::IncMaxHeroLv(uint16_t amount, bool notify)
{
    SetMaxHeroLv(saturatingSum<uint16_t>(GetMaxHeroLv(), amount), notify);
}

void Player::SetVipLv(uint8_t level, bool notify)
{
    m_record.vipLevel = level;
    recordChanged(notify);
    if (UpdateToCocialHandle)
        UpdateToCocialHandle(GetGID());
}

bool Player::IncVipLv(bool notify)
{
    if (GetVipLv() >= kMaxVipLevel)
        return false;
    const auto* before = vipRecord();
    SetVipLv(static_cast<uint8_t>(GetVipLv() + 1), notify);
    const auto* after = vipRecord();
    // The level has already been raised here; false makes IncVipExp stop climbing.
    if (!before || !after)
        return false;

    if (!GetGameFlag(after->reachedFlag))
        SetGameFlag(after->reachedFlag, true, true);
    if (after->maxPvpTokens > before->maxPvpTokens) {
        // Tested before the tokens are added: a player who was full has an idle refill timer,
        // which must start now. One holding 2 of 5 keeps the running timer and, if the new maximum
        // is 8, goes to 5.
        if (GetPvpToken() >= before->maxPvpTokens)
            SetGameTimer(GameTimer::PvpTokenRefill, saturate<uint32_t>(GetLocalGameTimeT()), notify);
        AddPvpToken(after->maxPvpTokens - before->maxPvpTokens);
    }
    return true;
}

void Player::SetVipExp(uint32_t exp)
{
    m_record.vipExp = exp;
    recordChanged();
}

void Player::IncVipExp(uint32_t amount)
{
    if (!vipRecord())
        return;
    const uint32_t exp = saturatingSum<uint32_t>(GetVipExp(), amount);
    // VIP experience is a running total and is not reduced by a step, unlike in IncExp. With 110
    // points and thresholds of 100 and 300, the level rises once and 110 is stored.
    for (const auto* vip = vipRecord(); vip && exp >= vip->expToLeave; vip = vipRecord()) {
        if (!IncVipLv())
            break;
    }
    SetVipExp(exp);
}
