#include "screens/hero/summon/SummonDraws.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "session/GameObjs.h"

#include <fmt/format.h>

namespace summon {
namespace {

constexpr int kHeroGrade = 5;
constexpr int kStonesPerCardValueBase = 50; // plus the hero's first star

/// The common value that says how many soul stones a card of an owned hero of that first star is worth. A hero
/// without a first star reads value 0, which yields 0, so its card shows no stones, as the model adds none.
int stonesPerCardValue(int star)
{
    return star == 0 ? 0 : kStonesPerCardValueBase + star;
}

} // namespace

DrawnCard presentDraw(ItemProtocolTypes entry)
{
    DrawnCard card{.shown = entry};
    if (entry.itemId == 0 || entry.count == 0)
        return card;
    const auto* item = TABLES::Item::find(entry.itemId);
    if (!item)
        return card;
    card.grade = item->quality;
    if (item->kind != TABLES::ItemKind::HeroCard)
        return card;
    card.heroId = item->value;
    card.grade = kHeroGrade;
    const auto* stars = TABLES::HeroStar::find(card.heroId);
    card.star = stars ? stars->initialStar : 0;
    if (GameObjs::GetPlayerInfoMgr().GetHero(card.heroId)) {
        card.owned = true;
        if (const auto* hero = TABLES::Hero::find(card.heroId))
            card.shown = {hero->soulStoneItem,
                          static_cast<u16>(GetCommonValueValueByTableID(stonesPerCardValue(card.star)))};
    }
    return card;
}

void shuffleTenGoldDraws(LootList& entries, int v, int u)
{
    std::swap(entries[static_cast<std::size_t>(v)], entries[7]);
    std::swap(entries[static_cast<std::size_t>(u < v ? u : u + 1)], entries[8]);
}

std::string times(int number)
{
    return fmt::format("X {}", number);
}

std::string priceOf(int commonValue)
{
    return times(GetCommonValueValueByTableID(commonValue));
}

int bagCount(int itemId)
{
    return GameObjs::player().GetItemCount(itemId);
}

std::int64_t secondsUntil(GlobalTime end)
{
    return ConvertGlobalTimeToTimeT(end) - GetLocalGameTimeT();
}

} // namespace summon
