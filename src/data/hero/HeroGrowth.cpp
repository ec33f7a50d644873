/*
 * Turns table rows and plain numbers into the figures that growth depends on: battle power,
 * attribute gains, the outcome of feeding exp items, equip magic levels and prices, and the soul
 * stones for a summon. The feeding functions all run the same simulation, feed(), and each reads a
 * different part of its result, so level, exp and percentage agree. The equip magic functions
 * likewise share one list of needs per quality. Results are returned and not stored, except that
 * CheckHeroSummonGiftPack writes summon times to the player.
 */
#include "data/hero/HeroGrowth.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>

namespace {

constexpr float kPowerPerSkillLevel = 4;
constexpr float kPowerPerWakeup = 50;

constexpr int kUnreachableSoulStones = 100'000'000;
constexpr int kGiftPackStar = 3;

// What one point of each attribute adds to a property. Rows of the table below follow the order of
// the Prop values from MaxHp on, so reordering those values would misassign the weights.
struct ClanWeights {
    float strength;
    float intelligence;
    float agility;
};

// By property from MaxHp to CriticalPhyAtk, then by clan.
constexpr ClanWeights kClanWeights[6][5] = {
    {{24, 0, 0}, {20, 0, 0}, {18, 0, 0}, {18, 0, 0}, {18, 0, 0}},
    {{0.6f, 0, 0}, {1, 0, 0.4f}, {0, 1, 0.4f}, {0, 0, 1.4f}, {0, 0.4f, 0}},
    {{0, 1.8f, 0}, {0, 1.8f, 0}, {0, 1.8f, 0}, {0, 1.8f, 0}, {0, 1.8f, 0}},
    {{0.2f, 0, 0}, {0.2f, 0, 0}, {0.2f, 0, 0}, {0.2f, 0, 0}, {0.2f, 0, 0}},
    {{0, 0.1f, 0}, {0, 0.1f, 0}, {0, 0.1f, 0}, {0, 0.1f, 0}, {0, 0.1f, 0}},
    {{0.4f, 0, 0}, {0, 0, 0.4f}, {0, 0, 0.4f}, {0, 0, 0.4f}, {0, 0, 0.4f}},
};

// Growth exists only for these three attributes; for other properties the star and step gains come
// out as 0.
int attributeOf(int index, int strength, int intelligence, int agility)
{
    switch (index) {
    case Prop::Strength: return strength;
    case Prop::Intelligence: return intelligence;
    case Prop::Agility: return agility;
    default: return 0;
    }
}

// Where a hero would stand after being fed.
struct Fed {
    int level;
    // Exp left within that level. At the cap it can be larger than need, because it is no longer
    // spent on levels.
    int64_t exp;
    std::optional<int> need; // of that level; nothing when the Exp table has no such level
    bool atCap;
};

// Works out the result without changing the player or the hero. With 50 exp at level 1 and three
// items of 60, the pool is 230; if level 1 needs 100 and level 2 needs 150, it ends at level 2
// with 130. Gives nothing when the item or the hero is unknown.
std::optional<Fed> feed(const Player& player, int heroId, int exp, int level, int itemId, int count)
{
    const auto* item = TABLES::Item::find(itemId);
    const auto* hero = TABLES::Hero::find(heroId);
    if (!item || !hero)
        return std::nullopt;

    // The multiplier counts only when the item favours the hero's clan.
    const int64_t gain = item->value * (item->favouredClan == hero->clan ? item->clanMultiplier : 1);
    const int cap = std::min<int>(kMaxActorLevel, player.GetMaxHeroLv());
    for (int64_t pool = exp + count * gain;; ++level) {
        const auto* row = TABLES::Exp::find(level);
        if (!row)
            return Fed{level, pool, std::nullopt, level >= cap};
        // The cap is tested before any exp is spent, so a hero at the cap keeps the whole pool.
        if (level >= cap || pool < row->heroExp)
            return Fed{level, pool, int{row->heroExp}, level >= cap};
        pool -= row->heroExp;
    }
}

float percentOf(int64_t exp, int need)
{
    // A level that needs nothing reads as 0 percent, which avoids a division by zero.
    return need == 0 ? 0 : static_cast<float>(exp) / static_cast<float>(need) * 100;
}

// The exp that each equip magic level takes.
std::span<const int> magicLevelNeeds(int quality)
{
    // The returned span only points at these arrays, so they must be static to outlive the call.
    static constexpr int kQuality2[] = {20};
    static constexpr int kQuality3[] = {30, 50, 80};
    static constexpr int kQuality4[] = {60, 100, 160, 300, 500};
    switch (quality) {
    case 2: return kQuality2;
    case 3: return kQuality3;
    case 4: return kQuality4;
    // An empty list means that the quality has no equip magic, and callers test for that.
    default: return {};
    }
}

struct EquipMagicProgress {
    int level = 0;
    int exp = 0;
};

// Splits a state (1 + total exp) into a level and the exp within it. At quality 3, state 101 gives
// level 2 with 20 exp, and the full state 161 gives level 3 with 0. States 0 and 1 both give level
// 0.
EquipMagicProgress equipMagicProgress(int itemId, uint16_t state)
{
    const auto* item = TABLES::Item::find(itemId);
    if (!item || state <= 1)
        return {};
    const auto needs = magicLevelNeeds(item->quality);
    if (needs.empty())
        return {.level = 1};

    EquipMagicProgress progress{.exp = state - 1};
    for (const int need : needs) {
        if (progress.exp < need)
            break;
        progress.exp -= need;
        ++progress.level;
    }
    return progress;
}

} // namespace

int GetActorBattlePt(const Actor* actor)
{
    if (!actor)
        return 0;

    // Summed in single precision and in this order: the rounding shows in the number.
    float power = 0;
    // Each value is converted and weighted on its own; adding integers together first could round
    // differently.
    const auto add = [&power](uint32_t value, float weight) { power += static_cast<float>(value) * weight; };
    add(actor->GetMaxHp(), 0.05f);
    add(actor->GetPhysicAtk(), 0.4f);
    add(actor->GetMagicAtk(), 0.4f);
    add(actor->GetPhysicDef(), 1.7f);
    add(actor->GetMagicDef(), 1.7f);
    add(actor->GetCriticalPhyAtkVal(), 0.4f);
    add(actor->GetCriticalMagAtkVal(), 0.4f);
    add(actor->GetHpRecover(), 0.03f);
    add(actor->GetSpRecover(), 0.1f);
    add(actor->GetDodgeVal(), 1.2f);
    add(actor->GetPiercePhyAtkVal(), 1.65f);
    add(actor->GetPierceMagAtkVal(), 1.65f);
    add(actor->GetSuckHpVal(), 0.8f);
    add(actor->GetSpConsumeDec(), 0.8f);
    add(actor->GetIncCureEff(), 1.2f);
    add(actor->GetAntiSilence(), 1);
    add(actor->GetHitVal(), 1);
    add(actor->GetCriticalDmg(), 0.5f);
    add(actor->GetAddPhysicDmg(), 1);
    add(actor->GetAddMagicDmg(), 1);

    using enum SkillKindIndex;
    // Each level adds 4, so these six skills at level 10 add 240. The remaining kinds add nothing
    // here.
    for (const SkillKindIndex kind : {Super, LeaderSuper, Active1, Active2, Talent, Aura})
        add(actor->GetSkillInfo(kind)->level(), kPowerPerSkillLevel);
    // Only heroes have a wakeup level; wakeup 3 adds 150. Other actors skip this term.
    if (const auto* hero = dynamic_cast<const Hero*>(actor))
        add(hero->GetWakeupLv(), kPowerPerWakeup);
    // The fraction is cut off, not rounded: 199.9 shows as 199.
    return static_cast<int>(power);
}

int GetHeroBattlePT(const HeroBaseDataType& compact)
{
    // Builds a temporary hero without an owner, so no player's data version is raised. It lives
    // until the end of the full expression, which covers the call. An unknown hero id gives a null
    // pointer and so a power of 0.
    return GetActorBattlePt(Hero::CreateExistedHero(HeroBaseDataType2HeroProtocolTypes(compact), nullptr).get());
}

int GetClanAddProp(int index, int clan, int strength, int intelligence, int agility)
{
    // These bounds match the table's six rows and five clans, and keep both indexes below inside
    // it.
    if (index < Prop::MaxHp || index > Prop::CriticalPhyAtk || clan < 1 || clan > std::ssize(kClanWeights[0]))
        return 0;
    // Clans count from 1. For MaxHp, clan 2 has a strength weight of 20, so 100 strength gives
    // 2000.
    const ClanWeights& weights = kClanWeights[index - Prop::MaxHp][clan - 1];
    const float sum = static_cast<float>(strength) * weights.strength +
                      static_cast<float>(intelligence) * weights.intelligence +
                      static_cast<float>(agility) * weights.agility;
    return static_cast<int>(std::lround(sum));
}

int GetStarAddProp(int level, int heroId, int star, int index)
{
    const auto* stars = TABLES::HeroStar::find(heroId);
    if (!stars || star < 1 || star > kMaxHeroStar)
        return 0;
    const TABLES::StarGrowth& growth = stars->growth[star - 1];
    // Growth is stored in tenths per level, and level 1 gets none. The current star's rate applies
    // to all levels gained, so a new star also raises the worth of earlier levels. A growth of 25
    // at level 4 makes 75 tenths, and 7.5 rounds to 8.
    const int tenths = attributeOf(index, growth.strength, growth.intelligence, growth.agility) * (level - 1);
    return static_cast<int>(std::lround(static_cast<float>(tenths) / 10));
}

int GetStepAddProp(int heroId, int step, int index)
{
    const auto* row = TABLES::HeroStep::find(TABLES::THeroStepType::idOf(heroId, step));
    if (!row || step < 1 || step > kMaxHeroStep)
        return 0;
    // Whole points, not tenths. The current step's rate is multiplied by the steps above the first
    // and not summed over earlier rows: a growth of 6 at step 4 gives 18.
    return attributeOf(index, row->strengthGrowth, row->intelligenceGrowth, row->agilityGrowth) * (step - 1);
}

bool CanAddSkill(int step, int skillId)
{
    const auto* skill = TABLES::SkillData::find(skillId);
    return skill && step >= skill->stepNeeded;
}

int calculateNewLV(const Player* player, int heroId, int exp, int level, int itemId, int count)
{
    const auto fed = feed(*player, heroId, exp, level, itemId, count);
    // A count of 0 must return the level unchanged, because feed would still spend exp that
    // already meets the level's need.
    return fed && count != 0 ? fed->level : level;
}

int calculateNewExp(const Player* player, int heroId, int exp, int level, int itemId, int count)
{
    const auto fed = feed(*player, heroId, exp, level, itemId, count);
    // Below the cap exp is always under the need, so the minimum matters only at the cap, where
    // the surplus is hidden. Without an Exp row for the level, the old exp is returned.
    return fed && fed->need && count != 0 ? static_cast<int>(std::min<int64_t>(fed->exp, *fed->need)) : exp;
}

float calculateNewExpPercent(const Player* player, int heroId, int exp, int level, int itemId, int count)
{
    // An unknown item reads as 100. It has to be tested before feed, which gives the same empty
    // result for an unknown hero, and that reads as 0.
    if (!TABLES::Item::find(itemId))
        return 100;
    const auto fed = feed(*player, heroId, exp, level, itemId, count);
    if (!fed)
        return 0;
    // Nothing is fed, so the share is taken from the present level and exp.
    if (count == 0) {
        const auto* row = TABLES::Exp::find(level);
        return row ? percentOf(exp, row->heroExp) : 0;
    }
    if (!fed->need)
        return 0;
    return fed->exp > *fed->need ? 100 : percentOf(fed->exp, *fed->need);
}

bool isCanExpUp(const Player* player, int heroId, int exp, int level, int itemId, int count)
{
    const auto fed = feed(*player, heroId, exp, level, itemId, count);
    // Refuses only a feed that ends at the cap with the level's need met. If the cap level needs
    // 1000, ending at 950 is allowed and ending at 1000 is not.
    return fed && fed->need && !(fed->atCap && fed->exp >= *fed->need);
}

int ConvertEquipStateToMagicLV(int itemId, uint16_t state)
{
    return equipMagicProgress(itemId, state).level;
}

int ConvertEquipStateToMagicNowLevelEXP(int itemId, uint16_t state)
{
    return equipMagicProgress(itemId, state).exp;
}

// The total over all levels: 20, 160 or 1120 for qualities 2, 3 and 4, and 0 for others. It leaves
// out the 1 that marks a worn piece.
int getEquipMagicUpperBound(int itemId)
{
    const auto* item = TABLES::Item::find(itemId);
    const auto needs = magicLevelNeeds(item ? item->quality : 0);
    return std::accumulate(needs.begin(), needs.end(), 0);
}

int equipMagicMaxLevel(int quality)
{
    return static_cast<int>(magicLevelNeeds(quality).size());
}

// Levels count from 0, so this is the exp to leave the given level: at quality 3, level 1 needs
// 50, and the highest level, 3, gives 0.
int equipMagicLevelNeed(int quality, int level)
{
    return level >= 0 && level < equipMagicMaxLevel(quality) ? magicLevelNeeds(quality)[level] : 0;
}

int equipMagicPricePerExp(int quality)
{
    constexpr int kLowestQuality = 2, kLowestQualityPriceValue = 606;
    if (equipMagicMaxLevel(quality) == 0)
        return 0;
    // The prices are consecutive common values: ids 606, 607 and 608 for qualities 2, 3 and 4.
    return GetCommonValueValueByTableID(kLowestQualityPriceValue + quality - kLowestQuality);
}

int GetHeroSummonSoulStoneItemID(int heroId)
{
    const auto* hero = TABLES::Hero::find(heroId);
    return hero ? int{hero->soulStoneItem} : 0;
}

int GetHeroSummonNeedSoulStoneCount(int heroId)
{
    const auto* stars = TABLES::HeroStar::find(heroId);
    // A hero without star data gets a count far too high to reach, where 0 would look like a free
    // summon.
    if (!stars)
        return kUnreachableSoulStones;
    int stones = 0;
    // Adds the cost of every star up to the one the hero starts with: costs of 10, 20 and 50 for a
    // three-star hero make 80. The limit keeps the index within the possible stars.
    for (int star = 0; star < std::min<int>(stars->initialStar, kMaxHeroStar); ++star)
        stones += stars->costs[star].soulStones();
    return stones;
}

bool IsThroughSoulStone(int heroId)
{
    const auto* stars = TABLES::HeroStar::find(heroId);
    return stars && stars->bySoulStones != 0;
}

// The result is 0 on every path; the effect lies in the times stored on the player, who must not
// be null. CreateNewHero calls this only for a hero with an owner.
int CheckHeroSummonGiftPack(Player* player, int heroId)
{
    const auto* hero = TABLES::Hero::find(heroId);
    const auto* stars = TABLES::HeroStar::find(heroId);
    if (!hero || !stars)
        return 0;

    const int64_t now = GetLocalGameTimeT();
    if (stars->initialStar == kGiftPackStar)
        player->setPayHeroSummonTime(hero->clan, now);
    // Separate from the star test above, so one summon can store two times, both with the same
    // moment.
    if (heroId == kWhiteHeroId)
        player->setWhiteHeroSummonTime(now);
    else if (heroId == player->leadHeroId())
        player->setVHoniroHeroSummonTime(now);
    return 0;
}
