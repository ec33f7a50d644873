/*
 * Works out what the four mines have produced since their last draw and pays it out. No running
 * total is stored: the output follows from the mine's start time, whole periods and the rate and
 * capacity of the current VIP record. GetMagicMineOutput shows the amount, MagicMineDrawCheck
 * tests whether a draw is allowed, and MagicMineDrawResult pays and moves the start time forward.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

namespace {

constexpr int kRedCrystalItem = 1164;
constexpr int kCrystalMinePeriod = 4 * kSecondsPerHour;

// Whole periods only, and none for a start that lies ahead.
int64_t periodsBetween(const MineTerms& terms, GlobalTime start, int64_t end)
{
    // The division drops the unfinished period: 9.5 hours of a 4-hour mine count as 2 periods.
    return std::max<int64_t>((end - ConvertGlobalTimeToTimeT(start)) / terms.periodSeconds, 0);
}

} // namespace

std::optional<MineTerms> Player::mineTerms(EMagicMineType mine) const
{
    const auto* vip = vipRecord();
    // Rate and capacity both come from the VIP record, so without one no mine has terms and the
    // output is 0.
    if (!vip)
        return std::nullopt;
    switch (mine) {
    case EMagicMineType::RedCrystal: return {{kSecondsPerHour, vip->redCrystalMineRate, vip->redCrystalMineCapacity}};
    case EMagicMineType::GameMoney: return {{kSecondsPerHour, vip->moneyMineRate, vip->moneyMineCapacity}};
    case EMagicMineType::SmallCrystal:
        return {{kCrystalMinePeriod, vip->smallCrystalMineRate, vip->smallCrystalMineCapacity}};
    case EMagicMineType::BigCrystal:
        return {{kCrystalMinePeriod, vip->bigCrystalMineRate, vip->bigCrystalMineCapacity}};
    }
    return std::nullopt;
}

GlobalTime Player::mineTime(EMagicMineType mine) const
{
    const int index = static_cast<int>(mine);
    return holdsIndex(m_record.mineTimes, index) ? m_record.mineTimes[index] : GlobalTime{};
}

uint32_t Player::GetMagicMineOutput(EMagicMineType mine) const
{
    const auto terms = mineTerms(mine);
    if (!terms)
        return 0;
    const int64_t periods = periodsBetween(*terms, mineTime(mine), GetLocalGameTimeT());
    // Capped in the same way as the draw, so that the amount shown matches what a draw at that
    // moment would pay.
    return std::min(saturate<uint32_t>(periods * terms->rate), terms->capacity);
}

MagicMineResult Player::MagicMineDrawCheck(EMagicMineType mine, int64_t now) const
{
    using enum MagicMineResult;
    if (!holdsIndex(m_record.mineTimes, static_cast<int>(mine)))
        return BadMine;
    // The level limit applies only if the table row is of the player level kind; with another kind
    // the mines are not tied to a level here.
    if (GetCommonValueTypeByTableID(FeatureValue::MagicMines) == CommonValueKind::PlayerLevel &&
        GetLv() < GetCommonValueValueByTableID(FeatureValue::MagicMines))
        return LevelTooLow;
    const auto terms = mineTerms(mine);
    if (!terms)
        return NoSetting;
    // One whole period is enough; the mine need not be full.
    return periodsBetween(*terms, mineTime(mine), now) > 0 ? Ok : TooSoon;
}

uint32_t Player::MagicMineDrawResult(EMagicMineType mine, GlobalTime drawTime)
{
    const auto terms = mineTerms(mine);
    if (!terms)
        return 0;
    // A reference into the record, so the assignment below restarts the mine. The periods must be
    // counted before that.
    GlobalTime& start = m_record.mineTimes[static_cast<size_t>(mine)];
    const int64_t periods = periodsBetween(*terms, start, ConvertGlobalTimeToTimeT(drawTime));
    // Compared in the wide type before narrowing, so the cast below only sees amounts within the
    // capacity. With rate 100 and capacity 1000, 3 hours 20 minutes pay 300 and leave 20 minutes
    // running; 12 hours pay 1000 and restart at drawTime.
    const bool overflowed = periods * terms->rate > terms->capacity;
    const uint32_t amount = overflowed ? terms->capacity : static_cast<uint32_t>(periods * terms->rate);

    // A mine that has not stood full keeps the part of a period that it has already worked.
    start = overflowed ? drawTime
                       : ConvertTimeTToGlobalTime(ConvertGlobalTimeToTimeT(start) + periods * terms->periodSeconds);

    switch (mine) {
    case EMagicMineType::RedCrystal: AddItem(kRedCrystalItem, amount, PointLogEventId::MagicMine); break;
    case EMagicMineType::GameMoney: AddGameMoney(amount, PointLogEventId::MagicMine); break;
    // Both crystal mines pay into the same balance.
    default: AddRealMoney(amount, PointLogEventId::MagicMine); break;
    }
    return amount;
}
