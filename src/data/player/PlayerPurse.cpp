/*
 * Moves the player's currencies and tokens and carries out the exchange of crystals for game
 * money. Point currencies go through credit and debit, which change one balance in m_record and
 * then log the balance that results. Spending crystals through DelRealMoney also feeds the
 * spending counters, so the exchange pays that way. Arena tokens refill from a timer that has to
 * be restarted when the player drops from full.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "engine/base/Random.h"

#include <numeric>

namespace {

constexpr uint32_t kMaxFriendMoney = 99999;
constexpr uint32_t kMaxStoredPower = 999;

constexpr int kExchangeMission = 20;
constexpr float kCrystalsPerExchangeUnit = 20.0f;
// Matched by index with a row's multiplierWeights, so the two must stay equally long and in the
// same order.
constexpr std::array<uint8_t, 6> kExchangeMultipliers = {2, 3, 4, 5, 6, 10};

uint8_t drawMultiplier(const TABLES::TBuyCoinType& exchange)
{
    const auto& weights = exchange.multiplierWeights;
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    // Walks the weights, taking each from the draw until it reaches zero or less. With weights 50
    // and 30, a draw of 60 leaves 10 after the first and -20 after the second, which picks 3.
    int rest = engine::random().below(total);
    for (size_t i = 0; i < weights.size(); ++i) {
        rest -= weights[i];
        // The test for a zero weight matters when the draw is 0: without it, a leading entry of
        // weight 0 would be chosen.
        if (weights[i] != 0 && rest <= 0)
            return kExchangeMultipliers[i];
    }
    return 1;
}

} // namespace

Le32& Player::balanceOf(PointKind kind)
{
    switch (kind) {
    case PointKind::Crystals: return m_record.crystals;
    case PointKind::PvpMoney: return m_record.pvpMoney;
    case PointKind::CrusadeMoney: return m_record.crusadeMoney;
    case PointKind::FriendMoney: return m_record.friendMoney;
    case PointKind::BlueCrystals: return m_record.blueCrystals;
    case PointKind::RedCrystals: return m_record.redCrystals;
    case PointKind::Power: return m_record.power;
    // Any kind without a case of its own lands on game money, so a new currency needs a case here.
    default: return m_record.gameMoney;
    }
}

void Player::setBalance(PointKind kind, uint32_t value)
{
    // Only these two kinds have a ceiling of their own; the rest may fill the whole 32 bits.
    if (kind == PointKind::FriendMoney)
        value = std::min(value, kMaxFriendMoney);
    else if (kind == PointKind::Power)
        value = std::min(value, kMaxStoredPower);
    balanceOf(kind) = value;
    recordChanged();
}

void Player::credit(PointKind kind, uint32_t amount, const PointLog& log)
{
    setBalance(kind, saturatingSum<uint32_t>(balanceOf(kind), amount));
    // Logs the amount asked for beside the balance reached. Adding 20 friend money to 99990 logs
    // 20 with a balance of 99999.
    logPoints(true, kind, amount, balanceOf(kind), log);
}

bool Player::debit(PointKind kind, uint32_t amount, const PointLog& log)
{
    // Tested before the unsigned subtraction, which would otherwise wrap to a huge balance. A
    // refusal changes nothing and logs nothing.
    if (balanceOf(kind) < amount)
        return false;
    setBalance(kind, balanceOf(kind) - amount);
    logPoints(false, kind, amount, balanceOf(kind), log);
    return true;
}

void Player::logPoints(bool added, PointKind kind, uint32_t amount, uint32_t balance, const PointLog& log,
                       int itemId) const
{
    if (AddPointLogHandler)
        AddPointLogHandler({GetGID(), added, kind, amount, balance, itemId, log});
}

void Player::dealGameMoney(int delta)
{
    SetGameMoney(saturatingSum<uint32_t>(GetGameMoney(), delta));
}

void Player::dealRealMoney(int delta)
{
    SetRealMoney(saturatingSum<uint32_t>(GetRealMoney(), delta));
}

bool Player::DelRealMoney(uint32_t amount, const PointLog& log)
{
    // The counters move only after the payment succeeds, so a refused purchase does not count as
    // spending.
    if (!debit(PointKind::Crystals, amount, log))
        return false;
    AddRealMoneyTotalMinus(amount);
    // The event counters take a signed int, so a larger unsigned amount is limited instead of
    // turning negative.
    addDay7CostCrystalAdd(saturate<int>(amount), true);
    addPerCostCrystalAdd(saturate<int>(amount), true);
    return true;
}

void Player::SetRealMoneyTotalMinus(uint32_t value, bool notify)
{
    m_record.crystalsSpent = value;
    recordChanged(notify);
}

void Player::AddRealMoneyTotalMinus(uint32_t amount, bool notify)
{
    SetRealMoneyTotalMinus(saturatingSum<uint32_t>(GetRealMoneyTotalMinus(), amount), notify);
}

void Player::SetPvpToken(uint32_t value, bool notify)
{
    m_record.pvpTokens = value;
    recordChanged(notify);
}

void Player::AddPvpToken(uint32_t amount, bool notify)
{
    SetPvpToken(saturatingSum<uint32_t>(GetPvpToken(), amount), notify);
}

bool Player::DelPvpToken(uint32_t amount, bool notify)
{
    const auto* vip = vipRecord();
    if (GetPvpToken() < amount || !vip)
        return false;
    // Must come before the subtraction: leaving full starts the refill timer, while below full the
    // timer is already running and keeps its progress. Holding more than the maximum counts as
    // full too.
    if (GetPvpToken() >= vip->maxPvpTokens)
        SetGameTimer(GameTimer::PvpTokenRefill, saturate<uint32_t>(GetLocalGameTimeT()), notify);
    SetPvpToken(GetPvpToken() - amount, notify);
    return true;
}

bool Player::RefreshPVPToken()
{
    const auto* vip = vipRecord();
    if (!vip || GetPvpToken() >= vip->maxPvpTokens)
        return false;
    const int64_t since = GetGameTimer(GameTimer::PvpTokenRefill);
    // Whole periods passed, but no more than the tokens missing: time for 5 tokens with 2 missing
    // gives 2.
    const int64_t due =
        std::min<int64_t>((GetLocalGameTimeT() - since) / kPvpTokenSeconds, vip->maxPvpTokens - GetPvpToken());
    if (due <= 0)
        return false;
    // Advances the timer by the periods paid out, not to the present, so a started period still
    // counts next time.
    SetGameTimer(GameTimer::PvpTokenRefill, saturatingSum<uint32_t>(since, due * kPvpTokenSeconds));
    AddPvpToken(static_cast<uint32_t>(due));
    return true;
}

void Player::SetExpeditionToken(uint32_t value, bool notify)
{
    m_record.crusadeTokens = value;
    recordChanged(notify);
}

void Player::AddExpeditionToken(uint32_t amount, bool notify)
{
    SetExpeditionToken(saturatingSum<uint32_t>(GetExpeditionToken(), amount), notify);
}

bool Player::DelExpeditionToken(uint32_t amount, bool notify)
{
    if (GetExpeditionToken() < amount)
        return false;
    SetExpeditionToken(GetExpeditionToken() - amount, notify);
    return true;
}

void Player::SetTodayGemChangedGameMoneyTime(uint8_t exchanges, bool notify)
{
    m_record.exchangesToday = exchanges;
    report(notify, ePlayerUpdateKind::Player);
}

GameMoneyExchangeResult Player::BuyGameMoneyCheck() const
{
    using enum GameMoneyExchangeResult;
    const auto* vip = vipRecord();
    // The row for the next exchange: after 2 today, row 3 sets the price.
    const auto* exchange = TABLES::BuyCoin::find(m_record.exchangesToday + 1);
    if (!vip || !exchange || !TABLES::BuyCoin::find(m_record.exchangeStreak + 1))
        return NoSetting;
    if (m_record.exchangesToday >= vip->exchangesPerDay)
        return NoneLeftToday;
    return GetRealMoney() < exchange->crystalPrice ? CrystalShort : Ok;
}

// On failure only the result field is written. The VIP limit for the day is not tested here but in
// BuyGameMoneyCheck.
bool Player::BuyGameMoneyResult(BuyGameMoneyRecord& outcome)
{
    using enum GameMoneyExchangeResult;
    const auto finish = [&outcome](GameMoneyExchangeResult result) {
        outcome.result = static_cast<int32_t>(result);
        return result == Ok;
    };
    if (!vipRecord())
        return finish(NoSetting);
    countDailyMission(kExchangeMission);

    // The price follows the day's count; the luck follows the run of exchanges without a multiplier.
    const int number = m_record.exchangesToday + 1;
    const auto* exchange = TABLES::BuyCoin::find(number);
    const auto* luck = TABLES::BuyCoin::find(m_record.exchangeStreak + 1);
    // Both rows must be known before crystals are taken, since nothing after the payment gives
    // them back.
    if (!exchange || !luck)
        return finish(NoSetting);
    const PointLog log{PointLogEventId::BuyGameMoney, number};
    if (!DelRealMoney(exchange->crystalPrice, log))
        return finish(CrystalShort);

    // With a chance of 30, a draw of 29 is lucky and 30 is not. The second draw, for the
    // multiplier, happens only after a lucky first one and uses the weights of the day's row.
    const bool lucky = engine::random().below(100) < luck->multiplyChance;
    const uint8_t multiplier = lucky ? drawMultiplier(*exchange) : 1;
    // A lucky exchange sends the streak back to row 1; an unlucky one moves it on, stopping at
    // 255.
    m_record.exchangeStreak = lucky ? 0 : saturatingSum<uint8_t>(m_record.exchangeStreak, 1);
    m_record.exchangesToday = saturate<uint8_t>(number);

    // With a base of 1000, 50 per level and level 10, one unit is worth 1500. A price of 40
    // crystals is 2 units, so a multiplier of 3 gives 9000. The 64-bit product keeps the level
    // part from overflowing.
    const auto perUnit = static_cast<float>(exchange->baseMoney + int64_t{GetLv()} * exchange->moneyPerLevel);
    const float units = static_cast<float>(exchange->crystalPrice) / kCrystalsPerExchangeUnit;
    const float amount = perUnit * units * static_cast<float>(multiplier);
    // Half a coin is added in single precision before the fraction is dropped. The answer carries what was granted,
    // which the client adds as it stands, not the amount without its half.
    const auto granted = saturate<uint32_t>(static_cast<int64_t>(amount + 0.5f));
    AddGameMoney(granted, log);

    outcome.crystals = exchange->crystalPrice;
    outcome.multiplier = multiplier;
    outcome.gameMoney = granted;
    return finish(Ok);
}
