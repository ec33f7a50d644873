// How a hero's battle properties follow from its progression and the tables. Arena replays are fought again from
// these numbers on other phones, so the order, precision and rounding of each step are part of the protocol.
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using PropRow = std::array<int, Prop::Count>;

constexpr int kPerMille = 1000;
// Multipliers are kept as per mille offsets from 1: 0 changes nothing and 200 means 1.2 times. One
// that falls below -999 is set to -990, which leaves 1 % of the property, so the factor stays
// above zero.
constexpr int kLowestMultiplier = -999;
constexpr int kCollapsedMultiplier = -990;

enum BattleBuffMode { kFlatSums = 0, kMultipliers = 1 };

// What a passive skill can raise beside the properties.
enum PassiveEffect { kSkillLevels = 31, kMaxHpPerMille = 32 };

uint32_t truncate(double value)
{
    return static_cast<uint32_t>(std::clamp<double>(value, 0, std::numeric_limits<uint32_t>::max()));
}

// A bonus to the attack interval shortens it.
void addBonus(PropRow& row, int index, int64_t value)
{
    // In a row that starts at 0, an AtkSpeed bonus of 50 is stored as -50 and comes off the base
    // interval when the rows are summed.
    row[index] = static_cast<int>(index == Prop::AtkSpeed ? row[index] - value : row[index] + value);
}

// Adds the block of an item or a battlefield buff, and gives the skill levels that it grants.
template <class Block>
uint8_t addBlock(PropRow& row, const Block& block)
{
    for (int index = Prop::Strength; index <= Prop::RestSpRecover; ++index)
        addBonus(row, index, block.property(index));
    // Cut to 8 bits, as are the sums that the callers keep, so skill levels count modulo 256.
    return static_cast<uint8_t>(block.skillLevels);
}

uint8_t addEquipMagic(PropRow& row, const TABLES::TEquipMagicType& magic, int level)
{
    for (int index = Prop::Strength; index <= Prop::RestSpRecover; ++index) {
        // Equip magic never raises MaxHp, even where the growth record lists a value for it.
        if (index != Prop::MaxHp)
            addBonus(row, index, int64_t{magic.growth.property(index)} * level);
    }
    return static_cast<uint8_t>(magic.growth.skillLevels * level);
}

// A 0 in the record does not leave the multiplier alone: it wipes what earlier buffs gave.
void addMultipliers(PropRow& multipliers, const TABLES::BuffAttributes& block)
{
    for (int index = Prop::Strength; index <= Prop::RestSpRecover; ++index) {
        // Records count in per mille with 1000 as neutral, and buffs add up instead of
        // compounding: 1200 and 1100 give 200 + 100, so 1.3 times. For AtkSpeed the sign turns,
        // and 1200 leaves 0.8 of the interval.
        if (const int64_t value = block.property(index); value != 0)
            addBonus(multipliers, index, value - kPerMille);
        else
            multipliers[index] = 0;
        // Tested after each buff, so the order of the buffs matters. Two records of 300 give -700
        // and then -1400, which becomes -990.
        if (multipliers[index] < kLowestMultiplier)
            multipliers[index] = kCollapsedMultiplier;
    }
}

// The four properties named here lie within the range but are closed to passives; a buff that
// lists one of them has no effect on it.
bool passivesCanRaise(int index)
{
    return index >= Prop::Strength && index <= Prop::RestSpRecover && index != Prop::HpRecover &&
           index != Prop::SpRecover && index != Prop::SuckHp && index != Prop::AntiSilence;
}

// Calls visit(effect, value) for all that the two buffs of a learnt passive skill raise.
template <class Visit>
void forEachPassiveEffect(const SkillInfo& passive, Visit visit)
{
    if (!passive.record() || passive.totalLevel() == 0)
        return;
    for (const TABLES::SkillBuff& entry : passive.record()->buffs) {
        const auto* buff = TABLES::BuffData::find(entry.id);
        if (!buff)
            continue;
        // The base value is that of level 1: base 50 with 5 per level gives 65 at total level 4.
        // Each property that the buff lists gets the full value.
        const int64_t value = buff->baseValue + int64_t{buff->valuePerLevel} * (passive.totalLevel() - 1);
        for (const int effect : buff->passiveProperties())
            visit(effect, value);
    }
}

// The talent and the rune group skill may also be skills that act in battle instead.
bool raisesProperties(const SkillInfo& replaceable)
{
    constexpr int kPassive = 3, kPassiveOnEntering = 9, kLastSkillClass = 305;
    const auto* skill = replaceable.record();
    return skill && (skill->damageKind == kPassive || skill->damageKind == kPassiveOnEntering) &&
           skill->skillClass >= 1 && skill->skillClass <= kLastSkillClass;
}

} // namespace

// Rebuilds everything from the progression, in an order that matters. Equipment and RuneStones
// reset the skill bonuses to which Passives and Battlefield then add, and Battlefield also sets
// the multipliers that finalValue uses. The skills need all those bonuses, and the three
// attributes need Star, Step and Base.
void Hero::RecalPropEx()
{
    using namespace PropSource;
    for (const Row row : {Equipment, PropSource::RuneStones, Wakeup, Battlefield, Passives})
        CalAffectedProp(row);
    CalSkillBasicProp();
    for (const Row row : {Star, Step, Base})
        CalAffectedProp(row);
    // The Clan row still dates from the last pass here. That does no harm, as its attribute cells
    // are always 0.
    CalHeroBasicProp();
    CalAffectedProp(Clan); // reads the three attributes just stored
    CalHeroExtProp();
    CalFinalChangeProp();
    CalSkillPerformProp();

    // Comes last because it rates the finished properties and skills.
    m_battlePt = GetBattlePt();
    if (m_owner)
        player()->BattlePtSetTitleRank();
}

// Rebuilds one row from nothing and leaves the others as they are. A row number out of range, or a
// hero without a record, changes nothing.
void Hero::CalAffectedProp(int row)
{
    if (row < PropSource::Base || row >= PropSource::Count || !record())
        return;
    PropRow& cells = m_composition.rows[row];
    cells = {};
    switch (row) {
    case PropSource::Base: composeBase(cells); break;
    // The attributes read here already carry the battlefield multipliers, so a buff on strength
    // also reaches whatever the clan draws from strength.
    case PropSource::Clan:
        for (int index = Prop::MaxHp; index <= Prop::CriticalPhyAtk; ++index)
            cells[index] = GetClanAddProp(index, GetClan(), GetStrength(), GetIntelligence(), GetAgility());
        break;
    case PropSource::Equipment: composeEquipment(cells); break;
    case PropSource::Step:
        for (int index = Prop::Strength; index <= Prop::Agility; ++index)
            cells[index] = GetStepAddProp(GetID(), m_state.step, index);
        break;
    case PropSource::Star:
        for (int index = Prop::Strength; index <= Prop::Agility; ++index)
            cells[index] = GetStarAddProp(m_level, GetID(), m_state.star, index);
        break;
    // The row itself stays all zero; only the skill bonuses change.
    case PropSource::Wakeup: composeWakeup(); break;
    case PropSource::Passives: composePassives(cells); break;
    case PropSource::RuneStones: composeRuneStones(cells); break;
    case PropSource::Battlefield: composeBattlefield(cells); break;
    }
}

// Values are assigned and not passed through addBonus, so the attack interval goes in as a
// positive number from which the bonuses of other rows are taken.
void Hero::composeBase(PropRow& row) const
{
    const TABLES::HeroBaseProperties& base = formRecord()->base;
    for (int index = Prop::Strength; index <= Prop::RestSpRecover; ++index)
        row[index] = base.property(index);
}

// The equipment of every earlier step stays with the hero; its equip magic does not.
void Hero::composeEquipment(PropRow& row)
{
    uint8_t& skillLevels = m_composition.equipSkillBonus;
    skillLevels = 0;
    // A hero at step 4 gets the full equipment of steps 1, 2 and 3, and then whatever it wears
    // now.
    for (int step = 1; step < m_state.step; ++step) {
        const auto* passed = TABLES::HeroStep::find(TABLES::THeroStepType::idOf(GetID(), step));
        if (!passed)
            continue;
        for (const uint16_t itemId : passed->equipment) {
            if (const auto* item = TABLES::Item::find(itemId))
                skillLevels += addBlock(row, item->bonus);
        }
    }
    // A worn piece counts only if its slot is filled and its item is known. The state is read as 1
    // + magic level, so 1 adds no growth and 4 adds three levels of it.
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        const int state = GetEquipState(slot);
        const auto* item = state != 0 ? TABLES::Item::find(equipItemId(slot)) : nullptr;
        if (!item)
            continue;
        skillLevels += addBlock(row, item->bonus);
        if (const auto* magic = TABLES::EquipMagic::find(item->id))
            skillLevels += addEquipMagic(row, *magic, state - 1);
    }
}

// Wake-up raises no property, only skill levels: its present record counts once for each level above the first.
void Hero::composeWakeup()
{
    auto& bonuses = m_composition.wakeupSkillBonuses;
    bonuses = {};
    const auto* wakeup = TABLES::HeroWakeup::find(TABLES::THeroWakeupType::idOf(GetID(), m_state.wakeup));
    if (!wakeup || m_state.wakeup == 0)
        return;
    // A bonus of 2 at wake-up level 3 gives 4 skill levels; at level 1 it gives none.
    for (size_t i = 0; i < bonuses.size(); ++i)
        bonuses[i] = static_cast<uint16_t>(wakeup->skillBonuses[i] * (m_state.wakeup - 1));
}

void Hero::composePassives(PropRow& row)
{
    // Only the hp bonus is reset here. equipSkillBonus already holds what composeEquipment found,
    // so that has to run first, and running this alone would add the passives' skill levels again.
    m_composition.passiveHpBonus = 0;
    const auto raise = [&](int effect, int64_t value) {
        if (effect == kSkillLevels)
            m_composition.equipSkillBonus += static_cast<uint8_t>(value);
        else if (effect == kMaxHpPerMille)
            m_composition.passiveHpBonus = static_cast<int>(m_composition.passiveHpBonus + value);
        else if (passivesCanRaise(effect))
            addBonus(row, effect, value);
    };

    // Of a talent and a rune group skill of one class only the later skill counts.
    using enum SkillKindIndex;
    const SkillInfo& talent = skill(Talent);
    const SkillInfo& runeGroup = skill(RuneGroup);
    const bool rivals =
        talent.record() && runeGroup.record() && talent.record()->skillClass == runeGroup.record()->skillClass;
    // With equal ids the rune group skill wins. Skills of different classes are not rivals, and
    // both may count.
    const bool talentWins = talent.skillId() > runeGroup.skillId();

    if (raisesProperties(talent) && (!rivals || talentWins))
        forEachPassiveEffect(talent, raise);
    for (const SkillKindIndex kind : {Passive1, Passive2, Passive3, Passive4, Passive5})
        forEachPassiveEffect(skill(kind), raise);
    if (raisesProperties(runeGroup) && (!rivals || !talentWins))
        forEachPassiveEffect(runeGroup, raise);
    // Passives lent during a battle go through the same rules, but without the raisesProperties
    // test that the talent and the rune group skill must pass.
    for (const SkillInfo& passive : m_rtPassives)
        forEachPassiveEffect(passive, raise);
}

void Hero::composeRuneStones(PropRow& row)
{
    m_composition.runeSkillBonus = 0;
    for (const uint16_t itemId : m_state.runeStones) {
        if (const auto* stone = itemId != 0 ? TABLES::Item::find(itemId) : nullptr)
            m_composition.runeSkillBonus += addBlock(row, stone->bonus);
    }
}

void Hero::composeBattlefield(PropRow& row)
{
    // Cleared on each rebuild, then filled in the order in which the buffs were added. Flat buffs
    // go into the row; multipliers act later, in finalValue, on the sum of all rows.
    m_multipliers = {};
    for (const int buffId : m_battlefieldBuffs) {
        const auto* buff = TABLES::BattleBuff::find(buffId);
        if (buff && buff->mode == kFlatSums)
            m_composition.runeSkillBonus += addBlock(row, buff->bonus);
        else if (buff && buff->mode == kMultipliers)
            addMultipliers(m_multipliers, buff->bonus);
    }
}

// The arguments are unsigned, so a negative number from a caller becomes a huge one and fails the
// range test.
int Hero::GetComposeEx(uint32_t row, uint32_t index) const
{
    return row < PropSource::Count && index < Prop::Count ? m_composition.rows[row][index] : -1;
}

int Hero::SumupPropComposeEx(int index) const
{
    if (index < 0 || index >= Prop::Count)
        return 0;
    // Single rows may be negative, as with AtkSpeed bonuses, so only the total is clamped, and it
    // is summed in 64 bits.
    int64_t sum = 0;
    for (const PropRow& row : m_composition.rows)
        sum += row[index];
    return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// The index must be a valid property, as the multiplier is read without a range test. A sum of
// 1001 with a multiplier of 500 gives 1501.5, stored as 1501.
uint32_t Hero::finalValue(int index) const
{
    return truncate(SumupPropComposeEx(index) * (m_multipliers[index] / double{kPerMille} + 1));
}

// Equipment and rune levels are shared by all skills here but the normal attack, and wake-up adds
// its own. With 2 from equipment, 1 from runes and 4 in wakeup[2], both active skills get 7.
void Hero::CalSkillBasicProp()
{
    using enum SkillKindIndex;
    const uint16_t shared = m_composition.equipSkillBonus + m_composition.runeSkillBonus;
    const auto& wakeup = m_composition.wakeupSkillBonuses;
    skill(NormalAttack).RecalBasicProp(0);
    skill(Super).RecalBasicProp(shared + wakeup[0]);
    skill(LeaderSuper).RecalBasicProp(shared);
    skill(Active1).RecalBasicProp(shared + wakeup[2]);
    skill(Active2).RecalBasicProp(shared + wakeup[2]);
    skill(Aura).RecalBasicProp(shared + wakeup[6]);
}

// The cast keeps the low 16 bits, so 65540 would be stored as 4.
void Hero::CalHeroBasicProp()
{
    SetStrength(static_cast<uint16_t>(finalValue(Prop::Strength)));
    SetIntelligence(static_cast<uint16_t>(finalValue(Prop::Intelligence)));
    SetAgility(static_cast<uint16_t>(finalValue(Prop::Agility)));
}

void Hero::CalHeroExtProp()
{
    for (int index = Prop::MaxHp; index <= Prop::RestSpRecover; ++index) {
        // The 16-bit properties are cut before they are clamped.
        const bool wide =
            index == Prop::MaxHp || index == Prop::HpRecover || index == Prop::SpRecover || index >= Prop::AtkSpeed;
        // For a 16-bit property, 70000 becomes 4464 before store sees it.
        const uint32_t value = finalValue(index);
        store(static_cast<Prop::Index>(index), wide ? value : static_cast<uint16_t>(value));
    }
}

// Works on the MaxHp that CalHeroExtProp has just stored, so it may run only once after it; a
// second run would raise the hp again. A bonus of 5 percent and a passive one of 30 per mille make
// 80 per mille: 1001 becomes 1081.08 and is rounded up to 1082.
void Hero::CalFinalChangeProp()
{
    const double perMille = m_hpPercentBonus * 10.0 + m_composition.passiveHpBonus;
    SetMaxHp(truncate(std::ceil(GetMaxHp() * (perMille / kPerMille + 1))));
}

// Needs the final attack interval, so it follows all the property steps.
void Hero::CalSkillPerformProp()
{
    for (SkillInfo& slot : skills())
        slot.RecalPerformParam(static_cast<int>(GetAtkSpeed()), 0, 0, 0);
}

// Takes the lent passives back out of the summed MaxHp cells, both their direct hp and the hp that
// the clan drew from lent attributes. Multipliers and percentage bonuses are not in the rows and
// so play no part.
uint32_t Hero::GetMaxHPWithoutRtPassive2() const
{
    int64_t hp = 0;
    for (const PropRow& row : m_composition.rows)
        hp += row[Prop::MaxHp];

    std::array<uint16_t, Prop::Agility + 1> lent{};
    for (const SkillInfo& passive : m_rtPassives) {
        forEachPassiveEffect(passive, [&](int effect, int64_t value) {
            if (effect >= Prop::Strength && effect <= Prop::Agility)
                lent[effect] += static_cast<uint16_t>(value);
            else if (effect == Prop::MaxHp)
                hp -= value;
        });
    }
    // If the rows sum to 5000, the passives lent 200 hp directly and their attributes brought 180
    // through the clan, 4620 remain.
    hp -= GetClanAddProp(Prop::MaxHp, GetClan(), lent[Prop::Strength], lent[Prop::Intelligence], lent[Prop::Agility]);
    return static_cast<uint32_t>(hp);
}

// Scales the stored crusade hp to the present maximum: 1000 of an own 4000 is a quarter, which
// gives 1250 when MaxHp is 5000. An own maximum of 0 gives 0 and avoids the division.
uint32_t Hero::GetFarWarMaxHPWithRtPassive2() const
{
    const uint32_t ownMaxHp = GetMaxHPWithoutRtPassive2();
    if (ownMaxHp == 0)
        return 0;
    const float share = static_cast<float>(m_state.farWarHp) / static_cast<float>(ownMaxHp);
    return truncate(share * static_cast<float>(GetMaxHp()));
}

// Keeps a copy of the passive. Nothing looks for duplicates, so one added twice counts twice.
void Hero::AddRtPassive2(const SkillInfo& passive)
{
    m_rtPassives.push_back(passive);
    RecalPropEx();
}

// Removes every entry with the same record and owner, whatever its level.
void Hero::DelRtPassive2(const SkillInfo& passive)
{
    // Captured by value: the argument may be an entry of the list.
    std::erase_if(m_rtPassives, [record = passive.record(), source = passive.owner()](const SkillInfo& entry) {
        return entry.record() == record && entry.owner() == source;
    });
    RecalPropEx();
}

void Hero::ClearRtPassive2()
{
    m_rtPassives.clear();
    RecalPropEx();
}

// An unknown buff is ignored, and one that does not stack is refused while it is in the list. A
// stacking buff is listed once per call and counts each time.
void Hero::AddBattlefieldBuff(int buffId)
{
    const auto* buff = TABLES::BattleBuff::find(buffId);
    if (!buff || (!buff->stacks && std::count(m_battlefieldBuffs.begin(), m_battlefieldBuffs.end(), buffId) > 0))
        return;
    m_battlefieldBuffs.push_back(buffId);
    RecalPropEx();
}

// Takes out all copies of a stacking buff at once.
void Hero::DelBattlefieldBuff(int buffId)
{
    std::erase(m_battlefieldBuffs, buffId);
    RecalPropEx();
}

void Hero::ClearBattlefieldBuff()
{
    m_battlefieldBuffs.clear();
    RecalPropEx();
}

// Replaces the earlier percentage instead of adding to it; CalFinalChangeProp applies it.
void Hero::SetIncPercentHP(int percent)
{
    m_hpPercentBonus = percent;
    RecalPropEx();
}
