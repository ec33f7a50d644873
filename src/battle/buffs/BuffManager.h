// The owner of every buff in the fight: makes them, keeps them by unit, has them visited and removes them.
#pragma once

#include "battle/buffs/SystemBuff.h"
#include "battle/buffs/TblDefBuff.h"

#include <initializer_list>
#include <list>
#include <memory>

class Actor;
struct BattleAction;

class BuffManager final : public BuffElement {
public:
    using Unit = BattleUnitProtocol;

    static BuffManager* GetInstance();
    static void DestroyInstance();

    /// On from the start of a fight to its result. While it is off, units ignore their buffs.
    bool IsRunning() const { return running_; }
    void SetRunning(bool running) { running_ = running; }

    /// The numbers of a buff as the player's hero would give it, for skill texts. An unknown buff writes nothing.
    void QueryTblDefBuffDetails(int heroId, int buffId, int level, int& value, int& duration);
    const Actor* GetQueryActor() const { return queryActor_; }

    // Making buffs. An id without a record, and a buff that is not legal on its taker, make nothing.

    /// Hands over those of the action's buff ids whose time has come.
    void DetectIfNewBuff(BattleAction& action, bool killed);
    /// Whether the buff is granted when its action is queued, rather than when it lands.
    static bool IsBuffForwarded(int buffId);
    void CreateNewTblDefBuff(int buffId, const BattleAction& action);
    /// With the roles swapped: the action's target is the giver.
    void CreateReflectTblDefBuff(int buffId, const BattleAction& action);
    void CreateNewSysBuff(SystemBuffId id, BattleAction& action);
    void CreateNewAura(int buffId, Unit& unit, int level);
    void CreateNewBuffOnEnter(int buffId, Unit& unit, int level, int charges);
    void HandleExtendedBuff(const TblDefBuff& buff);
    void CreateExtendedBuff(const TblDefBuff& buff, Unit* giver, Unit* taker, int value, int level);
    void CreateConsumerBuff(TblDefBuff& parent, Unit* giver, Unit* taker, BattleHint hint, int value, int level);

    /// A buff that does not stack ends the copies that its taker already has.
    TblDefBuff& AddNewTblDefBuff(std::unique_ptr<TblDefBuff> buff);
    void AddNewSysBuff(std::unique_ptr<SystemBuff> buff);

    // A totem lies on cells and keeps a member buff on whoever stands there.
    void AddNewTblDefTotem(TblDefBuff& totem);
    TblDefBuff* CreateNewBuffFromTotem(TblDefBuff& totem, ECampGrid cell);
    void AddMissingTblDefTotem(TblDefBuff& totem, const Unit& unit);
    bool IsTotemBuffMissing(const TblDefBuff& totem, const Unit& unit) const;
    static bool IsTotemBuffOwnerless(const TblDefBuff& totem);
    void RemoveBuffFromTotem(const TblDefBuff& totem, TblDefBuff& member);
    /// Ends its members and forgets the totem.
    void DisbandTotem(const TblDefBuff& totem);
    /// The team on whose cells the totem lies.
    static UnitList UnitsUnderTotem(const TblDefBuff& totem);

    // Queries. Ended buffs count until they are purged; a totem counts as its owner's.
    bool IsHavingBuff(const Unit* unit, std::initializer_list<BuffKind> kinds) const;
    bool IsHavingBuff(const Unit* unit, SystemBuffId id) const { return GetSystemBuff(unit, id) != nullptr; }
    SystemBuff* GetSystemBuff(const Unit* unit, SystemBuffId id) const;
    std::vector<TblDefBuff*> GetAllTblDeffBuffs(const Unit* unit, bool withSceneBuffs) const;
    std::vector<TblDefBuff*> GetTblDeffBuffs(const Unit* unit, BuffKind kind, bool withSceneBuffs) const;
    int GetTotalTblDeffBuffs(const Unit* unit, bool withSceneBuffs) const;

    /// Calls `function` with each of the unit's buffs but its totems. Buffs made meanwhile wait for the next walk.
    template <class Function>
    void ForEachBuff(const Unit* unit, Function function) const
    {
        const UnitBuffs* buffs = Find(unit);
        for (std::size_t i = 0, count = buffs ? buffs->table.size() : 0; i < count; ++i)
            if (!buffs->table[i]->sceneBuff)
                function(*buffs->table[i]);
    }

    /// The step, or the time to the next buff event if that is shorter; at least 1.
    int GetTblDefBuffMinDt(int step);

    /// A unit's pass applies its own buffs.
    void accept(Unit& unit);
    /// The battle manager's pass shows the new buffs, has all of them checked, and removes those that have ended.
    void accept(BuffVisitorProtocol& visitor) override;

    void RemoveAuraFromUnit(const Unit& unit);
    void ClearAllBuff();
    void CleanLegacyMappings();
    void RemoveFromNewTblDefBuffPool(const TblDefBuff& buff) { std::erase(newBuffs_, &buff); }
    void RemoveFromExtendedBuffQueue(const TblDefBuff& buff);
    void RemoveFromNewSystemBuffPool(const SystemBuff& buff) { std::erase(newSystemBuffs_, &buff); }

    /// After a change the next step is 1 ms, so that every unit feels it at once.
    void MarkChanged(bool changed = true) { changed_ = changed; }

private:
    struct UnitBuffs {
        const Unit* unit = nullptr;
        std::vector<std::unique_ptr<TblDefBuff>> table;
        std::vector<std::unique_ptr<SystemBuff>> system;
    };

    struct Totem {
        TblDefBuff* buff = nullptr;
        std::vector<TblDefBuff*> members;
    };

    UnitBuffs* Find(const Unit* unit) const;
    UnitBuffs& FindOrAdd(const Unit* unit);
    Totem* FindTotem(const TblDefBuff& totem);
    bool HasMemberOf(const TblDefBuff& totem, const Unit& unit) const;

    void HandOver(int buffId, BattleAction& action, bool killed);
    void CreateFromAction(int buffId, const BattleAction& action, Unit& giver, Unit& other);
    void CreateMarker(SystemBuffId id, Unit& giver, Unit& taker);
    void EndMarker(SystemBuffId id, const Unit& unit);
    void JoinCombo(BattleAction& action);

    void ShowNewBuffs();
    void VisitTotems(BuffVisitorProtocol& visitor);

    // In the order of their making, never of their addresses: a replay must walk them alike.
    std::vector<std::unique_ptr<UnitBuffs>> units_;
    std::list<Totem> totems_;

    std::vector<std::unique_ptr<TblDefBuff>> extendedQueue_; ///< Follow-ups, added at the end of the pass.
    std::vector<const TblDefBuff*> newBuffs_;                ///< Not yet shown.
    std::vector<const SystemBuff*> newSystemBuffs_;
    const Actor* queryActor_ = nullptr;
    bool running_ = false;
    bool changed_ = false;
};
