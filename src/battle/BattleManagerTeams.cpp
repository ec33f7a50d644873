// Teams, mercenaries, seats and the rotation of members.
#include "battle/BattleManager.h"
#include "battle/buffs/BuffManager.h"
#include "battle/units/DummyAI.h"
#include "battle/units/HeroAI.h"
#include "battle/units/NpcAI.h"
#include "data/hero/Actor.h"
#include "data/tables/Tables.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

// `AddMercenaryMember` has just two cells to hand out, `Back1` and `Back3`, so a higher limit
// would put two mercenaries on one cell.
constexpr std::size_t kMaxMercenaries = 2;
constexpr int kMercenaryStay = 30000;
// Measured in the same unit as the steps that `UpdateAutoSwitchModeTimer` subtracts.
constexpr int kSwitchTime = 1500;

constexpr BattleCamp opponentOf(BattleCamp camp)
{
    return camp == BattleCamp::Team1 ? BattleCamp::Team2 : BattleCamp::Team1;
}

bool hasActor(const UnitList& units, const Actor* actor)
{
    return std::ranges::find(units, actor, &BattleUnitProtocol::actor) != units.end();
}

// Dummies are ruled out before the actor is read. At 0 HP only `FakeDeathGuard` keeps a unit
// targetable, and `Untargetable` is then not asked about.
bool isTargetable(const BattleUnitProtocol* unit)
{
    if (instanceof <DummyAI>(unit) || !unit->onField)
        return false;
    if (unit->actor->GetNowHp() == 0)
        return unit->IsHavingBuff({BuffKind::FakeDeathGuard});
    return !unit->IsHavingBuff({BuffKind::Untargetable});
}

// Resting does not revive: a dead unit is left as it is. The healing names the unit itself as its
// source.
void rest(BattleUnitProtocol& unit)
{
    if (unit.IsDead())
        return;
    const BattleHint heal{.value = static_cast<int>(unit.actor->GetRestHpRecover()), .source = &unit};
    unit.HPEffectedWithValue(heal, -1, EHitSourceType::None, false);
    unit.SPEffectedWithValue(static_cast<int>(unit.actor->GetRestSpRecover()), true);
}

/// The team indices at the four positions of a rotation. In a small team they repeat or lie past its end.
std::array<int, 4> lineupOf(int start, const UnitList& team)
{
    const auto size = static_cast<int>(team.size());
    // The leader, index 0, always holds the first position, so the others wrap around to 1 and not
    // to 0. In a team of 6 with start 3, the indices 4, 5 and 6 become 4, 5 and 1, which gives the
    // lineup {0, 4, 5, 1}. `start + 1` is not wrapped, so `start` should lie between 0 and the
    // size minus 2.
    const auto pastLeader = [size](int index) { return index < size ? index : index + 1 - size; };
    return {0, start + 1, pastLeader(start + 2), pastLeader(start + 3)};
}

// Indices past the end of a small team are skipped, but a repeated one counts each time: a team of
// 2 with start 0 has the lineup {0, 1, 1, 2}, where member 1 counts twice and 2 is left out.
template <class Test>
int countInLineup(const UnitList& team, int start, Test test)
{
    return static_cast<int>(std::ranges::count_if(lineupOf(start, team), [&](int index) {
        return index >= 0 && index < std::ssize(team) && test(*team[static_cast<std::size_t>(index)]);
    }));
}

/// `None` for a position that the layout does not have or whose cell is not on the field.
ECampGrid cellAt(const TABLES::TBattlePosType& layout, std::size_t position)
{
    const int cell = position < layout.places.size() ? layout.places[position].cell : 0;
    return cell <= kFieldCellCount ? ECampGrid{cell} : ECampGrid::None;
}

} // namespace

// Joining and leaving

BattleUnitProtocol* BattleManager::Enlist(std::unique_ptr<Unit> owned, BattleCamp camp, UnitList& list)
{
    // `ownedUnits` holds the ownership, and teams, mercenaries and retired units are lists of
    // plain pointers into it. That is why a unit can move from one list to another, or leave one,
    // without being destroyed.
    Unit& unit = *fight_.ownedUnits.emplace_back(std::move(owned));
    list.push_back(&unit);

    unit.camp = camp;
    unit.autoSuper = camp == BattleCamp::Team2;
    // These four build their list at each call, so a unit sees the field as it is at that moment.
    // They capture the manager by pointer, so it must stay in place while they can be called.
    unit.allies = [this, camp] { return SelectTargetTeam(camp); };
    unit.enemies = [this, camp] { return SelectTargetTeam(opponentOf(camp)); };
    unit.ownBackups = [this, camp] { return SelectTeamBackup(camp); };
    unit.enemyBackups = [this, camp] { return SelectTeamBackup(opponentOf(camp)); };

    // Everyone in team 1, and heroes on either side, use the hero path. NPCs of team 2 have their
    // own, and a team 2 unit that is neither gets no handlers.
    if (camp == BattleCamp::Team1 || instanceof <HeroAI>(&unit)) {
        unit.enterSuperRegion = [this](Unit& caster) { EnterSuperRegion(caster); };
        unit.leaveSuperRegion = [this](Unit& caster) { LeaveSuperRegion(caster); };
    } else if (instanceof <NpcAI>(&unit)) {
        unit.enterSuperRegion = [this](Unit& caster) { NpcStartSuper(caster); };
        unit.leaveSuperRegion = [this](Unit& caster) { NpcStopSuper(caster); };
    }
    return &unit;
}

// A null unit is passed over and gives null. Joining assigns no seat; that is left to
// `SetMemberStartPoint`.
BattleUnitProtocol* BattleManager::AddTeamPlayer1Member(std::unique_ptr<Unit> unit)
{
    return unit ? Enlist(std::move(unit), BattleCamp::Team1, TeamOf(BattleCamp::Team1).units) : nullptr;
}

BattleUnitProtocol* BattleManager::AddTeamPlayer2Member(std::unique_ptr<Unit> unit)
{
    return unit ? Enlist(std::move(unit), BattleCamp::Team2, TeamOf(BattleCamp::Team2).units) : nullptr;
}

BattleUnitProtocol* BattleManager::AddMercenaryMember(std::unique_ptr<Unit> unit)
{
    if (!unit)
        return nullptr;
    if (!IsMercenaryVacancy()) {
        // The refused unit is destroyed when this method returns, as its pointer was passed by
        // value, so its enter skill is unregistered first.
        UnRegisterEnterSkill(*unit);
        return nullptr;
    }

    // There is at most one other mercenary at this point, so looking at the front is enough. If
    // the one who remains stands on `Back3`, the newcomer takes `Back1`.
    const bool firstCellTaken = !fight_.mercenaries.empty() && fight_.mercenaries.front()->cell == ECampGrid::Back1;
    unit->cell = firstCellTaken ? ECampGrid::Back3 : ECampGrid::Back1;
    unit->onField = true;
    unit->mercenary = true;
    unit->mercenaryStay = kMercenaryStay;
    return Enlist(std::move(unit), BattleCamp::Team1, fight_.mercenaries);
}

bool BattleManager::IsMercenaryVacancy() const
{
    return fight_.mercenaries.size() < kMaxMercenaries;
}

// A null actor counts as used, so `IsMercenaryWorking` is false for it as well.
bool BattleManager::IsMercenaryUsed(const Actor* actor) const
{
    return !actor || hasActor(fight_.usedMercenaries, actor);
}

bool BattleManager::IsMercenaryWorking(const Actor* actor) const
{
    return !IsMercenaryUsed(actor) && hasActor(fight_.mercenaries, actor);
}

// Copies before it erases, with the same test, so that those who leave remain listed as used.
// `CheckUpdateResult` calls it in each update of a running fight, which frees the place for
// another mercenary.
void BattleManager::RetireMercenaries()
{
    const auto isGone = [](const Unit* unit) { return unit->IsWithdraw() || unit->IsDead(); };
    std::ranges::copy_if(fight_.mercenaries, std::back_inserter(fight_.usedMercenaries), isGone);
    std::erase_if(fight_.mercenaries, isGone);
}

// With new enemies the old ones move to `previousWaves` and leave an empty team to be filled.
// Otherwise the same enemies stay and only their NPCs go back to idle.
void BattleManager::PrepareForNextWave(bool newEnemies)
{
    Team& enemies = TeamOf(BattleCamp::Team2);
    if (newEnemies) {
        std::ranges::copy(enemies.units, std::back_inserter(fight_.previousWaves));
        enemies.units.clear();
        // Has to be reset by hand, because `CheckUpdateResult` never lowers it.
        enemies.deadCount = 0;
    }
    for (Unit* unit : enemies.units)
        if (instanceof <NpcAI>(unit))
            unit->resetToIdle();
    // Dead and benched heroes are left in the state they are in.
    for (Unit* unit : GetTeam(BattleCamp::Team1))
        if (instanceof <HeroAI>(unit) && !unit->IsDead() && unit->onField)
            unit->resetToIdle();
}

// Lists

UnitList BattleManager::GetAttackOrder() const
{
    UnitList order;
    order.reserve(fight_.ownedUnits.size());
    // This sequence is the order itself: team 1, then its mercenaries, then team 2. Nothing is
    // filtered, so dead, benched and dummy units are included.
    for (const UnitList* units : {&teams_[0].units, &fight_.mercenaries, &teams_[1].units})
        order.insert(order.end(), units->begin(), units->end());
    return order;
}

UnitList BattleManager::GetRetiredUnits() const
{
    UnitList retired = fight_.usedMercenaries;
    retired.insert(retired.end(), fight_.previousWaves.begin(), fight_.previousWaves.end());
    return retired;
}

UnitList BattleManager::SelectTargetTeam(BattleCamp camp) const
{
    UnitList units;
    units.reserve(kFieldCellCount);
    std::ranges::copy_if(GetTeam(camp), std::back_inserter(units), isTargetable);
    // Mercenaries are kept outside the team's own list, so they have to be added to be targets.
    if (camp == BattleCamp::Team1)
        std::ranges::copy_if(fight_.mercenaries, std::back_inserter(units), isTargetable);
    return units;
}

// Backups are living members off the field. Dummies are excluded before their actor is read, and
// mercenaries are not considered.
UnitList BattleManager::SelectTeamBackup(BattleCamp camp) const
{
    UnitList units;
    std::ranges::copy_if(GetTeam(camp), std::back_inserter(units), [](const Unit* unit) {
        return ! instanceof <DummyAI>(unit) && !unit->onField && unit->actor->GetNowHp() > 0;
    });
    return units;
}

// Orders to team 1

void BattleManager::EnableAutoBattle(bool on)
{
    if (fight_.autoBattle == on)
        return;
    // The flag does more than fire supers: it also lets `DetectAutoSwitch` rotate a controlled
    // team 1 and puts a time limit on a manual switch.
    fight_.autoBattle = on;
    for (Unit* unit : GetTeam(BattleCamp::Team1))
        unit->autoSuper = on;
}

void BattleManager::RecoverPlayer1LeaderHPSKP()
{
    if (const UnitList& team = GetTeam(BattleCamp::Team1); !team.empty())
        rest(*team.front());
}

void BattleManager::RecoverPlayer1HPSKP()
{
    for (Unit* unit : GetTeam(BattleCamp::Team1))
        rest(*unit);
}

// Seats

void BattleManager::SetMemberStartPoint(BattleCamp camp, int start, bool team1Controlled, bool team2Rotation)
{
    team1Controlled_ = team1Controlled;
    team2Rotation_ = team2Rotation;
    Team& team = TeamOf(camp);
    team.rotationStart = start;
    // Emptied first, so that no cell keeps the index of a member who sat there before. If the
    // layout is then not found, the table stays empty and no unit is moved.
    team.cellTable.fill(-1);

    const auto* layout = TABLES::BattlePos::find(team.layoutId);
    if (!layout) {
        engine::log("Data Error: battlePos ID({}) is wrong!", team.layoutId);
        return;
    }

    // Stage enemies all stand on the field, each at its own position.
    const bool rotates = camp == BattleCamp::Team1 || team2Rotation;
    const auto lineup = lineupOf(start, team.units);
    for (int index = 0; Unit * unit : team.units) {
        // For a rotating team this is the place in the lineup, or 4 if the member is not in it.
        // With the lineup {0, 4, 5, 1}, member 4 gets position 1, and member 2 gets 4 and is
        // benched. If an index repeats, its first place counts.
        const auto position = rotates ? std::ranges::find(lineup, index) - lineup.begin() : index;
        const bool benched = rotates && position == std::ssize(lineup);
        const ECampGrid cell = benched ? ECampGrid::None : cellAt(*layout, static_cast<std::size_t>(position));

        unit->leader = rotates && index == 0;
        // A dummy gets no cell unless it leads, so it stays off the field. The table below uses
        // the original `cell` and still records whose seat it is.
        unit->cell = instanceof <DummyAI>(unit) && !unit->leader ? ECampGrid::None : cell;
        unit->onField = unit->cell != ECampGrid::None;
        if (cell != ECampGrid::None)
            team.cellTable[static_cast<std::size_t>(cell) - 1] = index;
        ++index;
    }
    team.placed = true;

    // Applies only once both teams have seats and the buffs are running, so the first seating
    // before `InitBuffSystem` does not trigger it.
    if (std::ranges::all_of(teams_, &Team::placed) && BuffManager::GetInstance()->IsRunning())
        ResetAuraSystem(false);
}

int BattleManager::GetUnitIndexOnCell(BattleCamp camp, ECampGrid cell) const
{
    // Cell number 0 wraps around to a huge index here, fails the range check and gives -1, the
    // same answer as for an empty cell.
    const auto index = static_cast<std::size_t>(cell) - 1;
    return index < kFieldCellCount ? TeamOf(camp).cellTable[index] : -1;
}

// Choosing a rotation

int BattleManager::GetOnStageNum(BattleCamp camp, int start) const
{
    return countInLineup(GetTeam(camp), start, [](const Unit& unit) { return !unit.IsDead(); });
}

int BattleManager::GetSuperEnabledNum(BattleCamp camp, int start) const
{
    return countInLineup(GetTeam(camp), start, [](const Unit& unit) { return unit.IsFullSP(); });
}

int BattleManager::GetHealthNum(BattleCamp camp, int start) const
{
    return countInLineup(GetTeam(camp), start, [](const Unit& unit) { return unit.IsHealthy(); });
}

// Finds the start with the highest score, where `score` counts the fitting positions, 4 at most.
// Only a strictly better score replaces the best so far, so ties keep `current`, and among better
// starts the lowest wins. If `current` scores 2 and the starts 0 and 3 both score 3, the result is
// 0.
int BattleManager::BestRotation(BattleCamp camp, int current, Score score) const
{
    constexpr int kFullMarks = 4;
    const UnitList& team = GetTeam(camp);
    // Without a living leader no other rotation is sought.
    if (team.empty() || team.front()->IsDead())
        return current;

    int best = current;
    int bestScore = (this->*score)(camp, current);
    // The last start is the size minus 2, since `start + 1` must still be a member: 0 to 4 for a
    // team of 6. A full score ends the search early.
    for (int start = 0; start < std::ssize(team) - 1 && bestScore < kFullMarks; ++start) {
        if (const int candidate = (this->*score)(camp, start); candidate > bestScore) {
            best = start;
            bestScore = candidate;
        }
    }
    return best;
}

int BattleManager::GetMaxUnitIndex(BattleCamp camp, int current) const
{
    return BestRotation(camp, current, &BattleManager::GetOnStageNum);
}

int BattleManager::GetMaxSuperEnabledIndex(BattleCamp camp, int current) const
{
    return BestRotation(camp, current, &BattleManager::GetSuperEnabledNum);
}

int BattleManager::GetMaxHealthIndex(BattleCamp camp, int current) const
{
    return BestRotation(camp, current, &BattleManager::GetHealthNum);
}

// Switching

bool BattleManager::IsCampHoldAttack(BattleCamp camp) const
{
    return std::ranges::none_of(GetTeam(camp), &Unit::IsUsingSuper);
}

// Mercenaries take no part in the rotation, so a switch of their camp does not affect them. `None`
// is ruled out before the team is looked up.
bool BattleManager::IsSwitchMode(const Unit& unit) const
{
    return unit.camp != BattleCamp::None && !unit.mercenary && TeamOf(unit.camp).switchPending;
}

void BattleManager::DetectAutoSwitch()
{
    using enum BattleCamp;
    // A switch waits until nobody in the team is using a super, and a second one cannot begin
    // while one is pending.
    const auto maySwitch = [this](BattleCamp camp) { return !TeamOf(camp).switchPending && IsCampHoldAttack(camp); };

    if ((fight_.autoBattle || !team1Controlled_) && maySwitch(Team1)) {
        // Each later score overrules the earlier ones, which only break its ties.
        int start = GetRotationStart(Team1);
        // Super and health count only for a controlled team. Otherwise the number of living
        // members alone decides.
        if (team1Controlled_)
            start = GetMaxHealthIndex(Team1, GetMaxSuperEnabledIndex(Team1, start));
        StartSwitch(Team1, GetMaxUnitIndex(Team1, start));
    }
    if (team2Rotation_ && maySwitch(Team2))
        StartSwitch(Team2, GetMaxUnitIndex(Team2, GetRotationStart(Team2)));
}

// Only announces the switch and starts its timer; the seats change when
// `UpdateAutoSwitchModeTimer` finishes it. An unchanged start does nothing, so `DetectAutoSwitch`
// can ask in each update without restarting the switch.
void BattleManager::StartSwitch(BattleCamp camp, int start)
{
    Team& team = TeamOf(camp);
    if (start == team.rotationStart)
        return;
    team.rotationStart = start;
    team.switchPending = true;
    team.switchTimer = kSwitchTime;
    fight_.forceShortStep = true;
    Notify(camp == BattleCamp::Team1 ? callbacks.team1SwitchStarted : callbacks.team2SwitchStarted);
}

void BattleManager::UpdateAutoSwitchModeTimer(int step)
{
    for (const BattleCamp camp : {BattleCamp::Team1, BattleCamp::Team2}) {
        Team& team = TeamOf(camp);
        // A pending switch whose timer is at 0 is a manual one without a time limit. It is left
        // alone until `EndManualSwitch`.
        if (!fight_.running || !team.switchPending || team.switchTimer <= 0)
            continue;
        team.switchTimer = std::max(team.switchTimer - step, 0);
        // A dead or missing leader ends the wait at once. Otherwise the timer runs out: from 1500
        // with steps of 400 it goes 1100, 700, 300, 0, and the members are seated in the fourth
        // step.
        const bool leaderDead = team.units.empty() || team.units.front()->IsDead();
        if (team.switchTimer > 0 && !leaderDead)
            continue;

        team.switchPending = false;
        team.switchTimer = 0;
        fight_.forceShortStep = true;
        SetMemberStartPoint(camp, team.rotationStart, team1Controlled_, team2Rotation_);
        if (leaderDead)
            Notify(camp == BattleCamp::Team1 ? callbacks.team1SwitchEnded : callbacks.team2SwitchEnded);
    }
}

// The timer is set only if the team also switches by itself. In purely manual play it is not
// started, so the switch can stay open until `EndManualSwitch`.
void BattleManager::BeginManualSwitch()
{
    Team& team = TeamOf(BattleCamp::Team1);
    team.switchPending = true;
    if (fight_.autoBattle || !team1Controlled_)
        team.switchTimer = kSwitchTime;
}

// Assigns no seats itself: it closes the switch and puts back on the field whoever has a cell.
// Clearing the timer together with the flag leaves nothing for `UpdateAutoSwitchModeTimer` to
// finish.
void BattleManager::EndManualSwitch()
{
    Team& team = TeamOf(BattleCamp::Team1);
    team.switchPending = false;
    team.switchTimer = 0;
    fight_.forceShortStep = true;
    // Members step off the field for as long as the wheel turns, even those that it has just seated.
    for (Unit* unit : team.units)
        unit->onField = unit->cell != ECampGrid::None;
}
