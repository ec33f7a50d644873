// How a hero grows: levels, stars, steps, wake-up and skill levels.
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Bounds.h"
#include "data/player/Player.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"

#include <algorithm>

namespace {

constexpr int kSkillUpMission = 13;

// A skill whose costCurrency is neither of these costs no money at all; its costItem is still
// taken.
enum SkillCurrency { kGameMoney = 1, kBlueCrystals = 2 };

// Table rows may hold unused cost entries. Both canPay and pay skip them through this test, so
// what is checked and what is taken stay in step.
bool isDue(const TABLES::ItemCost& cost)
{
    return cost.count != 0 && CheckItemID(cost.item);
}

bool canPay(const Player& player, std::span<const TABLES::ItemCost> costs)
{
    return std::none_of(costs.begin(), costs.end(), [&](const TABLES::ItemCost& cost) {
        return isDue(cost) && player.GetItemCount(cost.item) < cost.count;
    });
}

void pay(Player& player, std::span<const TABLES::ItemCost> costs, const PointLog& log)
{
    for (const TABLES::ItemCost& cost : costs) {
        if (isDue(cost))
            player.DelItem(cost.item, cost.count, log);
    }
}

// Gives null when the tables hold no record for the level after the present one; both wake-up
// methods report that as NoWakeupSetting.
const TABLES::THeroWakeupType* nextWakeup(const Hero& hero)
{
    return TABLES::HeroWakeup::find(TABLES::THeroWakeupType::idOf(hero.GetID(), hero.GetWakeupLv() + 1));
}

} // namespace

// A hero without an owner counts as capped. That test must come first, because the last one needs
// the player, whose own limit may lie below kMaxActorLevel.
bool Hero::isAtLevelCap() const
{
    return !m_owner || m_level >= kMaxActorLevel || m_level >= player()->GetMaxHeroLv();
}

void Hero::IncExp(uint32_t amount)
{
    const auto* level = TABLES::Exp::find(m_level);
    if (!level || !m_owner)
        return;

    // The sum is formed in 64 bits and then held at the 32-bit maximum, so a huge amount cannot
    // wrap round to a small one.
    m_state.exp = saturate<uint32_t>(int64_t{m_state.exp} + amount);
    // Each pass pays for one level from the row of the level being left. With 90 exp, 200 more,
    // and rows asking 100 and then 150, 290 drops to 190 and then to 40, two levels up. The row
    // must be fetched again after IncLv, and is null past the end of the table.
    while (level && !isAtLevelCap() && m_state.exp >= level->heroExp) {
        m_state.exp -= level->heroExp;
        IncLv();
        level = TABLES::Exp::find(m_level);
    }
    if (level && m_state.exp > level->heroExp)
        m_state.exp = level->heroExp; // at the cap the bar only fills
    else
        raiseDataVersion();
}

// Gives the number of levels gained, 0 or 1. It leaves the exp alone; IncExp takes that off before
// calling.
int Hero::IncLv()
{
    if (isAtLevelCap())
        return 0;
    // Must be read before RecalPropEx overwrites it. If the maximum goes from 1000 to 1080, a hero
    // with 300 crusade hp ends up with 380.
    const uint32_t oldMaxHp = GetMaxHp();
    ++m_level;
    RecalPropEx();
    raiseDataVersion();
    // Even a hero that has fallen in the crusade gains the difference.
    setFarWarHP(saturate<uint32_t>(int64_t{m_state.farWarHp} + GetMaxHp() - oldMaxHp), true);
    return 1;
}

eHEROSTARUP_RESULT Hero::IncStarLvCheck() const
{
    using enum eHEROSTARUP_RESULT;
    const auto* stars = TABLES::HeroStar::find(GetID());
    if (!m_owner || !record() || !stars)
        return NoHero;
    // The cap is tested before the star is used as an index. costs[star] is the price of leaving
    // that star, so a hero at star 2 pays costs[2] for star 3.
    if (m_state.star >= kMaxHeroStar)
        return FullStar;
    return canPay(*player(), stars->costs[m_state.star].items) ? Ok : ItemShort;
}

// Carries out the star-up for the result of an earlier check. Anything but Ok is handed back with
// nothing changed, and the bag is not counted again here.
eHEROSTARUP_RESULT Hero::IncStarLvResult(eHEROSTARUP_RESULT result, int)
{
    using enum eHEROSTARUP_RESULT;
    const auto* stars = TABLES::HeroStar::find(GetID());
    if (!m_owner || !record() || !stars)
        return NoHero;
    if (result != Ok)
        return result;
    if (m_state.star >= kMaxHeroStar)
        return FullStar;

    // The price belongs to the old star while the log names the new one, so the payment comes
    // before SetStarLv.
    const uint8_t nextStar = m_state.star + 1;
    pay(*player(), stars->costs[m_state.star].items, {PointLogEventId::HeroStarUp, GetID(), nextStar});
    SetStarLv(nextStar);
    RecalPropEx();
    return Ok;
}

// An empty slot is reported ahead of the step limit, so a hero at the top step with a slot free
// gets EquipMissing and not FullStep.
eHEROADVANCED_RESULT Hero::IncStepLvCheck(int) const
{
    using enum eHEROADVANCED_RESULT;
    const auto* hero = record();
    if (!m_owner || !hero)
        return NoHero;
    // A slot is empty by what the hero wears, even at a step whose pieces the tables do not list.
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        if (GetOriginEquipState(slot) == 0)
            return EquipMissing;
    }
    return m_state.step >= hero->maxStep || m_state.step >= kMaxHeroStep ? FullStep : Ok;
}

eHEROADVANCED_RESULT Hero::IncStepLvResult(eHEROADVANCED_RESULT result, int)
{
    using enum eHEROADVANCED_RESULT;
    if (!m_owner)
        return NoHero;
    if (result != Ok)
        return result;

    // The states hold the equip magic exp, which is gone once they are zeroed. The pieces
    // themselves are not lost: after the step goes up, composeEquipment counts them among those of
    // the passed steps.
    refundEquipMagic();
    m_state.equipStates = {};
    SetStepLv(m_state.step + 1);
    // Opens the skills that the new step allows, so it has to follow SetStepLv. Level 0 means not
    // yet learnt; a skill with a levelOffset of 20 starts at 21.
    for (SkillInfo& slot : skills()) {
        if (slot.level() == 0 && slot.record() && CanAddSkill(m_state.step, slot.skillId()))
            slot.setLevel(slot.record()->levelOffset + 1);
    }
    RecalPropEx();
    return Ok;
}

HeroWakeupResult Hero::IncWakeupLvCheck() const
{
    using enum HeroWakeupResult;
    if (!m_owner || !record())
        return NoHero;
    const auto* next = nextWakeup(*this);
    if (!next)
        return NoWakeupSetting;
    if (m_state.wakeup >= kMaxHeroWakeup)
        return FullWakeup;
    return canPay(*player(), next->costs) ? Ok : ItemShort;
}

// Relies on IncWakeupLvCheck having said Ok: neither the items nor the wake-up limit is tested
// here.
HeroWakeupResult Hero::IncWakeupLvResult()
{
    using enum HeroWakeupResult;
    if (!m_owner || !record())
        return NoHero;
    const auto* next = nextWakeup(*this);
    if (!next)
        return NoWakeupSetting;

    pay(*player(), next->costs, {});
    SetWakeupLv(m_state.wakeup + 1);
    if (m_state.superForm)
        DoChangeSuperFormMode();
    else
        RecalPropEx();
    return Ok;
}

eHEROSKILLUP_RESULT Hero::addSkillLvUpCheck(SkillKindIndex kind, int levels) const
{
    using enum eHEROSKILLUP_RESULT;
    if (!m_owner || GetSkillId(kind) == 0)
        return NoSkill;
    const SkillInfo& slot = skill(kind);
    const auto* setting = TABLES::SkillData::find(slot.skillId());
    if (!setting)
        return NoSkillSetting;
    if (!slot.CanLevelup(levels))
        return FullLevel;
    // Levels are stored with the skill's offset included. With an offset of 20, going from 25 by 2
    // gives 27, which asks for a hero of level 7.
    if (slot.level() + levels - setting->levelOffset > m_level)
        return AboveHeroLevel;

    // Each level has its own price row: three levels from 5 add up rows 5, 6 and 7. A missing row
    // ends the check as if money were short.
    uint64_t price = 0;
    for (int level = slot.level(); level < slot.level() + levels; ++level) {
        const auto* prices = TABLES::Exp::find(level);
        if (!prices)
            return GameMoneyShort;
        price += prices->skillCost(setting->costColumn);
    }
    if (setting->costCurrency == kGameMoney && player()->GetGameMoney() < price)
        return GameMoneyShort;
    if (setting->costCurrency == kBlueCrystals && player()->getBlueCrystal() < price)
        return BlueCrystalShort;
    // One item is due for each level, matching the single item that IncSkillLvUpResult takes.
    if (setting->costItem != 0 && player()->GetItemCount(setting->costItem) < levels)
        return ItemShort;
    return Ok;
}

// Raises the skill by exactly one level and takes its price. Level limits and funds are the
// business of addSkillLvUpCheck, which has to come first.
eHEROSKILLUP_RESULT Hero::IncSkillLvUpResult(SkillKindIndex kind)
{
    using enum eHEROSKILLUP_RESULT;
    if (!m_owner)
        return NoSkill;
    SkillInfo* slot = GetSkillInfo(kind);
    const auto* setting = slot ? slot->record() : nullptr;
    if (!setting)
        return NoSkillSetting;
    const auto* prices = TABLES::Exp::find(slot->level());
    if (!prices)
        return GameMoneyShort;

    const uint16_t nextLevel = slot->level() + 1;
    const uint32_t price = prices->skillCost(setting->costColumn);
    const PointLog log{PointLogEventId::SkillLevelUp, GetID(), slot->skillId(), nextLevel};
    if (setting->costCurrency == kGameMoney)
        player()->DelGameMoney(price, log);
    else if (setting->costCurrency == kBlueCrystals)
        player()->delBlueCrystal(price, log);
    if (setting->costItem != 0)
        player()->DelItem(setting->costItem, 1, log);
    raiseDataVersion();
    player()->IncDailyMissionCounter(kSkillUpMission, false);

    slot->setLevel(nextLevel);
    // The leader's form of the super skill rises along with it at no extra cost.
    if (kind == SkillKindIndex::Super) {
        SkillInfo& leaderSuper = skill(SkillKindIndex::LeaderSuper);
        leaderSuper.setLevel(leaderSuper.level() + 1);
    }
    RecalPropEx();
    return Ok;
}
