// A buff made from a record of the buff table: on a unit or, as a totem, on cells of the ground.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/BuffVisitorProtocol.h"
#include "battle/skills/TargetTypes.h"

namespace TABLES {
struct TBuffDataType;
}

class TblDefBuff final : public BuffElement {
public:
    using Unit = BattleUnitProtocol;

    // Each init fails without a record and, but for a totem, when the buff is not legal on its taker.

    /// A duration or a value of 0 is taken from the record.
    bool initWithData(int buffId, Unit* from, Unit* to, int buffLevel, BattleHint cause, int duration, int givenValue);
    bool initAsOnEnterEvent(int buffId, Unit* from, Unit* to, int buffLevel, int chargesLeft);
    /// The follow-up that a buff leaves behind; `parentValue` is the value that it ended with.
    bool initAsExtendedBuff(int parentId, int buffId, Unit* from, Unit* parentTaker, Unit* to, int buffLevel,
                            int parentValue);
    /// The buff that a charge of `parent` makes, on a unit or on the source of the hit that used the charge.
    bool initAsChildBuff(const TblDefBuff& parent, Unit* from, Unit* to, int buffLevel, int parentValue);
    bool initAsChildBuff(const TblDefBuff& parent, Unit* from, BattleHint cause, int buffLevel, int parentValue);
    bool initAsTotem(int buffId, Unit* owner, const CellList& totemCells, int buffLevel, BattleHint cause);

    /// Whether the taker's other buffs allow this one.
    bool isBuffLegal() const;

    void accept(BuffVisitorProtocol& visitor) override { visitor.visit(*this); }

    /// Makes the consumer buff, if charges are left, then takes `amount` of them.
    void consume(int amount, BattleHint cause);
    /// Takes charges without making the consumer buff.
    void runDown(int amount);

    bool isRemovable() const { return ended && !persistent && consumerChildren.empty(); }
    /// Its last act: leaves the view and its relatives and hands on its follow-up. The buff manager deletes it next.
    void purge();

    void addToEffectTaker() const;
    void removeFromEffectTaker() const;
    void addToBattleGround() const;
    void removeFromBattleGround() const;

    // From the record.
    int id = 0;
    BuffKind kind = BuffKind::None;
    BuffTimeMode timeMode = BuffTimeMode::Never;
    BuffTrigger trigger = BuffTrigger::Always;
    TargetCamp side = TargetCamp::None;
    std::uint8_t parameter = 0; ///< For most kinds a `HitFilter`.
    int displayClass = 0;
    int firstIndex = 0; ///< Property indices.
    int secondIndex = 0;
    int extendedId = 0; ///< Made when this one is purged.
    int consumerId = 0; ///< Made by each charge that is used.
    bool shown = false;
    bool stackable = true;
    bool valueLimited = false; ///< Ends when its value is used up.
    bool endsOnDeath = false;
    bool endsFamily = false; ///< As a consumer buff, takes its parent and siblings with it.
    bool needsOwner = false; ///< As a totem, ends when its owner is not on its cells.

    // From its making.
    Unit* giver = nullptr;
    Unit* effectTaker = nullptr; ///< A totem's owner.
    BattleHint hint;             ///< The hit that brought it.
    int level = 0;
    int startValue = 0;
    CellList cells;
    bool sceneBuff = false; ///< A totem.
    bool onEnter = false;   ///< Its charges carry over to the next wave.
    bool aura = false;
    bool critical = false;

    // What changes.
    int value = 0;
    int charges = 0; ///< Uses, or milliseconds.
    int stacks = 0;
    bool ended = false;
    bool persistent = false; ///< Stays although it has ended.
    TblDefBuff* totem = nullptr;
    TblDefBuff* consumerParent = nullptr;
    std::vector<TblDefBuff*> consumerChildren;

private:
    void copyRecord(const TABLES::TBuffDataType& record, int buffLevel, BattleHint cause);
    int valueFromRecord(const TABLES::TBuffDataType& record) const;
    bool initFromParent(const TblDefBuff& parent, Unit* from, Unit* to, int buffLevel, BattleHint cause);
    bool hasShieldBar() const;
    void leaveFamily();
};
