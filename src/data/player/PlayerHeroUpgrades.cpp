/*
 * Fits heroes with rune stones, minor resists and talent skills, and takes what each one costs.
 * The work is split in pairs: a Check method gives the reason for a refusal and changes nothing,
 * and a Result method pays and writes to the hero. The Result methods for resists and rune stones
 * repeat few of the tests, so they count on the Check having just answered Ok. A talent skill
 * takes two purchases steps apart: GetTalentSkillResult pays for an offer kept in the player's
 * record, and ReplaceTalentSkillResult moves it onto a hero.
 */
#include "data/player/Player.h"

#include "data/hero/Hero.h"
#include "data/player/Bounds.h"
#include "data/tables/Tables.h"

using Resist = eMinorResistResult;

namespace {

constexpr int kTalentPriceValue = 92;
constexpr int kTalentMission = 14;

// Types 4, 5 and 7 lie inside this range but have no entry in kResistTypes, so they pass the range
// test in minorResistSetCheck and are refused by checkResistPurchase.
constexpr int kLastResistType = 8;
constexpr int kResistLevels = 3;
// A hero's step opens the resist slots: step 4 the first, step 7 the second.
constexpr int kFirstSlotStep = 4;
constexpr int kSecondSlotStep = 7;

struct ResistType {
    uint8_t type;
    uint8_t slot;
};

// In the order of their price records, of which each has one per level.
constexpr std::array<ResistType, 5> kResistTypes = {{
    {1, ResistSlot::First},
    {2, ResistSlot::First},
    {3, ResistSlot::First},
    {6, ResistSlot::Second},
    {8, ResistSlot::Second},
}};

struct HeldResist {
    uint8_t type = 0;
    uint8_t level = 0;
    int stepNeeded = 0; // 0 for a slot that does not exist
};

HeldResist resistIn(const Hero& hero, uint8_t slot)
{
    switch (slot) {
    case ResistSlot::First: return {hero.getMinorResist(), hero.getMinorResistLv(), kFirstSlotStep};
    case ResistSlot::Second: return {hero.getMinorResist2(), hero.getMinorResist2Lv(), kSecondSlotStep};
    default: return {};
    }
}

// The record depends on the type and level the hero holds now, so the price must be fetched before
// the hero is changed.
const TABLES::TSubPropertyType* resistPrice(const Player& player, uint16_t heroId, uint8_t type, uint8_t slot)
{
    return TABLES::SubProperty::find(player.getMinorResistIndex(heroId, type, slot));
}

Resist checkResistPurchase(const Player& player, uint16_t heroId, uint8_t type, uint8_t payment, uint8_t slot)
{
    // A type belongs to one slot: 6 is accepted for the second and refused for the first, even
    // when a price record is found.
    const bool fits =
        std::ranges::any_of(kResistTypes, [&](auto known) { return known.type == type && known.slot == slot; });
    const auto* price = resistPrice(player, heroId, type, slot);
    if (!fits || !price)
        return Resist::WrongTypeForKind;

    if (payment == ResistPayment::Materials) {
        const auto isShort = [&](auto& cost) { return cost.item != 0 && player.GetItemCount(cost.item) < cost.count; };
        return std::ranges::any_of(price->materials, isShort) ? Resist::MaterialShort : Resist::Ok;
    }
    if (payment != ResistPayment::Crystals)
        return Resist::BadPayment;
    // A shortage of crystals is reported before the VIP right is looked at. Paying with materials
    // needs no such right.
    if (player.GetRealMoney() < price->crystalPrice)
        return Resist::CrystalShort;
    const auto* vip = player.vipRecord();
    if (!vip)
        return Resist::Failed;
    return vip->allowsCrystalResists ? Resist::Ok : Resist::VipTooLow;
}

// False when there is no price to pay.
bool payForResist(Player& player, const TABLES::TSubPropertyType* price, uint8_t payment, PointLogEventId reason)
{
    if (!price)
        return false;
    // Neither branch tests whether the player can afford the price; checkResistPurchase has to
    // have done so.
    if (payment == ResistPayment::Crystals) {
        player.DelRealMoney(price->crystalPrice, reason);
    } else if (payment == ResistPayment::Materials) {
        for (const auto& cost : price->materials)
            player.DelItem(cost.item, cost.count, reason);
    }
    return true;
}

// The stone whose skill a full set grants: its weakest. Null when the stones are no set.
const TABLES::TTreasureSynthesisType* weakestOfSet(const Player::RuneStones& stones)
{
    const TABLES::TTreasureSynthesisType* weakest = nullptr;
    for (const uint16_t stoneId : stones) {
        const auto* stone = TABLES::TreasureSynthesis::find(stoneId);
        // One unknown stone or one of another group rules out the set. Comparing with the weakest
        // so far is enough, since every stone accepted before shares its group.
        if (!stone || (weakest && stone->group != weakest->group))
            return nullptr;
        // Qualities 3, 2 and 4 yield the stone of quality 2; on a tie the earlier stone stays.
        if (!weakest || stone->quality < weakest->quality)
            weakest = stone;
    }
    return weakest;
}

} // namespace

uint16_t Player::getHeroRuneStone(uint16_t heroId, uint8_t slot) const
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->getRuneStone(slot) : 0;
}

uint16_t Player::getMixTargetRuneStone(uint16_t material) const
{
    for (const auto& stone : TABLES::TreasureSynthesis::all()) {
        if (stone.material.item == material)
            return stone.id;
    }
    return 0;
}

RuneStoneResult Player::runeStoneSetCheck(const Hero* hero, const RuneStones& stones) const
{
    using enum RuneStoneResult;
    if (!hero)
        return NoSetting;
    for (uint8_t slot = 0; slot < kRuneSlotCount; ++slot) {
        const uint16_t stoneId = stones[slot];
        if (stoneId == 0)
            continue;
        // A stone already worn in this slot need not be in the bag. Each stone fits a single slot,
        // so the same id cannot pass twice and one in the bag is enough.
        if (GetItemCount(stoneId) == 0 && hero->getRuneStone(slot) != stoneId)
            return StoneShort;
        const auto* stone = TABLES::TreasureSynthesis::find(stoneId);
        if (!stone)
            return NoSetting;
        // Parts are numbered from 1 and slots from 0, so part 1 goes into slot 0.
        if (stone->part != slot + 1)
            return WrongSlot;
    }
    return Ok;
}

RuneStoneResult Player::runeStoneSetResult(uint16_t heroId, const RuneStones& stones)
{
    Hero* hero = ownHero(heroId);
    if (!hero)
        return RuneStoneResult::NoSetting;
    setRuneStoneSkill(stones, hero);
    for (uint8_t slot = 0; slot < kRuneSlotCount; ++slot) {
        // A stone that stays must not pass through the bag, where a full stack would swallow it.
        if (hero->getRuneStone(slot) == stones[slot])
            continue;
        AddItem(hero->getRuneStone(slot), 1);
        DelItem(stones[slot], 1);
    }
    // Written after the loop, which compares the request with the stones still worn.
    hero->setAllRuneStone(stones);
    return RuneStoneResult::Ok;
}

void Player::setRuneStoneSkill(const RuneStones& stones, Hero* hero)
{
    if (!hero)
        return;
    // Without a set, or with one that grants nothing, the skill is overwritten with zeros, so that
    // the skill of a former set does not linger.
    if (const auto* stone = weakestOfSet(stones); stone && stone->groupSkill != 0)
        hero->ReplaceHeroSkill(SkillKindIndex::RuneGroup, stone->groupSkill, stone->groupSkillLevel);
    else
        hero->ReplaceHeroSkill(SkillKindIndex::RuneGroup, 0, 0);
}

RuneStoneResult Player::runeStoneMixCheck(uint16_t material) const
{
    using enum RuneStoneResult;
    // The argument here is the material, while runeStoneMixResult takes the stone to be made;
    // getMixTargetRuneStone leads from one to the other.
    const uint16_t targetId = getMixTargetRuneStone(material);
    const auto* target = TABLES::TreasureSynthesis::find(targetId);
    if (targetId == 0 || !target)
        return NoSetting;
    if (GetItemCount(material) < target->material.count)
        return StoneShort;
    return target->costsRedCrystals && getRedCrystal() < target->redCrystalCost ? RedCrystalShort : Ok;
}

RuneStoneResult Player::runeStoneMixResult(uint16_t target)
{
    const auto* stone = TABLES::TreasureSynthesis::find(target);
    if (!stone)
        return RuneStoneResult::NoSetting;
    // The crystals are taken first because a refusal here must leave the material untouched. The
    // amount of material is tested only in runeStoneMixCheck.
    if (stone->costsRedCrystals && !delRedCrystal(stone->redCrystalCost, PointLogEventId::RuneStoneMix))
        return RuneStoneResult::RedCrystalShort;
    DelItem(stone->material.item, stone->material.count, PointLogEventId::RuneStoneMix);
    AddItem(target, 1, PointLogEventId::RuneStoneMix);
    return RuneStoneResult::Ok;
}

int Player::getMinorResistIndex(uint16_t heroId, uint8_t type, uint8_t kind) const
{
    const Hero* hero = ownHero(heroId);
    const int position = indexWhere(kResistTypes, [type](ResistType known) { return known.type == type; });
    // Indexes of prices start at 1, which leaves 0 to mean a hero not owned or an unknown type.
    if (!hero || position < 0)
        return 0;
    const HeldResist held = resistIn(*hero, kind);
    // Each type has 3 records in a row. Type 6 is at position 3: not held it gives 3 * 3 + 1 = 10,
    // the price of level 1, and held at level 2 it gives 3 * 3 + 3 = 12, the price of level 3.
    // Held at level 3 it would give 13, the first record of the next type, so a full level must be
    // refused before the price is looked up, as minorResistUpCheck does.
    return position * kResistLevels + (held.type == type ? held.level + 1 : 1);
}

Resist Player::minorResistSetCheck(uint16_t heroId, uint8_t type, uint8_t payment, uint8_t kind) const
{
    if (type < 1 || type > kLastResistType)
        return Resist::BadType;
    const Hero* hero = ownHero(heroId);
    if (!hero)
        return Resist::Failed;
    const HeldResist held = resistIn(*hero, kind);
    if (held.stepNeeded == 0)
        return Resist::BadKind;
    if (hero->GetStepLv() < held.stepNeeded)
        return Resist::StepTooLow;
    // Setting is for a type the slot does not hold yet; the one it holds can only be raised, and
    // minorResistUpCheck makes the opposite comparison.
    return held.type == type ? Resist::TypeMismatch : checkResistPurchase(*this, heroId, type, payment, kind);
}

Resist Player::minorResistUpCheck(uint16_t heroId, uint8_t type, uint8_t payment, uint8_t kind) const
{
    const Hero* hero = ownHero(heroId);
    if (!hero)
        return Resist::Failed;
    const HeldResist held = resistIn(*hero, kind);
    if (held.stepNeeded == 0)
        return Resist::BadKind;
    if (held.level >= kResistLevels)
        return Resist::FullLevel;
    if (hero->GetStepLv() < held.stepNeeded)
        return Resist::StepTooLow;
    // An emptied slot holds type 0, so a request to raise type 0 gets past this comparison, but
    // checkResistPurchase then refuses it as no known type.
    return held.type != type ? Resist::TypeMismatch : checkResistPurchase(*this, heroId, type, payment, kind);
}

Resist Player::minorResistSetResult(uint16_t heroId, uint8_t type, uint8_t payment, uint8_t kind)
{
    Hero* hero = ownHero(heroId);
    if (!hero)
        return Resist::Failed;
    // Looked up while the old resist is still in place. Once written, the new type would count as
    // held at level 1, and type 6 would be charged by record 11 instead of 10.
    const auto* price = resistPrice(*this, heroId, type, kind);
    // Type 0 removes the resist: nothing is paid and the level goes to 0.
    if (type != 0 && !payForResist(*this, price, payment, PointLogEventId::MinorResistSet))
        return Resist::WrongTypeForKind;

    const uint8_t level = type == 0 ? 0 : 1;
    if (kind == ResistSlot::First) {
        hero->setMinorResist(type);
        hero->setMinorResistLv(level);
    } else if (kind == ResistSlot::Second) {
        hero->setMinorResist2(type);
        hero->setMinorResist2Lv(level);
    }
    return Resist::Ok;
}

Resist Player::minorResistUpResult(uint16_t heroId, uint8_t type, uint8_t payment, uint8_t kind)
{
    if (!ownHero(heroId))
        return Resist::Failed;
    // Payment comes before the raise, which would move the price index on to the following level.
    if (!payForResist(*this, resistPrice(*this, heroId, type, kind), payment, PointLogEventId::MinorResistUp))
        return Resist::WrongTypeForKind;

    if (kind == ResistSlot::First)
        addHeroResistLv(heroId);
    else if (kind == ResistSlot::Second)
        addHeroResist2Lv(heroId);
    return Resist::Ok;
}

uint8_t Player::getHeroResistLv(uint16_t heroId) const
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->getMinorResistLv() : 0;
}

uint8_t Player::getHeroResist2Lv(uint16_t heroId) const
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->getMinorResist2Lv() : 0;
}

void Player::addHeroResistLv(uint16_t heroId)
{
    // No limit is applied here; the ceiling of 3 is kept by minorResistUpCheck.
    if (Hero* hero = ownHero(heroId))
        hero->addMinorResistLv();
}

void Player::addHeroResist2Lv(uint16_t heroId)
{
    if (Hero* hero = ownHero(heroId))
        hero->addMinorResist2Lv();
}

TalentResult Player::GetTalentSkillCheck() const
{
    const auto* price = TABLES::CommonValue::find(kTalentPriceValue);
    if (!price)
        return TalentResult::NoSetting;
    return int64_t{GetRealMoney()} < price->value ? TalentResult::CrystalShort : TalentResult::Ok;
}

TalentResult Player::GetTalentSkillResult(uint16_t skillId, uint16_t level)
{
    if (const auto refusal = GetTalentSkillCheck(); refusal != TalentResult::Ok)
        return refusal;
    // Tested before anything is stored or paid, so an unknown skill costs nothing and leaves an
    // earlier offer standing.
    if (!TABLES::SkillData::find(skillId))
        return TalentResult::UnknownSkill;

    // An earlier offer that was not taken up is overwritten, as the record has room for one.
    m_record.offeredTalentSkill = skillId;
    m_record.offeredTalentLevel = level;
    // The record can be used without a null test because GetTalentSkillCheck has just found it.
    const auto price = saturate<uint32_t>(TABLES::CommonValue::find(kTalentPriceValue)->value);
    DelRealMoney(price, {PointLogEventId::TalentSkill, skillId, level});
    countDailyMission(kTalentMission);
    return TalentResult::Ok;
}

TalentResult Player::ReplaceTalentSkillCheck(int) const
{
    return TABLES::SkillData::find(offeredTalentSkill()) ? TalentResult::Ok : TalentResult::NoOffer;
}

TalentResult Player::ReplaceTalentSkillResult(int heroId)
{
    const TalentResult result = ReplaceTalentSkillCheck(heroId);
    if (result == TalentResult::Ok)
        ReplaceHeroTalentSkill(static_cast<uint32_t>(heroId));
    return result;
}

void Player::ReplaceHeroTalentSkill(uint32_t heroId)
{
    Hero* hero = ownHero(heroId);
    // Leaving here keeps the offer in the record, so it is not lost on a hero the player does not
    // own.
    if (!hero || offeredTalentSkill() == 0)
        return;
    // The exchange zeroes the offer while handing it over, so one purchase can be placed only
    // once.
    hero->ReplaceHeroSkill(SkillKindIndex::Talent, std::exchange(m_record.offeredTalentSkill, 0),
                           std::exchange(m_record.offeredTalentLevel, 0));
}

uint16_t Player::getHeroTalentSkill(uint16_t heroId) const
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->GetSkillId(SkillKindIndex::Talent) : 0;
}

uint16_t Player::getHeroTalentSkillLv(uint16_t heroId) const
{
    const Hero* hero = ownHero(heroId);
    return hero ? hero->GetSkillLv(SkillKindIndex::Talent) : 0;
}
