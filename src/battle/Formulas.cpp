/*
 * Turns the properties of two units and a skill into damage, healing, hits and buffs. The physical
 * and magic functions share one set of helpers, which reach the right properties through a
 * `School` of getters. The element percentage enters through resistFix, as a level shift, a
 * critical bonus and an output. QueryActionResult ties the parts together. Each roll moves the
 * shared BattleRand cursor, so an added, dropped or reordered roll shifts those that follow.
 */
#include "battle/Formulas.h"

#include "battle/Arithmetic.h"
#include "battle/BattleRand.h"
#include "battle/skills/TargetTypes.h"
#include "data/hero/Actor.h"
#include "data/tables/Tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The exponents are single-precision constants, widened where the power is a double.
constexpr float kSoftExponent = 0.4f;
constexpr float kRootExponent = 0.5f;

constexpr float kMaxLevelFactor = 1.5f;
constexpr float kMaxCritRate = 0.95f;
constexpr float kMinHitChance = 0.15f;
constexpr float kMinShareOfAttack = 0.1f;
constexpr float kMaxDamage = 25000.0f;
constexpr float kCritDamageFactor = 1.25f;
constexpr float kCritCureFactor = 1.5f;
constexpr int kNeutralResist = 100;

/// The properties in which physical and magic damage differ.
struct School {
    using Getter = std::uint16_t (Actor::*)() const;
    Getter attack;
    Getter defence;
    Getter pierce;
    Getter critical;
    Getter addedDamage;
};

// The order must follow the fields of `School`: all five getters have one type, so a swapped pair
// would still compile.
constexpr School kPhysical{&Actor::GetPhysicAtk, &Actor::GetPhysicDef, &Actor::GetPiercePhyAtkVal,
                           &Actor::GetCriticalPhyAtkVal, &Actor::GetAddPhysicDmg};
constexpr School kMagic{&Actor::GetMagicAtk, &Actor::GetMagicDef, &Actor::GetPierceMagAtkVal,
                        &Actor::GetCriticalMagAtkVal, &Actor::GetAddMagicDmg};

struct ResistFix {
    int percent = 0;
    int level = 0;
    int critical = 0;
    int output = 0;
};

constexpr ResistFix kResistFixes[] = {
    {50, -5, -20, 80}, {75, -3, -10, 90}, {100, 0, 0, 100}, {125, 3, 10, 110}, {150, 5, 20, 120},
};

// Only the five listed percentages match. Any other, such as the 0 for a skill without an element
// effect, gives zeros throughout, and an output of 0 sends totalDamage to its floor.
ResistFix resistFix(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    const auto* fix = std::ranges::find(kResistFixes, GetMajorResistParam(a, b, skill), &ResistFix::percent);
    return fix != std::end(kResistFixes) ? *fix : ResistFix{};
}

/// What a defender of one element takes from an attacker of another; neutral when either has none.
int elementPercent(int attacker, int defender)
{
    const auto* row = attacker != 0 && defender != 0 ? TABLES::HeroResist::find(defender) : nullptr;
    return row ? row->against(attacker) : kNeutralResist;
}

float minorResistRate(int level)
{
    constexpr float kRates[] = {0.05f, 0.10f, 0.15f};
    return level >= 1 && level <= 3 ? kRates[level - 1] : 0.0f;
}

// Works in double, and the callers narrow to float only after scaling; single precision here could
// change the last bits of a replayed result.
double power(int base, float exponent)
{
    return std::pow(static_cast<double>(base), static_cast<double>(exponent));
}

float roll()
{
    return static_cast<float>(BattleRand() % 100);
}

/// A roll of 0 is critical even at a rate of 0; replays rely on it.
bool rollCritical(float rate)
{
    // The comparison includes the rate itself: 0.25 is met by the rolls 0 to 25, which are 26 of
    // 100.
    return roll() <= rate * 100.0f;
}

float hitBonus(const Actor& actor)
{
    return static_cast<float>(actor.GetRtBattleChangeProp(Prop::HitBonus)) / 1000.0f;
}

float attackParam(const School& school, const Actor* a, const Actor* b)
{
    if (!a || !b)
        return 0;
    // Piercing may exceed the defence; the floor of 1 keeps the divisor positive. An attack of 200
    // against a defence of 100 with 20 pierced gives 200 * 0.95 / 80 = 2.375.
    const int defence = std::max((b->*school.defence)() - (a->*school.pierce)(), 1);
    return static_cast<float>((a->*school.attack)()) * 0.95f / static_cast<float>(defence);
}

float critRate(const School& school, const Actor* a, const Actor* b, const SkillInfo* skill)
{
    if (!a || !b)
        return 0;
    const int skillBonus = skill && skill->record() ? skill->record()->criticalBonus : 0;
    const float bonus =
        static_cast<float>(CalRtFixSkillCrit(a, b, skill)) / 100.0f + static_cast<float>(skillBonus) / 100.0f;
    // A critical value of 100 at a level factor of 1 gives 1000^0.4 / 100, about 0.158. A resisted
    // element can pull the sum below 0, hence the lower clamp.
    const double rate = power(10 * (a->*school.critical)(), kSoftExponent) * double{PropLevelDifference(a, b)} / 100;
    return static_cast<float>(std::clamp(rate + double{bonus}, 0.0, double{kMaxCritRate}));
}

float totalDamage(const School& school, const Actor* a, const Actor* b, SkillInfo* skill)
{
    if (!a || !b || !skill)
        return 0;
    const auto attack = static_cast<float>((a->*school.attack)());
    float damage = attack * PropLevelDifference(a, b);
    // With 200 attack, a parameter of 2.375 and a level factor of 1, this leaves about 132.6.
    // Below a parameter of 0.8 it turns negative, and unless the skill's power lifts it again, the
    // floor takes over.
    damage = damage * (1.0f - (1.0f / attackParam(school, a, b)) * 0.8f);
    if (skill->slot() != SkillKindIndex::NormalAttack) {
        // Writes the element's level shift into the skill itself, ahead of the reads of
        // powerRate() and power(). Nothing here takes it back out, so the change outlasts the
        // call.
        skill->SetRtFixData(static_cast<std::int16_t>(CalRtFixSkillLv(a, b, skill)));
        damage = damage * static_cast<float>(skill->powerRate()) / 100.0f + static_cast<float>(skill->power());
    }
    damage = damage * (CalRtNormalSkillOutput(a, b, skill) / 100.0f);
    // Written so that the NaN of an attack of 0 falls to the floor as well.
    damage = std::max(attack * kMinShareOfAttack, damage);
    // The argument order of the max matters: std::max returns its first argument when the second
    // is NaN. An attack of 0 thus arrives here as 0 and becomes 1.
    return std::clamp(damage, 1.0f, kMaxDamage);
}

float plainDamage(const School& school, const Actor* a, const Actor* b, int damage)
{
    return a && b ? static_cast<float>(damage + (a->*school.addedDamage)()) : 0.0f;
}

float criticalDamage(const School& school, const Actor* a, const Actor* b, int damage, const SkillInfo* skill)
{
    if (!a || !b)
        return 0;
    // The added damage stays outside the factor. With 100 damage, 10 added, no critical-damage
    // property and a neutral element, a critical hit gives 135 and a plain one 110.
    const float factor =
        (PropCritDmgAddRate(a, b) + kCritDamageFactor) + static_cast<float>(CalRtFixSkillCritDmg(a, b, skill)) / 100.0f;
    return static_cast<float>(damage) * factor + static_cast<float>((a->*school.addedDamage)());
}

int damageResult(const School& school, const Actor* a, const Actor* b, SkillInfo* skill, bool noCrit)
{
    if (!a || !b || !skill)
        return 0;
    const auto damage = static_cast<int>(totalDamage(school, a, b, skill));
    // The server counts the draws, so this one is made even when its result cannot matter.
    const bool critical = rollCritical(critRate(school, a, b, skill)) && !noCrit;
    return static_cast<int>(critical ? criticalDamage(school, a, b, damage, skill) : plainDamage(school, a, b, damage));
}

int cureResult(const Actor* a, const Actor* b, const SkillInfo& skill, bool noCrit)
{
    // Unlike damage, the value passes through no defence, level factor or element output. `skill`
    // must have a record, which DmgResult checks before it calls this.
    float cure = SingleCureVal(a, skill.record()->powerRate, skill.power(), b);
    if (rollCritical(PropMagCritRate(a, b, &skill)) && !noCrit)
        cure = cure * (PropCritDmgAddRate(a, b) + kCritCureFactor);
    return truncated(cure);
}

void appendBuffIds(const TABLES::TSkillDataType& record, std::vector<int>& ids)
{
    for (const auto& buff : record.buffs)
        if (buff.id != 0)
            ids.push_back(buff.id);
}

struct SkillClasses {
    int first;
    int last;
};
constexpr SkillClasses kAttackerPassives{201, 299};
constexpr SkillClasses kDefenderPassives{301, 305};

/// Rolls the owner's talent and rune passives. Of two in one class only the higher skill counts.
void rollPassives(const Actor& owner, SkillClasses classes, std::vector<int>& buffIds)
{
    const auto* talent = owner.GetSkillInfo(SkillKindIndex::Talent)->record();
    const auto* runes = owner.GetSkillInfo(SkillKindIndex::RuneGroup)->record();
    // The dropped passive must not draw, so this has to precede the loop. On equal ids the talent
    // goes and the runes stay.
    if (talent && runes && talent->skillClass == runes->skillClass)
        (talent->id > runes->id ? runes : talent) = nullptr;

    for (const auto* passive : {talent, runes}) {
        if (!passive || passive->id == 0 || passive->skillClass < classes.first || passive->skillClass > classes.last)
            continue;
        // The integer division drops the last digit and the test is inclusive: 305 becomes 30, met
        // by the rolls 0 to 30. A passive outside the class range never gets as far as this draw.
        if (static_cast<int>(BattleRand() % 100) <= passive->powerRate / 10)
            appendBuffIds(*passive, buffIds);
    }
}

} // namespace

float PropLevelDifference(const Actor* a, const Actor* b)
{
    if (!a || !b)
        return 0;
    // Level 45 against 40 gives 45 / 45 = 1, and 20 against 20 gives 0.8^0.4, about 0.91. The cap
    // takes hold at a ratio of about 2.76.
    const float ratio = static_cast<float>(a->GetLv()) / (static_cast<float>(b->GetLv()) + 5.0f);
    return std::min(std::pow(ratio, kSoftExponent), kMaxLevelFactor);
}

float PhyLevelDifference(const Actor* a, const Actor* b)
{
    return PropLevelDifference(a, b);
}

float MagLevelDifference(const Actor* a, const Actor* b)
{
    return PropLevelDifference(a, b);
}

float PhyParam(const Actor* a, const Actor* b)
{
    return attackParam(kPhysical, a, b);
}

float MagParam(const Actor* a, const Actor* b)
{
    return attackParam(kMagic, a, b);
}

float PropDodgeRate(const Actor* a, const Actor* b)
{
    if (!a || !b)
        return 0;
    return static_cast<float>(power(3 * b->GetDodgeVal(), kRootExponent) * double{PropLevelDifference(a, b)} / 100);
}

float PropHitRate(const Actor* a, const Actor* b)
{
    return a && b ? static_cast<float>(power(10 * a->GetHitVal(), kSoftExponent) / 100) : 0.0f;
}

float PropCritDmgAddRate(const Actor* a, const Actor* b)
{
    return a && b ? static_cast<float>(power(10 * a->GetCriticalDmg(), kRootExponent) / 100) : 0.0f;
}

float PropSuckHpRate(const Actor* a, const Actor* b)
{
    if (!a)
        return 0;
    // A null `b` makes the level factor 0, and with it the rate.
    return static_cast<float>(power(10 * a->GetSuckHpVal(), kRootExponent) * double{PropLevelDifference(a, b)} / 100);
}

float PropPhyCritRate(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    return critRate(kPhysical, a, b, skill);
}

float PropMagCritRate(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    return critRate(kMagic, a, b, skill);
}

int GetMajorResistParam(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    if (!a || !b || !skill || !skill->getData())
        return 0;
    const auto kind = DamageKind{skill->getData()->damageKind};
    if (!isPhysical(kind) && !isMagical(kind) && kind != DamageKind::Support)
        return 0;
    const auto* row = TABLES::HeroResist::find(b->getMajorResist());
    return row ? row->against(a->getMajorResist()) : 0;
}

int CalRtFixSkillLv(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    return resistFix(a, b, skill).level;
}

int CalRtFixSkillCrit(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    return resistFix(a, b, skill).critical;
}

int CalRtFixSkillCritDmg(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    return CalRtFixSkillCrit(a, b, skill);
}

int CalRtFixNormalSkillCrit(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    return CalRtFixSkillCrit(a, b, skill);
}

int CalRtFixNormalSkillCritDmg(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    return CalRtFixSkillCrit(a, b, skill);
}

float GetMinorResist01IncRate(std::uint8_t kind, std::uint8_t level)
{
    return kind >= 1 && kind <= 3 ? minorResistRate(level) : 0.0f;
}

float GetMinorResist02IncRate(std::uint8_t kind, std::uint8_t level)
{
    return kind == 6 || kind == 8 ? minorResistRate(level) : 0.0f;
}

// Multiplies the major elements' output by up to four minor ones: the attacker's where they are
// strong against the defender's major element, the defender's where the attacker's major element
// is weak against them. An output of 110 with an attacking minor element of level 2 and a
// defending one of level 1 gives 110 * 1.10 * 0.95 = 114.95.
float CalRtNormalSkillOutput(const Actor* a, const Actor* b, const SkillInfo* skill)
{
    if (!a || !b)
        return 0;
    const int attacker = a->getMajorResist();
    const int defender = b->getMajorResist();

    float factor = 1.0f;
    if (elementPercent(a->getMinorResist(), defender) > kNeutralResist)
        factor = 1.0f + GetMinorResist01IncRate(a->getMinorResist(), a->getMinorResistLv());
    if (elementPercent(a->getMinorResist2(), defender) > kNeutralResist)
        factor = factor * (1.0f + GetMinorResist02IncRate(a->getMinorResist2(), a->getMinorResist2Lv()));
    if (elementPercent(attacker, b->getMinorResist()) < kNeutralResist)
        factor = factor * (1.0f - GetMinorResist01IncRate(b->getMinorResist(), b->getMinorResistLv()));
    if (elementPercent(attacker, b->getMinorResist2()) < kNeutralResist)
        factor = factor * (1.0f - GetMinorResist02IncRate(b->getMinorResist2(), b->getMinorResist2Lv()));
    return static_cast<float>(resistFix(a, b, skill).output) * factor;
}

float TotalPhyDamage(const Actor* a, const Actor* b, SkillInfo* skill)
{
    return totalDamage(kPhysical, a, b, skill);
}

float TotalMagDamage(const Actor* a, const Actor* b, SkillInfo* skill)
{
    return totalDamage(kMagic, a, b, skill);
}

float PhySkillDmg(const Actor* a, const Actor* b, int damage)
{
    return plainDamage(kPhysical, a, b, damage);
}

float MagSkillDmg(const Actor* a, const Actor* b, int damage)
{
    return plainDamage(kMagic, a, b, damage);
}

float PhySkillCritDmg(const Actor* a, const Actor* b, int damage, const SkillInfo* skill)
{
    return criticalDamage(kPhysical, a, b, damage, skill);
}

float MagSkillCritDmg(const Actor* a, const Actor* b, int damage, const SkillInfo* skill)
{
    return criticalDamage(kMagic, a, b, damage, skill);
}

int PhyDmgResult(const Actor* a, const Actor* b, SkillInfo* skill, bool noCrit)
{
    return damageResult(kPhysical, a, b, skill, noCrit);
}

int MagicDmgResult(const Actor* a, const Actor* b, SkillInfo* skill, bool noCrit)
{
    return damageResult(kMagic, a, b, skill, noCrit);
}

int DmgResult(const Actor* a, const Actor* b, SkillInfo* skill, bool noCrit)
{
    if (!a || !b || !skill || !skill->record())
        return 0;
    const auto kind = DamageKind{skill->record()->damageKind};
    if (!isPhysical(kind) && !isMagical(kind))
        return 0;
    // The target camp, not the damage kind, decides between healing and harm, so a physical skill
    // aimed at the own camp heals too, by the magic attack.
    if (TargetCamp{skill->record()->targetCamp} == TargetCamp::Own)
        return cureResult(a, b, *skill, noCrit);
    return -(isPhysical(kind) ? PhyDmgResult(a, b, skill, noCrit) : MagicDmgResult(a, b, skill, noCrit));
}

float SingleCureVal(const Actor* a, int percent, int added, const Actor* b)
{
    if (!a || !b)
        return 0;
    // The product is taken in 64 bits, as it can pass the range of an int before the division. 150
    // percent of 200 plus 50 is 350, and a target bonus of 20 makes it 420.
    const float cure =
        static_cast<float>(std::int64_t{percent} * a->GetMagicAtk()) / 100.0f + static_cast<float>(added);
    return cure * (static_cast<float>(b->GetIncCureEff()) / 100.0f + 1.0f);
}

bool CheckHit_Normal(const Actor* a, const Actor* b)
{
    if (!a || !b)
        return false;
    // A hit rate of 0.158 against a dodge of 0.3 leaves 0.858, met by the rolls 0 to 85. The floor
    // keeps the rolls 0 to 14 hitting whatever the dodge.
    const float chance = (PropHitRate(a, b) + 1.0f) - PropDodgeRate(a, b) + hitBonus(*a);
    return roll() / 100.0f < std::max(chance, kMinHitChance);
}

bool HitResult(const Actor* a, const Actor* b, const SkillInfo*)
{
    return CheckHit_Normal(a, b);
}

bool CheckHit_Skill(Actor* a, int skillId, const Actor* b)
{
    const SkillInfo* skill = a && b ? a->GetSkillInfoById(skillId) : nullptr;
    if (!skill || !skill->record())
        return false;
    // Each level that the defender stands above the skill's adjusted level costs 5 points: 40
    // against 35 with a neutral element leaves 75 before the other terms. A lower defender earns
    // no bonus.
    const int levelGap = b->GetLv() - skill->totalLevel() - CalRtFixSkillLv(a, b, skill);
    // A percentage, though the two bonuses and the floor are fractions; replays rely on it.
    const float chance = PropHitRate(a, b) * 100.0f + 100.0f - static_cast<float>(std::max(levelGap, 0) * 5) +
                         static_cast<float>(skill->record()->hitBonus) / 100.0f - PropDodgeRate(a, b) * 100.0f +
                         hitBonus(*a);
    // Against a roll of 0 to 99, the floor of 0.15 lets just the roll 0 through.
    return roll() < std::max(chance, kMinHitChance);
}

bool CritResult(const Actor* a, const Actor* b, SkillInfo* skill, int value)
{
    // The second computation makes a draw of its own. A critical hit that truncates to the plain
    // value does not count: 3 damage at 1.25 is 3.75, cut to 3.
    return a && b && std::abs(value) > std::abs(DmgResult(a, b, skill, true));
}

// Draws in a fixed order: the value, the hit, the recomputation behind the critical flag, then the
// passives. The value and the buffs are filled in on a miss too, so the caller has to look at
// `hit`. A missing argument leaves the result untouched.
void QueryActionResult(ActionResult* result, const Actor* a, const Actor* b, SkillInfo* skill)
{
    if (!result || !a || !b || !skill || !skill->record())
        return;
    result->value = DmgResult(a, b, skill, false);
    result->hit = HitResult(a, b, skill);
    result->critical = CritResult(a, b, skill, result->value);
    result->resistance = GetMajorResistParam(a, b, skill);

    // Ids are appended without clearing, so a reused result keeps its old ones.
    appendBuffIds(*skill->record(), result->buffIds);
    // The attacker's passives roll only on a normal attack, the defender's on any skill, healing
    // included.
    if (skill->slot() == SkillKindIndex::NormalAttack)
        rollPassives(*a, kAttackerPassives, result->buffIds);
    rollPassives(*b, kDefenderPassives, result->buffIds);
}
