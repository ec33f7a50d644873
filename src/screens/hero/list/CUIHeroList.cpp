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

#include <set>

using enum HeroGroups::Group;

namespace uicontroler {
namespace {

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

bool getSamePropHaveSummon(const TABLES::THeroType& hero)
{
    return std::ranges::any_of(TABLES::Hero::all(), [&hero](const auto& other) {
        return other.soulStoneItem == hero.soulStoneItem && ownedHero(other.id);
    });
}

float partCollected(int heroId)
{
    const int needed = TABLES::HeroStar::find(heroId) ? GetHeroSummonNeedSoulStoneCount(heroId) : 0;
    return needed > 0 ? static_cast<float>(GameObjs::getHeroSoulStone(heroId)) / needed : 1;
}

HeroGroups initIsSummonID()
{
    HeroGroups groups;
    std::set<int> claimedSoulStones; // one cell stands for all the heroes that a stone could summon now
    for (const auto& hero : TABLES::Hero::all()) {
        if (!isListed(hero))
            continue;
        if (ownedHero(hero.id))
            groups.ids[kOwned].push_back(hero.id);
        else if (!hasStonesFor(hero.id))
            groups.ids[kUnsummonable].push_back(hero.id);
        else if (claimedSoulStones.insert(hero.soulStoneItem).second)
            groups.ids[getSamePropHaveSummon(hero) ? kUnsummonable : kSummonable].push_back(hero.id);
    }
    sortSummonIDs(groups.ids[kOwned]);
    std::ranges::sort(groups.ids[kUnsummonable], {}, [](int id) { return std::pair(-partCollected(id), id); });
    return groups;
}

void touchSummonBtn(int heroId)
{
    if (hasStonesFor(heroId) && heroesOfSameStone(heroId).size() > 1) {
        CUIHeroList_PropSummon::getInstance()->openUI(heroId);
    } else if (!requestHeroSummon(heroId)) {
        CUIItemSearch::getInstance()->setHeroID(heroId);
        CUIItemSearch::getInstance()->openUI(GetHeroSummonSoulStoneItemID(heroId), EUIFROMType::Plain);
    }
}

} // namespace

engine::Node* CUIHeroList::makeView()
{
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

void CUIHeroList::reloadUIData()
{
    updateHeroData();
    setOnActive();
}

void CUIHeroList::updateHeroData()
{
    if (view())
        view()->updateAllData(initIsSummonID());
}

void CUIHeroList::scrollToSpecialHero(int heroId)
{
    if (view())
        view()->scrollToSpecialHero(heroId);
}

bool CUIHeroList::needUpdate()
{
    return std::ranges::any_of(TABLES::Hero::all(), [](const auto& record) {
        if (!isListed(record))
            return false;
        const Hero* hero = ownedHero(record.id);
        return hero ? std::ranges::any_of(getHeroEquipStatus(*hero), &EquipSlot::canBeFilled) : hasStonesFor(record.id);
    });
}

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
    case kRewardHero:
        target = view()->cellOf(GuideFeat::White.hero, kSummonable);
        if (!target && !(target = view()->cellOf(GuideFeat::White.hero, kUnsummonable)))
            guide().setGuideObjects(std::array<engine::Node*, 1>{});
        break;
    case kRareHero:
        for (const int heroId : GuideHero::FirstStones) {
            if (view()->cellOf(heroId, kSummonable)) {
                scrollToSpecialHero(heroId);
                guide().setGuideObjects({});
                BATCH_COMMAND(RequestSetSpecFlag, GuideFlag::FirstStones, true);
                break;
            }
        }
        break;
    }
    if (target) {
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
    registry.hooks().preloadHeroInfo = [](int heroId) {
        CUIHeroInfo::getInstance()->setHeroID(heroId);
        CUIHeroInfo::getInstance()->createUI();
    };
    registerSummonScreens();
}
