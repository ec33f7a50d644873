// Keeping, finding, visiting and removing buffs.
#include "battle/buffs/BuffManager.h"

#include "battle/BattleManager.h"

#include <algorithm>
#include <utility>

namespace {

// Keeps a list of buffs for each unit and removes them in one place. Ending a buff elsewhere
// merely sets a flag; the battle manager's pass later purges and destroys it. That pass shows new
// buffs, sweeps the system buffs, visits the totems, sweeps the table buffs and last adds the
// queued follow-ups. The unit lists own the buffs, while totems, new-buff lists and query results
// hold bare pointers that are good only until a sweep erases the buff.
std::unique_ptr<BuffManager> g_instance;

bool isTotem(const TblDefBuff& buff)
{
    return buff.sceneBuff;
}

// Lets sweep() serve both lists; system buffs have no totems.
bool isTotem(const SystemBuff&)
{
    return false;
}

/// Visits each buff of a list and removes it if it has ended. A buff is still listed while it is purged.
template <class Buff>
void sweep(std::vector<std::unique_ptr<Buff>>& buffs, BuffVisitorProtocol* visitor)
{
    // The count is fixed at the start, so buffs added during a visit wait for the next pass. An
    // index is used because such an addition may move the vector's storage.
    for (std::size_t i = 0, left = buffs.size(); left > 0; --left) {
        Buff& buff = *buffs[i];
        // Totems get their visit from VisitTotems, and here they are only removed. Without a
        // visitor the sweep just removes.
        if (visitor && !isTotem(buff))
            buff.accept(*visitor);
        if (buff.isRemovable()) {
            buff.purge();
            // The next buff slides into slot i, so i stays put; of three buffs with the second
            // removed, the third is then read at index 1.
            buffs.erase(buffs.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

} // namespace

BuffManager* BuffManager::GetInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<BuffManager>();
    return g_instance.get();
}

void BuffManager::DestroyInstance()
{
    if (!g_instance)
        return;
    g_instance->SetRunning(false);
    // Cleared before the reset, so that code asking for the instance meanwhile still gets this
    // manager and does not create a new one.
    g_instance->ClearAllBuff();
    g_instance.reset();
}

// Keeping

BuffManager::UnitBuffs* BuffManager::Find(const Unit* unit) const
{
    for (const auto& buffs : units_)
        if (buffs->unit == unit)
            return buffs.get();
    return nullptr;
}

BuffManager::UnitBuffs& BuffManager::FindOrAdd(const Unit* unit)
{
    if (UnitBuffs* buffs = Find(unit))
        return *buffs;
    // Each entry has its own allocation, so references to it survive when the list of units grows.
    UnitBuffs& buffs = *units_.emplace_back(std::make_unique<UnitBuffs>());
    buffs.unit = unit;
    return buffs;
}

TblDefBuff& BuffManager::AddNewTblDefBuff(std::unique_ptr<TblDefBuff> buff)
{
    auto& list = FindOrAdd(buff->effectTaker).table;
    for (const auto& old : list) {
        if (buff->stackable || old->id != buff->id || old->ended)
            continue;
        // Time and persistence go too, so that neither holds the replaced copy back. It stays
        // listed until the next sweep.
        old->ended = true;
        old->persistent = false;
        old->charges = 0;
        buff->stacks = old->stacks > std::max(buff->stacks, 0) ? old->stacks : 0;
    }
    // The bare pointer has to be taken before the move below empties `buff`.
    newBuffs_.push_back(buff.get());
    return *list.emplace_back(std::move(buff));
}

void BuffManager::AddNewSysBuff(std::unique_ptr<SystemBuff> buff)
{
    newSystemBuffs_.push_back(buff.get());
    auto& list = FindOrAdd(buff->effectTaker).system;
    list.push_back(std::move(buff));
}

// Queries

bool BuffManager::IsHavingBuff(const Unit* unit, std::initializer_list<BuffKind> kinds) const
{
    if (const UnitBuffs* buffs = Find(unit))
        for (const auto& buff : buffs->table)
            for (const BuffKind kind : kinds)
                if (buff->kind == kind)
                    return true;
    return false;
}

SystemBuff* BuffManager::GetSystemBuff(const Unit* unit, SystemBuffId id) const
{
    if (const UnitBuffs* buffs = Find(unit))
        for (const auto& buff : buffs->system)
            if (buff->id == id)
                return buff.get();
    return nullptr;
}

std::vector<TblDefBuff*> BuffManager::GetAllTblDeffBuffs(const Unit* unit, bool withSceneBuffs) const
{
    // A separate list of pointers, so callers may add buffs while they walk it.
    std::vector<TblDefBuff*> found;
    if (const UnitBuffs* buffs = Find(unit))
        for (const auto& buff : buffs->table)
            if (withSceneBuffs || !buff->sceneBuff)
                found.push_back(buff.get());
    return found;
}

std::vector<TblDefBuff*> BuffManager::GetTblDeffBuffs(const Unit* unit, BuffKind kind, bool withSceneBuffs) const
{
    std::vector<TblDefBuff*> found;
    if (const UnitBuffs* buffs = Find(unit))
        for (const auto& buff : buffs->table)
            if (buff->kind == kind && (withSceneBuffs || !buff->sceneBuff))
                found.push_back(buff.get());
    return found;
}

int BuffManager::GetTotalTblDeffBuffs(const Unit* unit, bool withSceneBuffs) const
{
    return static_cast<int>(GetAllTblDeffBuffs(unit, withSceneBuffs).size());
}

int BuffManager::GetTblDefBuffMinDt(int step)
{
    // Reading the mark also clears it, so one change shortens one step. Buffs still waiting to be
    // shown or added ask for the shortest step as well.
    if (std::exchange(changed_, false) || !newBuffs_.empty() || !newSystemBuffs_.empty() || !extendedQueue_.empty())
        return 1;

    for (const auto& buffs : units_) {
        for (const auto& buff : buffs->table) {
            if (buff->isRemovable() || buff->timeMode == BuffTimeMode::Once)
                return 1;
            // Charges are the time left here: a step of 50 with 20 left becomes 20.
            if (isCountdown(buff->timeMode))
                step = std::min(step, buff->charges);
        }
    }
    // A buff can outstay its time, as a guard or for its children's sake; the clock must still move.
    return std::max(step, 1);
}

// The passes

void BuffManager::accept(Unit& unit)
{
    if (const UnitBuffs* buffs = Find(&unit))
        for (const auto& buff : buffs->system)
            buff->accept(unit);
    ForEachBuff(&unit, [&](TblDefBuff& buff) { buff.accept(unit); });
    unit.visit(*this);
}

void BuffManager::accept(BuffVisitorProtocol& visitor)
{
    const UnitList& fighters = BattleManager::GetInstance()->GetAttackOrder();
    // Units that have left the fight come last. Their buffs are no longer checked, but an ended one still goes.
    const auto sweepAll = [&](auto list) {
        for (const Unit* unit : fighters)
            if (UnitBuffs* buffs = Find(unit))
                sweep(buffs->*list, &visitor);
        for (const Unit* unit : BattleManager::GetInstance()->GetRetiredUnits())
            if (UnitBuffs* buffs = Find(unit))
                sweep(buffs->*list, nullptr);
    };

    ShowNewBuffs();
    sweepAll(&UnitBuffs::system);
    // After the system buffs but before the table sweep, so that members ended with their totem go
    // in this same pass, and the totem is disbanded before the sweep can destroy it.
    VisitTotems(visitor);
    sweepAll(&UnitBuffs::table);
    // Added once the lists have been walked. They are first shown and visited in the next pass.
    for (auto& buff : std::exchange(extendedQueue_, {}))
        AddNewTblDefBuff(std::move(buff));
    visitor.visit(*this);
}

void BuffManager::ShowNewBuffs()
{
    // The list is emptied before the loop, so a buff made while another is shown lands in the
    // fresh list and not in the one being walked.
    for (const TblDefBuff* buff : std::exchange(newBuffs_, {}))
        if (!buff->sceneBuff)
            buff->addToEffectTaker();
    for (const SystemBuff* buff : std::exchange(newSystemBuffs_, {}))
        buff->addToEffectTaker();
}

void BuffManager::VisitTotems(BuffVisitorProtocol& visitor)
{
    for (auto next = totems_.begin(); next != totems_.end();) {
        // The iterator moves on first because disbanding takes the totem out of the list.
        TblDefBuff& totem = *(next++)->buff;
        totem.accept(visitor);
        if (totem.ended)
            DisbandTotem(totem);
    }
}

// Removing

void BuffManager::RemoveAuraFromUnit(const Unit& unit)
{
    ForEachBuff(&unit, [](TblDefBuff& buff) { buff.ended = buff.ended || buff.aura; });
}

void BuffManager::RemoveFromExtendedBuffQueue(const TblDefBuff& buff)
{
    std::erase_if(extendedQueue_, [&](const auto& queued) { return queued.get() == &buff; });
}

void BuffManager::ClearAllBuff()
{
    for (const auto& buffs : units_) {
        for (const auto& buff : buffs->system) {
            buff->ended = true;
            buff->persistent = false;
        }
        for (const auto& buff : buffs->table) {
            buff->ended = true;
            buff->persistent = false;
            // Links between buffs are cut before the sweep, which destroys them one by one; a link
            // left in place could point to a buff already gone.
            buff->totem = nullptr;
            buff->consumerParent = nullptr;
            buff->consumerChildren.clear();
        }
    }
    for (Totem& totem : totems_)
        totem.members.clear();
    newBuffs_.clear();

    // Runs a normal pass, so that the flagged buffs are purged as usual and not just dropped.
    if (!units_.empty())
        accept(*BattleManager::GetInstance());

    // Whatever that pass made itself must not outlive the units either.
    newBuffs_.clear();
    newSystemBuffs_.clear();
    // Totems point into the units' lists, so they go first.
    totems_.clear();
    units_.clear();
}

void BuffManager::CleanLegacyMappings()
{
    // Keeps the remaining entries in their order, on which replays depend.
    std::erase_if(units_, [](const auto& buffs) { return buffs->table.empty() && buffs->system.empty(); });
    std::erase_if(totems_, [](const Totem& totem) { return totem.members.empty(); });
}
