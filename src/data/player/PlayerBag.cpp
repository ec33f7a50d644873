/*
 * Keeps the counts of the player's bag items and turns item grants into whatever they stand for: a
 * bag count, a currency, experience or hero cards. Every write to a count goes through
 * storeItemCount, which also records the change with the owner. Selling, using, mixing and mail
 * come in pairs: a Check method that decides without changing the player, and a Result method that
 * applies the outcome. The Result methods for selling, using and mixing repeat just part of the
 * tests, so their Check must have passed first.
 */
#include "data/player/Player.h"

#include "data/hero/Hero.h"
#include "data/player/Bounds.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"

#include <utility>

using TABLES::ItemKind;

namespace {

constexpr auto kUngrantableKind = static_cast<ItemKind>(24);

// Combines the range test with the table lookup, so callers handle one null for both an id out of
// range and an id without a record.
const TABLES::TItemType* findItem(int itemId)
{
    return CheckItemID(itemId) ? TABLES::Item::find(itemId) : nullptr;
}

// The product is formed in 64 bits, so 3,000,000 x 2,000 = 6,000,000,000 stays exact until
// saturate narrows it to 32 bits.
uint32_t times(int64_t count, int64_t each)
{
    return saturate<uint32_t>(count * each);
}

/// What one experience item gives the hero: more when the hero is of the item's favoured clan.
int expPerItem(const TABLES::TItemType& item, const TABLES::THeroType& hero)
{
    return item.value * (item.favouredClan == hero.clan ? item.clanMultiplier : 1);
}

} // namespace

uint16_t Player::GetItemCount(int itemId) const
{
    // Ids start at 1 and the array at 0, so item 1 sits in slot 0. A bad id reads as a count of 0.
    return CheckItemID(itemId) ? m_itemCounts[itemId - 1] : 0;
}

bool Player::CheckItemCanAdd(int itemId, int count) const
{
    // Compares against the room left instead of adding, so a huge count cannot overflow the sum.
    // With kMaxItemCount - 5 already held, a count of 5 passes and 6 does not.
    return count >= 0 && CheckItemID(itemId) && count <= kMaxItemCount - GetItemCount(itemId);
}

// Indexes the array without testing the id, so callers must have validated it. The count arrives
// in 64 bits so that sums and differences can be clamped here instead of wrapping first.
void Player::storeItemCount(int itemId, int64_t count, bool notify)
{
    const auto stored = static_cast<int16_t>(std::clamp<int64_t>(count, 0, kMaxItemCount));
    m_itemCounts[itemId - 1] = static_cast<uint16_t>(stored);
    if (m_owner) {
        // The owner gets the new total, not the difference. A second change to the same item
        // overwrites the first entry, and the version still moves on.
        m_owner->bagChanges()[itemId] = stored;
        m_owner->IncBagDataVer();
    }
    report(notify, ePlayerUpdateKind::BagItem, itemId);
}

// The return value tells the caller where the grant went. A count above kMaxItemCount is cut by
// storeItemCount, so a caller that must not lose units asks CheckItemCanAdd beforehand.
AddItemResult Player::AddItem(int itemId, uint32_t count, const PointLog& log)
{
    const auto* item = findItem(itemId);
    // These kinds have to be refused before the switch, because its default branch would put them
    // in the bag.
    if (!item || item->kind == ItemKind::None || item->kind == kUngrantableKind ||
        item->kind > ItemKind::GuildBossAttempt)
        return AddItemResult::Nothing;

    // For currencies and experience, value is the worth of one unit: 3 items of value 50 grant
    // 150. The bag and hero card branches use the plain count instead.
    const uint32_t amount = times(count, item->value);
    switch (item->kind) {
    case ItemKind::Energy: AddPower(amount, log); break;
    case ItemKind::Crystals: AddRealMoney(amount, log); break;
    case ItemKind::VipExp:
    case ItemKind::VipPoints: IncVipExp(amount); break;
    case ItemKind::PlayerExp: IncExp(amount); break;
    case ItemKind::GameMoney: AddGameMoney(amount, log); break;
    case ItemKind::FriendMoney: AddFriendMoney(amount, log); break;
    case ItemKind::RedCrystals: addRedCrystal(amount, log); break;
    case ItemKind::BlueCrystals: addBlueCrystal(amount, log); break;
    case ItemKind::PvpMoney: AddPVPMoney(amount, log); break;
    case ItemKind::CrusadeMoney: AddExpeditionMoney(amount, log); break;
    case ItemKind::PvpTokens: AddPvpToken(amount); break;
    case ItemKind::HeroCard: return addHeroCards(item->value, count, log);
    case ItemKind::Inert: return AddItemResult::Inert;
    // Lowers the used counter by one whatever the count is. It reports Nothing although the player
    // has changed, so Nothing does not prove that the call had no effect.
    case ItemKind::GuildBossAttempt: DecGameCounter(GameCounter::GuildBossUsed, true); return AddItemResult::Nothing;
    default:
        storeItemCount(itemId, int64_t{GetItemCount(itemId)} + count, true);
        logPoints(true, PointKind::Item, count, GetItemCount(itemId), log, itemId);
        return AddItemResult::BagItem;
    }
    return AddItemResult::Currency;
}

// Takes at most what is held and still returns true: asked for 5 with 3 held, it removes 3, leaves
// 0 and logs 3. False means a bad id, not a shortage.
bool Player::DelItem(int itemId, uint32_t count, const PointLog& log)
{
    if (!CheckItemID(itemId))
        return false;
    const uint32_t held = GetItemCount(itemId);
    const uint32_t taken = std::min(count, held);
    storeItemCount(itemId, held - taken, true);
    logPoints(false, PointKind::Item, taken, held - taken, log, itemId);
    return true;
}

bool Player::SetItemCount(int itemId, int count, bool notify)
{
    if (!CheckItemID(itemId))
        return false;
    storeItemCount(itemId, count, notify);
    return true;
}

// Accepts negative deltas. With 4 held and a delta of -10 the sum is -6, which storeItemCount
// raises to 0.
void Player::dealItem(int itemId, int delta, bool notify)
{
    SetItemCount(itemId, saturatingSum<int>(GetItemCount(itemId), delta), notify);
}

void Player::clearBag()
{
    for (int itemId = 1; itemId <= kMaxBagItemId; ++itemId) {
        // Skipping empty slots keeps untouched items out of the owner's change list. The emptied
        // ones are still recorded there, although no update is reported.
        if (m_itemCounts[itemId - 1] != 0)
            storeItemCount(itemId, 0, false);
    }
}

void Player::AddItemFromStack()
{
    // The stack is emptied before the first grant, so each entry is granted once, and anything
    // pushed on it during the loop waits for the next call.
    for (const auto& [itemId, count] : std::exchange(m_itemStack, {}))
        AddItem(itemId, count);
}

SellResult Player::SellItemCheck(int itemId, uint16_t count) const
{
    if (!findItem(itemId))
        return SellResult::NoItem;
    return GetItemCount(itemId) < count ? SellResult::ItemShort : SellResult::Ok;
}

SellResult Player::SellItemResult(int itemId, uint16_t count)
{
    const auto* item = findItem(itemId);
    if (!item)
        return SellResult::NoItem;
    // DelItem stops at what is held while the payment below covers the full count, so the two
    // agree just when SellItemCheck has passed for the same count.
    DelItem(itemId, count, PointLogEventId::ItemSale);
    AddGameMoney(times(count, item->sellPrice), {PointLogEventId::ItemSale, itemId, count});
    return SellResult::Ok;
}

// The meaning of target depends on the kind: a hero id for hero experience, a number of items for
// a lucky bag. The count may be lowered for hero experience and is left alone otherwise.
ItemUseResult Player::UseItemCheck(int itemId, int target, int* count) const
{
    using enum ItemUseResult;
    if (!m_owner)
        return NoPlayer;
    const auto* item = findItem(itemId);
    if (!item)
        return NoItem;
    if (GetItemCount(itemId) == 0)
        return ItemShort;

    switch (item->kind) {
    case ItemKind::PlayerExp: return GetLv() < kMaxPlayerLevel ? Ok : FullLevel;
    case ItemKind::HeroExp: return checkHeroExpItem(*item, target, count);
    case ItemKind::LuckyBag:
        if (target < 0 || GetItemCount(itemId) < target)
            return ItemShort;
        return item->value == 0 ? NotUsable : Ok;
    default: return NotUsable;
    }
}

// Plays the items through one by one to learn whether fewer would fill the hero. A null count
// means one item and leaves no way to report a smaller number.
ItemUseResult Player::checkHeroExpItem(const TABLES::TItemType& item, int heroId, int* count) const
{
    using enum ItemUseResult;
    const int wanted = count ? *count : 1;
    if (wanted < 0 || GetItemCount(item.id) < wanted)
        return ItemShort;
    const Hero* hero = ownHero(static_cast<uint32_t>(heroId));
    const auto* heroRecord = TABLES::Hero::find(heroId);
    if (!hero || !heroRecord)
        return NoHero;

    int level = hero->GetLv();
    int64_t exp = hero->GetExp();
    const auto* need = TABLES::Exp::find(level);
    if (!need)
        return NoExpSetting;
    // At the top level the bar can still be filled, so a hero is full only when both the level and
    // its experience have reached their limits.
    if (level >= GetMaxHeroLv() && exp >= need->heroExp)
        return FullLevel;

    const int cap = std::min<int>(GetMaxHeroLv(), kMaxActorLevel);
    const int gain = expPerItem(item, *heroRecord);
    for (int used = 1; used <= wanted; ++used) {
        exp += gain;
        // Experience counts from the start of the current level, so each step up subtracts that
        // level's need. One item may lift the hero several levels.
        while (level < cap && exp >= need->heroExp) {
            exp -= need->heroExp;
            need = TABLES::Exp::find(++level);
            if (!need)
                return NoExpSetting;
        }
        // After the loop above, experience still at or over the need means that the cap is reached
        // and the bar is full. Example: cap 10, level 9 with 50 of 100, level 10 needing 200, 100
        // per item. The first item gives level 10 with 50, the second 150, the third 250, so a
        // request for 5 becomes 3.
        if (count && used < wanted && exp >= need->heroExp) {
            *count = used;
            return FewerSuffice;
        }
    }
    return Ok;
}

ItemUseResult Player::UseItemResult(int itemId, int target, int count)
{
    using enum ItemUseResult;
    const auto* item = findItem(itemId);
    if (!item)
        return NoItem;
    if (GetItemCount(itemId) == 0)
        return ItemShort;
    // A player exp item is used one at a time; the others take as many as the count says.
    if (count < 0 && item->kind != ItemKind::PlayerExp)
        return ItemShort;
    // Negative counts are refused above because this cast would turn -1 into 4,294,967,295. A
    // player experience item can still pass with one, but does not read uses.
    const auto uses = static_cast<uint32_t>(count);

    switch (item->kind) {
    case ItemKind::PlayerExp:
        if (GetLv() >= kMaxPlayerLevel)
            return FullLevel;
        IncExp(item->value);
        DelItem(itemId, 1, PointLogEventId::PlayerExpItem);
        return Ok;
    case ItemKind::LuckyBag: {
        // Here target is the key of the LuckyBag record to open, while the number of bags comes
        // from count.
        const auto* bag = TABLES::LuckyBag::find(target);
        if (!bag)
            return NoItem;
        DelItem(itemId, uses, PointLogEventId::LuckyBag);
        AddItem(bag->prize.item, times(uses, bag->prize.count), PointLogEventId::LuckyBag);
        return Ok;
    }
    case ItemKind::HeroExp: {
        if (GetItemCount(itemId) < uses)
            return ItemShort;
        Hero* hero = ownHero(static_cast<uint32_t>(target));
        if (!hero)
            return NoHero;
        // The server grants the plain value, whatever clan the check and the previews favoured; the model follows it.
        hero->IncExp(times(uses, item->value));
        // Runs after IncExp, so the logged level is the one the hero has reached with these items.
        DelItem(itemId, uses, {PointLogEventId::HeroExpItem, target, hero->GetLv()});
        return Ok;
    }
    default: return NotUsable;
    }
}

MixResult Player::MixItemsCheck(int itemId) const
{
    if (!CheckItemID(itemId))
        return MixResult::BadItem; // an id that the Item table lacks too
    const auto* item = TABLES::Item::find(itemId);
    if (!item)
        return MixResult::NoSetting;
    if (GetItemCount(itemId) >= kMaxItemCount)
        return MixResult::BagFull;

    for (const auto& material : item->recipe) {
        // Adds up all entries for the same material, since a recipe may list it twice. With
        // entries of 2 and 3 the need is 5, so holding 4 fails although each entry alone would
        // pass.
        int needed = 0;
        for (const auto& entry : item->recipe)
            needed += entry.item == material.item ? entry.count : 0;
        // Recipe entries without a valid item id are passed over and demand nothing.
        if (CheckItemID(material.item) && GetItemCount(material.item) < needed)
            return MixResult::MaterialShort;
    }
    return GetGameMoney() < item->mixCost ? MixResult::GameMoneyShort : MixResult::Ok;
}

// Tests neither materials, money nor room, so it depends on MixItemsCheck. DelItem would otherwise
// take what there is and the product would still be added.
MixResult Player::MixItemsResult(int itemId)
{
    if (!CheckItemID(itemId))
        return MixResult::BadItem; // an id that the Item table lacks too
    const auto* item = TABLES::Item::find(itemId);
    if (!item)
        return MixResult::NoSetting;

    for (const auto& material : item->recipe) {
        if (material.count != 0)
            DelItem(material.item, material.count, {PointLogEventId::ItemMix, itemId});
    }
    DelGameMoney(item->mixCost, PointLogEventId::ItemMix);
    AddItem(itemId, 1, PointLogEventId::ItemMix);
    return MixResult::Ok;
}

eTEST_ADD_ITEM_RESULT Player::mailRecvItemCheck(int itemId, int count)
{
    using enum eTEST_ADD_ITEM_RESULT;
    if (count < 0)
        return BadCount;
    const auto* item = findItem(itemId);
    if (!item)
        return BadItem;
    // Room is tested just for ids that CheckRealItemID accepts. Other items skip the bag limit.
    if (CheckRealItemID(itemId) && !CheckItemCanAdd(itemId, count))
        return BagFull;
    return item->kind == ItemKind::Energy && !isAddPowerFull() ? PowerFull : Ok;
}

// Unlike the other Result methods it runs its whole check again, so a refusal leaves the player
// unchanged. The check has also ruled out negative counts before the cast below.
eTEST_ADD_ITEM_RESULT Player::mailRecvItemResult(int itemId, int count)
{
    const auto result = mailRecvItemCheck(itemId, count);
    if (result == eTEST_ADD_ITEM_RESULT::Ok)
        AddItem(itemId, static_cast<uint32_t>(count));
    return result;
}
