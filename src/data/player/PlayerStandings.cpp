/*
 * Keeps the player's guild, dungeon and hero trial records and sells extra guild boss attempts.
 * The setters store incoming records for the getters to read; the trial board is one flat array
 * with five entries per difficulty, written by position and read by difficulty and resist kind.
 * GuildBossBuyTimesCheck tests the limits, and GuildBossBuyTimesResult then takes the crystals and
 * moves the counters.
 */
#include "data/player/Player.h"

#include "data/hero/Hero.h"
#include "data/player/Bounds.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"

namespace {

constexpr int kFreeBossAttempts = 3;
constexpr int kMostBossAttemptsBought = 10;
constexpr size_t kTopHeroCount = 5;

// The order of the five entries that each difficulty of the hero trial has.
constexpr std::array<int, 5> kTrialResistKinds = {3, 2, 1, 6, 8};

} // namespace

void Player::setGuildPlayerData(const GuildPlayerData& member)
{
    m_guildMember = member;
    m_guildMember.name = member.name.view();
}

// The guild pages send this record back as it is, so its texts must be terminated.
void Player::setGuildFullData(const GuildFullData& guild)
{
    m_guild = guild;
    m_guild.name = guild.name.view();
    m_guild.leaderWords = guild.leaderWords.view();
    m_guild.leaderName = guild.leaderName.view();
}

BossAttemptResult Player::GuildBossBuyTimesCheck() const
{
    using enum BossAttemptResult;
    if (GetGameCounter(GameCounter::GuildBossUsed) < kFreeBossAttempts)
        return FreeLeft;
    const int bought = GetGameCounter(GameCounter::GuildBossBought);
    if (bought >= kMostBossAttemptsBought)
        return NoneLeftToday;
    // Prices go by the number of the purchase: with 4 bought, row 5 applies.
    const auto* price = TABLES::BossFightingBuyCoin::find(bought + 1);
    if (!price)
        return NoSetting;
    return GetRealMoney() < price->crystalPrice ? CrystalShort : Ok;
}

BossAttemptResult Player::GuildBossBuyTimesResult()
{
    const int number = GetGameCounter(GameCounter::GuildBossBought) + 1;
    const auto* price = TABLES::BossFightingBuyCoin::find(number);
    if (!price)
        return BossAttemptResult::NoSetting;
    if (!DelRealMoney(price->crystalPrice, {PointLogEventId::GuildBossAttempt, number}))
        return BossAttemptResult::CrystalShort;
    // An attempt is bought by taking back a used one: 3 used become 2, which the check sees as
    // FreeLeft until it is spent.
    DecGameCounter(GameCounter::GuildBossUsed, true);
    IncGameCounter(GameCounter::GuildBossBought, true);
    return BossAttemptResult::Ok;
}

uint16_t Player::getDungeonData() const
{
    // Level in the low byte, position in the high one: level 5 and position 2 give 5 + 512 = 517.
    return static_cast<uint16_t>(m_dungeon.level | m_dungeon.position << 8);
}

void Player::setDungeonData(DungeonDataProtocolType data)
{
    m_dungeon = data;
    recordChanged(false);
}

void Player::clearTodayMostPower()
{
    m_todayMostPower.fill(readRecord<TodayMostPowerHero>({}));
}

void Player::setTodayMostPower(std::span<const TodayMostPowerHero> entries, int firstPosition)
{
    if (firstPosition < 0)
        return;
    int64_t position = firstPosition;
    for (const auto& entry : entries) {
        // An entry without a hero is skipped but still takes up its position, so the later ones
        // stay aligned.
        if (entry.hero.heroId != 0 && holdsIndex(m_todayMostPower, position))
            m_todayMostPower[position] = entry;
        ++position;
    }
}

const TodayMostPowerHero* Player::getTodayMostPowerByResistKind(int resistKind, int difficulty) const
{
    const int column = indexWhere(kTrialResistKinds, [resistKind](int kind) { return kind == resistKind; });
    const int64_t position = (int64_t{difficulty} - 1) * std::ssize(kTrialResistKinds) + column;
    // Difficulty 2 and kind 1 give column 2 and position 5 + 2 = 7. The column needs its own test:
    // at -1, difficulty 2 would give 4, a valid entry of difficulty 1.
    return column >= 0 && holdsIndex(m_todayMostPower, position) ? &m_todayMostPower[position] : nullptr;
}

void Player::getTop5PowerHeroID(std::vector<uint16_t>& heroIds) const
{
    // The zeros stay where heroes are lacking, so the list has five ids even without an owner.
    heroIds.assign(kTopHeroCount, 0);
    if (m_owner)
        std::ranges::transform(m_owner->strongestHeroes(kTopHeroCount), heroIds.begin(), &Hero::GetID);
}
