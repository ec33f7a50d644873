// What the summon screens share: the items and prices of the boxes, and how a drawn entry is shown.
#pragma once

#include "data/player/PlayerTypes.h"
#include "data/time/GameTime.h"
#include "session/frames/Frame.h"

#include <array>
#include <cstdint>
#include <string>

namespace summon {

inline constexpr int kSecretTicketItem = SummonItem::SecretTicket;
inline constexpr int kMoneyBoxItem = SummonItem::MoneyBox;
inline constexpr int kGemBoxItem = SummonItem::CrystalBox;
inline constexpr int kMoneyKeyItem = SummonItem::MoneyBoxKey;
inline constexpr int kGemKeyItem = SummonItem::CrystalBoxKey;

// Common values.
inline constexpr int kBronzeBonusValue = 76;
inline constexpr int kGoldenBonusValue = 77;
inline constexpr int kDrawsPerGuaranteeValue = 78;
inline constexpr int kBronzeOnePriceValue = 451;
inline constexpr int kBronzeTenPriceValue = 452;
inline constexpr int kGoldenOnePriceValue = 453;
inline constexpr int kGoldenTenPriceValue = 454;
inline constexpr int kSecretPriceValue = 455;

/// One drawn entry as the player sees it: a card of a hero owned already shows as the stones it turns into.
struct DrawnCard {
    ItemProtocolTypes shown{};
    int grade = 0; // the item's quality, 5 for a hero
    int heroId = 0;
    int star = 0;
    bool owned = false;

    /// A new hero, shown by its card alone.
    bool isNewHero() const { return heroId != 0 && !owned; }
};
using DrawnCards = std::array<DrawnCard, 10>;

/// Reads the entry against the heroes owned now; an empty entry gives an empty card.
DrawnCard presentDraw(ItemProtocolTypes entry);

/// Ten crystal draws keep their last entry in place and move two others into the eighth and ninth: entry `v`
/// (0 to 8) swaps with entry 7, then one of the other eight, the `u`-th (0 to 7), with entry 8.
void shuffleTenGoldDraws(LootList& entries, int v, int u);

/// "X " and the number, as prices and counts read.
std::string times(int number);
/// "X " and a common value.
std::string priceOf(int commonValue);

int bagCount(int itemId);
/// Seconds until a cool-down ends; 0 or less once it has.
std::int64_t secondsUntil(GlobalTime end);

} // namespace summon
