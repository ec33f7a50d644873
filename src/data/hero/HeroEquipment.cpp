// A hero's six equipment slots and the equip magic put into them.
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Bounds.h"
#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kEquipMagicMission = 24;
// The id of the common value that holds the price of one exp, not the price itself.
constexpr int kCrystalsPerExpValue = 65;

// What a step-up gives back for a piece of equipment, by its magic level.
struct Refund {
    // Compared for equality, so a piece earns one row at most and levels 0 and 1 give nothing
    // back.
    int magicLevel;
    int itemId;
    uint32_t count;
};
constexpr Refund kRefunds[] = {
    {2, kSmallMagicItem, 1},
    {3, kSmallMagicItem, 2},
    {4, kLargeMagicItem, 1},
    {5, kLargeMagicItem, 2},
};

// Null when the step table has no row for this hero and step. The equipment of a slot depends on
// this row, so a change of step changes what every slot's state refers to.
const TABLES::THeroStepType* currentStep(const Hero& hero)
{
    return TABLES::HeroStep::find(TABLES::THeroStepType::idOf(hero.GetID(), hero.GetStepLv()));
}

// A price that no purse can hold stays at the highest number, so that it cannot wrap into a small one.
uint32_t priceOf(uint32_t exp, int pricePerExp)
{
    // The product is taken in 64 bits first: 3,000,000 exp at 2,000 each is 6,000,000,000, more
    // than 32 bits can hold.
    return saturate<uint32_t>(int64_t{exp} * pricePerExp);
}

// Nothing when a material is not a known item.
std::optional<uint32_t> expOf(const Material& material)
{
    int64_t exp = 0;
    for (const auto& [itemId, count] : material.entries) {
        // Id 0 marks an unused entry and is skipped, whereas one unknown id makes the whole
        // material invalid.
        if (itemId == 0)
            continue;
        const auto* item = TABLES::Item::find(itemId);
        if (!item)
            return std::nullopt;
        exp += int64_t{item->magicExp} * count;
    }
    return saturate<uint32_t>(exp);
}

} // namespace

uint16_t Hero::equipItemId(int slot) const
{
    const auto* step = currentStep(*this);
    return step && CheckEquipIndex(slot) ? uint16_t{step->equipment[slot]} : 0;
}

uint16_t Hero::GetOriginEquipState(int slot) const
{
    return CheckEquipIndex(slot) ? m_state.equipStates[slot] : 0;
}

// The stored state is 1 + total exp. For a quality 3 piece, state 101 is 100 exp: 30 and 50 pay
// for two levels and 20 remain, so this gives 3 and GetEquipEXP gives 20. Without a step row, a
// filled slot also reads as 0.
int Hero::GetEquipState(int slot) const
{
    const uint16_t state = GetOriginEquipState(slot);
    return state != 0 && currentStep(*this) ? ConvertEquipStateToMagicLV(equipItemId(slot), state) + 1 : 0;
}

int Hero::GetEquipEXP(int slot) const
{
    const uint16_t state = GetOriginEquipState(slot);
    return state != 0 && currentStep(*this) ? ConvertEquipStateToMagicNowLevelEXP(equipItemId(slot), state) : 0;
}

eHEROEQUIPITEM_RESULT Hero::DressEquipCheck(int slot) const
{
    using enum eHEROEQUIPITEM_RESULT;
    if (!m_owner || !record())
        return NoHero;
    if (!CheckEquipIndex(slot))
        return Failed;
    if (!currentStep(*this))
        return NoStepSetting;
    if (GetOriginEquipState(slot) != 0)
        return AlreadyDressed;
    return player()->GetItemCount(equipItemId(slot)) > 0 ? Ok : ItemMissing;
}

eHEROEQUIPITEM_RESULT Hero::DressEquipResult(eHEROEQUIPITEM_RESULT result, int slot, int itemId)
{
    using enum eHEROEQUIPITEM_RESULT;
    if (!m_owner)
        return NoHero;
    if (result == Ok) {
        // The item is taken first, and the slot is filled only if that worked.
        if (CheckEquipIndex(slot) && player()->DelItem(itemId, 1, {})) {
            // 1 means worn with no equip magic exp; 0 would mean empty.
            m_state.equipStates[slot] = 1;
            RecalPropEx();
        } else {
            result = Failed;
        }
    }
    raiseDataVersion();
    return result;
}

// Needs an owner, and must run while the slots and the step are still the old ones, since the
// magic level is read through the current step's equipment. It does not empty the slots.
void Hero::refundEquipMagic()
{
    for (int slot = 0; slot < kEquipSlotCount; ++slot) {
        for (const Refund& refund : kRefunds) {
            // GetEquipState is one above the magic level: 4 means level 3, which returns two small
            // items. An empty slot gives -1 and matches no row.
            if (refund.magicLevel == GetEquipState(slot) - 1)
                player()->AddItem(refund.itemId, refund.count, {});
        }
    }
}

bool Hero::isEquipMagicFull(int slot, const TABLES::TItemType& item) const
{
    const int highest = equipMagicMaxLevel(item.quality);
    // GetEquipState is one above the level, so for quality 3, with three levels, the piece is full
    // at 4.
    return highest > 0 && GetEquipState(slot) > highest;
}

int Hero::missingEquipExp(int slot) const
{
    // The added 1 is the mark of a worn piece. Quality 3 takes 160 exp in all: a freshly worn
    // piece (state 1) lacks 160, and a full one (state 161) lacks 0.
    return getEquipMagicUpperBound(equipItemId(slot)) + 1 - GetOriginEquipState(slot);
}

void Hero::incEquipEXP(int slot, uint32_t exp)
{
    if (!CheckEquipIndex(slot) || !currentStep(*this))
        return;
    uint16_t& state = m_state.equipStates[slot];
    // Exp beyond the last level is dropped: at quality 3, state 151 with 50 exp ends at 161.
    // Comparing in 64 bits keeps the unsigned exp and the signed shortfall from being converted
    // into each other.
    state = static_cast<uint16_t>(state + std::min<int64_t>(exp, missingEquipExp(slot)));
    raiseDataVersion();
}

// Needs an owner. Properties are recomputed only when the level rises, and a gain of several
// levels at once counts as one mission step.
void Hero::gainEquipMagic(int slot, uint32_t exp)
{
    const int before = GetEquipState(slot);
    incEquipEXP(slot, exp);
    if (GetEquipState(slot) > before) {
        RecalPropEx();
        player()->IncDailyMissionCounter(kEquipMagicMission, false);
    }
}

EquipMagicResult Hero::incEquipMagicCheck(const Material& material, int slot) const
{
    using enum EquipMagicResult;
    if (!m_owner)
        return NoHero;
    // A slot is filled only with a piece of the hero's current step.
    if (GetEquipState(slot) == 0)
        return SlotEmpty;
    const auto* item = TABLES::Item::find(equipItemId(slot));
    const auto exp = expOf(material);
    if (!item || !exp)
        return NoSetting;
    if (isEquipMagicFull(slot, *item))
        return FullLevel;
    for (const auto& [itemId, count] : material.entries) {
        if (itemId != 0 && player()->GetItemCount(itemId) < count)
            return MaterialShort;
    }
    // The price covers the full exp of the materials, including any that incEquipEXP will drop at
    // the last level.
    return player()->GetGameMoney() < priceOf(*exp, equipMagicPricePerExp(item->quality)) ? GameMoneyShort : Ok;
}

EquipMagicResult Hero::incEquipMagicResult(const Material& material, int slot)
{
    using enum EquipMagicResult;
    if (!m_owner)
        return NoHero;
    if (!currentStep(*this))
        return NoStepSetting;
    if (GetOriginEquipState(slot) == 0)
        return SlotEmpty;
    const auto* item = TABLES::Item::find(equipItemId(slot));
    const auto exp = expOf(material);
    if (!item || !exp)
        return NoSetting;

    for (const auto& [itemId, count] : material.entries) {
        if (itemId != 0)
            player()->DelItem(itemId, count, {PointLogEventId::EquipMagic, item->id});
    }
    player()->DelGameMoney(priceOf(*exp, equipMagicPricePerExp(item->quality)),
                           {PointLogEventId::EquipMagic, GetID(), item->id});
    // Uses the exp worked out before the materials were removed, and comes after the payment.
    gainEquipMagic(slot, *exp);
    return Ok;
}

EquipMagicResult Hero::incEquipMagicWithDiamondCheck(int slot) const
{
    using enum EquipMagicResult;
    if (!m_owner)
        return NoHero;
    if (GetEquipState(slot) == 0)
        return SlotEmpty;
    const auto* item = TABLES::Item::find(equipItemId(slot));
    const auto* vip = TABLES::VIP::find(player()->GetVipLv());
    if (!item || !vip)
        return NoSetting;
    if (!vip->allowsCrystalEquipMagic)
        return VipTooLow;
    const int missing = missingEquipExp(slot);
    // The second test also catches a worn piece whose quality has no magic levels: its bound is 0
    // and its state 1, so nothing is missing although isEquipMagicFull says no. It also keeps a
    // negative number out of priceOf, whose unsigned parameter would turn it into a huge one.
    if (isEquipMagicFull(slot, *item) || missing <= 0)
        return FullLevel;
    const uint32_t price = priceOf(missing, GetCommonValueValueByTableID(kCrystalsPerExpValue));
    return player()->GetRealMoney() < price ? CrystalShort : Ok;
}

// Buys all the missing exp in one go: at quality 3, state 101 lacks 60 exp, pays for 60 and ends
// at 161.
EquipMagicResult Hero::incEquipMagicWithDiamondResult(int slot)
{
    using enum EquipMagicResult;
    if (!m_owner)
        return NoHero;
    if (GetEquipState(slot) == 0)
        return SlotEmpty;
    const auto* item = TABLES::Item::find(equipItemId(slot));
    if (!item)
        return NoSetting;
    const int missing = missingEquipExp(slot);
    if (missing <= 0)
        return FullLevel;
    const uint32_t price = priceOf(missing, GetCommonValueValueByTableID(kCrystalsPerExpValue));
    // The exp is granted only after the crystals have been taken; otherwise the slot stays as it
    // was.
    if (!player()->DelRealMoney(price, {PointLogEventId::EquipMagic, GetID(), item->id}))
        return CrystalShort;
    gainEquipMagic(slot, missing);
    return Ok;
}
