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

// Applies one buff to one unit and to the hit that the unit is about to take, with damage written
// as negative numbers. SelectBuffEffect wraps the call in a BuffEffect, which first runs the
// switch for the unit itself and then, if the hit is still below 0, the switch for the hit; kinds
// unknown there go on to the caster's switch. The hit lives in the unit, so buffs applied one
// after another see each other's changes and their order matters. Time scale and the healing tied
// to a cleared buff are handled apart, in SelectBuffAdjustRate and ClearBuffEffect.
constexpr int kMinTimeScale = 250;
constexpr int kReviveTime = 3000;

void healBack(BattleUnitProtocol& unit, BattleUnitProtocol* source, int amount, int buffId)
{
    const BattleHint heal{.value = amount, .source = source, .resistance = AgainstResistance::Revive};
    unit.HPEffectedWithValue(heal, buffId, EHitSourceType::Buff, false);
}

// Widens the value to 64 bits, so that a share can be taken without overflow. An index outside the
// list gives 0, which makes the bonus built on it 0 as well.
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
        : unit_(unit), actor_(*unit.actor), buff_(buff), hit_(unit.damageInProgress), tick_(tick)
    {}

    void apply()
    {
        applyToUnit();
        // Tested after the unit's part because that part can change the hit: a fake death guard
        // sets it to 0, and nothing is left to shield or scale.
        if (hit_.value < 0)
            applyToHit();
    }

private:
    void applyToUnit();
    void applyToHit();
    void applyToCastersHit();

    /// An on-enter buff never ticks: each application uses one of its charges.
    bool isEntering() const { return !tick_ && buff_.timeMode == BuffTimeMode::OnEnter && buff_.charges > 0; }

    template <class Effect>
    void onTickOrEnter(Effect effect)
    {
        // Decided before the effect runs, so that whatever the effect does to the buff cannot
        // change whether a charge is paid. A tick pays none here.
        const bool entering = isEntering();
        if (tick_ || entering)
            effect();
        if (entering)
            buff_.consume(1, buff_.hint);
    }

    void changeHp(int value, BattleUnitProtocol* source, DamageKind kind)
    {
        unit_.HPEffectedWithValue({value, kind, source}, buff_.id, EHitSourceType::Buff, buff_.critical);
    }
    void changeHp(int value) { changeHp(value, buff_.giver, buff_.hint.kind); }
    void tickHp(int value)
    {
        if (tick_)
            changeHp(value);
    }

    // The value counts in thousandths: 50 of an amount of 2000 gives 100, and -50 gives -100,
    // which is damage.
    int shareOf(std::int64_t amount) const { return perMilleOf(amount, buff_.value); }
    // Two null sources also match, so code behind this test must still check the source before
    // using it.
    bool isFromCaster() const { return hit_.source == buff_.hint.source; }
    // Shields and immunity stand aside while this holds, which leaves the hit for the guard to
    // count.
    bool isGuarded() const { return unit_.IsHavingBuff({BuffKind::FakeDeathGuard}); }
    bool isOnNpc() const { return instanceof <NpcAI>(buff_.effectTaker); }
    HitFilter filter() const { return HitFilter{buff_.parameter}; }

    // Only the two school filters can refuse a hit here. FromCaster passes, and countHit tests it
    // separately.
    bool passesFilter() const
    {
        return (filter() != HitFilter::Physical || isPhysical(hit_.kind)) &&
               (filter() != HitFilter::Magical || isMagical(hit_.kind));
    }

    // Overwrites the whole hint, so the unit itself becomes the source and the resistance returns
    // to its default. Buffs applied later no longer see who struck.
    void replaceHit(int value, DamageKind kind) { hit_ = {value, kind, &unit_}; }
    void cancelHit() { replaceHit(0, DamageKind::None); }
    // Passes on the hit as it stands at this moment; a caller that wants the changed amount
    // reported must change it first.
    void useCharge() { buff_.consume(1, {hit_.value, hit_.kind, hit_.source}); }

    void useChargeOnEnter()
    {
        if (isEntering())
            useCharge();
    }

    // Also clears the resistance mark, which the shield and ReduceDamage leave alone when they
    // write the value directly.
    void setHit(int value)
    {
        hit_.value = value;
        hit_.resistance = AgainstResistance::None;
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

    FighterAI& unit_;
    Actor& actor_;
    TblDefBuff& buff_;
    // A reference to the unit's own damageInProgress, not a copy: writing here is how a buff
    // changes what the unit will suffer.
    BattleHint& hit_;
    bool tick_;
};

void BuffEffect::applyToUnit()
{
    const int value = buff_.value;
    switch (buff_.kind) {
    case BuffKind::Heal:
    case BuffKind::LifeSteal:
    case BuffKind::Damage: onTickOrEnter([&] { changeHp(value); }); break;
    case BuffKind::MaxHpHeal: onTickOrEnter([&] { changeHp(shareOf(actor_.GetMaxHp())); }); break;
    case BuffKind::HealFromDamage:
        // Needs a buff that was born from damage. With a hint of -400 and a value of 250 the unit
        // heals 100, with itself as the source.
        if (buff_.hint.value < 0)
            onTickOrEnter([&] { changeHp(shareOf(-buff_.hint.value), &unit_, buff_.hint.kind); });
        break;
    case BuffKind::Regenerate:
    case BuffKind::Echo: tickHp(shareOf(buff_.hint.value)); break;
    // The cap at -1 makes a tick cost at least 1 HP, even when the share of a small hit comes to
    // 0.
    case BuffKind::Poison: tickHp(std::min(shareOf(buff_.hint.value), -1)); break;
    case BuffKind::FixedDamage: tickHp(std::min(value, -1)); break;
    case BuffKind::MaxHpDamage:
        if (tick_)
            changeHp(shareOf(actor_.GetMaxHp()), buff_.hint.source, buff_.hint.kind);
        break;
    case BuffKind::GiverStrike: strikeForGiver(); break;

    case BuffKind::GainSp: onTickOrEnter([&] { unit_.SPEffectedWithValue(value, true); }); break;
    case BuffKind::DrainSp: onTickOrEnter([&] { unit_.SPEffectedWithValue(-value, true); }); break;
    case BuffKind::SpTrigger: releaseSp(); break;

    case BuffKind::Stun:
    case BuffKind::Freeze: interrupt(EInterruptKind::KnockedBack); break;
    case BuffKind::KnockDown: interrupt(EInterruptKind::Dropped); break;

    case BuffKind::RaiseStats:
    case BuffKind::LowerStats: changeProperties(value); break;
    case BuffKind::SpRaisesStats:
    // Here the stacks are the amount and the value is the rate: 500 stacks at a value of 200
    // change the property by 100. Negative stacks count as 0.
    case BuffKind::SpLowersStats: changeProperties(shareOf(std::max(buff_.stacks, 0))); break;

    case BuffKind::ReviveTrigger:
        if (unit_.IsWaitingToRevive() && !unit_.IsHavingBuff({BuffKind::Revive}))
            buff_.consume(1, {.source = &unit_});
        break;
    case BuffKind::Revive:
        // revive() sets reviveArmed, so a second pass during the same wait does not heal again.
        // Charges of 2000 make a recovery time of 5000.
        if (unit_.IsWaitingToRevive() && !unit_.reviveArmed)
            revive(shareOf(actor_.GetMaxHp()), saturatingAdd(buff_.charges, kReviveTime));
        break;
    case BuffKind::FakeDeathTrigger:
        if (unit_.IsFakingDeath() && !isGuarded())
            buff_.consume(1, {.source = &unit_});
        break;
    case BuffKind::FakeDeathGuard: guardFakeDeath(); break;

    case BuffKind::Dispel: dispel(); break;
    case BuffKind::OnLowHp: watchLowHp(); break;
    case BuffKind::DropBlueCrystal:
        if (isOnNpc())
            unit_.view->performDropItem({EItemKind::BlueCrystal, std::max(value, 1)});
        break;
    default: break;
    }
}

void BuffEffect::applyToHit()
{
    switch (buff_.kind) {
    case BuffKind::Shield:
    case BuffKind::MaxHpShield: shield(); break;
    // Pays the damage or what is left of the value, whichever is less: a hit of -80 against 50
    // pays 50, a hit of -30 pays 30.
    case BuffKind::CoinShield: payOut(EItemKind::GameMoney, std::min(-hit_.value, buff_.value)); break;
    case BuffKind::CrystalShield: payOut(EItemKind::RealMoney, 1); break;
    case BuffKind::Harden: harden(); break;
    case BuffKind::Immunity: ignoreHit(); break;
    case BuffKind::ReduceDamage:
        // A value of 300 turns -200 into -140. Values above 1000 are left out because the factor
        // would drop below 0 and turn damage into healing.
        if (passesFilter() && buff_.value <= kPerMille)
            hit_.value = perMilleOf(hit_.value, saturatingAdd(kPerMille, -buff_.value));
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
        // Hits are negative, so the record runs downwards: after -120 and -80 a value of 0 has
        // become -200.
        if (passesFilter())
            buff_.value = saturatingAdd(buff_.value, hit_.value);
        break;
    default:
        // These kinds work only on hits from the source kept in the buff's hint; hits from others
        // pass unchanged.
        if (isFromCaster())
            applyToCastersHit();
        break;
    }
}

void BuffEffect::applyToCastersHit()
{
    constexpr int kHealthyShare = 300;
    const auto scale = [this](int thousandths) {
        setHit(perMilleOf(hit_.value, thousandths));
        useChargeOnEnter();
    };
    // The measure is read from the attacker, not from the unit that carries the buff, and
    // subtracting makes the damage larger: -100 with a share of 100 becomes -200. Without a source
    // neither the hit nor the charges change.
    const auto addShareOf = [this](auto measure) {
        if (!hit_.source)
            return;
        setHit(saturatingAdd(hit_.value, -shareOf(std::invoke(measure, *hit_.source->actor))));
        useChargeOnEnter();
    };

    switch (buff_.kind) {
    case BuffKind::Execute:
        // Multiplied out in 64 bits instead of divided. At 400 of 1000 HP, 400000 exceeds 300000
        // and a hit of -200 shrinks to -60; at exactly 300 HP the buff's value sets the scale.
        scale(std::int64_t{actor_.GetNowHp()} * kPerMille > std::int64_t{actor_.GetMaxHp()} * kHealthyShare
                  ? kHealthyShare
                  : buff_.value);
        break;
    case BuffKind::ScaleDamage: scale(buff_.value); break;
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
    if (unit_.IsReady())
        return;
    // Only marks the unit. A later interrupting buff overwrites the kind, so the last one applied
    // wins.
    unit_.heavyHit = true;
    unit_.interruptKind = kind;
}

void BuffEffect::changeProperties(int change)
{
    // An index of 0 or less is an empty slot. The change is added to what is already there, so
    // several buffs on one property sum up.
    for (const int index : {buff_.firstIndex, buff_.secondIndex})
        if (index > 0)
            actor_.SetRtBattleChangeProp(index, saturatingAdd(actor_.GetRtBattleChangeProp(index), change));
}

void BuffEffect::strikeForGiver()
{
    if (!buff_.giver)
        return;
    Actor* giver = buff_.giver->actor;
    SkillInfo* attack = giver->GetSkillInfo(SkillKindIndex::NormalAttack);

    const auto attackKind = attack->record() ? DamageKind{attack->record()->damageKind} : DamageKind::None;
    // The strike takes the school of the giver's normal attack, in its buff form. An attack of
    // another kind, or one without a record, falls back to the kind in the buff's hint.
    const DamageKind kind = attackKind == DamageKind::Physical ? DamageKind::BuffPhysical
                            : attackKind == DamageKind::Magic  ? DamageKind::BuffMagic
                                                               : buff_.hint.kind;
    changeHp(shareOf(DmgResult(giver, &actor_, attack, false)), buff_.giver, kind);
}

void BuffEffect::dispel()
{
    constexpr int kAllShown = 255;
    constexpr int kFirstClass = 2;
    constexpr int kSecondClass = 4;
    // A parameter of 1 ends only the first class, 2 only the second, and other values end both.
    const bool endsFirst = buff_.parameter != 2;
    const bool endsSecond = buff_.parameter != 1;

    for (TblDefBuff* other : unit_.GetShownBuffs(kAllShown)) {
        if ((endsFirst && other->displayClass == kFirstClass) || (endsSecond && other->displayClass == kSecondClass)) {
            // Only flags the buff. It stays in the manager's list until a sweep, so the pointers
            // gathered for this loop remain valid.
            other->ended = true;
            // A totem keeps a member on whoever stands on its cells, so ending the member alone
            // would not be enough. The flag makes VisitTotems disband it.
            if (other->totem)
                other->totem->ended = true;
        }
    }
}

void BuffEffect::revive(int amount, int delay)
{
    // This flag is what the callers test, so that among several reviving buffs the first one
    // decides the amount and the delay.
    unit_.reviveArmed = true;
    unit_.recoveryTime = delay;
    healBack(unit_, &unit_, amount, buff_.id);
}

/// The guard's value counts the hits that it can still take, and its charges the time that it must hold out.
void BuffEffect::guardFakeDeath()
{
    if (unit_.IsWaitingToRevive() && !unit_.reviveArmed) {
        revive(saturate(actor_.GetMaxHp()), kReviveTime);
        buff_.persistent = false;
    }
    if (!unit_.IsFakingDeath())
        return;

    // A hit costs the guard one point whatever its size: a guard of 3 that takes -500 and -20 is
    // left with 1, and the unit loses nothing.
    if (hit_.value < 0) {
        cancelHit();
        buff_.value = std::max(buff_.value - 1, 0);
        unit_.view->performShieldChange(buff_.value);
    }

    // A hero whose guard breaks just as the time runs out is saved; an NPC is not.
    const bool isNpc = instanceof <NpcAI>(&unit_);
    // With charges and value both at 0 a hero passes (0 >= 0) and an NPC fails (0 >= 1) and dies
    // below. While time and value both remain, neither branch runs and the fake death goes on.
    if (buff_.charges == 0 && buff_.value >= (isNpc ? 1 : 0)) {
        unit_.fakeDeathEnd = FakeDeathEnd::Revive;
    } else if (buff_.value == 0) {
        if (!isNpc && buff_.consumerParent && buff_.consumerParent->kind == BuffKind::FakeDeathTrigger)
            buff_.consumerParent->charges = 0;
        unit_.fakeDeathEnd = FakeDeathEnd::Die;
        buff_.persistent = false;
    }
}

void BuffEffect::watchLowHp()
{
    const std::int64_t maxHp = actor_.GetMaxHp();
    // The test for a positive maximum must come first, as it protects the division. 150 of 1000 HP
    // gives 150, which fires at a value of 200. Living children block another charge.
    if (maxHp > 0 && std::int64_t{actor_.GetNowHp()} * kPerMille / maxHp <= buff_.value &&
        buff_.consumerChildren.empty())
        useCharge();
}

void BuffEffect::releaseSp()
{
    if (buff_.stacks <= 0)
        return;
    // Hands the gathered stacks on without using a charge. They are read before they are cleared,
    // and clearing them keeps the next pass from releasing them twice.
    buff_.consume(0, {.value = buff_.stacks, .source = &unit_});
    buff_.stacks = 0;
}

// Effects on the hit in progress

void BuffEffect::shield()
{
    if (isGuarded() || !passesFilter())
        return;
    // A shield of 100 against -30 keeps 70 and cancels the hit; against -130 it falls to 0 and
    // lets -30 through.
    const int balance = saturatingAdd(hit_.value, buff_.value);
    buff_.value = std::max(balance, 0);
    if (balance > 0)
        cancelHit();
    else
        hit_.value = balance;
    unit_.view->performShieldChange(buff_.value);
}

void BuffEffect::payOut(EItemKind loot, int amount)
{
    if (!isOnNpc() || !passesFilter())
        return;
    buff_.value = saturatingAdd(buff_.value, -amount);
    cancelHit();
    unit_.view->performDropItem({loot, amount});
    unit_.view->performShieldChange(buff_.value);
}

/// The filter names the school that still scratches; the other one does nothing.
void BuffEffect::harden()
{
    const DamageKind kind = isPhysical(hit_.kind)  ? DamageKind::BuffPhysical
                            : isMagical(hit_.kind) ? DamageKind::BuffMagic
                                                   : DamageKind::None;
    // A hit of the filtered school shrinks to 1 damage and one of the other school is cancelled. A
    // hit of neither school stays as it is under a school filter.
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
    const std::int64_t hp = actor_.GetNowHp();
    // With 100 HP a hit of -99 leaves 1, so the buff loses its charges unused; -100 counts as
    // lethal and uses one. Shields applied earlier have already lowered the amount seen here.
    if (hp == 0 || hp + hit_.value > 0)
        buff_.charges = 0;
    else
        useCharge();
}

void BuffEffect::countHit()
{
    if (!passesFilter() || (filter() == HitFilter::FromCaster && !isFromCaster()))
        return;
    // With a value of 3 the third matching hit uses the charge and counting starts again from 0.
    if (++buff_.stacks >= buff_.value) {
        useCharge();
        buff_.stacks = 0;
    }
}

void BuffEffect::rewardDamage()
{
    if (!isOnNpc() || buff_.value <= 0)
        return;
    const auto payFor = [this](std::int64_t damage, int (Actor::*paid)() const, void (Actor::*addPaid)(int)) {
        // Pays once for each full value that the total has passed. At a value of 1000 and 2500
        // damage it pays twice and stops, as 3000 is not below 2500; exactly 1000 pays nothing.
        // The check for a positive value above keeps this loop finite.
        while (buff_.value * (std::int64_t{(actor_.*paid)()} + 1) < damage) {
            useCharge();
            (actor_.*addPaid)(1);
        }
    };

    const std::int64_t physical = actor_.GetTotalPhysicDmg();
    const std::int64_t magic = actor_.GetTotalMagicDmg();
    if (filter() == HitFilter::Physical && !isMagical(hit_.kind))
        payFor(physical, &Actor::GetTotalPhysicReward, &Actor::AddTotalPhysicReward);
    else if (filter() == HitFilter::Magical && !isPhysical(hit_.kind))
        payFor(magic, &Actor::GetTotalMagicReward, &Actor::AddTotalMagicReward);
    else if (filter() == HitFilter::Any)
        payFor(saturate(physical + magic), &Actor::GetTotalDmgReward, &Actor::AddTotalDmgReward);
}

void BuffEffect::addBonusOfStat()
{
    // A second index other than 0 takes the property from the buff's own taker, otherwise from the
    // attacker.
    const BattleUnitProtocol* owner = buff_.secondIndex != 0 ? buff_.effectTaker : hit_.source;
    if (!owner)
        return;
    setHit(saturatingAdd(hit_.value, -shareOf(propertyOf(*owner->actor, buff_.firstIndex))));
    if (isEntering())
        buff_.consume(1, {0, hit_.kind, hit_.source});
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
    // The shield's value has worn down, so its full strength is worked out again from the record:
    // 100 plus 20 per level at level 5 is 200, and with 50 left the heal is 150.
    const std::int64_t full = std::int64_t{own->baseValue} + std::int64_t{own->valuePerLevel} * shield.level;
    healBack(unit, shield.giver, saturate(full - shield.value), kAbsorbedHealId);
}

} // namespace

namespace ActionEffectSelector {

void SelectBuffEffect(FighterAI& unit, TblDefBuff& buff, bool tick)
{
    const int valueBefore = buff.value;
    BuffEffect(unit, buff, tick).apply();
    // Written back only on a change. Otherwise an untouched member at 100 would overwrite the 70
    // that another member has just left in the totem.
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
        // A value of 1000 is normal speed and differences add up: 1300 and then 800 give 1100. A
        // scale of 0 from a stun is left alone, so the stun holds in whichever order the buffs
        // come.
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
    // What follows is for a unit that stands at 0 HP but does not count as dead; it gets HP back
    // when its revive or fake death buff is cleared.
    if (unit.IsDead() || unit.actor->GetNowHp() != 0)
        return;

    const std::int64_t maxHp = unit.actor->GetMaxHp();
    if (buff.kind == BuffKind::ReviveTrigger || buff.kind == BuffKind::Revive)
        healBack(unit, &unit, saturate(maxHp * buff.value / 100), buff.id);
    else if (buff.kind == BuffKind::FakeDeathTrigger || buff.kind == BuffKind::FakeDeathGuard)
        healBack(unit, &unit, saturate(maxHp), buff.id);
}

} // namespace ActionEffectSelector
