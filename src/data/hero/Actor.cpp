/*
 * Keeps a unit's battle properties within their ranges and combines them with the run-time changes
 * of a battle. Setters pass through store, which clamps by rangeOf and then runs the onPropertySet
 * hook. Run-time changes lie in a separate array and are combined with the stored values only on
 * reading, so they can be dropped without recomputing anything.
 */
#include "data/hero/Actor.h"

#include "data/hero/HeroGrowth.h"
#include "data/tables/Tables.h"

#include <algorithm>

namespace {

constexpr uint32_t kMaxHp = 4'000'000'000;
constexpr uint32_t kShortestAttackInterval = 2500;
constexpr uint16_t kMaxBattlePt = 9999;
constexpr uint8_t kClanCount = 5;

struct Range {
    uint32_t lowest;
    uint32_t highest;
};

constexpr Range rangeOf(Prop::Index index)
{
    switch (index) {
    case Prop::MaxHp: return {0, kMaxHp};
    case Prop::PhysicAtk: return {1, 9999};
    case Prop::MagicAtk:
    case Prop::PhysicDef:
    case Prop::MagicDef: return {0, 9999};
    case Prop::HpRecover:
    case Prop::SpRecover:
    case Prop::RestHpRecover:
    case Prop::RestSpRecover: return {0, 10000};
    case Prop::AtkSpeed: return {kShortestAttackInterval, 15000};
    default: return {0, 999};
    }
}

bool isSlot(SkillKindIndex kind)
{
    return kind >= SkillKindIndex::NormalAttack && kind <= SkillKindIndex::RuneGroup;
}

} // namespace

void Actor::Clear()
{
    // Until a type is set again, getMajorResist returns 0.
    m_type = GameConst::EActor::None;
    m_id = m_level = m_battlePt = 0;
    m_clan = 0;
    m_nowHp = 0;
    m_rtHitFixFactor = 0;
    // Bypasses store, so the hook does not run and zeros stand even where the range starts higher.
    m_stored = {};
    m_rtChanges = {};
    m_totals = {};
    m_skills = {};
    m_drops.clear();
}

void Actor::RecalPropEx()
{
    for (SkillInfo& slot : m_skills)
        slot.RecalPerformParam(static_cast<int>(GetAtkSpeed()), 0, 1, 1);
}

uint16_t Actor::GetBattlePt() const
{
    return static_cast<uint16_t>(GetActorBattlePt(this));
}

uint32_t Actor::GetAtkSpeed() const
{
    // Signed 64-bit arithmetic keeps a large change from wrapping. A stored 3000 with a change of
    // 200 gives 2800; with 1000 it gives 2000, raised to 2500.
    const int64_t interval = int64_t{m_stored[Prop::AtkSpeed]} - m_rtChanges[Prop::AtkSpeed];
    return static_cast<uint32_t>(std::max<int64_t>(interval, kShortestAttackInterval));
}

void Actor::store(Prop::Index index, uint32_t value)
{
    const Range range = rangeOf(index);
    m_stored[index] = std::clamp(value, range.lowest, range.highest);
    // An override of the hook can set these two recoveries without calling itself again.
    if (index != Prop::HpRecover && index != Prop::SpRecover)
        onPropertySet();
}

void Actor::SetLv(uint16_t level)
{
    m_level = std::clamp<uint16_t>(level, 1, kMaxActorLevel);
    onPropertySet();
}

void Actor::SetClan(uint8_t clan)
{
    m_clan = std::clamp<uint8_t>(clan, 1, kClanCount);
}

void Actor::SetNowHp(uint32_t hp)
{
    m_nowHp = std::min(hp, kMaxHp);
}

void Actor::SetBattlePt(uint16_t points)
{
    m_battlePt = std::min(points, kMaxBattlePt);
    onPropertySet();
}

void Actor::SetRtBattleChangeProp(int index, int value)
{
    if (isRtIndex(index))
        m_rtChanges[index] = value;
}

uint8_t Actor::getMajorResist() const
{
    // A type of None, or an ID without a table row, ends at 0.
    if (m_type == GameConst::EActor::Hero) {
        if (const auto* hero = TABLES::Hero::find(m_id))
            return static_cast<uint8_t>(hero->majorResist);
    } else if (m_type == GameConst::EActor::Npc) {
        if (const auto* npc = TABLES::NPC::find(m_id))
            return npc->majorResist;
    }
    return 0;
}

SkillInfo* Actor::GetSkillInfo(SkillKindIndex kind)
{
    return isSlot(kind) ? &skill(kind) : nullptr;
}

const SkillInfo* Actor::GetSkillInfo(SkillKindIndex kind) const
{
    return isSlot(kind) ? &skill(kind) : nullptr;
}

SkillInfo* Actor::GetSkillInfoById(int skillId)
{
    for (SkillInfo& slot : m_skills) {
        if (slot.skillId() == skillId)
            return &slot;
    }
    return nullptr;
}

void Actor::PushDropItemID(uint16_t itemId)
{
    // 0 is what PopDropItemID returns for an empty list, so it cannot be an entry.
    if (itemId != 0)
        m_drops.push_back(itemId);
}

uint16_t Actor::PopDropItemID()
{
    if (m_drops.empty())
        return 0;
    // Last in, first out: pushing 5 and then 7 yields 7, 5 and then 0.
    const uint16_t itemId = m_drops.back();
    m_drops.pop_back();
    return itemId;
}
