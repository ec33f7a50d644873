// The battle ground's part in a fight: it shows the buffs that lie over a camp or on its cells.
#pragma once

#include "battle/SceneProtocol.h"
#include "battleview/units/BuffLooks.h"

#include <map>
#include <optional>

/// The effects themselves go on this node's parent, among the units.
class BattleScene : public engine::Node, public SceneProtocol {
public:
    static BattleScene* create();
    bool init() { return true; }

    void performBeginShowTime() override {}
    void performEndShowTime() override {}
    void performAddBuff(int buffId, ECamp camp, const CellList& cells) override;
    void performRemoveBuff(int buffId, ECamp camp, const CellList& cells) override;
    /// Clears both camps and all cells, whatever is passed.
    virtual void performRemoveAllBuff(int buffId, ECamp camp, const CellList& cells);

    // Among buffs of one id, the oldest is the one found and removed.

    SceneBuff* getCampBuff(int buffId, ECamp camp) const { return find(buffId, {camp, kWholeCamp}); }
    void addCampBuff(SceneBuff* buff, ECamp camp) { add(buff, {camp, kWholeCamp}); }
    void removeCampBuff(int buffId, ECamp camp) { remove(buffId, {camp, kWholeCamp}); }

    SceneBuff* getCampGridBuff(int buffId, ECamp camp, ECampGrid cell) const { return find(buffId, {camp, cell}); }
    void addCampGridBuff(SceneBuff* buff, ECamp camp, ECampGrid cell) { add(buff, {camp, cell}); }
    void removeCampGridBuff(int buffId, ECamp camp, ECampGrid cell) { remove(buffId, {camp, cell}); }

private:
    using Place = std::pair<ECamp, std::optional<ECampGrid>>;
    using Buffs = std::multimap<Place, engine::Handle<SceneBuff>>;
    static constexpr std::nullopt_t kWholeCamp = std::nullopt;

    Buffs::const_iterator locate(int buffId, const Place& place) const;
    SceneBuff* find(int buffId, const Place& place) const;
    void add(SceneBuff* buff, const Place& place);
    void remove(int buffId, const Place& place);

    Buffs buffs_;
};
