/*
 * Runs the player's crusade: the stage reached, the difficulty mode, the stage bonuses and the
 * three-way bookkeeping of own heroes, helpers and enemy teams after a fight. A fight's report is
 * checked, then applied, and the battle level moves up once all enemies have fallen. A reset
 * tallies how far the run got, starts again at level 1 and may shift the difficulty according to
 * those tallies. The state lives in m_farWar and m_farWarEnemies, and the setters report their
 * changes when asked to notify.
 */
#include "data/player/Player.h"

#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Bounds.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"
#include "engine/base/Random.h"

using Mode = eFAR_WAR_BATTLE_MODE;
using Tally = eFAR_WAR_POINT_ADD_KIND;

namespace {

// Key of a CommonValue record, not the price itself.
constexpr int kResetPriceValue = 24;
constexpr int kEnteredMark = 1;
constexpr int kEasyRunPercent = 5; // the chance that a paid reset starts at the lowest difficulty

// Stages count from 1. The battle level has a wider range: 0 before a run has started, and
// kFarWarStageCount + 1 when all stages are cleared.
bool isStage(int stage)
{
    return stage >= 1 && stage <= kFarWarStageCount;
}

// Hero id 0 marks an empty seat.
bool isTaken(const FarWarEnemyTeamData2::Seat& seat)
{
    return seat.hero.heroId != 0;
}

bool isStanding(const FarWarEnemyTeamData2::Seat& seat)
{
    return isTaken(seat) && seat.hp != 0;
}

// Empty seats count as fallen, so teams with nobody in them also give true. That is why
// checkFarWarHeroConsume first makes sure that the teams are filled.
bool allFallen(const Player::FarWarEnemyTeams& teams)
{
    return std::ranges::none_of(teams, [](const auto& team) { return std::ranges::any_of(team.seats, isStanding); });
}

// Wants at least one named hero, each of them owned and still alive before the fight. A reported
// hp of 0 is accepted, since the hero may have fallen in this fight.
FarWarConsumeResult checkOwnHeroes(const PlayerInfoMgr& model, const FarWarSonsumeData& data)
{
    using enum FarWarConsumeResult;
    bool anyFought = false;
    for (const auto& entry : data.ownHeroes) {
        if (entry.heroId == 0)
            continue;
        const Hero* hero = model.GetHero(entry.heroId);
        if (!hero)
            return NoHero;
        if (hero->getFarWarHP() == 0)
            return HeroFallen;
        // The sign is tested before the cast, which would turn -1 into a huge number and blur the
        // two cases.
        if (entry.hp < 0 || static_cast<uint32_t>(entry.hp) > hero->GetMaxHp())
            return BadHero;
        anyFought = true;
    }
    return anyFought ? Ok : BadHero;
}

// Positions and seats in the report match those of the stored teams. Each stored team needs a
// player and at least one hero, and an empty seat must be reported with 0 hp.
bool reportFitsEnemies(const Player::FarWarEnemyTeams& teams, const FarWarSonsumeData& data)
{
    for (size_t position = 0; position < teams.size(); ++position) {
        const auto& team = teams[position];
        if (team.playerId <= 0 || std::ranges::none_of(team.seats, isTaken))
            return false;
        for (size_t seat = 0; seat < team.seats.size(); ++seat) {
            if (!isTaken(team.seats[seat]) && data.enemies[position][seat].hp != 0)
                return false;
        }
    }
    return true;
}

} // namespace

bool Player::getFarWarIsHavePlay() const
{
    return GetMarkFlag(m_farWar.marks, kEnteredMark);
}

void Player::setFarWarIsHavePlay(bool entered, bool notify)
{
    SetMarkFlag(m_farWar.marks, kEnteredMark, entered);
    report(notify, ePlayerUpdateKind::FarWar);
}

void Player::setFarWarResetCount(uint8_t count, bool notify)
{
    m_farWar.resetCount = count;
    report(notify, ePlayerUpdateKind::FarWar);
}

void Player::addFarWarResetCount(bool notify)
{
    // The sum stops at 255. Wrapping to 0 would make the next reset count as the first of the day,
    // which is free.
    setFarWarResetCount(saturatingSum<uint8_t>(m_farWar.resetCount, 1), notify);
}

void Player::setFarWarBattleLV(uint8_t level, bool notify)
{
    m_farWar.battleLevel = level;
    report(notify, ePlayerUpdateKind::FarWar);
}

void Player::addFarWarBattleLV(bool notify)
{
    setFarWarBattleLV(saturatingSum<uint8_t>(m_farWar.battleLevel, 1), notify);
}

// A kind outside the array reads as 0 here and is ignored by the setter.
uint8_t Player::getFarWarPointCount(Tally kind) const
{
    const int index = static_cast<int>(kind);
    return holdsIndex(m_farWar.pointCounts, index) ? m_farWar.pointCounts[index] : 0;
}

void Player::setFarWarPointCount(Tally kind, uint8_t count, bool notify)
{
    const int index = static_cast<int>(kind);
    if (!holdsIndex(m_farWar.pointCounts, index))
        return;
    m_farWar.pointCounts[index] = count;
    report(notify, ePlayerUpdateKind::FarWar);
}

void Player::addFarWarPointCount(Tally kind, bool notify)
{
    setFarWarPointCount(kind, saturatingSum<uint8_t>(getFarWarPointCount(kind), 1), notify);
}

void Player::clearFarWarPointCount(bool notify)
{
    m_farWar.pointCounts = {};
    report(notify, ePlayerUpdateKind::FarWar);
}

// Drops all tallies along with the mode, even when the mode stays the same, so runs from one
// difficulty do not count towards leaving the next. The clearing call also sends the report for
// both changes.
void Player::setFarWarBattleMode(Mode mode, bool notify)
{
    m_farWar.battleMode = mode;
    clearFarWarPointCount(notify);
}

bool Player::getFarWarGetBonus(int stage) const
{
    return isStage(stage) && GetMarkFlag(m_farWar.bonusMarks, stage);
}

void Player::setFarWarGetBonus(int stage, bool taken, bool notify)
{
    if (!isStage(stage))
        return;
    // Marks are numbered by the stage itself, whereas powerHeroIds is indexed by stage - 1.
    SetMarkFlag(m_farWar.bonusMarks, stage, taken);
    report(notify, ePlayerUpdateKind::FarWar);
}

void Player::clearFarWarGetBonus(bool notify)
{
    m_farWar.bonusMarks = {};
    report(notify, ePlayerUpdateKind::FarWar);
}

uint16_t Player::getFarWarPowerHeroID(int stage) const
{
    return isStage(stage) ? m_farWar.powerHeroIds[stage - 1].get() : 0;
}

void Player::setFarWarPowerHeroID(int stage, uint16_t heroId, bool notify)
{
    if (!isStage(stage))
        return;
    m_farWar.powerHeroIds[stage - 1] = heroId;
    report(notify, ePlayerUpdateKind::FarWar);
}

// Returns a pointer into the stored teams, so a later write to that position shows through it. The
// test for a positive id keeps an unused position from being returned as a match.
const FarWarEnemyTeamData2* Player::getFarWarEnemyByUserID(int64_t playerId) const
{
    const int position = indexWhere(m_farWarEnemies, [playerId](auto& team) { return team.playerId == playerId; });
    return playerId > 0 && position >= 0 ? &m_farWarEnemies[position] : nullptr;
}

// A team of the same player is replaced in place, so a player holds one position at most. A new
// player takes the last unused position; when there is none, setFarWarEnemyData drops the team.
void Player::addFarWarEnemyTeamData(const FarWarEnemyTeamData2& team)
{
    if (team.playerId <= 0)
        return;
    int position = indexWhere(m_farWarEnemies, [&team](auto& held) { return held.playerId == team.playerId; });
    if (position < 0)
        position = lastIndexWhere(m_farWarEnemies, [](auto& held) { return held.playerId <= 0; });
    setFarWarEnemyData(position, team);
}

void Player::setFarWarEnemyData(int position, const FarWarEnemyTeamData2& team, bool notify)
{
    if (!holdsIndex(m_farWarEnemies, position))
        return;
    m_farWarEnemies[position] = team;
    reportEnemyTeam(notify, position);
}

void Player::clearFarWarEnemyData(bool notify)
{
    for (int position = 0; position < kFarWarTeamCount; ++position)
        setFarWarEnemyData(position, {}, notify);
}

// Updates are sent per seat, so a changed team produces kFarWarTeamSize of them.
void Player::reportEnemyTeam(bool notify, int position) const
{
    for (int seat = 0; notify && seat < kFarWarTeamSize; ++seat)
        addUpdateData(ePlayerUpdateKind::FarWarEnemyHero, position, seat);
}

// Looks at all seats that hold a hero, fallen ones included. The start value of -1 lets a hero
// with 0 points win, ties go to the one found first, and 0 is returned when no seat is taken.
uint16_t Player::getFarWarNowPowerHeroID() const
{
    uint16_t strongest = 0;
    int bestPoints = -1;
    for (const auto& team : m_farWarEnemies) {
        for (const auto& seat : team.seats) {
            if (const int points = isTaken(seat) ? GetHeroBattlePT(seat.hero) : -1; points > bestPoints) {
                bestPoints = points;
                strongest = seat.hero.heroId;
            }
        }
    }
    return strongest;
}

// Resets are limited per day by the VIP record, and a run must have started.
FarWarResetResult Player::checkResetFarWar() const
{
    using enum FarWarResetResult;
    const auto* opening = TABLES::CommonValue::find(kCrusadeLevelValue);
    if (!opening)
        return NoSetting;
    if (GetLv() < opening->value)
        return LevelTooLow;
    const auto* vip = vipRecord();
    if (!vip)
        return NoVipSetting;
    if (m_farWar.resetCount >= vip->crusadeResetsPerDay)
        return NoneLeftToday;
    if (m_farWar.battleLevel == 0)
        return NotStarted;
    const auto* price = TABLES::CommonValue::find(kResetPriceValue);
    // The first reset costs nothing, so a missing price record matters just from the second one
    // on.
    return m_farWar.resetCount == 0 || (price && int64_t{GetRealMoney()} >= price->value) ? Ok : CrystalShort;
}

// Tests no level, daily limit or run start, so checkResetFarWar must come first. Payment is the
// first step, which means that a refused payment leaves the run as it was.
FarWarResetResult Player::handleResetFarWar()
{
    bool madeEasy = false;
    if (m_farWar.resetCount > 0) {
        const auto* price = TABLES::CommonValue::find(kResetPriceValue);
        if (!price || !DelRealMoney(saturate<uint32_t>(price->value), PointLogEventId::FarWarReset))
            return FarWarResetResult::CrystalShort;
        madeEasy = engine::random().below(100) < kEasyRunPercent;
        // Changing the mode clears the tallies, so this happens before the finished run is counted
        // below. That run then becomes the first entry of the easy mode's tallies.
        if (madeEasy)
            setFarWarBattleMode(Mode::Easy, true);
    }

    // Has to run before the battle level is set to 1, because it reads how far the finished run
    // got.
    checkFarWarBattleModePoint(true);
    addFarWarResetCount(true);
    setFarWarBattleLV(1, true);
    if (m_owner)
        m_owner->farWarReset(true);
    clearFarWarGetBonus(true);
    clearFarWarFriendHelpUse(true);
    // Skips the mode rules for this reset. A finished run that cleared all stages has just set
    // ClearedAll to 1, which checkFarWarModeEasy would answer by moving straight to Normal.
    if (madeEasy)
        return FarWarResetResult::Ok;

    switch (m_farWar.battleMode) {
    case Mode::Easy: checkFarWarModeEasy(true); break;
    case Mode::Normal: checkFarWarModeNormal(true); break;
    case Mode::Hard: checkFarWarModeHard(true); break;
    case Mode::Hell: checkFarWarModeHell(true); break;
    // The run has already been reset at this point. The result just says that no rule exists for
    // the mode.
    default: return FarWarResetResult::BadMode;
    }
    return FarWarResetResult::Ok;
}

void Player::checkFarWarBattleModePoint(bool notify)
{
    const int level = m_farWar.battleLevel;
    // Each tally counts runs in a row: a run that fits adds one, a run that does not sets it to 0.
    // A run ending at level 7 adds one to StoppedByEight, StoppedByNine and StoppedByTen and
    // zeroes the other three.
    const std::pair<Tally, bool> streaks[] = {
        {Tally::ReachedNine, level >= 9},   {Tally::ClearedAll, level > kFarWarStageCount},
        {Tally::StoppedByFive, level <= 5}, {Tally::StoppedByEight, level <= 8},
        {Tally::StoppedByNine, level <= 9}, {Tally::StoppedByTen, level <= 10},
    };
    for (const auto& [tally, continues] : streaks) {
        if (continues)
            addFarWarPointCount(tally, notify);
        else
            setFarWarPointCount(tally, 0, notify);
    }
    // This tally is not a streak: a weaker run leaves it as it is. It goes back to 0 when the
    // tallies are cleared, as on a change of mode.
    if (level >= 9)
        addFarWarPointCount(Tally::ReachedNineEver, notify);
}

// Two runs that reached level 9 are enough even with weaker runs between them, and so is a single
// full clear.
void Player::checkFarWarModeEasy(bool notify)
{
    if (getFarWarPointCount(Tally::ReachedNineEver) >= 2 || getFarWarPointCount(Tally::ClearedAll) >= 1)
        setFarWarBattleMode(Mode::Normal, notify);
}

// Both tallies are streaks, so it takes two full clears in a row to go up, or three runs in a row
// ending at level 5 or lower to go down.
void Player::checkFarWarModeNormal(bool notify)
{
    if (getFarWarPointCount(Tally::ClearedAll) >= 2)
        setFarWarBattleMode(Mode::Hard, notify);
    else if (getFarWarPointCount(Tally::StoppedByFive) >= 3)
        setFarWarBattleMode(Mode::Easy, notify);
}

// Runs ending at level 9 or 10 feed both ReachedNine and StoppedByTen. When both limits are met,
// moving up wins because it is tested first.
void Player::checkFarWarModeHard(bool notify)
{
    if (getFarWarPointCount(Tally::ClearedAll) >= 2 || getFarWarPointCount(Tally::ReachedNine) >= 5)
        setFarWarBattleMode(Mode::Hell, notify);
    else if (getFarWarPointCount(Tally::StoppedByTen) >= 2)
        setFarWarBattleMode(Mode::Normal, notify);
}

// There is no harder mode, so the one way out is down, after two runs in a row that ended at level
// 9 or lower.
void Player::checkFarWarModeHell(bool notify)
{
    if (getFarWarPointCount(Tally::StoppedByNine) >= 2)
        setFarWarBattleMode(Mode::Hard, notify);
}

FarWarBonusResult Player::checkFarWarGetBonus(int stage) const
{
    using enum FarWarBonusResult;
    const auto* opening = TABLES::CommonValue::find(kCrusadeLevelValue);
    if (!opening)
        return NoSetting;
    if (GetLv() < opening->value)
        return LevelTooLow;
    if (!isStage(stage))
        return BadStage;
    // The battle level is the stage still to be won, so only lower ones are cleared. At battle
    // level 4, stages 1 to 3 have a bonus and stage 4 gives NotCleared.
    if (stage >= m_farWar.battleLevel)
        return NotCleared;
    return getFarWarGetBonus(stage) ? Taken : Ok;
}

// Only marks the bonus as taken. Whether the stage was cleared, or its bonus taken before, is for
// checkFarWarGetBonus to decide beforehand.
FarWarBonusResult Player::handleFarWarGetBonus(int stage)
{
    if (!isStage(stage))
        return FarWarBonusResult::BadStage;
    setFarWarGetBonus(stage, true, true);
    return FarWarBonusResult::Ok;
}

FarWarConsumeResult Player::checkFarWarHeroConsume(const FarWarSonsumeData& data) const
{
    using enum FarWarConsumeResult;
    if (!m_owner)
        return NoPlayer;
    const auto* opening = TABLES::CommonValue::find(kCrusadeLevelValue);
    if (!opening || GetLv() < opening->value)
        return NotOpen;
    if (m_farWar.battleLevel > kFarWarStageCount)
        return RunOver;
    if (const auto refusal = checkOwnHeroes(*m_owner, data); refusal != Ok)
        return refusal;

    for (const auto& helper : data.helpHeroes) {
        // A lender id of 0 is an unused entry, while a negative one makes the whole report
        // invalid.
        if (helper.lenderId == 0)
            continue;
        if (helper.lenderId < 0 || helper.heroId == 0)
            return BadHelpHero;
        if (!getHaveFarWarHelpHero(helper.lenderId, helper.heroId))
            return NoHelpHero;
    }
    // Comes before the AlreadyWon test, since unfilled teams would otherwise look like beaten
    // ones.
    if (!reportFitsEnemies(m_farWarEnemies, data))
        return BadEnemy;
    return allFallen(m_farWarEnemies) ? AlreadyWon : Ok;
}

// Applies the report step by step and can stop midway with earlier heroes already changed, so it
// should follow a passed checkFarWarHeroConsume.
FarWarConsumeResult Player::handleFarWarHeroConsume(const FarWarSonsumeData& data)
{
    for (const auto& entry : data.ownHeroes) {
        if (entry.heroId == 0)
            continue;
        Hero* hero = ownHero(entry.heroId);
        if (!hero)
            return FarWarConsumeResult::NoHero;
        // Values that did not change are not written, which avoids needless updates.
        if (const auto hp = saturate<uint32_t>(entry.hp); hp != hero->getFarWarHP())
            hero->setFarWarHP(hp, true);
        if (entry.mp != hero->getFarWarMP())
            hero->setFarWarMP(entry.mp, true);
    }

    for (const auto& helper : data.helpHeroes) {
        if (helper.lenderId <= 0)
            continue;
        if (!getHaveFarWarHelpHero(helper.lenderId, helper.heroId))
            return FarWarConsumeResult::BadHelpHero;
        // A helper serves for one fight and is given up afterwards, whatever its condition.
        removeFarWarHelpHeroByUserID(helper.lenderId, true);
    }

    for (int team = 0; team < kFarWarTeamCount; ++team) {
        for (int place = 0; place < kFarWarTeamSize; ++place) {
            auto& seat = m_farWarEnemies[team].seats[place];
            const auto& left = data.enemies[team][place];
            // A fallen enemy is skipped even if the report gives it hp, so nobody comes back to
            // life between fights.
            if (!isStanding(seat) || (seat.hp == left.hp && seat.mp == left.mp))
                continue;
            seat.hp = left.hp;
            seat.mp = left.mp;
            addUpdateData(ePlayerUpdateKind::FarWarEnemyHero, team, place);
        }
    }

    // The level stops at kFarWarStageCount + 1, the value that the checks read as a finished run.
    if (m_farWar.battleLevel <= kFarWarStageCount && allFallen(m_farWarEnemies))
        addFarWarBattleLV(true);
    return FarWarConsumeResult::Ok;
}
