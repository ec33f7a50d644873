/*
 * Sorts the listed heroes into owned, summonable and unsummonable groups, hands them to the list
 * view and answers its taps. A refresh rebuilds the groups from the hero table, the owned heroes
 * and the stones held, so no group is kept here between calls. pointGuide runs when the view
 * reports itself filled and when the screen becomes active, and turns the current guide step into
 * a cell to point at. The recipe check and the red-point test work on data alone and need no view.
 */
#include "screens/hero/list/CUIHeroList.h"

#include "data/hero/HeroGrowth.h"
#include "data/player/GuideIds.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/hero/growth/CUIHeroTalent.h"
#include "screens/hero/list/CUIHeroList_Summon.h"
#include "screens/hero/list/HeroListCells.h"
#include "screens/hero/list/UIHeroList.h"
#include "screens/hero/summon/CUIHeroSummon.h"
#include "screens/item/mix/CUIItemSearch.h"
#include "screens/shop/market/CUIMarket.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"

#include <map>
#include <set>

using enum HeroGroups::Group;

namespace uicontroler {
namespace {

/// The currency bar's energy counter, which on this page leads nowhere.
constexpr int kInfoBarKind = 8;

// These are the guide's own step numbers, compared with what getWaitForSetNewbieGuideType returns,
// so they cannot be renumbered here alone.
enum GuideStep {
    kFirstHero = 17,
    kDress = 29,
    kStepUp = 41,
    kSkills = 48,
    kRareHero = 82,
    kLeader = 89,
    kRewardHero = 97
};

bool isListed(const TABLES::THeroType& hero)
{
    return hero.hidden != 1 && hero.listed == 1;
}

// Looks through the whole table, so an owned hero counts even if it is not listed.
bool getSamePropHaveSummon(const TABLES::THeroType& hero)
{
    return std::ranges::any_of(TABLES::Hero::all(), [&hero](const auto& other) {
        return other.soulStoneItem == hero.soulStoneItem && ownedHero(other.id);
    });
}

/// The soul stones that summon the hero; 0 without its star record.
int getInitSoulStone(int heroId)
{
    return TABLES::HeroStar::find(heroId) ? GetHeroSummonNeedSoulStoneCount(heroId) : 0;
}

/// The nearest to being summoned first, and a hero that needs no stones counts as complete. A share above one comes
/// first: enough stones, but a hero of the same stone is owned.
void sortUnsummonIDs(std::vector<int>& ids)
{
    const auto collected = [](int heroId) {
        const int needed = getInitSoulStone(heroId);
        return needed > 0 ? static_cast<float>(GameObjs::getHeroSoulStone(heroId)) / static_cast<float>(needed) : 1.0f;
    };
    // The share is negated to bring the largest to the front: 15 stones of 20 sort as -0.75, ahead
    // of 5 of 20 as -0.25. The id breaks ties, which gives equal shares a fixed order.
    std::ranges::sort(ids, {}, [&collected](int heroId) { return std::pair(-collected(heroId), heroId); });
}

// Of the unowned heroes that one stone could summon now, the first in table order claims the stone
// and the others go into no group at all. If a hero of that stone is already owned, the first one
// is listed as unsummonable instead. The summonable group stays in table order, while the other
// two are sorted.
HeroGroups initIsSummonID()
{
    HeroGroups groups;
    std::set<int> claimedSoulStones; // one cell stands for all the heroes that a stone could summon now
    for (const auto& hero : TABLES::Hero::all()) {
        if (!isListed(hero))
            continue;
        // The order of the tests matters: the stone is claimed in the last one, so a hero that is
        // owned or short of stones does not use up the claim.
        if (ownedHero(hero.id))
            groups.ids[kOwned].push_back(hero.id);
        else if (!hasStonesFor(hero.id))
            groups.ids[kUnsummonable].push_back(hero.id);
        else if (claimedSoulStones.insert(hero.soulStoneItem).second)
            groups.ids[getSamePropHaveSummon(hero) ? kUnsummonable : kSummonable].push_back(hero.id);
    }
    sortSummonIDs(groups.ids[kOwned]);
    sortUnsummonIDs(groups.ids[kUnsummonable]);
    return groups;
}

/// `making` holds the items above this one, so that a recipe which leads back to one of them fails.
bool canMake(int itemId, std::int64_t count, bool useBag, std::vector<int> making)
{
    // Held items settle the question before the recipe is read, so an item without a recipe passes
    // when enough is held. Holding a part does not lower the demand: with 4 held and 5 wanted, the
    // recipe is asked for all 5.
    if (useBag && GameObjs::player().GetItemCount(itemId) >= count)
        return true;
    const auto* item = TABLES::Item::find(itemId);
    if (!item || std::ranges::count(making, itemId) > 0)
        return false;

    // Entries for the same material are added up first. With 2 held, entries of 2 and 1 would both
    // pass one by one, while their sum of 3 does not.
    std::map<int, int> materials;
    for (const TABLES::ItemCost& entry : item->recipe)
        if (entry.item != 0)
            materials[entry.item] += entry.count;
    making.push_back(itemId);
    // all_of is true for an empty map, so an item without a recipe has to be ruled out first.
    // Making 3 pieces that take 2 of a material asks for 6 of it, and materials may come from the
    // bag even when the top item may not. The list is passed by value, so neighbouring branches do
    // not see each other's items.
    return !materials.empty() && std::ranges::all_of(materials, [&](const auto& material) {
        return canMake(material.first, material.second * count, true, making);
    });
}

// Taps on the whole cell arrive here as well as those on its button, so a hero short of stones
// comes too: the request is refused and the search for its stone opens instead.
void touchSummonBtn(UIHeroListComEX2::EType type, int heroId)
{
    if (type == UIHeroListComEX2::EType::Choose) {
        CUIHeroList_PropSummon::getInstance()->openUI(heroId);
    } else if (!requestHeroSummon(heroId)) {
        CUIItemSearch::getInstance()->setHeroID(heroId);
        CUIItemSearch::getInstance()->openUI(GetHeroSummonSoulStoneItemID(heroId), EUIFROMType::Plain);
    }
}

} // namespace

engine::Node* CUIHeroList::makeView()
{
    settings().infoBarKind = kInfoBarKind;
    setShowInfoBar(true);
    timers().every("checkShowMarketUI", 0.1f, [this] { checkShowMarketUI(); });
    return engine::make<UIHeroList>(initIsSummonID(), UIHeroList::Handlers{
                                                          .touchHaveSummonHero =
                                                              [this](int heroId) {
                                                                  view()->timers().once("open", 0.2f, [heroId] {
                                                                      CUIHeroInfo::getInstance()->openUI(heroId);
                                                                  });
                                                              },
                                                          .touchSummonBtn = touchSummonBtn,
                                                          .filled = [this] { pointGuide(true); },
                                                      });
}

bool CUIHeroList::createUI()
{
    if (!Screen::createUI())
        return false;
    view()->setVisible(isOnTop());
    return true;
}

// The refill comes first, so that the guide looks for its cell among the new groups.
void CUIHeroList::reloadUIData()
{
    updateHeroData(0);
    setOnActive();
}

// The id is not needed, since regrouping finds the new hero by its ownership. Without a view the
// call does nothing.
void CUIHeroList::heroSummon(int /*heroId*/)
{
    if (view())
        view()->summonHero(initIsSummonID());
}

void CUIHeroList::updateHeroData(int /*heroId*/)
{
    if (view())
        view()->updateAllData(initIsSummonID());
}

void CUIHeroList::scrollToSpecialHero(int heroId)
{
    if (view())
        view()->scrollToSpecialHero(heroId);
}

// An owned hero counts through its equipment slots, an unowned one through its stones. The search
// ends at the first hero that qualifies.
bool CUIHeroList::isNeedUpdate()
{
    return std::ranges::any_of(TABLES::Hero::all(), [](const auto& record) {
        if (!isListed(record))
            return false;
        const Hero* hero = ownedHero(record.id);
        return hero ? std::ranges::any_of(getHeroEquipStatus(*hero), &EquipSlot::canBeFilled) : hasStonesFor(record.id);
    });
}

bool CUIHeroList::checkEquipCanMix(int itemId, int count, bool useBag)
{
    return canMake(itemId, count, useBag, {});
}

// Polled every 0.1 seconds by the timer that makeView sets, so it has to stay cheap when there is
// nothing to do.
void CUIHeroList::checkShowMarketUI()
{
    if (view() && CUIHeroInfo::getInstance()->getAfterSummonOpenUI()) {
        CUIMarket::getInstance()->checkStarHeroSummonFlagDone();
    }
}

void CUIHeroList::setOnActive()
{
    pointGuide(false);
}

// Does nothing while the screen is hidden or covered; setOnActive tries again later. justBuilt
// matters for the first step alone, and a step without a case leaves the guide untouched.
void CUIHeroList::pointGuide(bool justBuilt)
{
    if (ishide() || !isOnTop())
        return;
    const int step = guide().getWaitForSetNewbieGuideType();
    HeroListCell* target = nullptr;
    switch (step) {
    case kFirstHero: // a list just built points at its first owned hero
        target = justBuilt ? view()->firstCell(kOwned) : view()->cellOf(GuideHero::Starter, kOwned);
        break;
    case kDress:
    case kStepUp: target = view()->cellOf(GuideHero::Starter, kOwned); break;
    case kSkills: target = view()->cellOf(GuideHero::SkillLesson, kOwned); break;
    case kLeader: target = view()->cellOf(GameObjs::player().leadHeroId(), kSummonable); break;
    // Looked for among the summonable heroes and then the unsummonable ones, so the step still
    // finds its target when the hero sits in the second group.
    case kRewardHero:
        target = view()->cellOf(GuideFeat::White.hero, kSummonable);
        if (!target && !(target = view()->cellOf(GuideFeat::White.hero, kUnsummonable))) {
            // The guide ends a step whose target is empty on its own.
            scrollToSpecialHero(GuideFeat::White.hero);
            guide().setGuideObjects(std::array<engine::Node*, 1>{});
        }
        break;
    case kRareHero:
        // No tap is awaited in this step: the list scrolls, the guide's objects are cleared and
        // the flag is sent, while target stays null so that the block below is skipped. If no such
        // cell is found, nothing is sent and a later call can try again.
        if (const HeroListCell* first = view()->firstCellOf(GuideHero::FirstStones, kSummonable)) {
            scrollToSpecialHero(first->getTag());
            guide().setGuideObjects({});
            BATCH_COMMAND(RequestSetSpecFlag, GuideFlag::FirstStones, true);
        }
        break;
    }
    if (target) {
        // Scrolls first, so that the cell is in place before the guide points at it. The guide's
        // touches go to the cell's own touch, so a guided tap takes the same path as a direct one.
        scrollToSpecialHero(target->getTag());
        uicommon::UICommon::pointGuideAt(target, [target](engine::TouchPhase phase) { target->touch(phase); });
    }
}

} // namespace uicontroler

void registerHeroScreens()
{
    registerHeroGrowthScreens();
    using namespace uicontroler;
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIHeroList, CUIHeroInfo>();
    registry.addOpener(UIIndex::HeroList, [] { CUIHeroList::getInstance()->openUI(); });
    // The id is set before createUI, so that the page is built for this hero; it is not opened
    // here.
    registry.hooks().preloadHeroInfo = [](int heroId) {
        CUIHeroInfo::getInstance()->setHeroID(heroId);
        CUIHeroInfo::getInstance()->createUI();
    };
    registerSummonScreens();
}
