// The combat formulas. `a` acts and `b` is acted on; a missing unit or skill gives 0 or false.
//
// Arena replays depend on every precision, on the order of the operations and on the order of the draws.
#pragma once

#include <cstdint>
#include <vector>

class Actor;
class SkillInfo;

/// What one use of a skill does to one target.
struct ActionResult {
    int value = 0; ///< Negative for damage, positive for healing.
    bool hit = false;
    bool critical = false;
    std::vector<int> buffIds; ///< The skill's own, then those of the passives that it set off.
    int resistance = 0;       ///< Percent; 100 is neutral.
};

float PhyLevelDifference(const Actor* a, const Actor* b);
float MagLevelDifference(const Actor* a, const Actor* b);
float PropLevelDifference(const Actor* a, const Actor* b);

/// Attack over the defence that piercing leaves.
float PhyParam(const Actor* a, const Actor* b);
float MagParam(const Actor* a, const Actor* b);

// Rates, as fractions.
float PropDodgeRate(const Actor* a, const Actor* b);
float PropHitRate(const Actor* a, const Actor* b);
float PropCritDmgAddRate(const Actor* a, const Actor* b);
float PropSuckHpRate(const Actor* a, const Actor* b);
float PropPhyCritRate(const Actor* a, const Actor* b, const SkillInfo* skill);
float PropMagCritRate(const Actor* a, const Actor* b, const SkillInfo* skill);

/// The percentage of `a`'s element against `b`'s; 0 for a skill that elements do not touch.
int GetMajorResistParam(const Actor* a, const Actor* b, const SkillInfo* skill);

// What that percentage adds to the skill's level and, in percent, to its critical chance and damage.
int CalRtFixSkillLv(const Actor* a, const Actor* b, const SkillInfo* skill);
int CalRtFixSkillCrit(const Actor* a, const Actor* b, const SkillInfo* skill);
int CalRtFixSkillCritDmg(const Actor* a, const Actor* b, const SkillInfo* skill);
int CalRtFixNormalSkillCrit(const Actor* a, const Actor* b, const SkillInfo* skill);
int CalRtFixNormalSkillCritDmg(const Actor* a, const Actor* b, const SkillInfo* skill);

float GetMinorResist01IncRate(std::uint8_t kind, std::uint8_t level);
float GetMinorResist02IncRate(std::uint8_t kind, std::uint8_t level);

/// The percentage of the damage that is left after both units' major and minor elements.
float CalRtNormalSkillOutput(const Actor* a, const Actor* b, const SkillInfo* skill);

/// 1 to 25000, before the critical multiplier and the added damage.
float TotalPhyDamage(const Actor* a, const Actor* b, SkillInfo* skill);
float TotalMagDamage(const Actor* a, const Actor* b, SkillInfo* skill);

float PhySkillDmg(const Actor* a, const Actor* b, int damage);
float MagSkillDmg(const Actor* a, const Actor* b, int damage);
float PhySkillCritDmg(const Actor* a, const Actor* b, int damage, const SkillInfo* skill);
float MagSkillCritDmg(const Actor* a, const Actor* b, int damage, const SkillInfo* skill);

/// Positive; one draw, with `noCrit` too.
int PhyDmgResult(const Actor* a, const Actor* b, SkillInfo* skill, bool noCrit);
int MagicDmgResult(const Actor* a, const Actor* b, SkillInfo* skill, bool noCrit);

/// The HP change of a skill: one draw, or 0 and no draw for a skill that neither harms nor heals.
int DmgResult(const Actor* a, const Actor* b, SkillInfo* skill, bool noCrit);

float SingleCureVal(const Actor* a, int percent, int added, const Actor* b);

bool CheckHit_Normal(const Actor* a, const Actor* b);
bool HitResult(const Actor* a, const Actor* b, const SkillInfo* skill);

/// Whether a buff of `a`'s skill lands on the enemy `b`.
bool CheckHit_Skill(Actor* a, int skillId, const Actor* b);

/// Whether `value` was critical, found by computing the skill again without a critical hit.
bool CritResult(const Actor* a, const Actor* b, SkillInfo* skill, int value);

void QueryActionResult(ActionResult* result, const Actor* a, const Actor* b, SkillInfo* skill);
