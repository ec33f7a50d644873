// Winning, losing and the stars.
#include "battle/BattleManager.h"
#include "battle/buffs/BuffManager.h"
#include "battle/units/DummyAI.h"
#include "battle/units/NpcAI.h"
#include "data/hero/Actor.h"
#include "data/tables/Tables.h"

#include <algorithm>

namespace {

using Unit = BattleUnitProtocol;
using std::ranges::all_of;
using std::ranges::any_of;
using std::ranges::count_if;
using std::ranges::none_of;

// Dummies never count as fallen, whatever `IsDead` says, so they do not enter the death counts.
bool isFallen(const Unit* unit)
{
    return ! instanceof <DummyAI>(unit) && unit->IsDead();
}

bool isBoss(Unit* unit)
{
    const NpcAI* npc = unitAs<NpcAI>(unit);
    return npc && npc->IsBoss();
}

bool isFallenBoss(Unit* unit)
{
    return isBoss(unit) && unit->IsDead();
}

// `isFallen` is asked first, so the actor of a dummy or a living unit is not read.
bool hasFallen(const UnitList& team, int actorId)
{
    return any_of(team, [&](const Unit* unit) { return isFallen(unit) && unit->actor->GetID() == actorId; });
}

// The comparison is strict, so hitting the percentage exactly is not below it: with 50 percent of
// 6, 3 gives false and 2 gives true. A whole of 0 with a part of 0 gives false as well.
bool isBelowPercent(std::int64_t part, std::int64_t whole, int percent)
{
    return static_cast<float>(part) < static_cast<float>(whole) * static_cast<float>(percent) / 100.0f;
}

bool isHpBelow(const Actor* actor, int percent)
{
    return isBelowPercent(actor->GetNowHp(), actor->GetMaxHp(), percent);
}

/// Whether every hero is in the clan, or none is. A hero without a record settles it in the player's favour.
bool clansAgree(const std::vector<Actor*>& heroes, int clan, bool inClan)
{
    for (const Actor* hero : heroes) {
        const auto* record = TABLES::Hero::find(hero->GetID());
        if (!record)
            return true;
        // The first hero who settles the matter ends the loop, so the order of the list counts: a
        // mismatch ahead of a hero without a record gives false, behind one it is not reached. An
        // empty list agrees.
        if ((record->clan == clan) != inClan)
            return false;
    }
    return true;
}

} // namespace

// The meaning of `minorValue` depends on the condition: a percentage for `ShareSurvives` and
// `HpAbove`, an actor ID for `ProtectNpc`. `TeamSurvives`, `LeaderSurvives` and `FallToWin` do not
// read it.
void BattleManager::SetWinCondition(MainWinCondition main, MinorWinCondition minor, int minorValue)
{
    fight_.mainCondition = main;
    fight_.minorCondition = minor;
    fight_.minorValue = minorValue;
}

// As with the win condition, each value is read according to its rule: a percentage, an amount of
// time, or the ID of an actor, clan or element.
void BattleManager::SetGetStarCondition(GetStarCondition first, int firstValue, GetStarCondition second,
                                        int secondValue, GetStarCondition third, int thirdValue)
{
    fight_.starRules = {{{first, firstValue}, {second, secondValue}, {third, thirdValue}}};
}

// Looks at the star rules and not at any unit, so it has to run after `SetGetStarCondition`.
// Otherwise the flag reflects the old rules, and a `ProtectNpc` star may be out of reach.
void BattleManager::checkIsNpcLive()
{
    protectedNpcAlive_ =
        any_of(fight_.starRules, [](const StarRule& rule) { return rule.condition == GetStarCondition::ProtectNpc; });
}

// Also true for an empty team and for one whose living members are all off the field.
bool BattleManager::IsAllDead(BattleCamp camp) const
{
    return none_of(GetTeam(camp), [](const Unit* unit) { return unit->onField && !unit->IsDead(); });
}

/// Unlike `IsAllDead` this goes by the cells, which members keep while they step aside for a switch.
bool BattleManager::IsDown(BattleCamp camp) const
{
    // Benched members have no cell, so a team is down once everyone seated is dead, even with
    // living members on the bench.
    return none_of(GetTeam(camp), [](const Unit* unit) { return unit->cell != ECampGrid::None && !unit->IsDead(); });
}

int BattleManager::JoinCount(BattleCamp camp) const
{
    return static_cast<int>(count_if(GetTeam(camp), [](const Unit* unit) { return ! instanceof <DummyAI>(unit); }));
}

// Runs the bookkeeping first and judges afterwards, because `Judge` relies on the death counts
// taken here. While the outcome is open the fight simply goes on.
void BattleManager::CheckUpdateResult()
{
    if (!fight_.running)
        return;
    RetireMercenaries();
    // The count only rises: after three deaths and one revival it stays at 3. `PrepareForNextWave`
    // resets it for new enemies.
    for (Team& team : teams_)
        team.deadCount = std::max(team.deadCount, static_cast<int>(count_if(team.units, isFallen)));
    DetectAutoSwitch();

    const Outcome outcome = Judge();
    if (outcome == Outcome::Open)
        return;

    // Cleared before anything else, so that a further call returns at the top and the verdict is
    // announced once.
    fight_.running = false;
    ForceEndSuperRegion();
    BuffManager& buffs = *BuffManager::GetInstance();
    buffs.SetRunning(false);
    buffs.ClearAllBuff();
    // The stars are counted before the callback, which can then read them. A plain `Win` leaves
    // them untouched.
    if (outcome == Outcome::RatedWin)
        CountPVEBattleRst();
    Notify(outcome == Outcome::Loss ? callbacks.lose : callbacks.win);
}

// In a fight where team 2 rotates, team 1 is checked first, so if both go down in the same step it
// is a loss.
BattleManager::Outcome BattleManager::Judge() const
{
    const bool timeIsUp = fight_.hasTimeLimit && fight_.timeLeft <= 0;
    if (team2Rotation_) {
        if (timeIsUp || IsDown(BattleCamp::Team1))
            return Outcome::Loss;
        return IsDown(BattleCamp::Team2) ? Outcome::Win : Outcome::Open;
    }

    // With neither a rotating team 2 nor a controlled team 1, the fight never ends here, not even
    // when time runs out.
    if (!team1Controlled_)
        return Outcome::Open;
    // Time comes before the stage's conditions, so clearing the stage in the very step in which
    // time runs out is still judged as a timeout.
    if (timeIsUp)
        return timeOutLoses_ ? Outcome::Loss : Outcome::RatedWin;
    // Losing is tested before winning: killing the boss in the step that breaks the minor
    // condition loses the stage.
    if (IsStageLost())
        return Outcome::Loss;
    return IsStageWon() ? Outcome::RatedWin : Outcome::Open;
}

bool BattleManager::IsStageLost() const
{
    const UnitList& heroes = GetTeam(BattleCamp::Team1);
    const int value = fight_.minorValue;

    switch (fight_.minorCondition) {
    case MinorWinCondition::TeamSurvives: return IsDown(BattleCamp::Team1);
    case MinorWinCondition::ShareSurvives:
        // The dead count never falls, so a revived hero still counts as lost. With 5 joined and 50
        // percent, two deaths leave 3, which is not below 2.5; a third leaves 2 and loses.
        return isBelowPercent(GetTeam1JoinCount() - GetDeadCount(BattleCamp::Team1), GetTeam1JoinCount(), value);
    case MinorWinCondition::HpAbove:
        // A single hero below the limit is enough, and a dead one at 0 HP is below any positive
        // percentage.
        return any_of(heroes, [&](const Unit* unit) { return unit->actor && isHpBelow(unit->actor, value); });
    // The protected NPC is looked for in team 2, with `value` as its actor ID.
    case MinorWinCondition::ProtectNpc: return hasFallen(GetTeam(BattleCamp::Team2), value);
    case MinorWinCondition::LeaderSurvives:
        return any_of(heroes, [](const Unit* unit) { return unit->leader && isFallen(unit); });
    default: return false;
    }
}

bool BattleManager::IsStageWon() const
{
    const UnitList& enemies = GetTeam(BattleCamp::Team2);
    // `FallToWin` turns the fall of the heroes into a victory. It works through `cleared` or the
    // final return, and `KillMinions` alone ignores it.
    const bool wonByFalling = fight_.minorCondition == MinorWinCondition::FallToWin && IsDown(BattleCamp::Team1);
    const bool cleared = wonByFalling || IsDown(BattleCamp::Team2);
    // A threshold of 0 asks for the boss's death. Any other is an absolute amount of HP, not a
    // percentage, and reaching it exactly is enough.
    const auto isBossAtThreshold = [threshold = fight_.bossHpThreshold](Unit* unit) {
        return isBoss(unit) && (threshold == 0 ? unit->IsDead() : unit->actor->GetNowHp() <= threshold);
    };

    switch (fight_.mainCondition) {
    case MainWinCondition::KillAll: return cleared;
    case MainWinCondition::KillBoss: return cleared || any_of(enemies, isFallenBoss);
    // The fall of team 1 wins here only if the minor condition has not already made it a loss,
    // since `Judge` asks `IsStageLost` first.
    case MainWinCondition::EitherTeamDown: return cleared || IsDown(BattleCamp::Team1);
    case MainWinCondition::KillMinions:
        // Bosses and units without `NpcAI` are passed over, so a team with no minions meets this
        // at once.
        return all_of(enemies, [](Unit* unit) { return ! instanceof <NpcAI>(unit) || isBoss(unit) || unit->IsDead(); });
    case MainWinCondition::BossHpThreshold: return cleared || any_of(enemies, isBossAtThreshold);
    }
    return wonByFalling;
}

void BattleManager::CountPVEBattleRst()
{
    fight_.stars = 0;
    for (const StarRule& rule : fight_.starRules)
        if (IsStarEarned(rule))
            ++fight_.stars;
}

// The heroes are taken from `team1Actors_`, not from the units. Empty slots are removed first
// because the tests below dereference every entry. It is not const, as `ProtectNpc` may clear a
// flag.
bool BattleManager::IsStarEarned(const StarRule& rule)
{
    std::vector<Actor*> heroes = team1Actors_;
    std::erase(heroes, nullptr);
    const UnitList& enemies = GetTeam(BattleCamp::Team2);
    const int value = rule.value;
    const bool allKilled = GetDeadCount(BattleCamp::Team2) == GetTeam2JoinCount();
    const auto isAlive = [](const Actor* hero) { return hero->GetNowHp() > 0; };
    const auto hasElement = [&](const Actor* hero) { return hero->getMajorResist() == value; };

    switch (rule.condition) {
    case GetStarCondition::KillAll: return allKilled;
    case GetStarCondition::KillBoss: return allKilled || any_of(enemies, isFallenBoss);
    // Reaching the share exactly earns the star: 2 of 4 alive at 50 percent is enough.
    case GetStarCondition::ShareSurvives: return !isBelowPercent(count_if(heroes, isAlive), std::ssize(heroes), value);
    case GetStarCondition::HpAbove: return none_of(heroes, [&](const Actor* hero) { return isHpBelow(hero, value); });
    case GetStarCondition::TimeLeft: return fight_.timeLeft >= value;
    case GetStarCondition::ProtectNpc:
        // The flag latches: once cleared it stays so on later calls, until `checkIsNpcLive` sets
        // it again.
        if (hasFallen(enemies, value))
            protectedNpcAlive_ = false;
        return protectedNpcAlive_;
    case GetStarCondition::WithHero: return any_of(heroes, [&](const Actor* hero) { return hero->GetID() == value; });
    case GetStarCondition::OnlyClan: return clansAgree(heroes, value, true);
    case GetStarCondition::WithoutClan: return clansAgree(heroes, value, false);
    case GetStarCondition::LeaderSurvives:
        return any_of(GetTeam(BattleCamp::Team1), [](const Unit* unit) { return unit->leader && !unit->IsDead(); });
    case GetStarCondition::OnlyElement: return all_of(heroes, hasElement);
    case GetStarCondition::WithoutElement: return none_of(heroes, hasElement);
    }
    return false;
}
