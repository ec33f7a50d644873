/*
 * Turns a buff record into a live buff and looks after it until it is retired. The init methods
 * copy the record, set the giver and taker and then work out the value; they differ in where the
 * value comes from: the record, a parent buff or a totem. They return false for a buff that must
 * not exist, and the caller then drops it. In play, `consume` makes the consumer buff and uses up
 * charges, and `purge` undoes the display, the links to totem and family and the entries in the
 * buff manager.
 */
#include "battle/buffs/TblDefBuff.h"

#include "battle/Arithmetic.h"
#include "battle/BattleManager.h"
#include "battle/BattleTables.h"
#include "battle/Formulas.h"
#include "battle/SceneProtocol.h"
#include "battle/buffs/BuffManager.h"
#include "data/hero/Actor.h"

#include <algorithm>
#include <cmath>

namespace {

using Record = TABLES::TBuffDataType;

bool isOneOf(BuffKind kind, std::initializer_list<BuffKind> kinds)
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

/// The kinds whose record gives a loss as a positive number.
bool isLoss(BuffKind kind)
{
    return isOneOf(kind, {BuffKind::LowerStats, BuffKind::MaxHpDamage, BuffKind::FixedDamage, BuffKind::SpLowersStats});
}

int growth(const Record& record, int level)
{
    // The product is formed in 64 bits, so a large level cannot overflow before `saturate` sees
    // it.
    return record.has(Record::ScalesWithLevel) ? saturate(std::int64_t{record.valuePerLevel} * level) : 0;
}

/// Base plus growth, whether or not the record says that it scales.
int grownValue(const Record& record, int level)
{
    return saturate(record.baseValue + std::int64_t{record.valuePerLevel} * level);
}

/// The value that the record gives by itself, which is all that a totem goes by.
int plainValue(const Record& record, int level)
{
    const auto kind = BuffKind{record.effectKind};
    // A `Slow` of 800 with 20 a level is 700 at level 5, which slows more. A `LowerStats` of 50
    // with 10 a level is 100 at level 5 and comes out as -100.
    const int value =
        saturatingAdd(record.baseValue, kind == BuffKind::Slow ? -growth(record, level) : growth(record, level));
    return isLoss(kind) ? -value : value;
}

/// What a buff hands on to its follow-up; 0 leaves the follow-up its own value.
int carriedValue(const Record& parent, const Record& next, int level, int value, const BattleUnitProtocol& giver,
                 const BattleUnitProtocol& parentTaker)
{
    const auto nextKind = BuffKind{next.effectKind};
    const auto parentKind = BuffKind{parent.effectKind};
    // Tested before the flag below, so fixed damage takes over the parent's value whether or not
    // its record asks for it.
    if (nextKind == BuffKind::FixedDamage)
        return value;
    if (!next.has(Record::PassesValueOn))
        return 0;
    // The parent's record holds the rate and `value` the damage summed up: a rate of 500 and a sum
    // of 1200 hand on 600.
    if (parentKind == BuffKind::RecordDamage)
        return perMilleOf(grownValue(parent, level), value);
    if (nextKind != BuffKind::Heal)
        return 0;

    // Hands on what the shield has absorbed: one of 1000 with 350 left gives 650.
    if (parentKind == BuffKind::Shield)
        return saturatingAdd(plainValue(parent, level), -value);
    if (parentKind == BuffKind::GiverStrike) {
        SkillInfo* attack = giver.actor->GetSkillInfo(SkillKindIndex::NormalAttack);
        // Works out the giver's normal attack on the old taker anew and takes `value` thousandths
        // of it. `std::abs` drops the sign, as the follow-up is a heal.
        return std::abs(perMilleOf(DmgResult(giver.actor, parentTaker.actor, attack, false), value));
    }
    return value;
}

/// Calls the ground with the side of the screen and the cells that it can show.
void tellGround(const TblDefBuff& totem, void (SceneProtocol::*perform)(int, ECamp, const CellList&))
{
    const BattleManager& battle = *BattleManager::GetInstance();
    // Before the battle has started, or without a ground, there is nothing to draw on.
    if (!battle.GetBattleGround() || !battle.IsBattleStarted())
        return;

    const BattleCamp giverCamp = totem.giver->camp;
    // `Own` for Team1 and `Enemy` for Team2 both mean the player's half of the screen.
    const bool onPlayerSide = (totem.side == TargetCamp::Own && giverCamp == BattleCamp::Team1) ||
                              (totem.side == TargetCamp::Enemy && giverCamp == BattleCamp::Team2);
    // A copy, because the centre is left out only for display; the totem still covers it.
    CellList cells = totem.cells;
    std::erase(cells, ECampGrid::Centre);
    (battle.GetBattleGround()->*perform)(totem.id, onPlayerSide ? ECamp::Player : ECamp::Enemy, cells);
}

} // namespace

void TblDefBuff::copyRecord(const Record& record, int buffLevel, BattleHint cause)
{
    id = record.id;
    kind = BuffKind{record.effectKind};
    timeMode = BuffTimeMode{record.timeMode};
    trigger = BuffTrigger{record.trigger};
    side = TargetCamp{record.side};
    parameter = record.parameter;
    displayClass = record.displayClass;
    firstIndex = record.firstProperty;
    secondIndex = record.secondProperty;
    extendedId = record.extendedBuff;
    consumerId = record.consumerBuff;
    shown = displayClass >= 1 && displayClass <= 4;
    stackable = record.replaces == 0;
    endsOnDeath = record.endsOnDeath != 0;
    endsFamily = record.has(Record::EndsItsFamily);
    needsOwner = record.has(Record::NeedsAnOwner);
    valueLimited = isOneOf(kind, {BuffKind::Shield, BuffKind::MaxHpShield, BuffKind::DamageReward});

    level = buffLevel;
    hint = cause;
    // A buff that ticks once has a single charge, whatever duration the record gives.
    charges = timeMode == BuffTimeMode::Once ? 1 : int{record.duration};
}

int TblDefBuff::valueFromRecord(const Record& record) const
{
    // Without a taker the value is worked out for the query actor, and if there is none either,
    // the maximum HP counts as 0.
    const Actor* taker = effectTaker ? effectTaker->actor : BuffManager::GetInstance()->GetQueryActor();
    const bool scales = record.has(Record::ScalesWithLevel);
    const int plain = plainValue(record, level);

    switch (kind) {
    case BuffKind::Damage: return -plain;
    case BuffKind::MaxHpShield: return perMilleOf(taker ? taker->GetMaxHp() : 0, plain);
    // With levels, the record's number is a rate for the follow-up buffs, so the sum of damage
    // starts at 0.
    case BuffKind::RecordDamage: return scales ? 0 : plain;
    case BuffKind::CountHitsTaken:
    case BuffKind::CountHitsDealt:
        // With levels the record counts in thousandths of a hit, and each level takes some off.
        return scales ? truncated(std::ceil(saturatingAdd(record.baseValue, -growth(record, level)) / 1000.0)) : plain;
    case BuffKind::LifeSteal:
        if (scales)
            return plain;
        // The taker is the attacker and the giver the unit that was hit. The hint is negative for
        // damage, so the minus makes a heal: a rate of 0.1 on -500 gives 50.
        return -truncated(PropSuckHpRate(taker, giver ? giver->actor : nullptr) * static_cast<float>(hint.value));
    default: return plain;
    }
}

bool TblDefBuff::initWithData(int buffId, Unit* from, Unit* to, int buffLevel, BattleHint cause, int duration,
                              int givenValue)
{
    const Record* record = findBuffRecord(buffId);
    if (!record)
        return false;

    // Must come before the value is worked out: `valueFromRecord` reads the kind, level and hint
    // set here, and the giver and taker set below.
    copyRecord(*record, buffLevel, cause);
    giver = from;
    effectTaker = to;
    if (duration != 0)
        charges = duration;
    // A given value of 0 means "use the record's", so a caller cannot ask for a value of exactly
    // 0.
    value = startValue = givenValue != 0 ? givenValue : valueFromRecord(*record);
    valueLimited = valueLimited || kind == BuffKind::CoinShield || kind == BuffKind::CrystalShield;
    if (kind == BuffKind::FakeDeathGuard) {
        // The division drops the remainder: 35 becomes 3.
        value /= 10; // the record counts tenths of a hit, so that a level can add less than one
        persistent = true;
    }
    return isBuffLegal();
}

bool TblDefBuff::initAsOnEnterEvent(int buffId, Unit* from, Unit* to, int buffLevel, int chargesLeft)
{
    // Set only on success. `purge` reads it to report the charges that are left to the battle
    // manager.
    onEnter = initWithData(buffId, from, to, buffLevel, {}, chargesLeft, 0);
    return onEnter;
}

bool TblDefBuff::initAsExtendedBuff(int parentId, int buffId, Unit* from, Unit* parentTaker, Unit* to, int buffLevel,
                                    int parentValue)
{
    const Record* parent = findBuffRecord(parentId);
    const Record* record = findBuffRecord(buffId);
    if (!parent || !record || !from || !parentTaker)
        return false;
    // A carried value of 0 makes `initWithData` fall back on the follow-up's own record.
    const int carried = carriedValue(*parent, *record, buffLevel, parentValue, *from, *parentTaker);
    return initWithData(buffId, from, to, buffLevel, {}, 0, carried);
}

bool TblDefBuff::initFromParent(const TblDefBuff& parent, Unit* from, Unit* to, int buffLevel, BattleHint cause)
{
    if (!to || !initWithData(parent.consumerId, from, to, buffLevel, cause, 0, 0))
        return false;
    if (parent.kind == BuffKind::FakeDeathTrigger && kind == BuffKind::FakeDeathGuard) {
        // The guard lasts longer by the charges that its trigger still has: 3 hits and 2 charges
        // make 5, and the bar starts full at 5 of 5.
        value = startValue = saturatingAdd(value, parent.charges);
        to->view->setShield(value, value);
    }
    return true;
}

bool TblDefBuff::initAsChildBuff(const TblDefBuff& parent, Unit* from, Unit* to, int buffLevel, int parentValue)
{
    if (!initFromParent(parent, from, to, buffLevel, {}))
        return false;
    // Here the rate is in the child's own record: 150 thousandths of a sum of 2000 give 300. The
    // record is sure to be found, since the init above has just used it.
    if (parent.kind == BuffKind::RecordDamage)
        value = perMilleOf(parentValue, grownValue(*findBuffRecord(id), buffLevel));
    return true;
}

// The last parameter is unused; it lets `CreateConsumerBuff` call both overloads in the same way.
bool TblDefBuff::initAsChildBuff(const TblDefBuff& parent, Unit* from, BattleHint cause, int buffLevel, int)
{
    return initFromParent(parent, from, cause.source, buffLevel, cause);
}

bool TblDefBuff::initAsTotem(int buffId, Unit* owner, const CellList& totemCells, int buffLevel, BattleHint cause)
{
    const Record* record = findBuffRecord(buffId);
    if (!record)
        return false;

    copyRecord(*record, buffLevel, cause);
    // The owner stands in as taker, which lets the manager tell when it has left the cells. No
    // immunity is tested for a totem; each member buff is tested when it is made.
    giver = effectTaker = owner;
    cells = totemCells;
    sceneBuff = true;
    value = startValue = plainValue(*record, buffLevel);
    return true;
}

bool TblDefBuff::isBuffLegal() const
{
    // A buff without a taker has no immunity to meet, so it is legal.
    if (!effectTaker)
        return true;
    if (!findBuffRecord(id))
        return false;
    // Drained SP and damage by maximum HP are refused by `ControlImmunity` as well, not only what
    // stops or slows the unit.
    if (isOneOf(kind, {BuffKind::Stun, BuffKind::Slow, BuffKind::Freeze, BuffKind::DrainSp, BuffKind::MaxHpDamage,
                       BuffKind::Silence, BuffKind::KnockDown, BuffKind::Control}))
        return !effectTaker->IsHavingBuff({BuffKind::ControlImmunity});
    // A unit that is faking death cannot be shielded, made immune or healed by these kinds while
    // its guard lasts.
    if (isOneOf(kind, {BuffKind::Shield, BuffKind::Regenerate, BuffKind::Immunity, BuffKind::MaxHpHeal}))
        return !effectTaker->IsHavingBuff({BuffKind::FakeDeathGuard});
    return true;
}

void TblDefBuff::consume(int amount, BattleHint cause)
{
    // The consumer buff comes before the charge is used up, because a `FakeDeathGuard` adds its
    // parent's charges: with 2 left it counts 2, not 1. Without charges no consumer buff is made.
    if (consumerId != 0 && charges > 0)
        BuffManager::GetInstance()->CreateConsumerBuff(*this, giver, effectTaker, cause, value, level);
    runDown(amount);
}

void TblDefBuff::runDown(int amount)
{
    // Charges stop at 0, so using more than is left does no harm to later tests.
    charges = std::max(saturatingAdd(charges, -amount), 0);
}

void TblDefBuff::purge()
{
    BuffManager& manager = *BuffManager::GetInstance();
    if (onEnter)
        BattleManager::GetInstance()->SyncOnEnterEvent(*giver, id, charges);

    // A totem was drawn on the ground and not on a unit, so it has its own way out, and it leaves
    // neither a family nor a follow-up.
    if (sceneBuff) {
        removeFromBattleGround();
        manager.DisbandTotem(*this);
    } else {
        removeFromEffectTaker();
        if (totem)
            manager.RemoveBuffFromTotem(*totem, *this);
        leaveFamily();
        // The follow-up is built from this buff's value, giver and taker, so it must be made while
        // the buff still exists.
        if (extendedId > 0)
            manager.HandleExtendedBuff(*this);
    }
    manager.RemoveFromNewTblDefBuffPool(*this);
    manager.MarkChanged();
    manager.RemoveFromExtendedBuffQueue(*this); // last, as the queue owns what it holds
}

void TblDefBuff::leaveFamily()
{
    if (!consumerParent)
        return;
    // The buff leaves the list first, so the loop below meets only its siblings.
    std::erase(consumerParent->consumerChildren, this);
    if (!endsFamily)
        return;
    // Parent and siblings are only marked as ended here; none of them is deleted.
    consumerParent->ended = true;
    for (TblDefBuff* sibling : consumerParent->consumerChildren)
        sibling->ended = true;
}

bool TblDefBuff::hasShieldBar() const
{
    return isOneOf(kind, {BuffKind::Shield, BuffKind::FakeDeathGuard, BuffKind::CoinShield, BuffKind::CrystalShield,
                          BuffKind::MaxHpShield});
}

void TblDefBuff::addToEffectTaker() const
{
    AIProtocol* view = effectTaker ? effectTaker->view : nullptr;
    if (!view)
        return;
    if (hasShieldBar()) {
        // The bar belongs to the view, and `removeFromEffectTaker` hides it again for the same
        // kinds.
        view->showShieldBar(true);
        if (effectTaker->kind() != UnitKind::Dummy) // an empty seat's view has no shield to fill
            view->setShield(value, startValue);
    }
    view->PerformAddBuff(id);
}

void TblDefBuff::removeFromEffectTaker() const
{
    AIProtocol* view = effectTaker ? effectTaker->view : nullptr;
    if (!view)
        return;
    if (hasShieldBar())
        view->showShieldBar(false);
    // A unit that died under its guard keeps the pose.
    if (kind != BuffKind::FakeDeathGuard || !effectTaker->IsDead())
        view->PerformRemoveBuff(id);
}

void TblDefBuff::addToBattleGround() const
{
    tellGround(*this, &SceneProtocol::performAddBuff);
}

void TblDefBuff::removeFromBattleGround() const
{
    tellGround(*this, &SceneProtocol::performRemoveBuff);
}
