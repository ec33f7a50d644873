// Role: what the Hero and NPC tables say of it.

#include "battleview/Field.h"
#include "battleview/units/Role.h"
#include "data/hero/SkillInfo.h"

using GameConst::EActor;

namespace {

/// What the two kinds of record have in common; all nothing for a missing one.
struct Looks {
    bool exists = false;
    int transformId = 0;
    std::string_view skeleton;
    std::string_view skin;
    int scale = 0;
    int deathSpeed = 0;
    TABLES::UnitShadow shadow;
    std::array<int, 5> skills{}; // by Role::ERoleSkill
};

// Works for both record types because they name these fields alike. The skills are passed in,
// since the two types store them differently.
Looks looksOf(const auto& record, std::array<int, 5> skills)
{
    return {true,
            record.superForm,
            field::textOf(record.skeleton),
            field::textOf(record.skin),
            record.scale,
            record.deathSpeed,
            record.shadow,
            skills};
}

// An id that is not in its table, or a kind other than Hero and Npc, gives the empty Looks, so the
// readers below need no null checks.
Looks looksOf(EActor kind, int id)
{
    if (const auto* hero = kind == EActor::Hero ? TABLES::Hero::find(id) : nullptr) {
        using enum SkillKindIndex;
        const auto skill = [hero](SkillKindIndex slot) -> int { return hero->skills[static_cast<std::size_t>(slot)]; };
        return looksOf(*hero, {skill(NormalAttack), skill(Active1), skill(Active2), skill(Super), skill(LeaderSuper)});
    }
    if (const auto* npc = kind == EActor::Npc ? TABLES::NPC::find(id) : nullptr) {
        // The names bind by position: the record lists the super skill first. It fills both the
        // Super and the LeaderSuper place of the result.
        const auto& [super, first, second] = npc->skills;
        return looksOf(*npc, {npc->normalAttack, first.id, second.id, super.id, super.id});
    }
    return {};
}

float factorOf(int thousandths)
{
    // Zero, which a missing record also gives, becomes 1. The death speed is used as a divisor,
    // and a scale of 0 would leave nothing to see.
    return thousandths != 0 ? field::thousandths(thousandths) : 1;
}

} // namespace

bool Role::isExistInRoleData() const
{
    // Kinds without a table here count as existing; only heroes and NPCs can be missing.
    return (kind_ != EActor::Hero && kind_ != EActor::Npc) || looksOf(kind_, id_).exists;
}

int Role::getRoldeDataTransID() const
{
    return looksOf(kind_, id_).transformId;
}

float Role::getRoleDataScale(bool transformed) const
{
    return factorOf(looksOf(kind_, recordId(transformed)).scale);
}

float Role::getRoleDataDeathTimeScale(bool transformed) const
{
    return factorOf(looksOf(kind_, recordId(transformed)).deathSpeed);
}

int Role::getRoleDataSkillID(ERoleSkill skill, bool transformed) const
{
    // The skill is used as an index without a check, so ERoleSkill has to stay within the five
    // places and in the order in which looksOf() fills them.
    return looksOf(kind_, recordId(transformed)).skills[static_cast<std::size_t>(skill)];
}

std::string Role::getRoleDataFileName(bool transformed) const
{
    return std::string(looksOf(kind_, recordId(transformed)).skeleton);
}

std::string Role::getRoleDataSkinName(bool transformed) const
{
    return getRoleDataSkinNameByID(kind_, recordId(transformed));
}

std::string Role::getRoleDataSkinNameByID(EActor kind, int id)
{
    // Takes a kind and an id, so a caller can ask for another record's skin, as performNextPhase()
    // does for the NPC that comes next.
    return std::string(looksOf(kind, id).skin);
}

int Role::getRoleDataHeadPicID(bool transformed) const
{
    const auto* hero = kind_ == EActor::Hero ? TABLES::Hero::find(recordId(transformed)) : nullptr;
    // Only heroes have a head picture; other kinds and missing records give 0.
    return hero ? int{hero->headPicture} : 0;
}

float Role::getRoleDataShadowScaleX() const
{
    // Stored in tenths: 15 means 1.5. The shadow is read under id_, with no choice of a
    // transformed record.
    return looksOf(kind_, id_).shadow.scaleX / 10.0f;
}

float Role::getRoleDataShadowScaleY() const
{
    return looksOf(kind_, id_).shadow.scaleY / 10.0f;
}

int Role::getRoleDataShadowShiftX() const
{
    const int shift = looksOf(kind_, id_).shadow.shiftX;
    // Values above 100 stand for shifts the other way: 30 stays 30, while 130 becomes -30.
    return shift <= 100 ? shift : 100 - shift;
}
