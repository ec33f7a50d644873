/*
 * Turns a lineup into bonuses that are written onto its heroes in four independent passes: auras,
 * friendships, battlefield buffs and a title's HP percentage. The aura and friendship passes first
 * build a list without touching any hero, and ComputeAura and ComputeBuff then hand the listed
 * skills to the heroes through AddRtPassive2. Battlefield buffs and the title bonus are given out
 * directly. Empty seats are null and may stand anywhere, so each path tests for a hero before
 * using one.
 */
#include "data/hero/LineupBuffs.h"

#include "data/hero/Hero.h"
#include "data/tables/Tables.h"

#include <algorithm>

namespace {

constexpr int kLeaderSeat = 0;
constexpr int kLastSeat = 6;

constexpr int kAuraDamageKind = 4;
constexpr int kAuraTargetKind = 9;

// A hero condition is 0 for any hero, a clan, or a major resist or hero class shifted by these.
constexpr int kResistCondition = 5;
// Used only for battlefield buffs, so an aura cannot ask for a class. A hero of class 2 meets
// condition 15.
constexpr int kClassCondition = 13;

bool hasSeat(Lineup lineup, int seat)
{
    // The signed size keeps a negative seat out and lets a lineup be shorter than seven seats.
    return seat >= 0 && seat < std::ssize(lineup);
}

Hero* heroAt(Lineup lineup, int seat)
{
    return hasSeat(lineup, seat) ? lineup[seat] : nullptr;
}

bool meetsCondition(const Hero& hero, int condition)
{
    return condition == 0 || condition == hero.GetClan() || condition == hero.getMajorResist() + kResistCondition;
}

// IsEnable comes first because it is false for an empty slot, which has no record to read the
// kinds from.
bool isAura(const SkillInfo& skill)
{
    return skill.IsEnable() && skill.record()->damageKind == kAuraDamageKind &&
           skill.record()->targetKind == kAuraTargetKind;
}

// The rule is tested on the hero who receives the aura, not on its source. Since empty seats are
// dropped here, ComputeAura can use the target of a listed aura without a null check.
void addIfReached(std::vector<AuraInfo>& auras, Lineup lineup, const AuraInfo& aura)
{
    const Hero* target = heroAt(lineup, aura.targetSeat);
    if (target && meetsCondition(*target, aura.skill.record()->targetRule))
        auras.push_back(aura);
}

// The first hero with the id decides. Falling short of either the step or the wakeup level that
// the skill needs is enough for Unqualified.
BuffMemberInfo::State memberState(Lineup lineup, int heroId, const TABLES::TSkillDataType& skill)
{
    using enum BuffMemberInfo::State;
    for (int seat = kLeaderSeat; seat <= kLastSeat; ++seat) {
        const Hero* hero = heroAt(lineup, seat);
        if (hero && hero->GetID() == heroId)
            return hero->GetStepLv() < skill.stepNeeded || hero->GetWakeupLv() < skill.wakeupNeeded ? Unqualified
                                                                                                    : Qualified;
    }
    return Absent;
}

// A skill of friendly kind 0 holds in every battle that has a record; any other kind must equal
// the battle's. An unknown battle id lets no friendship through.
bool holdsInBattle(const TABLES::TSkillDataType& skill, int battleId)
{
    if (battleId == 0)
        return true;
    const auto* battle = TABLES::BattleData::find(battleId);
    return battle && (skill.friendlyKind == 0 || skill.friendlyKind == battle->friendlyKind);
}

} // namespace

std::vector<AuraInfo> ComputeLeaderAuraState(Lineup lineup, int)
{
    std::vector<AuraInfo> auras;
    const Hero* leader = heroAt(lineup, kLeaderSeat);
    if (!leader)
        return auras;
    for (const SkillInfo& skill : leader->skills()) {
        if (!isAura(skill))
            continue;
        for (int seat = kLeaderSeat + 1; seat <= kLastSeat; ++seat)
            addIfReached(auras, lineup, {seat, kLeaderSeat, skill});
        // The leader's own copy is marked kOwnSkill instead of seat 0, and must pass the same
        // target rule as the others.
        addIfReached(auras, lineup, {kLeaderSeat, AuraInfo::kOwnSkill, skill});
    }
    return auras;
}

// In a ring of one or two members both neighbours are the same hero, who then gets the aura each time.
std::vector<AuraInfo> ComputeMenberAuraState(Lineup lineup, int seatCount)
{
    std::vector<AuraInfo> auras;
    for (int seat = kLeaderSeat + 1; seat <= kLastSeat; ++seat) {
        const Hero* member = heroAt(lineup, seat);
        if (!member)
            continue;
        // seatCount includes the leader, so the ring closes from seat seatCount - 1 to seat 1.
        // With a seatCount of 5, seat 1 has neighbours 4 and 2, and seat 4 has 3 and 4 - 5 + 2 =
        // 1.
        const int left = seat == 1 ? seatCount - 1 : seat - 1;
        const int right = seat + 1 >= seatCount ? seat - seatCount + 2 : seat + 1;
        for (const SkillInfo& skill : member->skills()) {
            if (!isAura(skill))
                continue;
            addIfReached(auras, lineup, {seat, AuraInfo::kOwnSkill, skill});
            if (hasSeat(lineup, left)) {
                addIfReached(auras, lineup, {left, seat, skill});
                addIfReached(auras, lineup, {right, seat, skill});
            }
        }
    }
    return auras;
}

void ComputeAura(Lineup lineup, unsigned seatCount)
{
    // Both lists are made first: receiving an aura can raise the bonus level of the hero's own.
    const auto fromMembers = ComputeMenberAuraState(lineup, static_cast<int>(seatCount));
    // The lists hold copies of the skills, so bonuses given out in the loop below do not alter
    // auras still waiting in them.
    const auto fromLeader = ComputeLeaderAuraState(lineup);
    for (const auto* auras : {&fromMembers, &fromLeader}) {
        for (const AuraInfo& aura : *auras)
            lineup[aura.targetSeat]->AddRtPassive2(aura.skill);
    }
}

std::vector<BuffMemberInfo> getBuffInfo(Lineup lineup, int battleId)
{
    using enum BuffMemberInfo::State;
    std::vector<BuffMemberInfo> buffs;
    for (const auto& friendship : TABLES::Friendly::all()) {
        const auto* skill = TABLES::SkillData::find(friendship.skill);
        if (!skill || !holdsInBattle(*skill, battleId))
            continue;

        std::vector<BuffMemberInfo::State> members;
        for (const uint16_t heroId : friendship.members) {
            // A zero id ends the member list, so friendships can have fewer members than the
            // record has room for.
            if (heroId == 0)
                break;
            members.push_back(memberState(lineup, heroId, *skill));
        }
        const auto allAre = [&members](BuffMemberInfo::State state) {
            return std::count(members.begin(), members.end(), state) == std::ssize(members);
        };
        // Of two members, one Absent and one Qualified make an inactive entry. A friendship
        // without members is dropped too, because zero matches equal a size of zero and
        // allAre(Absent) is true.
        if (!allAre(Absent))
            buffs.push_back({friendship.id, members, allAre(Qualified)});
    }
    return buffs;
}

void ComputeBuff(Lineup lineup, int battleId)
{
    for (const BuffMemberInfo& buff : getBuffInfo(lineup, battleId)) {
        const auto* friendship = TABLES::Friendly::find(buff.friendlyId);
        if (!buff.active || !friendship)
            continue;
        SkillInfo skill;
        // The friendship skill belongs to no unit: it has a null owner, for which IsEnable is
        // false, and a fixed level of 1.
        skill.Init(TABLES::SkillData::find(friendship->skill), nullptr, 1, SkillKindIndex::Aura);
        for (const uint16_t heroId : friendship->members) {
            for (Hero* hero : lineup) {
                if (hero && hero->GetID() == heroId)
                    hero->AddRtPassive2(skill);
            }
        }
    }
}

// Both conditions must hold, and a condition of 0 is met by every hero. A null hero, a hero
// without a record or an unknown buff fails, which lets callers pass empty seats straight in.
bool checkBattleFieldBuff(const Hero* hero, int buffId)
{
    const auto* buff = TABLES::BattleBuff::find(buffId);
    if (!hero || !hero->record() || !buff)
        return false;
    const auto meets = [hero](int condition) {
        return meetsCondition(*hero, condition) || condition == hero->record()->heroClass + kClassCondition;
    };
    return meets(buff->firstCondition) && meets(buff->secondCondition);
}

// A stacking buff grows with the number of heroes that qualify: each of them brings it to all of them.
void ComputeBattleFieldBuff(Lineup lineup, int battleId)
{
    const auto* battle = TABLES::BattleData::find(battleId);
    if (!battle)
        return;
    for (const int buffId : battle->fieldBuffs) {
        // An id without a record ends the whole list, not just this entry, so buffs placed after
        // it are not applied.
        if (!TABLES::BattleBuff::find(buffId))
            return;
        const auto qualifies = [buffId](const Hero* hero) { return checkBattleFieldBuff(hero, buffId); };
        // With three qualifying heroes the outer loop runs three times and each of them receives
        // the buff three times, nine calls in all.
        for (auto copies = std::count_if(lineup.begin(), lineup.end(), qualifies); copies > 0; --copies) {
            for (Hero* hero : lineup) {
                if (qualifies(hero))
                    hero->AddBattlefieldBuff(buffId);
            }
        }
    }
}

int GetPVPRankAddPercentHP(int titleRank)
{
    const auto* title = TABLES::Title::find(titleRank);
    return title ? title->hpBonusPercent : 0;
}

// A rank without a title record yields 0, which is still set on every hero.
void ComputePVPBuff(Lineup lineup, int titleRank)
{
    for (Hero* hero : lineup) {
        if (hero)
            hero->SetIncPercentHP(GetPVPRankAddPercentHP(titleRank));
    }
}
