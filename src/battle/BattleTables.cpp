/*
 * Screens out ids of 0 and below before they reach the tables, and reads a skill's mode through
 * the same guarded look-up.
 */
#include "battle/BattleTables.h"

#include "data/tables/Tables.h"

const TABLES::TSkillDataType* findSkillRecord(int skillId)
{
    return skillId > 0 ? TABLES::SkillData::find(skillId) : nullptr;
}

const TABLES::TBuffDataType* findBuffRecord(int buffId)
{
    return buffId > 0 ? TABLES::BuffData::find(buffId) : nullptr;
}

int performModeOf(int skillId)
{
    const auto* record = findSkillRecord(skillId);
    return record ? int{record->performMode} : 0;
}
