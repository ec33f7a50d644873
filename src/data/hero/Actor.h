// The battle property block of one unit, base of Hero and Npc.
#pragma once

#include "data/hero/SkillInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Property indices, as buff records, item blocks and run-time changes number them.
namespace Prop {
// Unscoped, so that a value serves directly as an index into the property arrays. Numbering starts
// at 1, so no property uses element 0. Inserting a value in the middle renumbers all that follow.
enum Index : int {
    Strength = 1,
    Intelligence,
    Agility,
    // Index 4, the first property that can carry a run-time change; the three attributes before it
    // cannot.
    MaxHp,
    PhysicAtk,
    MagicAtk,
    PhysicDef,
    MagicDef,
    CriticalPhyAtk,
    CriticalMagAtk,
    HpRecover,
    SpRecover,
    Dodge,
    PiercePhyAtk,
    PierceMagAtk,
    SuckHp,
    SpConsumeDec,
    IncCureEff,
    AntiSilence,
    Hit,
    CriticalDmg,
    AddPhysicDmg,
    AddMagicDmg,
    AtkSpeed, // the interval between normal attacks, ms
    RestHpRecover,
    RestSpRecover,
    HitBonus, // thousandths; exists only as a run-time change
    // 28, the size of both property arrays and the excluded upper bound for run-time indices.
    Count
};
}

namespace GameConst {
// Selects the table in which getMajorResist looks up the unit's ID.
enum class EActor : int32_t { Hero = 0, Npc = 1, None = 2 };
}

inline constexpr int kMaxActorLevel = 75;

// Setters clamp rather than refuse. Getters add the run-time change of their property to the stored value.
class Actor {
public:
    Actor() = default;
    Actor(const Actor&) = delete; // the skill slots point back at their owner
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor() = default;

    virtual void Clear();
    virtual void RecalPropEx();

    GameConst::EActor GetActorType() const { return m_type; }
    uint16_t GetID() const { return m_id; }
    uint16_t GetLv() const { return m_level; }
    uint8_t GetClan() const { return m_clan; }
    uint32_t GetNowHp() const { return m_nowHp; }
    int GetRtHitFixFactor() const { return m_rtHitFixFactor; }
    uint16_t GetBattlePt() const;                                // computed from the current values
    uint16_t GetBattlePtImmediate() const { return m_battlePt; } // as last stored

    // Read at full width, since the stored value may reach 4,000,000,000, beyond both int and
    // uint16_t.
    uint32_t GetMaxHp() const { return unclamped(Prop::MaxHp); }
    // Attack and defence read as at least 1, whatever the run-time change takes away. This holds
    // even for the three whose stored value may be 0.
    uint16_t GetPhysicAtk() const { return atLeast(1, Prop::PhysicAtk); }
    uint16_t GetMagicAtk() const { return atLeast(1, Prop::MagicAtk); }
    uint16_t GetPhysicDef() const { return atLeast(1, Prop::PhysicDef); }
    uint16_t GetMagicDef() const { return atLeast(1, Prop::MagicDef); }
    // From here on the 16-bit getters have a floor of 0, so a large negative change cancels the
    // property but never turns it negative.
    uint16_t GetCriticalPhyAtkVal() const { return atLeast(0, Prop::CriticalPhyAtk); }
    uint16_t GetCriticalMagAtkVal() const { return atLeast(0, Prop::CriticalMagAtk); }
    uint32_t GetHpRecover() const { return unclamped(Prop::HpRecover); }
    uint32_t GetSpRecover() const { return unclamped(Prop::SpRecover); }
    uint16_t GetDodgeVal() const { return atLeast(0, Prop::Dodge); }
    uint16_t GetPiercePhyAtkVal() const { return atLeast(0, Prop::PiercePhyAtk); }
    uint16_t GetPierceMagAtkVal() const { return atLeast(0, Prop::PierceMagAtk); }
    uint16_t GetSuckHpVal() const { return atLeast(0, Prop::SuckHp); }
    uint16_t GetSpConsumeDec() const { return atLeast(0, Prop::SpConsumeDec); }
    uint16_t GetIncCureEff() const { return atLeast(0, Prop::IncCureEff); }
    uint16_t GetAntiSilence() const { return atLeast(0, Prop::AntiSilence); }
    uint16_t GetHitVal() const { return atLeast(0, Prop::Hit); }
    uint16_t GetCriticalDmg() const { return atLeast(0, Prop::CriticalDmg); }
    uint16_t GetAddPhysicDmg() const { return atLeast(0, Prop::AddPhysicDmg); }
    uint16_t GetAddMagicDmg() const { return atLeast(0, Prop::AddMagicDmg); }
    uint32_t GetAtkSpeed() const; // a positive change shortens the interval
    uint32_t GetRestHpRecover() const { return unclamped(Prop::RestHpRecover); }
    uint32_t GetRestSpRecover() const { return unclamped(Prop::RestSpRecover); }

    void SetID(uint16_t id) { m_id = id; }
    // Clamped to 1..75: 0 becomes 1 and 80 becomes 75.
    void SetLv(uint16_t level);
    // Clamped to 1..5. Unlike the level, it does not run onPropertySet.
    void SetClan(uint8_t clan);
    // Capped by the fixed limit for hit points, not by this unit's GetMaxHp. Does not run
    // onPropertySet.
    void SetNowHp(uint32_t hp);
    void SetBattlePt(uint16_t points);
    void SetRtHitFixFactor(int factor) { m_rtHitFixFactor = factor; }

    // These setters change the stored value only. A getter can therefore return something else
    // than was just set, either because of the clamping or because a run-time change is in force.
    void SetMaxHp(uint32_t value) { store(Prop::MaxHp, value); }
    void SetPhysicAtk(uint16_t value) { store(Prop::PhysicAtk, value); }
    void SetMagicAtk(uint16_t value) { store(Prop::MagicAtk, value); }
    void SetPhysicDef(uint16_t value) { store(Prop::PhysicDef, value); }
    void SetMagicDef(uint16_t value) { store(Prop::MagicDef, value); }
    void SetCriticalPhyAtkVal(uint16_t value) { store(Prop::CriticalPhyAtk, value); }
    void SetCriticalMagAtkVal(uint16_t value) { store(Prop::CriticalMagAtk, value); }
    // This and SetSpRecover are the setters here that go through store without running
    // onPropertySet.
    void SetHpRecover(uint32_t value) { store(Prop::HpRecover, value); }
    void SetSpRecover(uint32_t value) { store(Prop::SpRecover, value); }
    void SetDodgeVal(uint16_t value) { store(Prop::Dodge, value); }
    void SetPiercePhyAtkVal(uint16_t value) { store(Prop::PiercePhyAtk, value); }
    void SetPierceMagAtkVal(uint16_t value) { store(Prop::PierceMagAtk, value); }
    void SetSuckHpVal(uint16_t value) { store(Prop::SuckHp, value); }
    void SetSpConsumeDec(uint16_t value) { store(Prop::SpConsumeDec, value); }
    void SetIncCureEff(uint16_t value) { store(Prop::IncCureEff, value); }
    void SetAntiSilence(uint16_t value) { store(Prop::AntiSilence, value); }
    void SetHitVal(uint16_t value) { store(Prop::Hit, value); }
    void SetCriticalDmg(uint16_t value) { store(Prop::CriticalDmg, value); }
    void SetAddPhysicDmg(uint16_t value) { store(Prop::AddPhysicDmg, value); }
    void SetAddMagicDmg(uint16_t value) { store(Prop::AddMagicDmg, value); }
    // Stored within 2500..15000 ms, so 1000 becomes 2500 and 20000 becomes 15000.
    void SetAtkSpeed(uint32_t value) { store(Prop::AtkSpeed, value); }
    void SetRestHpRecover(uint32_t value) { store(Prop::RestHpRecover, value); }
    void SetRestSpRecover(uint32_t value) { store(Prop::RestSpRecover, value); }

    // What buffs add during a battle. Indices outside MaxHp..HitBonus read 0 and are not written.
    int GetRtBattleChangeProp(int index) const { return isRtIndex(index) ? m_rtChanges[index] : 0; }
    // Replaces the earlier change instead of adding to it, so effects on the same property must be
    // summed by the caller. Does not run onPropertySet.
    void SetRtBattleChangeProp(int index, int value);
    // The stored values are untouched, so the getters return to them at once.
    void ClearRtBattleChangeProps() { m_rtChanges = {}; }

    uint8_t getMajorResist() const;
    virtual uint8_t getMinorResist() const { return 0; }
    virtual uint8_t getMinorResistLv() const { return 0; }
    virtual uint8_t getMinorResist2() const { return 0; }
    virtual uint8_t getMinorResist2Lv() const { return 0; }

    // Null only for a number that names no slot.
    SkillInfo* GetSkillInfo(SkillKindIndex kind);
    const SkillInfo* GetSkillInfo(SkillKindIndex kind) const;
    // Searches the slots in order and returns the first match, or null if no slot holds the skill.
    SkillInfo* GetSkillInfoById(int skillId);
    std::array<SkillInfo, kSkillSlotCount>& skills() { return m_skills; }
    const std::array<SkillInfo, kSkillSlotCount>& skills() const { return m_skills; }

    // The reward counts are for buffs that fire once per amount of damage or healing.
    int GetTotalPhysicDmg() const { return m_totals.physicDmg; }
    int GetTotalMagicDmg() const { return m_totals.magicDmg; }
    int GetTotalCure() const { return m_totals.cure; }
    int GetTotalPhysicReward() const { return m_totals.physicReward; }
    int GetTotalMagicReward() const { return m_totals.magicReward; }
    int GetTotalDmgReward() const { return m_totals.dmgReward; }
    int GetTotalCureReward() const { return m_totals.cureReward; }
    // The amount is added as it is, so a negative one lowers the total.
    void AddTotalPhysicDmg(int amount) { accumulate(m_totals.physicDmg, amount); }
    void AddTotalMagicDmg(int amount) { accumulate(m_totals.magicDmg, amount); }
    void AddTotalCure(int amount) { accumulate(m_totals.cure, amount); }
    void AddTotalPhysicReward(int amount) { accumulate(m_totals.physicReward, amount); }
    void AddTotalMagicReward(int amount) { accumulate(m_totals.magicReward, amount); }
    void AddTotalDmgReward(int amount) { accumulate(m_totals.dmgReward, amount); }
    void AddTotalCureReward(int amount) { accumulate(m_totals.cureReward, amount); }

    void PushDropItemID(uint16_t itemId);
    uint16_t PopDropItemID(); // 0 when nothing is left

protected:
    // Runs after the level, the battle power or any property but the two in-battle recoveries was set.
    virtual void onPropertySet() {}

    // Also the way for a subclass to set Strength, Intelligence and Agility, which have no setter
    // here. They fall under the default range of 0..999.
    void store(Prop::Index index, uint32_t value);
    // Does not check the index, so the kind must name a slot. GetSkillInfo is the checked way in.
    SkillInfo& skill(SkillKindIndex kind) { return m_skills[static_cast<size_t>(kind)]; }
    const SkillInfo& skill(SkillKindIndex kind) const { return m_skills[static_cast<size_t>(kind)]; }

    // There is no public setter; a subclass assigns it, and Clear puts it back to None.
    GameConst::EActor m_type = GameConst::EActor::None;
    uint16_t m_level = 0;
    // A subclass can write this directly from onPropertySet, whereas SetBattlePt would run the
    // hook again.
    uint16_t m_battlePt = 0;

private:
    // Running sums that only Clear resets; ClearRtBattleChangeProps leaves them alone.
    struct Totals {
        int physicDmg = 0;
        int magicDmg = 0;
        int cure = 0;
        int physicReward = 0;
        int magicReward = 0;
        int dmgReward = 0;
        int cureReward = 0;
    };

    // Admits 4 to 27. Callers pass plain ints, so this check is what keeps them inside
    // m_rtChanges.
    static bool isRtIndex(int index) { return index >= Prop::MaxHp && index < Prop::Count; }
    // Adds in 64 bits because overflow of a signed int is undefined.
    static void accumulate(int& total, int amount) { total = static_cast<int>(int64_t{total} + amount); }
    // A negative change works through unsigned wrap-around: 1000 with a change of -200 gives 800.
    uint32_t unclamped(Prop::Index index) const { return m_stored[index] + static_cast<uint32_t>(m_rtChanges[index]); }
    uint16_t atLeast(int floor, Prop::Index index) const
    {
        // The signed 64-bit sum can fall below zero, where the floor catches it: 50 with a change
        // of -80 is -30, which reads as 1 for an attack value and 0 for a dodge value.
        const int64_t sum = int64_t{m_stored[index]} + m_rtChanges[index];
        return static_cast<uint16_t>(sum < floor ? floor : sum);
    }

    uint16_t m_id = 0;
    uint8_t m_clan = 0;
    uint32_t m_nowHp = 0;
    int m_rtHitFixFactor = 0;
    // Written through store and so within range, apart from the zeros of a new or cleared unit.
    std::array<uint32_t, Prop::Count> m_stored{};
    // Signed, since a change may lower a property. Elements below MaxHp stay 0.
    std::array<int, Prop::Count> m_rtChanges{};
    Totals m_totals;
    // Used as a stack, with the newest item at the back.
    std::vector<uint16_t> m_drops;
    std::array<SkillInfo, kSkillSlotCount> m_skills{};
};

// instanceof<Hero>(actor), instanceof<Npc>(actor)
template <class Unit>
bool instanceof (const Actor* actor)
{
    // Goes by the object's class, not by m_type, so it also holds for classes derived from Unit
    // and after Clear. Null gives false.
    return dynamic_cast<const Unit*>(actor) != nullptr;
}
