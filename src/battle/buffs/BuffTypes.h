// Names for the numbers in a buff record, and the ids of the buffs that need no record.
#pragma once

#include <cstdint>

/// What a buff does. "v" is its value; "the caster" is the source of the hint that the buff was made with.
enum class BuffKind : std::uint8_t {
    None = 0,
    Heal = 1,                ///< v HP a tick.
    Stun = 2,                ///< Interrupts and stops the unit's clock.
    Haste = 3,               ///< Time scale + v - 1000.
    Slow = 4,                ///< The same, with a value that falls with the level.
    Freeze = 5,              ///< As `Stun`.
    ReviveTrigger = 6,       ///< At 0 HP the unit waits for a `Revive` in place of dying.
    Poison = 7,              ///< v thousandths of the hit that brought it, a tick; at least 1.
    RaiseStats = 8,          ///< Two properties + v.
    LowerStats = 9,          ///< The same, with the record's value negated.
    GainSp = 10,             ///< v SP a tick.
    DrainSp = 11,            ///< -v SP a tick.
    Shield = 13,             ///< Absorbs v damage.
    Regenerate = 14,         ///< v thousandths of the heal that brought it, a tick.
    LifeSteal = 15,          ///< Heals the attacker by its life-steal share of the hit.
    Taunted = 16,            ///< Single attacks go to the giver.
    Revive = 18,             ///< Ends the revive wait with v thousandths of the maximum HP.
    FakeDeathTrigger = 19,   ///< At 0 HP the unit fakes death under a `FakeDeathGuard`.
    FakeDeathGuard = 20,     ///< Revives the unit if it outlasts v hits.
    Execute = 21,            ///< Scales the caster's hits: 30% on a healthy unit, else v thousandths.
    MaxHpDamage = 22,        ///< v thousandths of the maximum HP a tick.
    CoinShield = 23,         ///< An NPC pays damage out as game money.
    CrystalShield = 24,      ///< An NPC pays a crystal for each hit.
    Harden = 25,             ///< Hits deal 1 or nothing.
    Echo = 26,               ///< v thousandths of the hit that brought it, a tick.
    Immunity = 27,           ///< Cancels hits.
    ScaleDamage = 28,        ///< Scales the caster's hits by v thousandths.
    MaxHpHeal = 29,          ///< v thousandths of the maximum HP a tick.
    HealFromDamage = 30,     ///< Heals v thousandths of the damage that brought it.
    GiverStrike = 31,        ///< v thousandths of the giver's normal attack, whenever it is applied.
    Silence = 32,            ///< Normal attacks only.
    HealBlock = 33,          ///< Heals do nothing.
    FixedDamage = 34,        ///< v HP a tick; at least 1 damage.
    KnockDown = 35,          ///< As `Stun`, with its own interrupt.
    Control = 36,            ///< Only shown, but refused by `ControlImmunity`.
    Dispel = 37,             ///< Ends the unit's dispellable buffs.
    OnCritTaken = 38,        ///< Uses a charge on a critical hit.
    BonusByMaxHp = 39,       ///< The caster's hits gain v thousandths of its maximum HP,
    BonusByLostHp = 40,      ///< of its lost HP,
    BonusByPhysicalDef = 41, ///< of its physical defence,
    BonusByMagicDef = 42,    ///< or of its magic defence.
    HealReverse = 43,        ///< Heals wound.
    MaxHpShield = 44,        ///< A `Shield` of v thousandths of the maximum HP.
    OnKilled = 45,           ///< Uses a charge on the killing hit, after it lands.
    OnHitTaken = 46,         ///< Uses a charge on a hit.
    Untargetable = 47,       ///< Left out of every target list.
    OnLethalHit = 48,        ///< Uses a charge on a killing hit, before it lands; any other hit spends it.
    ReduceDamage = 50,       ///< Takes v thousandths off each hit.
    OnDodge = 51,            ///< Uses a charge when the caster's attack is dodged.
    SpRaisesStats = 52,      ///< Swallows SP gains; two properties + v for each 1000 swallowed.
    OnLowHp = 54,            ///< Uses a charge at v thousandths of the maximum HP or less.
    SpLowersStats = 56,      ///< As `SpRaisesStats`, with the record's value negated.
    DamageReward = 57,       ///< An NPC uses a charge for each v damage it has taken.
    DropBlueCrystal = 58,    ///< An NPC drops v blue crystals.
    SpTrigger = 59,          ///< Swallows SP gains and makes its consumer buff for them.
    ControlImmunity = 62,    ///< Refuses stuns, slows, silence and the like.
    CountHitsTaken = 63,     ///< Uses a charge on every v-th hit taken.
    CountHitsDealt = 64,     ///< Uses a charge on every v-th hit dealt.
    RecordDamage = 65,       ///< Sums the damage taken, for its follow-up buffs.
    Damage = 66,             ///< A `Heal` with the record's value negated.
    BonusByStat = 67,        ///< The caster's hits gain v thousandths of a chosen property.
};

/// When a buff ticks and how its charges run down. In the timed modes the charges are milliseconds.
enum class BuffTimeMode : std::uint8_t {
    Never = 0,
    Once = 1,
    PerRound = 2,
    Every1s = 3, ///< Timed; makes its consumer buff in every step.
    Permanent = 4,
    OnEnter = 5, ///< Lasts while it has charges, which only its effect uses.
    Every3s = 6,
    Every5s = 7,
    Every7s = 8,
    AtEnd = 9,          ///< Timed; ticks once, as its time runs out.
    PulseEachStep = 10, ///< Timed; the pulses make their consumer buff only when they tick.
    Pulse3s = 11,
    Pulse5s = 12,
    Pulse7s = 13,
};

/// The modes `Every1s` to `Every7s`.
constexpr bool isPeriodic(BuffTimeMode mode)
{
    return mode == BuffTimeMode::Every1s || mode == BuffTimeMode::Every3s || mode == BuffTimeMode::Every5s ||
           mode == BuffTimeMode::Every7s;
}

constexpr bool isPulse(BuffTimeMode mode)
{
    return mode >= BuffTimeMode::PulseEachStep && mode <= BuffTimeMode::Pulse7s;
}

/// Milliseconds between the ticks of a mode that has a fixed period, else 0.
constexpr int periodOf(BuffTimeMode mode)
{
    switch (mode) {
    case BuffTimeMode::Every1s: return 1000;
    case BuffTimeMode::Every3s:
    case BuffTimeMode::Pulse3s: return 3000;
    case BuffTimeMode::Every5s:
    case BuffTimeMode::Pulse5s: return 5000;
    case BuffTimeMode::Every7s:
    case BuffTimeMode::Pulse7s: return 7000;
    default: return 0;
    }
}

/// The modes whose remaining time the battle clock watches.
constexpr bool isCountdown(BuffTimeMode mode)
{
    return isPeriodic(mode) || mode == BuffTimeMode::AtEnd;
}

/// What an action must do to grant a buff. A reflected buff is given by the action's target.
enum class BuffTrigger : std::uint8_t {
    Always = 0, ///< Granted as soon as the action is queued.
    OnHit = 1,
    OnCritical = 2,
    ReflectOnDamage = 3,
    ReflectOnKill = 4,
    ReflectOnCritical = 5,
    ReflectAtOnce = 6, ///< As `ReflectOnDamage`, granted as soon as the action is queued.
};

/// Which hits a reactive buff answers. Any other value means every hit.
enum class HitFilter : std::uint8_t { Any = 0, Physical = 1, Magical = 2, FromCaster = 3 };

/// Ids that an action may carry among its buff ids: markers, and orders to the buff manager.
enum class SystemBuffId : int {
    Switching = 1001,
    Resting = 1002,
    EndSwitching = 1003,
    EndResting = 1004,
    EnterComplete = 1005,
    Combo = 1006,
    JoinCombo = 1007,
    ReleaseCombo = 1008,
    Idle = 1009,
    Resisted = 1010,
};

constexpr bool isSystemBuffId(int id)
{
    return id >= 1000 && id <= 2000;
}
