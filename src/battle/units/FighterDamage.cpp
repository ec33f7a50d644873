// The road of a heal or a hit through a fighter's buffs.
#include "battle/buffs/BuffManager.h"
#include "battle/units/FighterAI.h"
#include "data/hero/Actor.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The most that one hit can take, applied after the strengthening and weakening buffs.
constexpr int kMaxHit = 25000;

} // namespace

// The sign decides the road: below 0 is damage, above 0 a heal, and 0 only shows a hit without
// effect.
void FighterAI::HPEffectedWithValue(BattleHint hint, int sourceId, EHitSourceType sourceType, bool critical)
{
    const Hit hit{hint, sourceId, sourceType, critical};
    if (hint.value < 0) {
        TakeDamage(hit);
        return;
    }
    if (ShowsHits())
        view->performHit(sourceType, sourceId, hint.value > 0 ? EHitKind::Heal : EHitKind::NoEffect);
    if (hint.value > 0)
        TakeHeal(hit);
}

void FighterAI::AttackMissed(BattleHint, bool)
{
    view->performMiss();
}

void FighterAI::AttackDodged(BattleHint hint, bool)
{
    // Buff effects find the hit in damageInProgress, so it is set for the OnDodge buffs and
    // emptied again afterwards.
    damageInProgress = hint;
    TakeEffects({BuffKind::OnDodge});
    damageInProgress = {};
    view->performDodge();
}

void FighterAI::LoseHp(int amount)
{
    const auto loss = static_cast<std::uint32_t>(std::abs(amount));
    // HP is unsigned, so it is compared before subtracting: 100 less 250 would wrap around instead
    // of stopping at 0.
    actor->SetNowHp(actor->GetNowHp() > loss ? actor->GetNowHp() - loss : 0);
}

void FighterAI::TakeHeal(const Hit& hit)
{
    const int amount = hit.hint.value;
    // A unit that fakes its death takes heals from itself alone.
    if (IsDead() || (IsFakingDeath() && hit.hint.source != this))
        return;

    // A revival passes both HealBlock and HealReverse; for other heals the block is tested first
    // and wins.
    const bool revival = hit.hint.resistance == AgainstResistance::Revive;
    if (!revival && IsHavingBuff({BuffKind::HealBlock})) {
        view->performHPChange(0, AgainstResistance::None, false);
    } else if (!revival && IsHavingBuff({BuffKind::HealReverse})) {
        LoseHp(amount);
        view->performHPChange(-amount, AgainstResistance::None, false);
    } else {
        OnHealed(amount);
        // HP stops at the maximum, but the view gets the full amount: 100 on 950 of 1000 ends at
        // 1000 and shows 100.
        const std::int64_t healed = std::int64_t{actor->GetNowHp()} + amount;
        actor->SetNowHp(static_cast<std::uint32_t>(std::min<std::int64_t>(healed, actor->GetMaxHp())));
        view->performHPChange(amount, hit.hint.resistance, false);
    }
}

void FighterAI::TakeDamage(const Hit& hit)
{
    damageInProgress = hit.hint;
    FilterDamage(hit);

    // A hit that was absorbed whole stops here, without reactions or AfterDamage.
    if (damageInProgress.value != 0) {
        if (std::abs(damageInProgress.value) >= kMaxHit)
            damageInProgress.value = -kMaxHit;
        // Runs after the cap, so these buffs see the value that is about to land and can still
        // change it.
        TakeEffects({BuffKind::OnLethalHit});

        // Must be read before LandDamage, or a killing blow would look like a hit on a unit
        // already at 0 HP.
        const bool wasAlive = actor->GetNowHp() > 0;
        LandDamage(hit, damageInProgress.value);
        if (damageInProgress.value < 0)
            ReactToDamage(hit, wasAlive);
        AfterDamage();
    }
    damageInProgress = {};
}

/// First what strengthens the hit, then what weakens it, then what may stop it.
void FighterAI::FilterDamage(const Hit& hit)
{
    TakeEffects({BuffKind::Execute, BuffKind::ScaleDamage, BuffKind::BonusByMaxHp, BuffKind::BonusByLostHp,
                 BuffKind::BonusByPhysicalDef, BuffKind::BonusByMagicDef, BuffKind::BonusByStat});
    TakeEffects({BuffKind::ReduceDamage});
    Absorb(hit, BuffKind::Immunity, {.showZero = true, .showImmunity = true});
    Absorb(hit, BuffKind::Shield, {.showZero = true});
    Absorb(hit, BuffKind::MaxHpShield, {.showZero = true});
    Absorb(hit, BuffKind::FakeDeathGuard, {});
    AbsorbSpecially(hit);
    Absorb(hit, BuffKind::Harden, {.showImmunity = true});
}

void FighterAI::Absorb(const Hit& hit, BuffKind kind, Absorption shown)
{
    for (TblDefBuff* buff : BuffManager::GetInstance()->GetTblDeffBuffs(this, kind, false)) {
        // Only the buff that brings the damage to 0 is shown. If one shield leaves -100 and the
        // next leaves 0, the second alone reports, and later ones find no damage left to claim.
        const bool wasDamage = damageInProgress.value < 0;
        TakeEffectFromBuff(*buff, false);
        if (!wasDamage || damageInProgress.value != 0 || !ShowsHits())
            continue;
        if (shown.showZero)
            view->performHPChange(0, hit.hint.resistance, hit.critical);
        view->performHit(EHitSourceType::Buff, buff->id, EHitKind::Damage);
        if (shown.showImmunity)
            view->performImmnuity();
    }
}

void FighterAI::ReactToDamage(const Hit& hit, bool wasAlive)
{
    // A unit already at 0 HP is neither killed nor alive here, so its own buffs stay quiet and
    // only the attacker's counters run.
    const bool killed = wasAlive && actor->GetNowHp() == 0;
    const bool alive = wasAlive && !killed;

    if (killed)
        TakeEffects({BuffKind::OnKilled});
    if (alive) {
        if (hit.critical)
            TakeEffects({BuffKind::OnCritTaken});
        TakeEffects({BuffKind::OnHitTaken, BuffKind::CountHitsTaken});
    }
    // These buffs belong to the attacker, but take effect through the unit that was struck, which
    // holds the damage in progress.
    for (TblDefBuff* buff :
         BuffManager::GetInstance()->GetTblDeffBuffs(hit.hint.source, BuffKind::CountHitsDealt, false))
        TakeEffectFromBuff(*buff, false);
    if (alive)
        TakeEffects({BuffKind::RecordDamage});
}
