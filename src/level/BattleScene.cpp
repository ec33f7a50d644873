/*
 * Stores the ground's buffs under a camp and an optional cell, and finds them by id within that
 * place. Adding and removing take a detour: the perform methods call BuffMode with this scene as
 * the view, and BuffMode calls back the camp and cell methods that change the store.
 */
#include "level/BattleScene.h"

#include "level/BuffMode.h"

BattleScene* BattleScene::create()
{
    auto* scene = engine::make<BattleScene>();
    return scene->init() ? scene : nullptr;
}

void BattleScene::performAddBuff(int buffId, ECamp camp, const CellList& cells)
{
    BuffMode::executeBeginBuffMode(BuffMode::OnGround, buffId, this, camp, cells);
}

void BattleScene::performRemoveBuff(int buffId, ECamp camp, const CellList& cells)
{
    BuffMode::executeEndBuffMode(BuffMode::OnGround, buffId, this, camp, cells);
}

void BattleScene::performRemoveAllBuff(int, ECamp, const CellList&)
{
    buffs_.clear();
}

BattleScene::Buffs::const_iterator BattleScene::locate(int buffId, const Place& place) const
{
    // A multimap keeps equal keys in the order of insertion, so the first match is the oldest.
    for (auto [entry, end] = buffs_.equal_range(place); entry != end; ++entry)
        if (entry->second->getBuffID() == buffId)
            return entry;
    return buffs_.end();
}

SceneBuff* BattleScene::find(int buffId, const Place& place) const
{
    const auto entry = locate(buffId, place);
    return entry != buffs_.end() ? entry->second.get() : nullptr;
}

void BattleScene::add(SceneBuff* buff, const Place& place)
{
    if (buff)
        buffs_.emplace(place, buff);
}

void BattleScene::remove(int buffId, const Place& place)
{
    // Erasing by iterator drops one entry; erasing by place would take the other buffs there too.
    if (const auto entry = locate(buffId, place); entry != buffs_.end())
        buffs_.erase(entry);
}
