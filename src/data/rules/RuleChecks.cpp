/*
 * Holds small independent rules: flag bits, index and item checks, arena and helper rewards, and
 * the super form roll. Most depend only on their arguments and the tables; the two reward rules
 * also read the game clock.
 */
#include "data/rules/RuleChecks.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

#include <algorithm>

namespace {

constexpr int kOneCrystalItem = 1087; // followed by the items for 10, 100 and 1000
constexpr int kCrystalsOfItem[] = {1, 10, 100, 1000};

constexpr int kGoddessPack = 3;
constexpr int64_t kMaxHelpHeroCoins = 1'000'000;

bool holdsMark(std::span<const uint8_t> bytes, int mark)
{
    return mark >= 1 && (mark - 1) / 8 < std::ssize(bytes);
}

// Marks count from 1, lowest bit first: mark 9 is bit 0 of the second byte.
uint8_t bitOf(int mark)
{
    return static_cast<uint8_t>(1 << (mark - 1) % 8);
}

} // namespace

bool GetMarkFlag(std::span<const uint8_t> bytes, int mark)
{
    return holdsMark(bytes, mark) && (bytes[(mark - 1) / 8] & bitOf(mark)) != 0;
}

bool SetMarkFlag(std::span<uint8_t> bytes, int mark, bool on)
{
    if (!holdsMark(bytes, mark))
        return false;
    uint8_t& byte = bytes[(mark - 1) / 8];
    byte = static_cast<uint8_t>(on ? byte | bitOf(mark) : byte & ~bitOf(mark));
    return true;
}

bool CheckEquipIndex(int slot)
{
    return slot >= 0 && slot < kEquipSlotCount;
}

bool CheckFriendDataIndex(int slot)
{
    return slot >= 0 && slot < kMaxFriends;
}

bool CheckItemID(int itemId)
{
    return itemId >= 1 && itemId <= kMaxBagItemId && TABLES::Item::find(itemId);
}

// The range test relies on the order of ItemKind: every kind from HeroCard to FriendMoney is
// refused.
bool CheckRealItemID(int itemId)
{
    using enum TABLES::ItemKind;
    const auto* item = TABLES::Item::find(itemId);
    return item && item->kind != Energy && item->kind != Crystals &&
           (item->kind < HeroCard || item->kind > FriendMoney);
}

int ItemGemIDToInt(int itemId)
{
    const int position = itemId - kOneCrystalItem;
    return position >= 0 && position < std::ssize(kCrystalsOfItem) ? kCrystalsOfItem[position] : position;
}

// The bonuses add up instead of compounding: 50 and 20 percent give 1.7, not 1.8.
float GetPVPBouns(const Player* player)
{
    float multiplier = 1;
    const auto* goddess = TABLES::SalesPack::find(kGoddessPack);
    if (goddess && GetLocalGameTimeT() < static_cast<int32_t>(player->payData().goddessBufferEnd))
        multiplier += static_cast<float>(goddess->goddessPercent) / 100;
    if (const auto* vip = TABLES::VIP::find(player->GetVipLv()))
        multiplier += static_cast<float>(vip->arenaBonusPercent) / 100;
    return multiplier;
}

int GetHelpHeroCoin(const GlobalTime& since, const Hero* hero)
{
    const int64_t minutes = (GetServerGameTimeT() - ConvertGlobalTimeToTimeT(since)) / 60;
    if (!hero || minutes <= 0)
        return 0;
    const int perHour = hero->GetLv() * 15 + hero->GetStepLv() * 60 + hero->GetStarLv() * 180;
    // Level 10, step 2 and star 1 earn 150 + 120 + 180 = 450 an hour, so 90 minutes give 675.
    // Multiplying before dividing keeps the part hours, and the 64-bit product is capped before it
    // is narrowed to int.
    return static_cast<int>(std::min(minutes * perHour / 60, kMaxHelpHeroCoins));
}

bool RandSuperFormMode(const Hero* hero, const std::function<int()>& battleRand)
{
    constexpr int kPercentByWakeup[] = {15, 30, 50, 70};
    const int wakeup = hero ? hero->GetWakeupLv() : 0;
    // Neither extreme draws a random number, so the battle's sequence advances only for the levels
    // in between.
    if (wakeup == 0 || wakeup == kMaxHeroWakeup)
        return wakeup == kMaxHeroWakeup;
    // At wakeup level 2 the chance is 30, so rolls 0 to 29 succeed.
    return battleRand() % 100 < kPercentByWakeup[wakeup - 1];
}
