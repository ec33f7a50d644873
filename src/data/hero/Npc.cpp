/*
 * Builds monsters by copying an NPC record into the stats and skill slots of an Actor. CreateNpc
 * and Transform both go through load, and differ in that only creation fills the current HP.
 * Resistances are not copied: their getters look the record up by the current id at each call, so
 * they follow a transformation by themselves.
 */
#include "data/hero/Npc.h"

#include "data/tables/Tables.h"

namespace {

// The slots that the skills of an NPC record go into.
constexpr SkillKindIndex kRecordSkillSlots[] = {SkillKindIndex::Super, SkillKindIndex::Active1,
                                                SkillKindIndex::Active2};

// Gives 0 for an NPC whose id has no record.
uint8_t fieldOf(const TABLES::TNPCType* npc, u8 TABLES::TNPCType::*field)
{
    return npc ? npc->*field : 0;
}

} // namespace

std::unique_ptr<Npc> Npc::CreateNpc(int id, ENpcKind kind)
{
    const auto* record = TABLES::NPC::find(id);
    if (!record)
        return nullptr;
    auto npc = std::make_unique<Npc>();
    npc->SetNpcKind(kind);
    npc->load(*record);
    // Must follow load, which sets the maximum that is read here.
    npc->SetNowHp(npc->GetMaxHp());
    return npc;
}

void Npc::Transform(int id)
{
    if (const auto* next = TABLES::NPC::find(id))
        load(*next);
}

void Npc::Clear()
{
    m_type = GameConst::EActor::Npc;
    m_kind = ENpcKind::Normal;
}

// The attack interval has to be stored before any skill is learnt, since learn reads it back as
// the base of the skill timings.
void Npc::load(const TABLES::TNPCType& npc)
{
    SetID(npc.id);
    SetLv(npc.level);
    SetMaxHp(npc.maxHp);
    SetClan(npc.clan);
    SetPhysicAtk(npc.physicAtk);
    SetMagicAtk(npc.magicAtk);
    SetPhysicDef(npc.physicDef);
    SetMagicDef(npc.magicDef);
    SetCriticalPhyAtkVal(npc.physicCritical);
    SetCriticalMagAtkVal(npc.magicCritical);
    SetDodgeVal(npc.dodge);
    SetPiercePhyAtkVal(npc.physicPierce);
    SetPierceMagAtkVal(npc.magicPierce);
    SetSuckHpVal(npc.suckHp);
    SetIncCureEff(npc.incCure);
    SetAntiSilence(npc.antiSilence);
    SetHitVal(npc.hit);
    SetCriticalDmg(npc.criticalDmg);
    SetAddPhysicDmg(npc.addPhysicDmg);
    SetAddMagicDmg(npc.addMagicDmg);
    SetAtkSpeed(npc.attackInterval);

    // Init binds the record that the two later calls depend on. As the owner is no hero, the
    // entry's two numbers multiply the attack interval: 2000 with a firstPerform of 3 gives 6000
    // ms before the first cast.
    const auto learn = [this](SkillKindIndex kind, const TABLES::NpcSkill& entry) {
        SkillInfo& slot = skill(kind);
        slot.Init(TABLES::SkillData::find(entry.id), this, entry.level, kind);
        slot.RecalBasicProp(0);
        slot.RecalPerformParam(static_cast<int>(GetAtkSpeed()), 0, entry.firstPerform, entry.secondPerform);
    };
    // Both multipliers are 1, so the normal attack comes once every attack interval from the
    // start.
    learn(SkillKindIndex::NormalAttack, {.id = npc.normalAttack, .level = 0, .firstPerform = 1, .secondPerform = 1});
    // Skills are matched to slots by position, so the record must not hold more of them than
    // kRecordSkillSlots.
    for (size_t i = 0; i < npc.skills.size(); ++i)
        learn(kRecordSkillSlots[i], npc.skills[i]);
}

const TABLES::TNPCType* Npc::record() const
{
    return TABLES::NPC::find(GetID());
}

uint8_t Npc::getMinorResist() const
{
    return fieldOf(record(), &TABLES::TNPCType::minorResist);
}

uint8_t Npc::getMinorResistLv() const
{
    return fieldOf(record(), &TABLES::TNPCType::minorResistLevel);
}

uint8_t Npc::getMinorResist2() const
{
    return fieldOf(record(), &TABLES::TNPCType::minorResist2);
}

uint8_t Npc::getMinorResist2Lv() const
{
    return fieldOf(record(), &TABLES::TNPCType::minorResist2Level);
}
