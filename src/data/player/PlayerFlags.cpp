/*
 * Reads and writes a player's numbered flags, counters and timers, and derives guide progress,
 * battle play counts and challenge cool-downs from them. Counter and timer ids start at 1, so id n
 * lives at index n - 1. Flag and counter changes pass through countersChanged, which raises a
 * version on the owner if there is one; timers leave that version alone.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

namespace {

constexpr int kMostElitePlays = 5;
constexpr int kNpcChallengeCount = 10;

} // namespace

void Player::countersChanged()
{
    if (m_owner)
        m_owner->IncCounterFlagDataVer();
}

bool Player::GetGameFlag(int flag) const
{
    return GetMarkFlag(m_flags, flag);
}

bool Player::SetGameFlag(int flag, bool on, bool notify)
{
    // A change refused here neither raises the version nor gets reported.
    if (!SetMarkFlag(m_flags, flag, on))
        return false;
    countersChanged();
    report(notify, ePlayerUpdateKind::GameFlag, flag);
    return true;
}

void Player::SyncGameFlagData(const GameFlagBlock& flags)
{
    m_flags = flags;
    countersChanged();
}

int Player::GetGameCounter(int counter) const
{
    return holdsId(m_counters, counter) ? m_counters[counter - 1].get() : 0;
}

bool Player::SetGameCounter(int counter, int value, bool notify)
{
    if (!holdsId(m_counters, counter))
        return false;
    m_counters[counter - 1] = saturate<int16_t>(value);
    countersChanged();
    report(notify, ePlayerUpdateKind::GameCounter, counter);
    return true;
}

bool Player::IncGameCounter(int counter, bool notify)
{
    if (!SetGameCounter(counter, GetGameCounter(counter) + 1, notify))
        return false;
    countersChanged();
    return true;
}

bool Player::DecGameCounter(int counter, bool notify)
{
    if (!SetGameCounter(counter, GetGameCounter(counter) - 1, notify))
        return false;
    countersChanged();
    return true;
}

void Player::SyncGameCounterData(std::span<const LeI16> counters, int position)
{
    // The position is a zero-based index, not a counter id: three values at position 4 land in
    // counters 5 to 7. A block that would run past the end is dropped whole, since the copy itself
    // has no bound.
    if (position < 0 || position + std::ssize(counters) > std::ssize(m_counters))
        return;
    std::ranges::copy(counters, m_counters.begin() + position);
    countersChanged();
}

uint32_t Player::GetGameTimer(int timer) const
{
    return holdsId(m_timers, timer) ? m_timers[timer - 1].get() : 0;
}

bool Player::SetGameTimer(int timer, uint32_t value, bool notify)
{
    if (!holdsId(m_timers, timer))
        return false;
    m_timers[timer - 1] = value;
    report(notify, ePlayerUpdateKind::GameTimer, timer);
    return true;
}

int Player::GetNewbieGuideStep() const
{
    int step = GameFlag::FirstGuideStep;
    // The first unset flag is the current step, so a later flag set out of order does not count
    // until the gap is closed.
    while (step < kNewbieGuideDone && GetGameFlag(step))
        ++step;
    return step;
}

int Player::GetLevelJoinCount(LevelType, uint16_t battleId) const
{
    const auto* battle = TABLES::BattleData::find(battleId);
    return battle ? GetGameCounter(battle->playCounter) : 0;
}

void Player::AddLevelJoinCount(LevelType, uint16_t battleId)
{
    if (const auto* battle = TABLES::BattleData::find(battleId))
        IncGameCounter(battle->playCounter);
}

int Player::GetLevelMaxJoinCount(LevelType type, uint16_t battleId) const
{
    const auto* battle = TABLES::BattleData::find(battleId);
    const auto* vip = vipRecord();
    if (!battle || !vip || battle->playsPerDay == 0 || !CheckStoryBattleKind(type))
        return 0;
    // The elite allowance is capped at 5: a VIP record granting 8 plays gives 5, one granting 3
    // gives 3.
    return type == LevelType::Elite ? std::min<int>(vip->elitePlaysPerDay, kMostElitePlays) : battle->playsPerDay;
}

uint32_t Player::GetNPCLimitTime(int stage) const
{
    if (stage < 0 || stage >= kNpcChallengeCount)
        return 0;
    // Stages count from 0 but records from 1, so stage 0 reads record 1. Without a record the
    // cool-down is 0 and the bare timer value comes back.
    const auto* challenge = TABLES::NPCReward::find(stage + 1);
    const int coolDown = challenge ? challenge->coolDownHours * kSecondsPerHour : 0;
    return saturatingSum<uint32_t>(GetGameTimer(GameTimer::FirstNpcChallenge + stage), coolDown);
}
