// A hero's creation, its stored values and its two forms.
#include "data/hero/Hero.h"

#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"

#include <algorithm>

namespace {

// SetExp and the SP setters hold values down to these limits without reporting it, so a caller
// that needs the stored number must read it back.
constexpr uint32_t kMaxExp = 999'999;
constexpr uint32_t kMaxSp = 50'000;
constexpr uint8_t kMaxMinorResistLevel = 3;

// The rune group skill and the other passives are the same in both forms.
constexpr SkillKindIndex kSlotsOfTheForm[] = {
    SkillKindIndex::NormalAttack, SkillKindIndex::Super,  SkillKindIndex::LeaderSuper, SkillKindIndex::Active1,
    SkillKindIndex::Active2,      SkillKindIndex::Talent, SkillKindIndex::Aura,        SkillKindIndex::Passive4,
};

// Keeps an attribute within 1..9999: 0 becomes 1 and 12000 becomes 9999. The zeros that Clear
// leaves in m_state last only until the first setter call.
uint16_t clampAttribute(uint16_t value)
{
    return std::clamp<uint16_t>(value, 1, 9999);
}

// A talent that the player has paid for belongs to neither form, and so stays through every change.
bool hasDrawnTalent(const Hero& hero)
{
    const uint16_t talent = hero.GetSkillId(SkillKindIndex::Talent);
    // For a hero without a transformed form, GetSuperFormID gives the hero's own id, so both tests
    // read the same row. A form that the tables do not know has no inborn talent and cannot match.
    const auto isInbornIn = [talent](int formId) {
        const auto* form = TABLES::Hero::find(formId);
        return form && form->skills[static_cast<size_t>(SkillKindIndex::Talent)] == talent;
    };
    return talent != 0 && !isInbornIn(hero.GetID()) && !isInbornIn(hero.GetSuperFormID());
}

// Fills the fields that both record types share by name. Skills are matched by slot number, so the
// record's skill array must not be longer than the hero's.
template <class Record>
Record describe(const Hero& hero)
{
    Record record;
    record.heroId = hero.GetID();
    record.level = hero.GetLv();
    record.star = hero.GetStarLv();
    record.step = hero.GetStepLv();
    record.wakeup = hero.GetWakeupLv();
    record.strength = hero.GetStrength();
    record.intelligence = hero.GetIntelligence();
    record.agility = hero.GetAgility();
    for (size_t slot = 0; slot < record.skills.size(); ++slot) {
        record.skills[slot].id = hero.skills()[slot].skillId();
        record.skills[slot].level = hero.skills()[slot].level();
    }
    return record;
}

} // namespace

Hero::Hero(PlayerInfoMgr* owner) : m_owner(owner)
{
    // Hero is final and m_owner is already set here, so this virtual call runs Hero::Clear on a
    // hero that knows its owner.
    Clear();
}

void Hero::Clear()
{
    // The owner, the battlefield buffs and m_hpPercentBonus are not touched, and nothing is
    // recomputed here.
    m_type = GameConst::EActor::Hero;
    SetHpRecover(0);
    SetSpRecover(0);
    m_state = {};
    m_composition = {};
    m_rtPassives.clear();
}

std::unique_ptr<Hero> Hero::CreateExistedHero(const HeroProtocolTypes& record, PlayerInfoMgr* owner)
{
    const auto* setting = TABLES::Hero::find(record.heroId);
    if (!setting)
        return nullptr;

    auto hero = std::make_unique<Hero>(owner);
    hero->loadProgression(record, *setting);
    State& state = hero->m_state;
    // The record's arrays must not be longer than the hero's, since std::copy checks no bounds.
    // These values have to be in place before the recomputation below.
    std::copy(record.equipStates.begin(), record.equipStates.end(), state.equipStates.begin());
    std::copy(record.runeStones.begin(), record.runeStones.end(), state.runeStones.begin());
    state.farWarHp = record.farWarHp;
    state.farWarMp = record.farWarMp;
    state.resists = record.minorResists;

    // loadProgression turns the flag on when the stored wakeup is at its maximum, but the slots
    // still hold the skills of the record. The form change replaces them and ends in RecalPropEx,
    // so either branch recomputes once.
    if (state.superForm)
        hero->DoChangeSuperFormMode();
    else
        hero->RecalPropEx();
    return hero;
}

std::unique_ptr<Hero> Hero::CreateNewHero(uint32_t heroId, PlayerInfoMgr* owner)
{
    const auto* setting = TABLES::Hero::find(heroId);
    if (!setting || !TABLES::HeroStar::find(heroId))
        return nullptr;

    HeroProtocolTypes record;
    GetHeroInitData(setting->id, record);
    auto hero = std::make_unique<Hero>(owner);
    hero->loadProgression(record, *setting);
    hero->RecalPropEx();
    // Has to follow RecalPropEx, because it copies GetMaxHp() as the starting crusade HP.
    hero->initFarWarHP();
    if (owner)
        CheckHeroSummonGiftPack(hero->player(), hero->GetID());
    return hero;
}

// The setters apply their limits to the stored values. Strength, intelligence and agility are in
// the record but are not read from it. Nothing is recomputed, so the caller must finish with
// RecalPropEx or DoChangeSuperFormMode.
void Hero::loadProgression(const HeroProtocolTypes& record, const TABLES::THeroType& hero)
{
    SetID(hero.id);
    SetExp(record.exp);
    SetLv(record.level);
    SetClan(hero.clan);
    SetStarLv(record.star);
    SetWakeupLv(record.wakeup);
    SetStepLv(record.step);
    SetAssistFriends(record.assistFriends);
    for (size_t slot = 0; slot < record.skills.size(); ++slot) {
        const HeroSkillRecord& entry = record.skills[slot];
        skills()[slot].Init(TABLES::SkillData::find(entry.id), this, entry.level, static_cast<SkillKindIndex>(slot));
    }
}

HeroBaseDataType Hero::transferToHeroBaseDataType() const
{
    auto compact = describe<HeroBaseDataType>(*this);
    // Stores 1 + magic level, not the raw state, so the exp within the level is lost. For a
    // quality 3 piece, raw state 36 means 35 exp, which is level 1 with 5 left over, and is stored
    // as 2.
    for (int slot = 0; slot < kEquipSlotCount; ++slot)
        compact.equipStates[slot] = static_cast<uint16_t>(GetEquipState(slot));
    return compact;
}

HeroProtocolTypes Hero::toProtocolRecord() const
{
    auto record = describe<HeroProtocolTypes>(*this);
    record.exp = m_state.exp;
    record.assistFriends = m_state.assistFriends;
    record.battlePt = GetBattlePtImmediate();
    // Raw states keep the equip magic exp in full, unlike the compact form.
    std::copy(m_state.equipStates.begin(), m_state.equipStates.end(), record.equipStates.begin());
    std::copy(m_state.runeStones.begin(), m_state.runeStones.end(), record.runeStones.begin());
    record.farWarHp = m_state.farWarHp;
    record.farWarMp = m_state.farWarMp;
    record.minorResists = m_state.resists;
    return record;
}

const TABLES::THeroType* Hero::record() const
{
    return TABLES::Hero::find(GetID());
}

// Null for a hero without an owner, so callers test m_owner before they use the result.
Player* Hero::player() const
{
    return m_owner ? &m_owner->player() : nullptr;
}

void Hero::raiseDataVersion()
{
    if (m_owner)
        m_owner->IncHeroDataVer();
}

void Hero::SetExp(uint32_t exp)
{
    m_state.exp = std::min(exp, kMaxExp);
    raiseDataVersion();
}

void Hero::SetStarLv(uint8_t star)
{
    m_state.star = std::min<uint8_t>(star, kMaxHeroStar);
    raiseDataVersion();
}

// Reaching the maximum only sets the flag; the skills stay those of the old form until
// DoChangeSuperFormMode runs. SetSuperFormMode(true) would not do it, as it returns early when the
// flag is already set. Lowering the wakeup later does not clear the flag.
void Hero::SetWakeupLv(uint8_t wakeup)
{
    m_state.wakeup = std::min<uint8_t>(wakeup, kMaxHeroWakeup);
    if (m_state.wakeup == kMaxHeroWakeup)
        m_state.superForm = true;
    raiseDataVersion();
}

void Hero::SetStepLv(uint8_t step)
{
    // The lowest step is 1, so a stored 0 becomes 1. Step rows are looked up by this number.
    m_state.step = std::clamp<uint8_t>(step, 1, kMaxHeroStep);
    raiseDataVersion();
}

void Hero::SetAssistFriends(uint8_t assists)
{
    // Any count other than 0 is stored as 1.
    m_state.assistFriends = assists != 0 ? 1 : 0;
    raiseDataVersion();
}

void Hero::SetStrength(uint16_t value)
{
    m_state.strength = clampAttribute(value);
    raiseDataVersion();
}

void Hero::SetIntelligence(uint16_t value)
{
    m_state.intelligence = clampAttribute(value);
    raiseDataVersion();
}

void Hero::SetAgility(uint16_t value)
{
    m_state.agility = clampAttribute(value);
    raiseDataVersion();
}

void Hero::SetMaxSp(uint32_t sp)
{
    m_state.maxSp = std::min(sp, kMaxSp);
    raiseDataVersion();
}

// Limited by kMaxSp and not by the hero's own maxSp. Unlike the setters above, it leaves the data
// version alone.
void Hero::SetNowSp(uint32_t sp)
{
    m_state.nowSp = std::min(sp, kMaxSp);
}

// Gives 0 both for a kind without a slot and for a slot whose skill id is 0.
uint16_t Hero::GetSkillId(SkillKindIndex kind) const
{
    const SkillInfo* slot = GetSkillInfo(kind);
    return slot ? slot->skillId() : 0;
}

uint16_t Hero::GetSkillLv(SkillKindIndex kind) const
{
    const SkillInfo* slot = GetSkillInfo(kind);
    return slot ? slot->level() : 0;
}

void Hero::ReplaceHeroSkill(SkillKindIndex kind, uint16_t skillId, uint16_t level)
{
    // A skill of another kind would be lost at the next form change. The rune group is not among
    // kSlotsOfTheForm, and hasDrawnTalent protects a talent that neither form is born with.
    if (kind != SkillKindIndex::Talent && kind != SkillKindIndex::RuneGroup)
        return;
    skill(kind).Init(TABLES::SkillData::find(skillId), this, level, kind);
    RecalPropEx();
}

void Hero::setRuneStone(uint8_t slot, uint16_t itemId)
{
    if (slot >= kRuneSlotCount)
        return;
    m_state.runeStones[slot] = itemId;
    RecalPropEx();
}

// Replaces all stones with a single recomputation, where setRuneStone would need one for each
// slot.
void Hero::setAllRuneStone(const RuneStones& itemIds)
{
    m_state.runeStones = itemIds;
    RecalPropEx();
}

// At level 3 further calls do nothing. setMinorResistLv has no such limit.
void Hero::addMinorResistLv()
{
    if (m_state.resists.level < kMaxMinorResistLevel)
        ++m_state.resists.level;
}

void Hero::addMinorResist2Lv()
{
    if (m_state.resists.level2 < kMaxMinorResistLevel)
        ++m_state.resists.level2;
}

void Hero::setFarWarHP(uint32_t hp, bool queue)
{
    m_state.farWarHp = hp;
    if (queue)
        AddUpdate();
}

void Hero::setFarWarMP(uint16_t mp, bool queue)
{
    m_state.farWarMp = mp;
    if (queue)
        AddUpdate();
}

void Hero::AddUpdate()
{
    if (m_owner)
        player()->addUpdateData(ePlayerUpdateKind::Hero, GetID());
}

// Falls back to the hero's own id when it has no other form, and gives 0 only when the tables do
// not know the hero.
uint16_t Hero::GetSuperFormID() const
{
    const auto* own = record();
    if (!own)
        return 0;
    return own->superForm != 0 ? own->superForm : own->id;
}

void Hero::SetSuperFormMode(bool on)
{
    // An unchanged mode is left alone, which avoids resetting the skills and recomputing for
    // nothing.
    if (on == m_state.superForm || (!on && m_state.wakeup == kMaxHeroWakeup))
        return;
    m_state.superForm = on;
    DoChangeSuperFormMode();
}

// The record of the form that the hero is in.
const TABLES::THeroType* Hero::formRecord() const
{
    // If the transformed row is missing, the base row is used, so the result is null only when the
    // hero itself is unknown.
    const auto* transformed = m_state.superForm ? TABLES::Hero::find(GetSuperFormID()) : nullptr;
    return transformed ? transformed : record();
}

// Works in both directions: it makes the skill slots match the current flag, whichever way that
// was changed. Skill levels carry over, so a level 7 Active1 becomes the other form's Active1 at
// level 7.
void Hero::DoChangeSuperFormMode()
{
    // Also guarantees that formRecord() below is not null, because it falls back to record().
    if (!record())
        return;
    const auto& skillIds = formRecord()->skills;
    for (const SkillKindIndex kind : kSlotsOfTheForm) {
        if (kind == SkillKindIndex::Talent && hasDrawnTalent(*this))
            continue;
        SkillInfo& slot = skill(kind);
        slot.Init(TABLES::SkillData::find(skillIds[static_cast<size_t>(kind)]), this, slot.level(), kind);
    }
    RecalPropEx();
}
