// What each kind of buff does to its unit.
#include "battle/Arithmetic.h"
#include "battle/BattleTables.h"
#include "battle/Formulas.h"
#include "battle/buffs/TblDefBuff.h"
#include "battle/skills/ActionEffectSelector.h"
#include "battle/units/NpcAI.h"
#include "data/hero/Actor.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kMinTimeScale = 250;
constexpr int kReviveTime = 3000;

void healBack(BattleUnitProtocol& unit, BattleUnitProtocol* source, int amount, int buffId)
{
    const BattleHint heal{.value = amount, .source = source, .resistance = AgainstResistance::Revive};
    unit.HPEffectedWithValue(heal, buffId, EHitSourceType::Buff, false);
}

std::int64_t propertyOf(const Actor& actor, int index)
{
    switch (index) {
    case Prop::MaxHp: return actor.GetMaxHp();
    case Prop::PhysicAtk: return actor.GetPhysicAtk();
    case Prop::MagicAtk: return actor.GetMagicAtk();
    case Prop::PhysicDef: return actor.GetPhysicDef();
    case Prop::MagicDef: return actor.GetMagicDef();
    case Prop::CriticalPhyAtk: return actor.GetCriticalPhyAtkVal();
    case Prop::CriticalMagAtk: return actor.GetCriticalMagAtkVal();
    default: return 0;
    }
}

/// One application of a buff to a unit.
class BuffEffect {
public:
    BuffEffect(FighterAI& unit, TblDefBuff& buff, bool tick)
        : m_unit(unit), m_actor(*unit.actor), m_buff(buff), m_hit(unit.damageInProgress), m_tick(tick)
    {}

    void apply()
    {
        applyToUnit();
        if (m_hit.value < 0)
            applyToHit();
    }

private:
    void applyToUnit();
    void applyToHit();
    void applyToCastersHit();

    /// An on-enter buff never ticks: each application uses one of its charges.
    bool isEntering() const { return !m_tick && m_buff.timeMode == BuffTimeMode::OnEnter && m_buff.charges > 0; }

    template <class Effect>
    void onTickOrEnter(Effect effect)
    {
        const bool entering = isEntering();
        if (m_tick || entering)
            effect();
        if (entering)
            m_buff.consume(1, m_buff.hint);
    }

    void changeHp(int value, BattleUnitProtocol* source, DamageKind kind)
    {
        m_unit.HPEffectedWithValue({value, kind, source}, m_buff.id, EHitSourceType::Buff, m_buff.critical);
    }
    void changeHp(int value) { changeHp(value, m_buff.giver, m_buff.hint.kind); }
    void tickHp(int value)
    {
        if (m_tick)
            changeHp(value);
    }

    int shareOf(std::int64_t amount) const { return perMilleOf(amount, m_buff.value); }
    bool isFromCaster() const { return m_hit.source == m_buff.hint.source; }
    bool isGuarded() const { return m_unit.IsHavingBuff({BuffKind::FakeDeathGuard}); }
    bool isOnNpc() const { return instanceof <NpcAI>(m_buff.effectTaker); }
    HitFilter filter() const { return HitFilter{m_buff.parameter}; }

    bool passesFilter() const
    {
        return (filter() != HitFilter::Physical || isPhysical(m_hit.kind)) &&
               (filter() != HitFilter::Magical || isMagical(m_hit.kind));
    }

    void replaceHit(int value, DamageKind kind) { m_hit = {value, kind, &m_unit}; }
    void cancelHit() { replaceHit(0, DamageKind::None); }
    void useCharge() { m_buff.consume(1, {m_hit.value, m_hit.kind, m_hit.source}); }

    void useChargeOnEnter()
    {
        if (isEntering())
            useCharge();
    }

    void setHit(int value)
    {
        m_hit.value = value;
        m_hit.resistance = AgainstResistance::None;
    }

    void interrupt(EInterruptKind kind);
    void changeProperties(int change);
    void strikeForGiver();
    void dispel();
    void revive(int amount, int delay);
    void guardFakeDeath();
    void watchLowHp();
    void releaseSp();

    void shield();
    void payOut(EItemKind loot, int amount);
    void harden();
    void ignoreHit();
    void answerLethalHit();
    void countHit();
    void rewardDamage();
    void addBonusOfStat();

    FighterAI& m_unit;
    Actor& m_actor;
    TblDefBuff& m_buff;
    BattleHint& m_hit;
    bool m_tick;
};

void BuffEffect::applyToUnit()
{
    const int value = m_buff.value;
    switch (m_buff.kind) {
    case BuffKind::Heal:
    case BuffKind::LifeSteal:
    case BuffKind::Damage: onTickOrEnter([&] { changeHp(value); }); break;
    case BuffKind::MaxHpHeal: onTickOrEnter([&] { changeHp(shareOf(m_actor.GetMaxHp())); }); break;
    case BuffKind::HealFromDamage:
        if (m_buff.hint.value < 0)
            onTickOrEnter([&] { changeHp(shareOf(-m_buff.hint.value), &m_unit, m_buff.hint.kind); });
        break;
    case BuffKind::Regenerate:
    case BuffKind::Echo: tickHp(shareOf(m_buff.hint.value)); break;
    case BuffKind::Poison: tickHp(std::min(shareOf(m_buff.hint.value), -1)); break;
    case BuffKind::FixedDamage: tickHp(std::min(value, -1)); break;
    case BuffKind::MaxHpDamage:
        if (m_tick)
            changeHp(shareOf(m_actor.GetMaxHp()), m_buff.hint.source, m_buff.hint.kind);
        break;
    case BuffKind::GiverStrike: strikeForGiver(); break;

    case BuffKind::GainSp: onTickOrEnter([&] { m_unit.SPEffectedWithValue(value, true); }); break;
    case BuffKind::DrainSp: onTickOrEnter([&] { m_unit.SPEffectedWithValue(-value, true); }); break;
    case BuffKind::SpTrigger: releaseSp(); break;

    case BuffKind::Stun:
    case BuffKind::Freeze: interrupt(EInterruptKind::KnockedBack); break;
    case BuffKind::KnockDown: interrupt(EInterruptKind::Dropped); break;

    case BuffKind::RaiseStats:
    case BuffKind::LowerStats: changeProperties(value); break;
    case BuffKind::SpRaisesStats:
    case BuffKind::SpLowersStats: changeProperties(shareOf(std::max(m_buff.stacks, 0))); break;

    case BuffKind::ReviveTrigger:
        if (m_unit.IsWaitingToRevive() && !m_unit.IsHavingBuff({BuffKind::Revive}))
            m_buff.consume(1, {.source = &m_unit});
        break;
    case BuffKind::Revive:
        if (m_unit.IsWaitingToRevive() && !m_unit.reviveArmed)
            revive(shareOf(m_actor.GetMaxHp()), saturatingAdd(m_buff.charges, kReviveTime));
        break;
    case BuffKind::FakeDeathTrigger:
        if (m_unit.IsFakingDeath() && !isGuarded())
            m_buff.consume(1, {.source = &m_unit});
        break;
    case BuffKind::FakeDeathGuard: guardFakeDeath(); break;

    case BuffKind::Dispel: dispel(); break;
    case BuffKind::OnLowHp: watchLowHp(); break;
    case BuffKind::DropBlueCrystal:
        if (isOnNpc())
            m_unit.view->performDropItem({EItemKind::BlueCrystal, std::max(value, 1)});
        break;
    default: break;
    }
}

void BuffEffect::applyToHit()
{
    switch (m_buff.kind) {
    case BuffKind::Shield:
    case BuffKind::MaxHpShield: shield(); break;
    case BuffKind::CoinShield: payOut(EItemKind::GameMoney, std::min(-m_hit.value, m_buff.value)); break;
    case BuffKind::CrystalShield: payOut(EItemKind::RealMoney, 1); break;
    case BuffKind::Harden: harden(); break;
    case BuffKind::Immunity: ignoreHit(); break;
    case BuffKind::ReduceDamage:
        if (passesFilter() && m_buff.value <= kPerMille)
            m_hit.value = perMilleOf(m_hit.value, saturatingAdd(kPerMille, -m_buff.value));
        break;

    case BuffKind::OnCritTaken:
    case BuffKind::OnKilled: useCharge(); break;
    case BuffKind::OnHitTaken:
        if (passesFilter())
            useCharge();
        break;
    case BuffKind::OnLethalHit: answerLethalHit(); break;
    case BuffKind::CountHitsTaken: countHit(); break;
    case BuffKind::DamageReward: rewardDamage(); break;
    case BuffKind::RecordDamage:
        if (passesFilter())
            m_buff.value = saturatingAdd(m_buff.value, m_hit.value);
        break;
    default:
        if (isFromCaster())
            applyToCastersHit();
        break;
    }
}

void BuffEffect::applyToCastersHit()
{
    constexpr int kHealthyShare = 300;
    const auto scale = [this](int thousandths) {
        setHit(perMilleOf(m_hit.value, thousandths));
        useChargeOnEnter();
    };
    const auto addShareOf = [this](auto measure) {
        if (!m_hit.source)
            return;
        setHit(saturatingAdd(m_hit.value, -shareOf(std::invoke(measure, *m_hit.source->actor))));
        useChargeOnEnter();
    };

    switch (m_buff.kind) {
    case BuffKind::Execute:
        scale(std::int64_t{m_actor.GetNowHp()} * kPerMille > std::int64_t{m_actor.GetMaxHp()} * kHealthyShare
                  ? kHealthyShare
                  : m_buff.value);
        break;
    case BuffKind::ScaleDamage: scale(m_buff.value); break;
    case BuffKind::BonusByMaxHp: addShareOf(&Actor::GetMaxHp); break;
    case BuffKind::BonusByLostHp:
        addShareOf([](const Actor& source) { return std::int64_t{source.GetMaxHp()} - source.GetNowHp(); });
        break;
    case BuffKind::BonusByPhysicalDef: addShareOf(&Actor::GetPhysicDef); break;
    case BuffKind::BonusByMagicDef: addShareOf(&Actor::GetMagicDef); break;
    case BuffKind::BonusByStat: addBonusOfStat(); break;
    case BuffKind::OnDodge: useCharge(); break;
    case BuffKind::CountHitsDealt: countHit(); break;
    default: break;
    }
}

// Effects on the unit

void BuffEffect::interrupt(EInterruptKind kind)
{
    if (m_unit.IsReady())
        return;
    m_unit.heavyHit = true;
    m_unit.interruptKind = kind;
}

void BuffEffect::changeProperties(int change)
{
    for (const int index : {m_buff.firstIndex, m_buff.secondIndex})
        if (index > 0)
            m_actor.SetRtBattleChangeProp(index, saturatingAdd(m_actor.GetRtBattleChangeProp(index), change));
}

void BuffEffect::strikeForGiver()
{
    if (!m_buff.giver)
        return;
    Actor* giver = m_buff.giver->actor;
    SkillInfo* attack = giver->GetSkillInfo(SkillKindIndex::NormalAttack);

    const auto attackKind = attack->record() ? DamageKind{attack->record()->damageKind} : DamageKind::None;
    const DamageKind kind = attackKind == DamageKind::Physical ? DamageKind::BuffPhysical
                            : attackKind == DamageKind::Magic  ? DamageKind::BuffMagic
                                                               : m_buff.hint.kind;
    changeHp(shareOf(DmgResult(giver, &m_actor, attack, false)), m_buff.giver, kind);
}

void BuffEffect::dispel()
{
    constexpr int kAllShown = 255;
    constexpr int kFirstClass = 2;
    constexpr int kSecondClass = 4;
    const bool endsFirst = m_buff.parameter != 2;
    const bool endsSecond = m_buff.parameter != 1;

    for (TblDefBuff* other : m_unit.GetShownBuffs(kAllShown)) {
        if ((endsFirst && other->displayClass == kFirstClass) || (endsSecond && other->displayClass == kSecondClass)) {
            other->ended = true;
            if (other->totem)
                other->totem->ended = true;
        }
    }
}

void BuffEffect::revive(int amount, int delay)
{
    m_unit.reviveArmed = true;
    m_unit.recoveryTime = delay;
    healBack(m_unit, &m_unit, amount, m_buff.id);
}

/// The guard's value counts the hits that it can still take, and its charges the time that it must hold out.
void BuffEffect::guardFakeDeath()
{
    if (m_unit.IsWaitingToRevive() && !m_unit.reviveArmed) {
        revive(saturate(m_actor.GetMaxHp()), kReviveTime);
        m_buff.persistent = false;
    }
    if (!m_unit.IsFakingDeath())
        return;

    if (m_hit.value < 0) {
        cancelHit();
        m_buff.value = std::max(m_buff.value - 1, 0);
        m_unit.view->performShieldChange(m_buff.value);
    }

    // A hero whose guard breaks just as the time runs out is saved; an NPC is not.
    const bool isNpc = instanceof <NpcAI>(&m_unit);
    if (m_buff.charges == 0 && m_buff.value >= (isNpc ? 1 : 0)) {
        m_unit.fakeDeathEnd = FakeDeathEnd::Revive;
    } else if (m_buff.value == 0) {
        if (!isNpc && m_buff.consumerParent && m_buff.consumerParent->kind == BuffKind::FakeDeathTrigger)
            m_buff.consumerParent->charges = 0;
        m_unit.fakeDeathEnd = FakeDeathEnd::Die;
        m_buff.persistent = false;
    }
}

void BuffEffect::watchLowHp()
{
    const std::int64_t maxHp = m_actor.GetMaxHp();
    if (maxHp > 0 && std::int64_t{m_actor.GetNowHp()} * kPerMille / maxHp <= m_buff.value &&
        m_buff.consumerChildren.empty())
        useCharge();
}

void BuffEffect::releaseSp()
{
    if (m_buff.stacks <= 0)
        return;
    m_buff.consume(0, {.value = m_buff.stacks, .source = &m_unit});
    m_buff.stacks = 0;
}

// Effects on the hit in progress

void BuffEffect::shield()
{
    if (isGuarded() || !passesFilter())
        return;
    const int balance = saturatingAdd(m_hit.value, m_buff.value);
    m_buff.value = std::max(balance, 0);
    if (balance > 0)
        cancelHit();
    else
        m_hit.value = balance;
    m_unit.view->performShieldChange(m_buff.value);
}

void BuffEffect::payOut(EItemKind loot, int amount)
{
    if (!isOnNpc() || !passesFilter())
        return;
    m_buff.value = saturatingAdd(m_buff.value, -amount);
    cancelHit();
    m_unit.view->performDropItem({loot, amount});
    m_unit.view->performShieldChange(m_buff.value);
}

/// The filter names the school that still scratches; the other one does nothing.
void BuffEffect::harden()
{
    const DamageKind kind = isPhysical(m_hit.kind)  ? DamageKind::BuffPhysical
                            : isMagical(m_hit.kind) ? DamageKind::BuffMagic
                                                    : DamageKind::None;
    if (passesFilter())
        replaceHit(-1, kind);
    else if (kind != DamageKind::None)
        cancelHit();
}

void BuffEffect::ignoreHit()
{
    if (isGuarded())
        return;
    if (passesFilter()) {
        replaceHit(0, filter() == HitFilter::Physical  ? DamageKind::BuffPhysical
                      : filter() == HitFilter::Magical ? DamageKind::BuffMagic
                                                       : DamageKind::None);
    }
    useChargeOnEnter();
}

void BuffEffect::answerLethalHit()
{
    const std::int64_t hp = m_actor.GetNowHp();
    if (hp == 0 || hp + m_hit.value > 0)
        m_buff.charges = 0;
    else
        useCharge();
}

void BuffEffect::countHit()
{
    if (!passesFilter() || (filter() == HitFilter::FromCaster && !isFromCaster()))
        return;
    if (++m_buff.stacks >= m_buff.value) {
        useCharge();
        m_buff.stacks = 0;
    }
}

void BuffEffect::rewardDamage()
{
    if (!isOnNpc() || m_buff.value <= 0)
        return;
    const auto payFor = [this](std::int64_t damage, int (Actor::*paid)() const, void (Actor::*addPaid)(int)) {
        while (m_buff.value * (std::int64_t{(m_actor.*paid)()} + 1) < damage) {
            useCharge();
            (m_actor.*addPaid)(1);
        }
    };

    const std::int64_t physical = m_actor.GetTotalPhysicDmg();
    const std::int64_t magic = m_actor.GetTotalMagicDmg();
    if (filter() == HitFilter::Physical && !isMagical(m_hit.kind))
        payFor(physical, &Actor::GetTotalPhysicReward, &Actor::AddTotalPhysicReward);
    else if (filter() == HitFilter::Magical && !isPhysical(m_hit.kind))
        payFor(magic, &Actor::GetTotalMagicReward, &Actor::AddTotalMagicReward);
    else if (filter() == HitFilter::Any)
        payFor(saturate(physical + magic), &Actor::GetTotalDmgReward, &Actor::AddTotalDmgReward);
}

void BuffEffect::addBonusOfStat()
{
    const BattleUnitProtocol* owner = m_buff.secondIndex != 0 ? m_buff.effectTaker : m_hit.source;
    if (!owner)
        return;
    setHit(saturatingAdd(m_hit.value, -shareOf(propertyOf(*owner->actor, m_buff.firstIndex))));
    if (isEntering())
        m_buff.consume(1, {0, m_hit.kind, m_hit.source});
}

/// A shield that leaves buff 1 behind heals what it absorbed.
void healAbsorbedDamage(BattleUnitProtocol& unit, const TblDefBuff& shield)
{
    constexpr int kAbsorbedHealId = 1;
    if (shield.extendedId != kAbsorbedHealId)
        return;
    const auto* own = findBuffRecord(shield.id);
    const auto* heal = findBuffRecord(kAbsorbedHealId);
    if (!own || !heal || !heal->has(TABLES::TBuffDataType::PassesValueOn))
        return;
    const std::int64_t full = std::int64_t{own->baseValue} + std::int64_t{own->valuePerLevel} * shield.level;
    healBack(unit, shield.giver, saturate(full - shield.value), kAbsorbedHealId);
}

} // namespace

namespace ActionEffectSelector {

void SelectBuffEffect(FighterAI& unit, TblDefBuff& buff, bool tick)
{
    const int valueBefore = buff.value;
    BuffEffect(unit, buff, tick).apply();
    if (buff.totem && buff.value != valueBefore)
        buff.totem->value = buff.value;
}

void SelectBuffAdjustRate(BattleUnitProtocol& unit, const TblDefBuff& buff)
{
    switch (buff.kind) {
    case BuffKind::Stun:
    case BuffKind::Freeze:
    case BuffKind::KnockDown: unit.timeScale = 0; break;
    case BuffKind::Haste:
    case BuffKind::Slow:
        if (unit.timeScale != 0)
            unit.timeScale = std::max(saturatingAdd(unit.timeScale - kPerMille, buff.value), kMinTimeScale);
        break;
    default: break;
    }
}

void ClearBuffEffect(BattleUnitProtocol& unit, const TblDefBuff& buff)
{
    if (buff.kind == BuffKind::Shield)
        healAbsorbedDamage(unit, buff);
    if (unit.IsDead() || unit.actor->GetNowHp() != 0)
        return;

    const std::int64_t maxHp = unit.actor->GetMaxHp();
    if (buff.kind == BuffKind::ReviveTrigger || buff.kind == BuffKind::Revive)
        healBack(unit, &unit, saturate(maxHp * buff.value / 100), buff.id);
    else if (buff.kind == BuffKind::FakeDeathTrigger || buff.kind == BuffKind::FakeDeathGuard)
        healBack(unit, &unit, saturate(maxHp), buff.id);
}

} // namespace ActionEffectSelector
