/*
 * Feeds one experience item to any of the owned heroes and shows the outcome before the server has
 * answered. The rows are predicted from a snapshot of each hero plus the uses counted for it, and
 * the stock is counted down from the number held at opening. Beside these counts runs a batch for
 * the hero fed last: it grows while the same hero is tapped, goes out when another hero is tapped,
 * and the last one goes out when the screen closes.
 */
#include "screens/hero/growth/CUIHeroLvUp.h"

#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/hero/HeroRules.h"
#include "screens/hero/growth/ItemUses.h"
#include "screens/hero/growth/UIHeroLvUp.h"
#include "session/GameObjs.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/screen/Toast.h"

#include <numeric>

namespace uicontroler {
namespace {

constexpr WordId kItemsShortWord = 117;
constexpr int kWeekGiftTrigger = 63;

} // namespace

CUIHeroLvUp::CUIHeroLvUp()
{
    settings().enter = UIAnimation::Drop;
}

bool CUIHeroLvUp::OpenUI(int itemId)
{
    snapshots_.clear();
    uses_.clear();
    batch_ = {0, 0};
    itemId_ = itemId;
    // The remaining stock is worked out from this fixed number, so it does not matter whether the
    // player's own count has already dropped for batches that were sent.
    countAtOpen_ = static_cast<int>(GameObjs::player().GetItemCount(itemId));
    return Screen::openUI();
}

engine::Node* CUIHeroLvUp::makeView()
{
    return engine::make<UIHeroLvUp>(UIHeroLvUp::Handlers{
        .level = [this](int heroId) { return GetHeroLevelByID(heroId); },
        .step = [this](int heroId) { return GetHeroGridKindByID(heroId); },
        .stars = [this](int heroId) { return GetHeroStarCountByID(heroId); },
        .percent = [this](int heroId) { return GetHeroEXPPercentByID(heroId); },
        .use = [this](int heroId) { return onUseItem(heroId); },
        .exit = [this] { closeUI(); },
    });
}

void CUIHeroLvUp::UpdateInfo()
{
    view()->UpdateListInfo(getHeroID());
    uses_.clear();
}

std::vector<int> CUIHeroLvUp::getHeroID()
{
    std::vector<int> ids;
    for (const auto& record : TABLES::Hero::all()) {
        const Hero* hero = ownedHero(record.id);
        if (!hero)
            continue;
        // A hero keeps its first snapshot for the whole opening. Taking it again after a reply
        // would put experience into the base that the counted uses also add.
        if (!snapshotOf(record.id))
            snapshots_.push_back({record.id, static_cast<int>(hero->GetExp()), hero->GetLv()});
        ids.push_back(record.id);
    }
    // By the level now, the highest first.
    const auto levelOf = [](int heroId) { return ownedHero(heroId) ? int{ownedHero(heroId)->GetLv()} : 0; };
    // The lookups go by hero id, so the order of the snapshots does not affect them. Heroes of
    // equal level come in no fixed order, since this sort is not stable.
    std::ranges::sort(snapshots_, std::greater(), [&](const HeroRecord& snapshot) { return levelOf(snapshot.heroId); });
    std::ranges::sort(ids, std::greater(), levelOf);
    return ids;
}

// The pointer leads into snapshots_, so it must not be kept across a call that adds to, sorts or
// clears that vector.
const CUIHeroLvUp::HeroRecord* CUIHeroLvUp::snapshotOf(int heroId) const
{
    const auto found = std::ranges::find(snapshots_, heroId, &HeroRecord::heroId);
    return found == snapshots_.end() ? nullptr : &*found;
}

int CUIHeroLvUp::usesOf(int heroId) const
{
    const auto found = std::ranges::find(uses_, heroId, &HeroUses::heroId);
    return found == uses_.end() ? 0 : found->count;
}

int CUIHeroLvUp::GetHeroLevelByID(int heroId) const
{
    const HeroRecord* snapshot = snapshotOf(heroId);
    if (!snapshot)
        return 0;
    // Uses already sent count here too, because the snapshot does not move: a hero fed 3 items is
    // shown 3 items above its snapshot even after its batch has gone.
    return calculateNewLV(&GameObjs::player(), heroId, snapshot->exp, snapshot->level, itemId_, usesOf(heroId));
}

float CUIHeroLvUp::GetHeroEXPPercentByID(int heroId) const
{
    const HeroRecord* snapshot = snapshotOf(heroId);
    if (!snapshot)
        return 0;
    return calculateNewExpPercent(&GameObjs::player(), heroId, snapshot->exp, snapshot->level, itemId_, usesOf(heroId));
}

// Step and stars come from the live hero, as experience items are predicted to change level and
// experience alone.
int CUIHeroLvUp::GetHeroGridKindByID(int heroId) const
{
    const Hero* hero = ownedHero(heroId);
    return hero ? hero->GetStepLv() : 0;
}

int CUIHeroLvUp::GetHeroStarCountByID(int heroId) const
{
    const Hero* hero = ownedHero(heroId);
    return hero ? hero->GetStarLv() : 0;
}

bool CUIHeroLvUp::EXPUseCheck(int heroId)
{
    const HeroRecord* snapshot = snapshotOf(heroId);
    const int used = usesOf(heroId);
    if (!snapshot || !isCanExpUp(&GameObjs::player(), heroId, snapshot->exp, snapshot->level, itemId_, used))
        return false;
    // A count above 0 means that the hero has an entry, so the result of the search can be used
    // without a test.
    if (used > 0)
        ++std::ranges::find(uses_, heroId, &HeroUses::heroId)->count;
    else
        uses_.push_back({heroId, 1});
    return true;
}

bool CUIHeroLvUp::onUseItem(int heroId)
{
    Player& player = GameObjs::player();
    if (GetHeroLevelByID(heroId) > player.GetMaxHeroLv())
        return false;
    const int used =
        std::accumulate(uses_.begin(), uses_.end(), 0, [](int sum, auto& entry) { return sum + entry.count; });
    // The sum runs over all heroes: with 10 at opening, 4 counted on one hero and 5 on another, 1
    // is left.
    if (countAtOpen_ - used <= 0) {
        showToast(kItemsShortWord);
        return false;
    }
    if (!EXPUseCheck(heroId))
        return false;
    if (refused(player.UseItemCheck(itemId_, heroId), {{ItemUseResult::ItemShort, kItemsShortWord}}))
        return false;

    // Taps on heroes 7, 7 and 9 build {7, 2}, send it at the third tap and leave {9, 1} open. The
    // old batch has to be sent before batch_ is overwritten.
    if (heroId == batch_.heroId) {
        ++batch_.count;
    } else {
        sendBatch();
        batch_ = {heroId, 1};
    }
    view()->UpdateLvEXP(heroId);
    return true;
}

void CUIHeroLvUp::sendBatch()
{
    itemuses::sendChecked(itemId_, batch_.heroId, batch_.count);
}

void CUIHeroLvUp::notifyCloseUI()
{
    // A batch that the model refuses could never be sent; it goes with the screen.
    const HeroUses batch = std::exchange(batch_, {0, 0});
    // The gift hook depends on this last batch; those sent earlier by sendBatch do not call it.
    if (itemuses::sendChecked(itemId_, batch.heroId, batch.count))
        ScreenRegistry::instance().hooks().showWeekGift(kWeekGiftTrigger);
}

} // namespace uicontroler
