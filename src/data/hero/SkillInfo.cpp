/*
 * Binds a skill record to a unit and derives its power, timing and availability. The order
 * matters: Init sets the identity and level, RecalBasicProp adds the bonus level, and
 * RecalPerformParam computes the rest from both. A later change of level or bonus reaches the
 * power only through another RecalPerformParam.
 */
#include "data/hero/SkillInfo.h"

#include "data/hero/Hero.h"
#include "data/tables/Tables.h"

namespace {

constexpr uint16_t kFullPowerRate = 100;

// The actor type is checked first because the static_cast itself verifies nothing.
const Hero* asHero(const Actor* actor)
{
    return actor && actor->GetActorType() == GameConst::EActor::Hero ? static_cast<const Hero*>(actor) : nullptr;
}

} // namespace

void SkillInfo::Init(const Record* record, Actor* owner, uint16_t level, SkillKindIndex slot)
{
    m_record = record;
    m_owner = owner;
    m_slot = slot;
    m_bonusLevel = 0;
    m_skillId = m_linkedSkillId = m_level = 0;
    m_powerRate = kFullPowerRate;
    if (record) {
        m_skillId = record->id;
        m_linkedSkillId = record->linkedSkill;
        m_level = level;
        m_powerRate = record->powerRate;
    }
}

// An empty or unlearnt skill takes no bonus, so a level of 0 cannot be raised this way.
void SkillInfo::RecalBasicProp(uint16_t bonusLevel)
{
    if (m_record && m_skillId != 0 && m_level != 0)
        m_bonusLevel = bonusLevel;
}

void SkillInfo::RecalPerformParam(int base, uint8_t reduce, uint8_t p1, uint8_t p2)
{
    if (!m_record)
        return;

    m_performBase = base;
    m_firstRtWord = m_secondRtWord = 0;
    if (asHero(m_owner)) {
        const int second = m_record->secondPerformFactor;
        m_firstPerformValue = base * m_record->firstPerformFactor;
        // A reduction applies only if something remains: factor 5 less 2 gives 3, but factor 2
        // less 2 stays 2, so it never brings the interval to zero.
        m_secondPerformValue = base * (second > reduce ? second - reduce : second);
        m_firstPerformParam = m_secondPerformParam = 0;
    } else {
        m_firstPerformValue = base * p1;
        m_secondPerformValue = base * p2;
        m_firstPerformParam = p1;
        m_secondPerformParam = p2;
    }

    m_performMode = m_record->performMode;
    // Base 100 with 10 per level, at level 3 plus 2 bonus levels, gives 150.
    m_power = m_record->basePower + m_record->powerPerLevel * static_cast<int16_t>(totalLevel());
    m_castingTime = RecalSkillCastingTime(m_performMode, m_record);

    // Puts the skill's own id back in force, which ends the use of a linked variant.
    m_currentSkillId = m_skillId;
    m_linkedRecord = m_linkedSkillId != 0 ? TABLES::SkillData::find(m_linkedSkillId) : nullptr;
    m_linkedCastingTime = m_linkedRecord ? RecalSkillCastingTime(m_linkedRecord->performMode, m_linkedRecord) : 0;
}

// The mode selects which of the record's times add up. Mode 101 with a lead of 300 and an effect
// delay of 200 takes 500; unlisted modes add lead and approach.
int SkillInfo::RecalSkillCastingTime(int mode, const Record* record)
{
    if (!record)
        return 0;
    // clang-format off
    switch (mode) {
    case 1: case 8:
        return record->approachTime;
    case 2: case 3: case 4: case 5: case 6: case 7: case 9:
        return record->effectDelay;
    case 100: case 101: case 102: case 104: case 106: case 107: case 109: case 111: case 112: case 114: case 116:
    case 117:
        return record->leadTime + record->effectDelay;
    case 115: case 121:
        return record->leadTime;
    default:
        return record->leadTime + record->approachTime;
    }
    // clang-format on
}

// A hero must reach both the wakeup and the step level, NPCs need neither, and other actor types
// are refused.
bool SkillInfo::IsEnable() const
{
    if (!m_record || !m_owner)
        return false;
    if (const Hero* hero = asHero(m_owner))
        return hero->GetWakeupLv() >= getInitUseWake() && hero->GetStepLv() >= getInitUseStep();
    return m_owner->GetActorType() == GameConst::EActor::Npc;
}

bool SkillInfo::CanLevelup(int levels) const
{
    if (!m_record || !m_owner)
        return false;
    // A hero's skill may not pass the hero's level: at hero level 10 and skill level 8, two levels
    // are allowed but not three. Bonus levels do not count.
    return !asHero(m_owner) || levels <= m_owner->GetLv() - m_level;
}

uint16_t SkillInfo::GetDisplayLv() const
{
    return m_record ? static_cast<uint16_t>(totalLevel() - m_record->levelOffset) : 0;
}

int SkillInfo::getInitUseStep() const
{
    return m_record ? m_record->stepNeeded : 0;
}

int SkillInfo::getInitUseWake() const
{
    return m_record ? int{m_record->wakeupNeeded} : 0;
}

// The fix counts in levels: 2 at 10 power per level gives 20, kept apart from m_power.
void SkillInfo::SetRtFixData(int16_t fix)
{
    m_rtFix = fix;
    m_rtFixPower = m_record ? fix * m_record->powerPerLevel : 0;
}
