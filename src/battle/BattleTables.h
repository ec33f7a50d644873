// The fight's look-ups in the skill and buff tables, by the plain integer ids that actions carry.
#pragma once

#include "data/tables/SkillRecords.h"

/// Null for 0 and for an id without a record.
const TABLES::TSkillDataType* findSkillRecord(int skillId);
const TABLES::TBuffDataType* findBuffRecord(int buffId);

/// 0 for an id without a record.
int performModeOf(int skillId);
