// Which market entries the player may see now, with what they show, and the per-account marks of the pop-up offers.
#pragma once

#include "data/tables/ShopRecords.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

/// The kind of a market entry, and so of its cell.
enum class EShopItemType : std::uint8_t {
    WeekGift = 1,
    OneOff = 2,
    HeroGift = 3,
    SummonGift = 4,
    MonthCard = 5,
    BuffPack = 6,
    CrystalPack = 7,
    Energy = 8,
    GoldHand = 9,
    FriendOffer = 10,
    GuildOffer = 11,
};

/// The words with which both the market's page and its controller turn a buyer away.
enum class MarketWord { FriendOfferTaken = 41061, NotInGuild = 41122 };

/// One listed entry, as the market page shows it.
struct ShopItem {
    int id = 0;
    int key = 0;   // the same catalogue id; the page keys its cells by it
    int value = 0; // month card or buff pack: days left
    bool greyed = false;
    bool appear = true;
    int usedCount = 0; // gold hand: uses today
    int maxCount = 0;  // gold hand: uses allowed at the VIP level
    int kind = 0;
};

namespace market {

inline constexpr int kWhiteHero = 42;

/// The length of an entry's offer window, in seconds.
std::int64_t offerWindow(const TABLES::TSalesCatalogType& entry);
/// Hides the entry, or sets what its cell shows.
void fitAppearCondition(ShopItem& item);
/// The listed entries in catalogue order.
std::vector<ShopItem> getAllShopItem();
/// When a timed entry's countdown ends, in seconds; 0 for none.
std::int64_t getLimitedRemainTime(int catalogId);
/// Crystals for the next exchange of the day; 0 when there is none.
int getGoldHandMoney();
/// A hero gift sold at the app's store price rather than in crystals: entry 62, or the player's own hero's gift.
bool hasStorePrice(const TABLES::TSalesCatalogType& entry);
/// An entry given for nothing; hero gifts and the gold hand show their own price instead.
bool isFree(const TABLES::TSalesCatalogType& entry);

/// The per-account record of the offers that have already popped up: "1" since the last reset.
class AppearMarks {
public:
    static constexpr const char* kSuffix = "_MarketAppearNewTimes.txt";

    /// Reads the file, and writes a fresh one with every entry at "0" when there is none.
    AppearMarks();
    bool isShown(int catalogId) const;
    /// The catalogue's entries whose mark is "1".
    std::set<int> shownEntries() const;
    /// Marks the entry and writes the file when that changed it.
    void markShown(int catalogId);
    /// Puts every weekly gift back to "0".
    void resetWeekGifts();

private:
    std::string path_;
};

} // namespace market
